#pragma once

#include "driver/driver.h"
#include "report/report.h"

namespace vobrant {

/// The program, and a folder for its pictures.
class Gallery : public Driver {
public:
  Gallery(const QDir& output, Language language, QSize windowSize);

  Language language() const { return m_language; }
  QString outputPath(const QString& fileName) const { return m_output.filePath(fileName); }

  /// Saves the window as "<name of the last opened screen>[-<page>].png", and notes its faults.
  void shoot(const QString& page = {});

  /// Saves "<name of the report>.pdf", and its first page as a picture of the same name.
  void shootReport(const Report& report);
  /// The same for the report of the open preview.
  void shootPreviewedReport();

  /// Clipped texts, picture buttons without an accessible name, missing keys and messages that nobody took.
  QStringList takeFaults();

private:
  QDir m_output;
  Language m_language;
  QStringList m_faults;
};

}  // namespace vobrant
