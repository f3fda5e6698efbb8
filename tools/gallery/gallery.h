#pragma once

#include "driver/driver.h"
#include "report/report.h"

#include <QSet>

namespace vobrant {

/// The program, and a folder for its pictures.
class Gallery : public Driver {
public:
  Gallery(const QDir& output, Language language, QSize windowSize);

  Language language() const { return m_language; }

  /// The folder, within the output, of the pictures that follow. The screens that no user sees have one of their own,
  /// where they may bear the names of the screens that took their place.
  void setFolder(const QString& folder);

  /// Saves the window as "<name of the last opened screen>[-<page>].png", and notes its faults.
  void shoot(const QString& page = {});

  /// Saves "<name of the report>.pdf", and its first page as a picture of the same name.
  void shootReport(const Report& report);
  /// The same for the report of the open preview.
  void shootPreviewedReport();

  /// Clipped texts, picture buttons without an accessible name, missing keys, messages that nobody took, and files
  /// written twice, which would hide the first picture under the second.
  QStringList takeFaults();

private:
  /// The path of a file of the current folder, which no earlier picture may have taken.
  QString claim(const QString& fileName);
  void save(const QImage& image, const QString& fileName);

  QDir m_output;
  QString m_folder;
  QSet<QString> m_written;
  Language m_language;
  QStringList m_faults;
};

}  // namespace vobrant
