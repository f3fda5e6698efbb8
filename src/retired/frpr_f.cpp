/*
 * Shows a small window over a view that the caller owns: a grid, the details of the current bull,
 * and buttons to move, open the card or print. It works on that view directly, so moving or
 * sorting here moves or sorts the caller's view as well. Opening it goes to the first bull, clears
 * the search text and stores the count in the opener's context. Choosing a sort order reorders the
 * view and rebuilds the columns, since the position column depends on the order. The view and the
 * opener must both outlive the window.
 */
#include "retired/frpr_f.h"

#include "lists/browser_profile.h"
#include "lists/bull_grid.h"

#include <QComboBox>

namespace vobrant {
namespace {

/// Without the position column when it has no field.
GridColumns columnsWith(const QString& positionField) {
  GridColumns columns;
  int number = 0;
  for (const auto& [field, header] : std::initializer_list<std::pair<QString, QString>>{{positionField, "N_ilq"},
                                                                                        {"m_sogg", "M_sogg"},
                                                                                        {"nome_sog_c", "Nome_sog_c"},
                                                                                        {"stato", "Stato"},
                                                                                        {"ilqm", "Ilqm"},
                                                                                        {"rank", "Rank"},
                                                                                        {"attend_p", "Attend_p"},
                                                                                        {"latte", "Latte"},
                                                                                        {"gras_p", "Gras_p"},
                                                                                        {"prot_p", "Prot_p"},
                                                                                        {"igt_p", "Orig_p"}}) {
    // The number advances even for a column that is left out, so the others keep their text keys:
    // without a position field "m_sogg" is still "frprg2".
    const QString key = "frprg" + QString::number(++number);
    if (!field.isEmpty())
      columns.push_back({field, {key, header}});
  }
  return columns;
}

class FilteredBulls : public Screen {
public:
  FilteredBulls(Shell& shell, ListOpener& opener, VistaLista& view)
      : Screen(shell, "frpr_f", Kind::floating), m_view(view) {
    view.first();
    opener.context().cTrova.clear();
    opener.context().numerotori = view.size();
    // The count can be fixed here because nothing in this window filters the view.
    setCaption("Tori n." + QString::number(view.size()));
    setDesignSize({1000, 600});

    m_grid->setColumns(columnsWith("n_ilq"));
    body()->addLayout(column({row({label(4, "In Ordine di"), makeSortOrders(), Stretch{}}),
                              {m_grid, 1},
                              makeDetails(),
                              makeButtons(opener)}));
  }

private:
  QLabel* label(int number, const QString& fallback) const {
    // One number gives both names: 4 makes the control "og4" and the text key "frpro4".
    const QString key = "frpro" + QString::number(number);
    QLabel* made = makeLabel("og" + QString::number(number), m_texts.text(key, fallback), Role::muted);
    setTip(made, m_texts.tip(key));
    return made;
  }

  QComboBox* makeSortOrders() {
    auto* orders = new QComboBox;
    orders->setObjectName("Combo1");
    // The item shows the name and the index, but carries the index alone as its data, which is
    // what sortBy receives.
    for (const SortChoice& choice : readSortChoices(workspace().database(), "frpr", m_texts.language()))
      orders->addItem(QString("%1 (%2)").arg(choice.name, choice.indice), choice.indice);
    // The match ignores case. If no choice fits, findData gives -1 and the box starts without a
    // selection.
    orders->setCurrentIndex(orders->findData("ILQM", Qt::UserRole, Qt::MatchFixedString));
    // The signal activated comes only from the user, so the preselection above does not sort the
    // view.
    connect(orders, &QComboBox::activated, this,
            [this, orders](int row) { attempt([&] { sortBy(orders->itemData(row).toString()); }); });
    return orders;
  }

  QWidget* makeDetails() {
    // Each box is bound to the view and named after its field; the share is its part of the row's
    // width.
    const auto box = [this](const char* field, int share = 1, Role role = Role::box) {
      return Item(makeBullField(m_view, workspace().formats(), field, field, role), share);
    };
    return makePanel(
        column({row({box("nome_sog_l", 2, Role::title), box("m_sogg"), box("nome_sog_c"), box("centro_fa")}),
                row({label(2, "Padre"), box("nome_pad_c"), label(3, "P.Madre"), box("nome_pma_c"), label(1, "D.Nasc."),
                     box("nascita")})}));
  }

  QLayout* makeButtons(ListOpener& opener) {
    // The number forms the control's name, and the numbers do not follow the order on screen.
    const auto button = [this](int number, const char* caption, Action action) {
      QPushButton* made = makeButton("Command" + QString::number(number), caption);
      onClick(made, std::move(action));
      return made;
    };
    return row({button(1, "<<", [this] { m_view.first(); }), button(2, "<", [this] { m_view.previous(); }),
                button(3, ">", [this] { m_view.next(); }), button(4, ">>", [this] { m_view.last(); }), Stretch{},
                button(6, "\\<Vedi Toro",
                       [this, &opener] {
                         // An empty view has no current bull, and then the button does nothing.
                         if (m_view.current())
                           opener.openCardFrom(*m_grid, m_view, Navigation::hidden, {});
                       }),
                button(5, "\\<Stampa", [this, &opener] { opener.openPrint(m_view, {}); }),
                button(8, "\\<Esce", [this] { dismiss(); })});
  }

  void sortBy(const QString& tag) {
    // Marked before the order changes, so that the same bull can be made current again afterwards.
    const auto before = m_view.mark();
    m_view.setOrder(m_view.layout().tag(tag).keys);
    if (before)
      m_view.goTo(*before);
    // Only the field of the first column changes; its header text stays "N_ilq" for any order.
    m_grid->setColumns(columnsWith(positionFieldOf({{"ilq", "n_ilq"}, {"latte", "n_latte"}}, tag)));
  }

  // The order of these members matters: they are initialised as declared, and the grid is built
  // from the view and the texts.
  VistaLista& m_view;
  Dictionary m_texts = workspace().generalDictionary();
  BullGrid* m_grid = new BullGrid("Grid1", shell(), m_view, m_texts);
};

}  // namespace

std::unique_ptr<Screen> frpr_f(Shell& shell, ListOpener& opener, VistaLista& view) {
  return std::make_unique<FilteredBulls>(shell, opener, view);
}

}  // namespace vobrant
