#pragma once

#include "report/report.h"
#include "ui/screen_stack.h"
#include "ui/shell.h"

namespace vobrant {

/// Opens the screen "anteprima" on the report; its PageView is the control "pages" and its door "exit".
void previewReport(Shell& shell, const Report& report, Then then = {});

}  // namespace vobrant
