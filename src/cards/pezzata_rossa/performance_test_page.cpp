#include "cards/pezzata_rossa/bars.h"
#include "cards/pezzata_rossa/pages.h"
#include "cards/pezzata_rossa/performance_test.h"

namespace vobrant::cards::pezzata_rossa {
namespace {

const Mask always{"999"};
const Mask known = unlessZero("999");
const std::vector<int> widths{6, 2, 3, 13};

Table scores() {
  const auto row = [](Label name, Cell value, const char* index, const Mask& mask) {
    return Cells{std::move(name), std::move(value), Figure(index, mask).prominent(), youngIndexBar(index)};
  };
  return {label("h04"),
          {{}, label("m13", "VALORI"), fixed("IGT"), youngIndexScale()},
          {
              row(label("m01", "IGT Carne"), {}, "igt_c", always),
              row(label("m02", "Incremento g/d"), {"inc_pond", unlessZero("9999")}, "i_incr", known),
              row(label("m03", "Taglia"), {"p_taglia", known}, "i_taglia", always),
              row(label("m04", "Muscolosità"), {"p_muscol", known}, "i_muscol", known),
              row(label("m05", "Arti & Piedi"), {"p_ap", known}, "i_ap", known),
          },
          widths};
}

Table measures() {
  const auto row = [](Label name, Cell measure, const QString& field, const Mask& mask = unlessZero("99.99")) {
    const auto value = [field](const Bull& bull) { return measureBarValue(bull, field); };
    return Cells{std::move(name), std::move(measure), Figure(field, mask).prominent(),
                 colouredBySign({field, BarScale::ofDeviations(), value})};
  };
  return {label("h05"),
          {{}, {}, fixed("D.S."), BarScale::ofDeviations()},
          {
              {label("m06", "Peso Kg"), {"peso", known}},
              row(label("m07", "Altezza Garrese cm"), {"garrese", always}, "ds_garrese", Mask{"99.99"}),
              row(label("m08", "Altezza Sacro cm"), {"sacro", always}, "ds_sacro", Mask{"99.99"}),
              row(label("m09", "Circonf.Toracica cm"), {"c_torace", known}, "ds_ctorace"),
              row(label("m10", "Prof.Toracica cm"), {"p_torace", known}, "ds_ptorace"),
              row(label("m11", "Pelle Spessore"), {"pelle", unlessZero("9.99")}, "ds_pelle"),
              row(label("m12", "Coscia Spirale"), {"spirale", known}, "ds_spirale"),
          },
          widths};
}

}  // namespace

Page performanceTestPage() {
  return {"p3", fixed("Performance \\<Test"),
          Row{{{Column{{scores(), measures()}}, 7}, {Illustration{"mezzena.jpg"}, 3}}}};
}

}  // namespace vobrant::cards::pezzata_rossa
