/*
 * Turns the blocks of a card into widgets by visiting each block's variant. Rows and columns
 * become boxes whose children are made through the same entry point, so they can be nested. What
 * must change with the bull is registered with the shared binder while the widgets are made. A
 * second visitor estimates heights in lines, which serve as stretch factors in columns.
 */
#include "cards/view/block_view.h"

#include "cards/view/pedigree_view.h"
#include "cards/view/table_view.h"
#include "ui/chart_view.h"
#include "ui/controls.h"
#include "ui/picture_view.h"

namespace vobrant::cards {
namespace {

/// The lines of text that a block is worth, so that the rows of a column come out about equally tall.
struct Lines {
  int operator()(const Block& block) const { return std::visit(*this, block.content); }
  int operator()(const Table& table) const {
    // One line is added in any case and another for headings: five rows with headings count 7.
    return static_cast<int>(table.rows.size()) + (table.headings.empty() ? 1 : 2);
  }
  int operator()(const Group& group) const { return (*this)(tableOf(group)); }
  int operator()(const Profile& profile) const { return static_cast<int>(profile.traits.size()); }
  int operator()(const Strip& strip) const { return strip.title.caption.key.isEmpty() ? 2 : 3; }
  // With a stretch of 0, a notice takes only the height it needs in a column whose other blocks
  // stretch.
  int operator()(const Notice&) const { return 0; }
  int operator()(const Row& row) const {
    // The blocks stand side by side, so the tallest decides; an empty row counts 0.
    int most = 0;
    for (const Block& block : row.blocks)
      most = std::max(most, (*this)(block));
    return most;
  }
  int operator()(const Column& column) const {
    int sum = 0;
    for (const Block& block : column.blocks)
      sum += (*this)(block);
    return sum;
  }
  int operator()(const Illustration& picture) const { return picture.opens ? 9 : 4; }
  // The exact overloads win over this template, so a block type without one gets 4 lines and no
  // compile error.
  int operator()(const auto&) const { return 4; }
};

struct Maker {
  QWidget* operator()(const Row& row) const {
    return box(new QHBoxLayout, row.blocks, [](const Block&) { return 1; });
  }
  QWidget* operator()(const Column& column) const { return box(new QVBoxLayout, column.blocks, Lines{}); }
  QWidget* operator()(const Table& table) const { return new TableView(table, binder); }
  QWidget* operator()(const Group& group) const { return (*this)(tableOf(group)); }
  QWidget* operator()(const Profile& profile) const { return (*this)(tableOf(profile)); }
  QWidget* operator()(const Strip& strip) const { return makeStrip(strip, binder); }
  QWidget* operator()(const Pedigree& pedigree) const { return new PedigreeView(pedigree, binder); }

  QWidget* operator()(const Button& button) const {
    QWidget* widget = makeButton(button, binder, Role::tile);
    // Qt gives a push button a fixed height by default; Preferred lets it grow with its share of a
    // column.
    widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    return widget;
  }

  QWidget* operator()(const ChartButton& offer) const {
    auto* preview = new ChartView({});
    preview->keepTypeSize();
    // With its size hint ignored, the preview takes the room it is given instead of asking for its
    // own.
    preview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    binder.onBull([preview, opens = offer.button.opens](const Bull& bull) {
      // The window that the button opens must have a chart as its first content; std::get throws
      // on another type.
      preview->setChart(std::get<Chart>(opens(bull).contents.front()));
    });
    return makePanel(
        column({{preview, 1}, row({Stretch{}, makeButton(offer.button, binder, Role::plain), Stretch{}})}));
  }

  QWidget* operator()(const Notice& notice) const {
    QLabel* label = makeLabel(notice.name, notice.text, Role::strong);
    label->setAlignment(Qt::AlignCenter);
    QFrame* panel = makePanel(row({label}));
    // The rule goes to the panel rather than the label, so that the frame disappears with the
    // text.
    binder.showOnlyWhen(panel, notice.isShown);
    return panel;
  }

  QWidget* operator()(const Illustration& illustration) const {
    auto* picture = new PictureView({}, binder.shell().pictures.picture(illustration.file), {});
    if (!illustration.opens)
      return makePanel(row({picture}));
    QPushButton* button = vobrant::makeButton("Image1", {}, Role::tile);
    button->setLayout(row({picture}));
    button->layout()->setContentsMargins(theme::spacing, theme::spacing, theme::spacing, theme::spacing);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    button->setCursor(Qt::PointingHandCursor);
    button->setAccessibleName(binder.shell().workspace.generalDictionary().tip("anteprimai04", "Ingrandisci"));
    // The capture refers to the Binder itself, since the Maker is a temporary; the Binder must
    // outlive the button.
    QObject::connect(button, &QPushButton::clicked, button,
                     [&binder = binder, opens = illustration.opens] { binder.open(opens); });
    return button;
  }

  QWidget* box(QBoxLayout* layout, const std::vector<Block>& blocks, const auto& defaultWeight) const {
    auto* widget = new QWidget;
    widget->setLayout(layout);
    // A positive weight overrides the default; without one, a table of five rows and no headings
    // gets 6 in a column.
    for (const Block& block : blocks)
      layout->addWidget(makeBlock(block, binder), block.weight > 0 ? block.weight : defaultWeight(block));
    return widget;
  }

  Binder& binder;
};

}  // namespace

// The caller must place the widget in a layout or under a parent, which then owns it.
QWidget* makeBlock(const Block& block, Binder& binder) {
  return std::visit(Maker{binder}, block.content);
}

}  // namespace vobrant::cards
