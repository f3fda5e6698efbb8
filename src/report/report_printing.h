#pragma once

#include "report/report.h"

namespace vobrant {

class Desktop;

/// Prints one job on the printer that the user picks, and nothing when they cancel. Throws Failure when the job fails.
/// A report without pages prints nothing.
void printReport(Desktop& desktop, const Report& report);

/// The same on the default printer, without a dialog. Also throws Failure when there is no default printer.
void printOnDefaultPrinter(Desktop& desktop, const Report& report);
/// Throws the same Failure when there is no default printer, so that work of many jobs can start with none sent.
void requireDefaultPrinter(Desktop& desktop);

}  // namespace vobrant
