#pragma once

#include "ui/desktop.h"

#include <QStringList>
#include <QTemporaryDir>

namespace vobrant {

/// A desktop that answers from a script and remembers what it was shown. Its printers write PDF files.
class ScriptedDesktop : public Desktop {
public:
  /// The script: each call takes the first answer of its kind.
  QList<bool> confirmations;
  QList<std::optional<QString>> folders;
  /// The folder at which each folder picker opened, in order.
  QStringList folderStarts;
  QList<bool> printerChoices;
  bool withDefaultPrinter = true;
  /// The default printer is then the system's own, for a test that has set up a print server.
  bool printsForReal = false;

  /// The file of each printer that was handed out, in order.
  QStringList printed;

  /// What has been shown since the last call, as "stop: …", "inform: …", "say: …" and "confirm: …". A question for
  /// which the script had no answer is cancelled, and listed as "unexpected: …".
  QStringList takeMessages() { return std::exchange(m_messages, {}); }

  void stop(const QString& text) override { m_messages << "stop: " + text; }
  void inform(const QString& text) override { m_messages << "inform: " + text; }
  void say(const QString& text) override { m_messages << "say: " + text; }
  bool confirm(const QString& question) override;
  bool choosePrinter(QPrinter& printer) override { return answer(printerChoices, "printer dialog") && aim(printer); }
  bool useDefaultPrinter(QPrinter& printer) override;
  bool hasDefaultPrinter() override;

protected:
  std::optional<QString> pickFolder(const QString& start) override {
    folderStarts << start;
    return answer(folders, "folder picker");
  }

private:
  template <typename Answer>
  Answer answer(QList<Answer>& script, const QString& question) {
    if (!script.isEmpty())
      return script.takeFirst();
    m_messages << "unexpected: " + question;
    return {};
  }

  bool aim(QPrinter& printer);

  QStringList m_messages;
  QTemporaryDir m_spool;
};

}  // namespace vobrant
