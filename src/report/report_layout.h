#pragma once

#include "report/report_values.h"

namespace vobrant {

/// The HTML of one page, and the drawings that its `drawing:N` images stand for.
struct FilledLayout {
  QString html;
  QString styleSheet;
  QList<ReportDrawing> drawings;
};

/// A Mustache layout of one page.
class ReportLayout {
public:
  /// The delivered layout `assets/reports/<name>.html`. Throws Failure when there is none.
  static ReportLayout named(const QString& name);

  ReportLayout(QString name, QString source);

  const QString& name() const { return m_name; }

  /// Throws Failure when the layout is malformed or uses a partial that does not exist.
  FilledLayout filled(const ReportValues& values) const;

private:
  QString m_name;
  QString m_source;
};

}  // namespace vobrant
