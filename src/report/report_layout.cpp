/*
 * Fills a Mustache template with values to give the HTML and style sheet of one page. The values
 * are first turned into Mustache data: texts are escaped and each drawing moves to a list, leaving
 * only its number as text. Layout and style sheet are then rendered from that same data, each
 * through a Context of its own, which resolves names and loads partials from the application's
 * resources. A missing file or a malformed template ends in a Failure.
 */
#include "report/report_layout.h"

#include "base/failure.h"

#include <QFile>
#include <QRegularExpression>

#include <kainjow/mustache.hpp>

#include <deque>

namespace vobrant {
namespace {

using Data = kainjow::mustache::data;

QString deliveredFile(const QString& path) {
  QFile file(":/assets/reports/" + path);
  if (!file.open(QFile::ReadOnly | QFile::Text))
    throw Failure("Manca il modello di stampa " + path);
  return QString::fromUtf8(file.readAll());
}

/// Texts are escaped here, once, so that no kind of tag can let markup through. A blank text counts as false.
Data dataOf(const QVariant& value, QList<ReportDrawing>& drawings) {
  // This test comes before the switch because ReportDrawing has no constant type id for a case
  // label, and the default branch would turn it into a blank text. The number is the position in
  // `drawings`: the first one found becomes "drawing:0", the second "drawing:1".
  if (value.metaType() == QMetaType::fromType<ReportDrawing>()) {
    drawings.append(value.value<ReportDrawing>());
    return "drawing:" + std::to_string(drawings.size() - 1);
  }
  switch (value.typeId()) {
    case QMetaType::Bool:
      return value.toBool();
    case QMetaType::QVariantMap: {
      Data object;
      const ReportValues members = value.toMap();
      for (const auto& [name, member] : members.asKeyValueRange())
        object.set(name.toStdString(), dataOf(member, drawings));
      return object;
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
      Data list(Data::type::list);
      for (const QVariant& item : value.toList())
        list.push_back(dataOf(item, drawings));
      return list;
    }
    default:
      // Numbers land here too, so 0 becomes the text "0" and still opens a section, while an empty
      // or blank value becomes false and prints nothing.
      const QString text = value.toString();
      return text.trimmed().isEmpty() ? Data(false) : Data(kainjow::mustache::html_escape(text.toStdString()));
  }
}

// Items count from 1, so `3` reads index 2. A name that is no number converts to 0 and, like a
// number past the end, finds nothing.
const Data* memberOf(const Data& data, const std::string& name) {
  if (!data.is_list())
    return data.get(name);
  const std::size_t number = QString::fromStdString(name).toUInt();
  return number >= 1 && number <= data.list_value().size() ? &data.list_value()[number - 1] : nullptr;
}

/// Mustache's look-up with two additions: the items of a list by number (`etimorf.3`), and arguments to a partial
/// (`{{> figure label=cnascita value=nascita}}`), which become a section around it.
class Context : public kainjow::mustache::basic_context<std::string> {
public:
  explicit Context(const Data& values) : m_scopes{&values} {}

  // Scopes are borrowed pointers, so the data must stay in place until the matching pop.
  void push(const Data* data) override { m_scopes.push_back(data); }
  void pop() override { m_scopes.pop_back(); }

  // Searches from the innermost scope outwards and takes the first in which the whole path
  // resolves: for `a.b`, an inner `a` without `b` does not stop the search. A false value does
  // stop it, so a blank inner text hides an outer one of the same name. Arguments are recognised
  // before the split, since their quoted texts may contain dots.
  const Data* get(const std::string& name) const override {
    if (name == ".")
      return m_scopes.back();
    if (name.find('=') != std::string::npos)
      return &m_made.emplace_back(arguments(QString::fromStdString(name)));
    const auto path = kainjow::mustache::split(name, '.');
    for (size_t depth = m_scopes.size(); depth > 0; --depth) {
      const Data* data = m_scopes[depth - 1];
      for (auto step = path.begin(); data && step != path.end(); ++step)
        data = memberOf(*data, *step);
      if (data)
        return data;
    }
    return nullptr;
  }

  // For `figure label=cnascita` this returns the text of partials/figure.html between
  // `{{#label=cnascita}}` and `{{/label=cnascita}}`. When that section is rendered, its name comes
  // back to `get`, which sees the "=" and builds the scope. simplified() leaves single spaces, so
  // that the first space parts the partial's name from its arguments.
  const Data* get_partial(const std::string& call) const override {
    const QString words = QString::fromStdString(call).simplified();
    const QString arguments = words.section(' ', 1);
    QString source = deliveredFile("partials/" + words.section(' ', 0, 0) + ".html");
    if (!arguments.isEmpty())
      source = "{{#" + arguments + "}}" + source + "{{/" + arguments + "}}";
    return &m_made.emplace_back(source.toStdString());
  }

private:
  // Unquoted values are looked up in the scopes open at the call, before the new one is pushed, so
  // `label=label` passes on the outer value. A name that is not found becomes false, not absent,
  // and so hides any outer value of the argument's name.
  Data arguments(const QString& text) const {
    static const QRegularExpression argument(R"re((\w+)=(?:"([^"]*)"|(\S+)))re");
    Data scope;
    for (const QRegularExpressionMatch& match : argument.globalMatch(text)) {
      const Data* named = match.hasCaptured(3) ? get(match.captured(3).toStdString()) : nullptr;
      scope.set(match.captured(1).toStdString(), named ? *named : quoted(match.captured(2)));
    }
    return scope;
  }

  /// A quoted argument is a text, or a list of the texts that "|" parts.
  Data quoted(const QString& text) const {
    if (!text.contains('|'))
      return interpolated(text);
    // Empty parts stay in the list as false, so in "A||C" the C is still item 3.
    Data list(Data::type::list);
    for (const QString& item : text.split('|'))
      list.push_back(interpolated(item));
    return list;
  }

  /// The text with the value of each `{name}` in it. A stretch in square brackets is left out if it lacks a value.
  Data interpolated(const QString& text) const {
    static const QRegularExpression bracket(R"([\[\]])");
    std::string result;
    bool isOptional = false;
    // Splitting at either bracket makes the stretches alternate between outside and inside.
    // "{nome}[ ({codice})]" gives "{nome}", " ({codice})" and an empty end; without a `codice` the
    // parentheses go as well.
    for (const QString& stretch : text.split(bracket)) {
      result += withValues(stretch, isOptional);
      isOptional = !isOptional;
    }
    return result.empty() ? Data(false) : Data(result);
  }

  // The pieces alternate between literal text and names. Only texts count as values, so a blank
  // one, stored as false, is lacking too: it empties the whole stretch if `needsAll`, and
  // otherwise adds nothing.
  std::string withValues(const QString& text, bool needsAll) const {
    static const QRegularExpression brace("[{}]");
    std::string result;
    bool isName = false;
    for (const QString& piece : text.split(brace)) {
      if (!isName)
        result += piece.toStdString();
      else if (const Data* value = get(piece.toStdString()); value && value->is_string())
        result += value->string_value();
      else if (needsAll)
        return {};
      isName = !isName;
    }
    return result;
  }

  std::vector<const Data*> m_scopes;
  // Keeps the data made during look-ups alive, as `get` and `get_partial` return pointers to it. A
  // deque leaves its elements in place when it grows at the end; a vector could move them while a
  // scope still points there.
  mutable std::deque<Data> m_made;
};

QString rendered(const QString& name, const QString& source, const Data& values) {
  kainjow::mustache::mustache layout(source.toStdString());
  // The library would otherwise escape a second time and turn "&amp;" into "&amp;amp;".
  layout.set_custom_escape([](const std::string& escapedAlready) { return escapedAlready; });
  Context context(values);
  const std::string text = layout.is_valid() ? layout.render(context) : std::string();
  // Asked again after rendering, because a partial is parsed only then and its error shows up on
  // the layout.
  if (!layout.is_valid())
    throw Failure("Modello di stampa " + name + " non valido: " + QString::fromStdString(layout.error_message()));
  return QString::fromStdString(text);
}

}  // namespace

ReportLayout ReportLayout::named(const QString& name) {
  return {name, deliveredFile(name + ".html")};
}

ReportLayout::ReportLayout(QString name, QString source) : m_name(std::move(name)), m_source(std::move(source)) {}

FilledLayout ReportLayout::filled(const ReportValues& values) const {
  FilledLayout page;
  // The HTML refers to drawings by their position in this list, so both must come from the same
  // conversion and the list must keep its order.
  const Data data = dataOf(values, page.drawings);
  page.html = rendered(m_name, m_source, data);
  page.styleSheet = rendered(m_name, deliveredFile("style.css"), data);
  return page;
}

}  // namespace vobrant
