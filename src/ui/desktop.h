#pragma once

#include <QString>

#include <functional>
#include <map>
#include <optional>

class QPrinter;

namespace vobrant {

/// What a folder is picked for. Each use remembers its own last choice: the folder of a release is seldom the one
/// where the user keeps spreadsheets.
enum class FolderUse { release, sheets };

/// All that the program asks of the user's desktop: message boxes, the folder picker and the printers. Every call
/// waits for its answer, so none is made inside a transaction. Texts are plain.
class Desktop {
public:
  virtual ~Desktop() = default;

  /// The stop box, titled "ATTENZIONE".
  virtual void stop(const QString& text) = 0;
  /// The information box, titled "Attenzione".
  virtual void inform(const QString& text) = 0;
  /// A box with no icon and no title of its own.
  virtual void say(const QString& text) = 0;
  /// A yes-or-no question, titled "Attenzione".
  virtual bool confirm(const QString& question) = 0;

  /// The folder picker, opened at the folder last chosen for the same use in this run, and at `firstFolder` until then
  /// or when that folder is gone. Nothing when the user cancels, which leaves the last choice as it was.
  std::optional<QString> chooseFolder(FolderUse use, const QString& firstFolder);

  /// Lets the user aim the printer. False when they cancel.
  virtual bool choosePrinter(QPrinter& printer) = 0;
  /// Aims the printer at the default one, without a dialog. False when the desktop has no default printer.
  virtual bool useDefaultPrinter(QPrinter& printer) = 0;
  /// Whether there is a default printer, without aiming one.
  virtual bool hasDefaultPrinter() = 0;

  /// Runs `work`. When it fails, shows the stop box and gives false.
  bool attempt(const std::function<void()>& work);

protected:
  /// The folder picker itself, opened at `start`.
  virtual std::optional<QString> pickFolder(const QString& start) = 0;

private:
  std::map<FolderUse, QString> m_lastFolders;
};

}  // namespace vobrant
