/*
 * Builds the read-only boxes and labels that describe the view's current bull. Each box listens to
 * the view on its own and reads its field again whenever the current bull changes, so the strip
 * itself keeps no state and needs no refresh from its owner. makeDetailStrip only arranges such
 * boxes in rows, while makeColourKey makes a fixed label that does not follow the view.
 */
#include "lists/detail_strip.h"

namespace vobrant {

QLabel* makeBullField(VistaLista& view, const Formats& formats, const QString& name, const QString& field, Role role,
                      const Mask& mask) {
  auto* box = new ElidedLabel(name, role);
  // Its width comes from its share of the row alone, so that nothing shifts from one bull to the next.
  box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  // Holds view and formats by reference, so both must outlive the box; field and mask are copies.
  // The box is the context of the connection, which therefore ends when the box is destroyed.
  const auto show = [box, &view, &formats, field, mask] {
    box->setText(view.current() ? view.current()->shown(field, formats, mask) : QString());
  };
  QObject::connect(&view, &VistaLista::currentChanged, box, show);
  // The signal reports later changes only, so the box is filled once by hand.
  show();
  return box;
}

QWidget* makeDetailStrip(VistaLista& view, const Workspace& workspace, const std::vector<Detail>& further) {
  const Dictionary texts = workspace.generalDictionary();
  const auto text = [&](int number, const char* fallback) {
    return texts.text(numberedKey("dettaglio", number), fallback);
  };
  const auto label = [](const QString& name, const QString& caption) { return makeLabel(name, caption, Role::muted); };
  const auto box = [&](const QString& name, const QString& field, Role role = Role::box, const Mask& mask = {}) {
    return makeBullField(view, workspace.formats(), name, field, role, mask);
  };
  // The pedigree boxes have no label of their own, so the kinship is given as a tip.
  const auto ancestor = [&](const char* name, const char* field, const QString& kinship) {
    QLabel* shown = box(name, field);
    setTip(shown, kinship);
    return Item(shown, 1);
  };

  QLayout* identity = column({box("Text2", "nome_sog_l", Role::title), row({label({}, text(1, "Matricola")),
                                                                            {box("Text1", "m_sogg"), 1},
                                                                            label({}, text(2, "Nome breve")),
                                                                            {box("Text3", "nome_sog_c"), 1}})});
  QLayout* pedigree = row({ancestor("Text4", "nome_pad_c", text(5, "Padre")), label("Label3", "X"),
                           ancestor("Text5", "nome_pma_c", text(6, "Nonno materno")), label("Label4", "X"),
                           ancestor("Text9", "nome_bim_c", text(7, "Padre della nonna materna"))});
  // Kept as a box layout so that further details can be appended. Each gets a share of 1: with one
  // detail the boxes stand at 3 : 1 : 1.
  QHBoxLayout* origin = row({{box("Text7", "centro_fa"), 3}, label("og01", "Or.Dati"), {box("Text8", "orig_p"), 1}});
  for (const Detail& detail : further) {
    origin->addWidget(label(detail.labelName, detail.label));
    origin->addWidget(box(detail.name, detail.field, Role::box, detail.mask), 1);
  }
  QLayout* labels = column({label({}, text(3, "Genealogia")), label({}, text(4, "Centro FA"))});
  // The labels take the width they need; the rest is split 18 : 1 : 22 between identity, gap and
  // the right-hand side.
  return makePanel(row({{identity, 18}, {Stretch{}, 1}, labels, {column({pedigree, origin}), 22}}));
}

QLabel* makeColourKey(const QString& name, const QString& text, const Colours& colours) {
  QLabel* key = makeLabel(name, text, Role::box);
  key->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // Without a valid ground the label keeps its ordinary look, even if an ink is given. With a
  // ground but no ink, the theme's ink is used.
  if (colours.ground.isValid()) {
    key->setStyleSheet(
        QString("QLabel#%1 { background: %2; color: %3; }")
            .arg(name, colours.ground.name(), (colours.ink.isValid() ? colours.ink : theme::ink).name()));
  }
  return key;
}

}  // namespace vobrant
