/*
 * Runs the application without a display and walks it through its areas, each of which opens
 * screens and has the gallery take their pictures. The options decide language, window size,
 * target folder and which areas run. One gallery, with one workspace, serves the whole run, so the
 * order counts: the empty archive comes before the samples are loaded. The faults gathered on the
 * way are printed at the end and decide the exit code.
 */
#include "gallery/areas.h"
#include "sample/sample.h"
#include "ui/theme.h"

#include <QApplication>
#include <QCommandLineParser>

#include <iostream>

namespace vobrant {
namespace {

struct Area {
  const char* name;
  void (*show)(Gallery&);
  /// The screens that nothing opens keep apart from those that took their place, and may share their names.
  const char* folder = "";
};

constexpr std::array areas{
    Area{"frame", showFrame},
    Area{"scraps", showScraps, "retired"},
    Area{"lists", showLists},
    Area{"cards", showCards},
    Area{"selection", showSelection},
    Area{"printing", showPrinting},
    Area{"retired", showRetired, "retired"},
};

QStringList takePictures(const QCommandLineParser& options) {
  const QDir output(options.value("into"));
  output.mkpath(".");
  // "1280x720" splits into 1280 and 720. A part that is absent or no number becomes 0, since
  // value() then yields an empty string and toInt() gives 0.
  const QStringList size = options.value("size").split(u'x');
  Gallery gallery(output, languageOf(options.value("language").toUpper()),
                  {size.value(0).toInt(), size.value(1).toInt()});

  // Needs the workspace still empty, and runs whatever "only" says.
  showEmptyArchive(gallery);
  loadSamples(gallery.workspace());
  for (const Area& area : areas) {
    if (options.isSet("only") && !options.values("only").contains(area.name))
      continue;
    gallery.setFolder(area.folder);
    gallery.goHome();
    area.show(gallery);
  }
  return gallery.takeFaults();
}

}  // namespace
}  // namespace vobrant

int main(int argc, char** argv) {
  // Must come before the QApplication, which chooses its platform plugin while it is constructed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QApplication application(argc, argv);
  vobrant::theme::install();

  QCommandLineParser options;
  options.setApplicationDescription("Writes a picture of every screen and report. Fails on clipped or missing texts.");
  options.addHelpOption();
  options.addOptions({{"language", "IT, EN, DE, FR or SP.", "code", "IT"},
                      {"size", "The size of the window.", "WxH", "1280x720"},
                      {"only", "One area alone.", "area"},
                      {"into", "The folder for the pictures.", "folder", "."}});
  options.process(application);

  try {
    const QStringList faults = vobrant::takePictures(options);
    for (const QString& fault : faults)
      std::cerr << fault.toStdString() << '\n';
    return faults.isEmpty() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
