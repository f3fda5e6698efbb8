/*
 * Saves pictures of the window and of reports, and gathers faults along the way. Each file name
 * passes through claim, which places it in the current folder and notes a repeat. Taking a picture
 * also examines the widgets of the last opened screen for cut texts and nameless buttons. The
 * faults pile up until takeFaults empties them, together with the driver's messages and missing
 * keys.
 */
#include "gallery/gallery.h"

#include "report/page_view.h"
#include "report/report_output.h"
#include "ui/text_painter.h"

#include <QLabel>
#include <QPushButton>

namespace vobrant {
namespace {

bool isClipped(const QWidget& widget) {
  if (!widget.isVisible() || widget.property("text").toString().trimmed().isEmpty())
    return false;
  // A label that wraps can fit any width, so only the height it needs at its present width tells
  // whether text is lost.
  if (const auto* label = qobject_cast<const QLabel*>(&widget); label && label->wordWrap())
    return label->heightForWidth(label->width()) > label->height();
  // A button that wraps its text is as wide as its place lets it be; what it paints cut is noted as it paints.
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget); button && button->hasHeightForWidth())
    return button->heightForWidth(button->width()) > button->height() + 2;
  const bool showsText = qobject_cast<const QLabel*>(&widget) || qobject_cast<const QAbstractButton*>(&widget);
  // A little slack is allowed: in a width of 100, a hint of 101 passes and one of 102 counts as
  // clipped.
  return showsText &&
         (widget.sizeHint().width() > widget.width() + 1 || widget.sizeHint().height() > widget.height() + 2);
}

bool isNamelessButton(const QWidget& widget) {
  const auto* button = qobject_cast<const QPushButton*>(&widget);
  return button && button->isVisible() && button->text().isEmpty() && button->accessibleName().isEmpty();
}

}  // namespace

Gallery::Gallery(const QDir& output, Language language, QSize windowSize)
    : Driver({}, windowSize), m_output(output), m_language(language) {
  // The window is already open at this point, so goHome is needed to make the main screen refresh
  // after the language is stored.
  storeLanguage(database(), language);
  goHome();
}

void Gallery::setFolder(const QString& folder) {
  if (!m_output.mkpath(folder.isEmpty() ? "." : folder))
    throw Failure("Cannot make " + m_output.filePath(folder));
  // This is the gallery's own member, relative to the output; the driver's private one of the same
  // name is the working folder.
  m_folder = folder;
}

QString Gallery::claim(const QString& fileName) {
  const QString name = m_folder.isEmpty() ? fileName : m_folder + '/' + fileName;
  // A repeat is only noted, and the later file still replaces the earlier one. The folder is part
  // of the name, so equal names in two folders do not clash.
  if (m_written.contains(name))
    m_faults << name + " is written twice";
  m_written.insert(name);
  return m_output.filePath(name);
}

void Gallery::save(const QImage& image, const QString& fileName) {
  const QString path = claim(fileName);
  if (!image.save(path))
    throw Failure("Cannot write " + path);
}

void Gallery::shoot(const QString& page) {
  settle();
  const QString name = top().objectName() + (page.isEmpty() ? QString() : '-' + page);
  // Painting the window notes afresh the texts that each widget which paints its own has to cut.
  const QList<QWidget*> widgets = top().findChildren<QWidget*>();
  // The old notes must go before the grab and be read after it, or texts cut in an earlier
  // painting would be blamed on this picture.
  for (QWidget* widget : widgets)
    forgetCutTexts(*widget);
  save(application().window().grab().toImage(), name + ".png");
  for (const QWidget* widget : widgets) {
    QStringList clipped = widget->isVisible() ? cutTexts(*widget) : QStringList();
    if (isClipped(*widget))
      clipped << widget->property("text").toString();
    for (const QString& text : clipped)
      m_faults << QString("%1 clips \"%2\"").arg(name, text);
    if (isNamelessButton(*widget))
      m_faults << QString("%1 has no accessible name for %2").arg(name, widget->objectName());
  }
}

void Gallery::shootReport(const Report& report) {
  writePdf(report, claim(report.name() + ".pdf"));
  save(pageImage(report, 0, 120), report.name() + ".png");
}

void Gallery::shootPreviewedReport() {
  shootReport(control<PageView>("anteprima/pages").report());
}

QStringList Gallery::takeFaults() {
  QStringList faults = std::exchange(m_faults, {}) + desktop().takeMessages();
  for (const QString& key : takeMissingKeys())
    faults << "missing key " + key;
  // Several widgets may clip the same text on one picture, and one key may be sought many times;
  // each is reported once.
  faults.removeDuplicates();
  return faults;
}

}  // namespace vobrant
