/*
 * Puts notices and questions to the user in modal boxes over the active window, and each such call
 * returns only after its box has closed. A cancelled choice comes back as an empty optional or
 * false. The printer queries ask the system for its default queue and show nothing.
 */
#include "ui/system_desktop.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

namespace vobrant {
namespace {

class Box : public QMessageBox {
public:
  Box(Icon icon, const QString& title, const QString& text)
      : QMessageBox(icon, title, text, NoButton, QApplication::activeWindow()) {
    // Texts may contain characters such as "<", which automatic detection could take for markup.
    setTextFormat(Qt::PlainText);
  }
};

}  // namespace

void SystemDesktop::stop(const QString& text) {
  Box(QMessageBox::Critical, "ATTENZIONE", text).exec();
}

void SystemDesktop::inform(const QString& text) {
  Box(QMessageBox::Information, "Attenzione", text).exec();
}

void SystemDesktop::say(const QString& text) {
  Box(QMessageBox::NoIcon, QApplication::applicationName(), text).exec();
}

bool SystemDesktop::confirm(const QString& question) {
  Box box(QMessageBox::Question, "Attenzione", question);
  const QAbstractButton* yes = box.addButton("&Sì", QMessageBox::YesRole);
  // Enter on the untouched box answers No, so agreeing takes a deliberate choice.
  box.setDefaultButton(box.addButton("&No", QMessageBox::NoRole));
  box.exec();
  // Closing the box by any way other than the yes button counts as a refusal.
  return box.clickedButton() == yes;
}

std::optional<QString> SystemDesktop::pickFolder(const QString& start) {
  const QString folder = QFileDialog::getExistingDirectory(QApplication::activeWindow(), {}, start);
  return folder.isEmpty() ? std::nullopt : std::optional(folder);
}

bool SystemDesktop::choosePrinter(QPrinter& printer) {
  return QPrintDialog(&printer, QApplication::activeWindow()).exec() == QDialog::Accepted;
}

bool SystemDesktop::useDefaultPrinter(QPrinter& printer) {
  // Never the first queue in its place: that may be any printer of the farm, and the user would not look there.
  const QString name = QPrinterInfo::defaultPrinterName();
  printer.setPrinterName(name);
  // False means that the printer has been given no queue, so the caller must not go on to print.
  return !name.isEmpty();
}

bool SystemDesktop::hasDefaultPrinter() {
  return !QPrinterInfo::defaultPrinterName().isEmpty();
}

}  // namespace vobrant
