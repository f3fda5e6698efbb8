#pragma once

#include "report/report.h"

#include <QImage>

class QPagedPaintDevice;

namespace vobrant {

/// Paints the pages `first` to `last` (from 0, in either direction) onto A4 sheets of `device`. False when it fails.
[[nodiscard]] bool paintPages(const Report& report, QPagedPaintDevice& device, int first, int last);

/// Writes the whole report, or throws Failure and leaves an earlier file as it was.
void writePdf(const Report& report, const QString& path);

/// Page `index` (from 0) on white paper.
QImage pageImage(const Report& report, int index, int dotsPerInch);

}  // namespace vobrant
