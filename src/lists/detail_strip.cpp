#include "lists/detail_strip.h"

namespace vobrant {

QLabel* makeBullField(VistaLista& view, const Formats& formats, const QString& name, const QString& field, Role role,
                      const Mask& mask) {
  auto* box = new ElidedLabel(name, role);
  // Its width comes from its share of the row alone, so that nothing shifts from one bull to the next.
  box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  const auto show = [box, &view, &formats, field, mask] {
    box->setText(view.current() ? view.current()->shown(field, formats, mask) : QString());
  };
  QObject::connect(&view, &VistaLista::currentChanged, box, show);
  show();
  return box;
}

QWidget* makeDetailStrip(VistaLista& view, const Formats& formats, const std::vector<Detail>& further) {
  const auto box = [&](const char* name, const char* field, int share, Role role = Role::box) {
    return Item(makeBullField(view, formats, name, field, role), share);
  };
  const auto cross = [](const char* name) { return makeLabel(name, "X", Role::muted); };

  QHBoxLayout* origin =
      row({box("Text7", "centro_fa", 3), makeLabel("og01", "Or.Dati", Role::muted), box("Text8", "orig_p", 1)});
  for (const Detail& detail : further) {
    origin->addWidget(makeLabel(detail.labelName, detail.label, Role::muted));
    origin->addWidget(makeBullField(view, formats, detail.name, detail.field, Role::box, detail.mask), 1);
  }
  QLayout* identity = column({box("Text2", "nome_sog_l", 0, Role::title),
                              row({box("Text1", "m_sogg", 1), box("Text3", "nome_sog_c", 1)})});
  QLayout* pedigree = row({box("Text4", "nome_pad_c", 1), cross("Label3"), box("Text5", "nome_pma_c", 1),
                           cross("Label4"), box("Text9", "nome_bim_c", 1)});
  return makePanel(row({{identity, 8}, {Stretch{}, 1}, {column({pedigree, origin}), 11}}));
}

QLabel* makeColourKey(const QString& name, const QString& text, const Colours& colours) {
  QLabel* key = makeLabel(name, text, Role::box);
  key->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  if (colours.ground.isValid()) {
    key->setStyleSheet(QString("QLabel#%1 { background: %2; color: %3; }")
                           .arg(name, colours.ground.name(), (colours.ink.isValid() ? colours.ink : theme::ink).name()));
  }
  return key;
}

}  // namespace vobrant
