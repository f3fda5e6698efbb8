/*
 * Builds a grid of widgets from a table description, along with the strips, fact rows and buttons
 * that go with it. The TableView constructor passes headings and rows to addRow, which gets each
 * widget from makeCell and hands its isShown condition to the binder. Row numbers tie the parts
 * together: the constructor notes which grid rows are shaded, and paintEvent looks up their
 * rectangles later.
 */
#include "cards/view/table_view.h"

#include "cards/view/bar_view.h"
#include "ui/controls.h"

#include <QPainter>

namespace vobrant::cards {
namespace {

constexpr QColor headingOnDark{0xb9, 0xc2, 0xc5};
constexpr QColor shadeOnDark{0xff, 0xff, 0xff, 0x0c};

template <typename Content>
bool holds(const Cell& cell) {
  return std::holds_alternative<Content>(cell.content);
}

bool isSubheading(const Cells& cells) {
  return cells.size() == 1 && holds<Label>(cells.front());
}

// Explicit widths win. Otherwise the longest row or the headings set the column count, and
// headings of label, BarScale, label give stretches of 2, 6 and 1.
std::vector<int> widthsOf(const Table& table) {
  if (!table.widths.empty())
    return table.widths;
  size_t columns = table.headings.size();
  for (const Cells& cells : table.rows)
    columns = std::max(columns, cells.size());
  std::vector<int> widths;
  for (size_t place = 0; place < columns; ++place) {
    const bool holdsBars = place < table.headings.size() && holds<BarScale>(table.headings[place]);
    widths.push_back(holdsBars ? 6 : place == 0 ? 2 : 1);
  }
  return widths;
}

QVBoxLayout* titled(const Label& title, QLayout* content, const Binder& binder) {
  auto* whole = new QVBoxLayout;
  whole->setSpacing(3);
  if (!title.text(binder.texts()).isEmpty())
    whole->addWidget(binder.makeLabel(title, Role::heading));
  whole->addLayout(content, 1);
  return whole;
}

QWidget* makeBar(const BarFigure& bar, Binder& binder) {
  auto* view = new BarView(bar.name, bar.marksCuts);
  // The lambda keeps its own copy of the bar, so it does not depend on the table description once
  // the view is built.
  binder.onBull([=](const Bull& bull) { view->setBar(bar.scale.barOf(bar.value(bull)), bar.colour(bull)); });
  return view;
}

}  // namespace

TableView::TableView(const Table& table, Binder& binder) : m_isDark(table.isDark), m_grid(new QGridLayout) {
  theme::setRole(this, m_isDark ? Role::darkPanel : Role::panel);
  // Installed before the rows are added, so that this frame becomes the parent of each widget as
  // it enters the grid.
  setLayout(titled(table.title, m_grid, binder));
  m_grid->setVerticalSpacing(0);
  m_grid->setHorizontalSpacing(theme::spacing);

  if (!table.headings.empty())
    addRow(table.headings, true, binder);
  bool isShaded = true;
  for (const Cells& cells : table.rows) {
    const bool isHeading = isSubheading(cells);
    // m_rowCount is still the row about to be added. A subheading restarts the pattern: two
    // ordinary rows, a subheading and two more give shaded, unshaded, heading, shaded, unshaded.
    // An empty row takes its turn but is not painted.
    if (isShaded && !isHeading && !cells.empty())
      m_shadedRows.push_back(m_rowCount);
    isShaded = isHeading || !isShaded;
    m_grid->setRowStretch(m_rowCount, 1);
    addRow(cells, isHeading, binder);
  }
  int place = 0;
  for (const int width : widthsOf(table))
    m_grid->setColumnStretch(place++, width);
}

void TableView::addRow(const Cells& cells, bool isHeading, Binder& binder) {
  // A blank label keeps an empty line as tall as the others.
  if (cells.empty())
    m_grid->addWidget(new QLabel, m_rowCount, 0);
  for (size_t place = 0; place < cells.size(); ++place) {
    // A label aligns left in the first cell or after an empty one, and otherwise right; in a
    // heading row only the first cell counts as opening.
    const bool opensColumn = place == 0 || (!isHeading && holds<std::monostate>(cells[place - 1]));
    QWidget* widget = makeCell(cells[place], opensColumn, binder);
    if (!widget)
      continue;
    if (isSubheading(cells))
      theme::setRole(widget, Role::heading);
    // A centredOver of 3 spans three columns, and 0 still spans one. Later cells keep their own
    // column, so those under a span must be empty to avoid an overlap.
    m_grid->addWidget(widget, m_rowCount, static_cast<int>(place), 1, std::max(1, cells[place].centredOver));
    if (m_isDark)
      setInk(*widget, isHeading ? headingOnDark : pureWhite);
    binder.showOnlyWhen(widget, cells[place].isShown);
  }
  ++m_rowCount;
}

QWidget* TableView::makeCell(const Cell& cell, bool opensColumn, Binder& binder) const {
  if (const auto* label = std::get_if<Label>(&cell.content)) {
    QLabel* widget = binder.makeLabel(*label, m_isDark ? Role::plain : Role::muted);
    const auto side = cell.centredOver > 0 ? Qt::AlignHCenter : opensColumn ? Qt::AlignLeft : Qt::AlignRight;
    widget->setAlignment(side | Qt::AlignVCenter);
    return widget;
  }
  if (const auto* figure = std::get_if<Figure>(&cell.content))
    return binder.makeFigure(*figure, m_isDark ? Role::plain : Role::strong);
  if (const auto* bar = std::get_if<BarFigure>(&cell.content))
    return makeBar(*bar, binder);
  if (const auto* scale = std::get_if<BarScale>(&cell.content))
    return new ScaleView(*scale);
  if (const auto* button = std::get_if<Button>(&cell.content))
    return makeButton(*button, binder, Role::plain);
  return nullptr;
}

void TableView::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  const int overhang = theme::scaled(this, 5);
  for (const int row : m_shadedRows) {
    const QRect cell = m_grid->cellRect(row, 0);
    painter.fillRect(contentsRect().left() - overhang, cell.top(), contentsRect().width() + 2 * overhang, cell.height(),
                     m_isDark ? shadeOnDark : theme::surface);
  }
}

QLayout* makeFacts(const Facts& facts, Binder& binder, int gap) {
  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(0);
  grid->setHorizontalSpacing(gap);
  // Equal stretch in the empty rows 0 and 3 centres the label and figure rows between them.
  grid->setRowStretch(0, 1);
  grid->setRowStretch(3, 1);
  int place = 0;
  for (const Fact& fact : facts) {
    QLabel* label = binder.makeLabel(fact.label, Role::muted);
    QLabel* figure = binder.makeFigure(fact.figure);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    figure->setAlignment(Qt::AlignCenter);
    grid->addWidget(label, 1, place);
    grid->addWidget(figure, 2, place);
    grid->setColumnStretch(place++, 1);
    binder.showOnlyWhen(label, fact.isShown);
    binder.showOnlyWhen(figure, fact.isShown);
  }
  return grid;
}

QWidget* makeStrip(const Strip& strip, Binder& binder) {
  return makePanel(titled(strip.title, makeFacts(strip.facts, binder), binder));
}

QWidget* makeButton(const Button& button, Binder& binder, Role role) {
  QPushButton* widget = vobrant::makeButton(button.name, button.caption.text(binder.texts()), role);
  widget->setIcon(binder.shell().pictures.icon(button.picture));
  // The click handler holds the binder by reference, so the binder must outlive the button;
  // `opens` is copied.
  QObject::connect(widget, &QPushButton::clicked, widget, [&binder, opens = button.opens] { binder.open(opens); });
  return widget;
}

}  // namespace vobrant::cards
