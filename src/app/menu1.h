#pragma once

namespace vobrant {

/// The whole run, on the current directory. Gives the exit code.
int menu1(int argc, char** argv);

}  // namespace vobrant
