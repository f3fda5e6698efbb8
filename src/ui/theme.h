#pragma once

#include <QColor>
#include <QSize>

class QWidget;

/// The look of the program, in one place. Sizes are in design pixels, which are real ones in a 1280×720 window and
/// scale with the type in any other.
namespace vobrant::theme {

inline constexpr QColor surface{0xf4, 0xf6, 0xf5};
inline constexpr QColor panel{0xff, 0xff, 0xff};
inline constexpr QColor darkPanel{0x22, 0x30, 0x37};
inline constexpr QColor line{0xd8, 0xdf, 0xdc};
inline constexpr QColor ink{0x1f, 0x2a, 0x30};
inline constexpr QColor mutedInk{0x5c, 0x6b, 0x72};
inline constexpr QColor disabledInk{0x9d, 0xa8, 0xac};
inline constexpr QColor accent{0x1f, 0x6f, 0x5c};
inline constexpr QColor accentTint{0xe3, 0xf1, 0xec};
inline constexpr QColor scrim{0x14, 0x20, 0x24, 0x60};

inline constexpr int fontSize = 13;
/// The type of the smallest windows, which the design follows down to about 1024×600.
inline constexpr int smallestFontSize = 10;
inline constexpr int spacing = 8;
inline constexpr int margin = 12;

/// What a widget is for; the theme decides what that looks like.
enum class Role {
  plain,
  muted,       ///< A label that names a figure.
  strong,      ///< A figure or name that stands out.
  heading,     ///< The title of a group.
  title,       ///< The subject of a screen.
  display,     ///< The largest text.
  box,         ///< A read-only value on a tinted ground.
  panel,       ///< A white, rounded frame.
  primary,     ///< The button that does what the screen is for.
  tile,        ///< A large picture button.
  toggle,      ///< A button whose caption is red while it is on.
  rule,        ///< A thin separating line.
  captionBar,  ///< The caption of a screen.
  figure,      ///< The figure that a breeder looks for first.
  darkPanel,   ///< A dark, rounded frame for white text.
  popup,       ///< A small panel that lies over a page.
};

/// Before the widget is first shown.
void setRole(QWidget* widget, Role role);

/// Once for the application: style, palette and font. Layouts then have no margins and the theme's spacing by default.
void install();

/// Gives a window the type size that suits its present size.
void fit(QWidget& window);
/// The size of type in a window of `size`. Above the design size it grows more slowly than the window, so that a large
/// screen also shows more; below it, it shrinks with the window, to no less than `smallestFontSize`.
int fontSizeFor(QSize size);

/// Real pixels per design pixel in the widget's window. A change arrives as QEvent::FontChange.
double scaleOf(const QWidget* widget);
int scaled(const QWidget* widget, double designPixels);

}  // namespace vobrant::theme
