#include "support/expectations.h"
#include "support/program_test.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>

namespace vobrant {
namespace {

class DamagedStore : public ProgramTest {
protected:
  /// Spoils the head of the file, so that every read and write fails; a second call mends it.
  void flipHeader() {
    QFile file(workspace().pathOf(Workspace::databaseName));
    ASSERT_TRUE(file.open(QFile::ReadWrite));
    QByteArray header = file.peek(100);
    for (char& byte : header)
      byte = static_cast<char>(~byte);
    file.write(header);
  }

  /// A route is the controls that lead from the main screen to another one. On "saved" it loads the first saved set.
  void follow(const QStringList& route) {
    goHome();
    for (const QString& name : route)
      name == "saved" ? choose(name, 0) : click(name);
  }

  void use(QWidget& control) {
    if (!control.isVisible() || !control.isEnabled())
      return;
    control.setFocus();
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
      button->click();
    } else if (auto* list = qobject_cast<QComboBox*>(&control); list && list->count() > 0) {
      choose(list->objectName(), list->count() - 1);
    } else if (qobject_cast<QAbstractItemView*>(&control)) {
      press(Qt::Key_PageDown);
      press(Qt::Key_Return);
    }
    settle();
  }

  /// Uses each control of the screen at the end of the route while the file is damaged. Gives the stop boxes.
  QStringList useEveryControl(const QStringList& route) {
    follow(route);
    const QStringList screens = screenNames();
    for (qsizetype place = 0; place < top().findChildren<QWidget*>().size(); ++place) {
      desktop().confirmations = {true};
      desktop().folders = {folder()};
      desktop().printerChoices = {true};
      flipHeader();
      use(*top().findChildren<QWidget*>()[place]);
      flipHeader();
      if (screenNames() != screens)
        follow(route);
    }
    return desktop().takeMessages().filter("stop: ");
  }
};

TEST_F(DamagedStore, BringsStopBoxesOnEveryKindOfScreenAndNeverAnUncaughtFailure) {
  installSample(Breed::bruna);
  for (const QStringList& route : {QStringList{"og02"},
                                   {"og03"},
                                   {"og04", "option5"},
                                   {"og05"},
                                   {"og05", "og07"},
                                   {"og05", "og08", "saved"},
                                   {"og05", "og09", "saved"},
                                   {"og05", "og16"},
                                   {"og05", "og17", "og01"}}) {
    EXPECT_THAT(useEveryControl(route), testing::Contains(HasText(Workspace::databaseName)))
        << route.join(' ').toStdString();
  }
}

TEST_F(DamagedStore, RowsThatCouldNotBeReadComeBackAtTheNextStep) {
  installSample(Breed::jersey, 300);
  click("og05");
  const QAbstractItemModel& grid = *control<QAbstractItemView>("Grid1").model();
  const auto isFarRowBlank = [&] { return !grid.index(grid.rowCount() / 2, 0).data(Qt::TextAlignmentRole).isValid(); };
  flipHeader();
  EXPECT_TRUE(isFarRowBlank());
  settle();
  EXPECT_EQ(desktop().takeMessages().size(), 1);
  flipHeader();
  click("giu");
  EXPECT_FALSE(isFarRowBlank());
}

}  // namespace
}  // namespace vobrant
