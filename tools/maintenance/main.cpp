// The programs numera and modifica, which work on the current directory. ROUTINE names the one being built.

#include "base/failure.h"
#include "data/workspace.h"
#include "import/maintenance.h"

#include <QTextStream>

int main() {
  using namespace vobrant;
  try {
    // Not a Workspace, which would fill a folder entered by mistake with empty tables.
    Database database(QDir::current().absoluteFilePath(Workspace::databaseName));
    QTextStream(stdout) << ROUTINE(database) << '\n';
    return 0;
  } catch (const Failure& failure) {
    QTextStream(stderr) << failure.message() << '\n';
    return 1;
  }
}
