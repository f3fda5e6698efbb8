/*
 * Derives a type size from the window's size and scales everything else from it. The window's font
 * is the only store of the scale: fitting sets the font first, and the style sheet, the layout
 * metrics and other callers read the scale back from there. Installing comes once, before any
 * fitting, and sets the style, palette and base font.
 */
#include "ui/theme.h"

#include <QApplication>
#include <QFile>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QWidget>

#include <array>
#include <cmath>

namespace vobrant::theme {
namespace {

class Style : public QProxyStyle {
public:
  Style() : QProxyStyle("Fusion") {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    // Dialogs keep the spacing and margins of the Fusion style.
    if (widget && !widget->inherits("QDialog")) {
      switch (metric) {
        case PM_LayoutHorizontalSpacing:
        case PM_LayoutVerticalSpacing:
          return scaled(widget, spacing);
        case PM_LayoutLeftMargin:
        case PM_LayoutTopMargin:
        case PM_LayoutRightMargin:
        case PM_LayoutBottomMargin:
          return 0;
        default:
          break;
      }
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_ComboBox_Popup || hint == SH_DialogButtonBox_ButtonsHaveIcons)
      return 0;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

QPalette palette() {
  QPalette colours(panel, surface);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
    // Without a group the colour goes to every group, so the disabled one has to be set
    // afterwards.
    colours.setColor(role, ink);
    colours.setColor(QPalette::Disabled, role, disabledInk);
  }
  colours.setColor(QPalette::Base, panel);
  colours.setColor(QPalette::AlternateBase, surface);
  colours.setColor(QPalette::Highlight, accent);
  colours.setColor(QPalette::HighlightedText, panel);
  return colours;
}

// The style sheet names colours as "@accent" and gives sizes in design pixels as "8dp".
QString styleSheet(double scale) {
  QFile file(":/assets/theme.qss");
  file.open(QIODevice::ReadOnly);
  QString sheet = QString::fromUtf8(file.readAll());
  // Plain text replacement: no name may be the beginning of a later one, or the shorter would
  // spoil the longer.
  for (const auto& [name, colour] : {std::pair{"@surface", surface},
                                     {"@panel", panel},
                                     {"@line", line},
                                     {"@ink", ink},
                                     {"@muted", mutedInk},
                                     {"@disabled", disabledInk},
                                     {"@accent", accent},
                                     {"@tint", accentTint},
                                     {"@dark", darkPanel}})
    sheet.replace(name, colour.name());
  // No type is set smaller than the smallest windows' type, however small the window.
  static const QRegularExpression size(R"((font-size: )?(\d+)dp)");
  // Each search resumes where the last replacement began, since the text has changed length. At a
  // scale of 10/13, "8dp" becomes "6px", while "font-size: 12dp" comes to 9 and is raised to
  // "10px".
  for (auto match = size.match(sheet); match.hasMatch(); match = size.match(sheet, match.capturedStart())) {
    const int pixels = qRound(match.captured(2).toInt() * scale);
    sheet.replace(match.capturedStart(), match.capturedLength(),
                  match.captured(1) +
                      QString::number(!match.captured(1).isEmpty() ? std::max(pixels, smallestFontSize) : pixels) +
                      "px");
  }
  return sheet;
}

}  // namespace

void setRole(QWidget* widget, Role role) {
  // Indexed by the enum's value, so the names must stay in the order of Role, and a new role needs
  // its name at the same position.
  constexpr std::array names{"plain",   "muted", "strong", "heading", "title",      "display", "box",       "panel",
                             "primary", "tile",  "toggle", "rule",    "captionBar", "figure",  "darkPanel", "popup"};
  widget->setProperty("role", names[static_cast<size_t>(role)]);
}

void install() {
  // Lets fonts and palettes pass from parent to child as usual even where style sheets are in use;
  // by default a style sheet interrupts this.
  QApplication::setAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles);
  QApplication::setStyle(new Style);
  QApplication::setPalette(palette());
  QFont font = QApplication::font();
  font.setFamilies({"Inter", font.family()});
  font.setPixelSize(fontSize);
  QApplication::setFont(font);
}

int fontSizeFor(QSize size) {
  // The tighter direction decides. At 1920×1080 the room is 1.5, and 13 × 1.325 gives 17; at
  // 1024×600 it is 0.8, and 10.4 is rounded down to 10.
  const double room = std::min(size.width() / 1280.0, size.height() / 720.0);
  if (room >= 1)
    return qRound(fontSize * (1 + (room - 1) * 0.65));
  // Below the design size everything shrinks with the window, rounded down so that the whole design still fits.
  return std::max(smallestFontSize, static_cast<int>(std::floor(fontSize * room + 1e-9)));
}

void fit(QWidget& window) {
  const int size = fontSizeFor(window.size());
  // Resizing calls this often, and a new style sheet restyles the whole window, so an unchanged
  // size ends here. The sheet is checked too, because at first the font may already have the right
  // size while no sheet is set.
  if (size == window.font().pixelSize() && !window.styleSheet().isEmpty())
    return;
  QFont font = window.font();
  font.setPixelSize(size);
  window.setFont(font);
  window.setStyleSheet(styleSheet(scaleOf(&window)));
}

double scaleOf(const QWidget* widget) {
  // A font set in points reports a pixel size of -1; the lower bound keeps the scale at 10/13 or
  // more.
  return std::max(widget->window()->font().pixelSize(), smallestFontSize) / static_cast<double>(fontSize);
}

int scaled(const QWidget* widget, double designPixels) {
  // With type of 17 pixels, 24 design pixels come to 31.4 and are rounded to 31.
  return qRound(designPixels * scaleOf(widget));
}

}  // namespace vobrant::theme
