/*
 * Fills small templates from one shared set of values and compares the HTML, or its bare text,
 * with what is expected. filled() parses and fills in a single call, so an error from either step
 * reaches the test as the same exception.
 */
#include "report/report_layout.h"

#include "support/expectations.h"

#include <QRegularExpression>

namespace vobrant {
namespace {

const ReportValues values{{"name", "<b>Artù</b> & {{n}}"},
                          {"n", 7},
                          {"blank", "  "},
                          {"value", "outer"},
                          {"eti", QStringList{"uno", "due"}},
                          {"dam", ReportValues{{"name", "Stella"}}}};

QString filled(const QString& source) {
  return ReportLayout("prova", source).filled(values).html;
}

TEST(ReportLayout, FillsInValuesAsPlainText) {
  const char* const escaped = "&lt;b&gt;Artù&lt;/b&gt; &amp; {{n}}";
  // List positions count from 1: eti.2 is "due", while eti.0 and eti.3 give nothing. Triple braces
  // escape just as double ones do, and a text of blanks counts as false in a section.
  for (const auto& [source, html] : {std::pair{"{{name}}", escaped},
                                     {"{{{name}}}", escaped},
                                     {"[{{missing}}{{eti.0}}{{eti.3}}{{dam.code}}{{n.1}}]", "[]"},
                                     {"{{eti.2}} {{dam.name}} {{n}}", "due Stella 7"},
                                     {"{{#eti}}{{.}}{{n}} {{/eti}}", "uno7 due7 "},
                                     {"{{#blank}}yes{{/blank}}{{^blank}}no{{/blank}}", "no"}})
    EXPECT_EQ(filled(source), html) << source;
}

TEST(ReportLayout, HandsArgumentsToAPartial) {
  // Single braces insert values inside an argument, and a bracketed part disappears when its value
  // is blank or missing. An argument that is not passed falls back to the outer value, but one
  // passed as missing stays empty.
  for (const auto& [source, text] :
       {std::pair{"{{> figure label=eti.1 value=n}}", "uno 7"},
        {"{{> figure label=\"{eti.2} kg = {n}\" value=missing}}", "due kg = 7"},
        {"{{> figure label=\"{name}\"}}", "&lt;b&gt;Artù&lt;/b&gt; &amp; {{n}} outer"},
        {"{{> figure label=\"a[ b {blank}][ c {n}][ d {missing}]\" value=n}}", "a c 7 7"},
        {"{{> cells label=\"a\" cells=\"{n}|x\"}}{{> cells label=\"b\" cells=eti}}", "a 7 x b uno due"}})
    EXPECT_EQ(filled(source).replace(QRegularExpression("<[^>]*>"), " ").simplified(), text) << source;
}

TEST(ReportLayout, ReportsWhatIsMissingOrMalformed) {
  EXPECT_THROW(ReportLayout::named("nessuno"), Failure);
  EXPECT_THROW(filled("{{> nessuno}}"), Failure);
  // The section is never closed.
  EXPECT_THROW(filled("{{#eti}}"), Failure);
}

}  // namespace
}  // namespace vobrant
