/*
 * Answers questions from the script and points printers at PDF files in a temporary folder, unless
 * real printing is switched on.
 */
#include "driver/scripted_desktop.h"

#include "ui/system_desktop.h"

#include <QPrinter>

namespace vobrant {

bool ScriptedDesktop::confirm(const QString& question) {
  m_messages << "confirm: " + question;
  return answer(confirmations, question);
}

bool ScriptedDesktop::useDefaultPrinter(QPrinter& printer) {
  return printsForReal ? SystemDesktop().useDefaultPrinter(printer) : withDefaultPrinter && aim(printer);
}

bool ScriptedDesktop::hasDefaultPrinter() {
  return printsForReal ? SystemDesktop().hasDefaultPrinter() : withDefaultPrinter;
}

bool ScriptedDesktop::aim(QPrinter& printer) {
  // The number comes from the count so far, so the first file is job1.pdf and none overwrites
  // another.
  printed << m_spool.filePath(QString("job%1.pdf").arg(printed.size() + 1));
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(printed.back());
  return true;
}

}  // namespace vobrant
