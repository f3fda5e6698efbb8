/*
 * Shows a floating screen with a radio button for each option and a button that runs the chosen
 * one. The place of an option in `options` is also the id of its button, and runChoice turns the
 * checked id back into a breed to import, or into the rebuild. The callback then hears of the one
 * breed that was loaded, or of every breed after a rebuild.
 */
#include "import/import_screen.h"

#include "import/index_rebuild.h"
#include "import/release_import.h"
#include "ui/controls.h"
#include "ui/picture_view.h"
#include "ui/screen.h"
#include "ui/wait_cursor.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace vobrant {
namespace {

constexpr char screenName[] = "servizi";

struct Option {
  const char* caption;
  std::optional<Breed> breed;  ///< None for the rebuild.
};

constexpr std::array options{Option{"KERDO", Breed::frisona}, Option{"MIVET", Breed::bruna},
                             Option{"TOLSEC", Breed::pezzataRossa}, Option{"JERSEY", Breed::jersey},
                             Option{"Riordina", std::nullopt}};

class ImportScreen final : public Screen {
public:
  ImportScreen(Shell& shell, OnRenewed onRenewed)
      : Screen(shell, screenName, Kind::floating), m_onRenewed(std::move(onRenewed)) {
    setCaption("Utility");
    setDesignSize({340, 0});
    QWidget* choices = makeChoices();
    QPushButton* run = pictureButton("Command1", "import.ico", "Esegui", [this] {
      attempt([this] { runChoice(); });
      // When no folder is chosen, runChoice returns without doing anything, and the screen closes
      // all the same.
      dismiss();
    });
    body()->addLayout(column(
        {makeLabel("Label1", "Import", Role::title), choices, row({Stretch{}, run, exitButton("Esce", "Esci")})}));
  }

private:
  QWidget* makeChoices() {
    auto* lines = new QVBoxLayout;
    for (int place = 0; const Option& option : options) {
      auto* button = new QRadioButton(option.caption);
      button->setObjectName("option" + QString::number(place + 1));
      // Ids count from 0 and object names from 1: the first button is `option1` with id 0.
      m_choices->addButton(button, place++);
      if (option.breed) {
        lines->addLayout(
            row({{button, 1}, new PictureView({}, shell().pictures.picture(logoOf(*option.breed)), {76, 38})}));
      } else {
        lines->addWidget(makeRule());
        lines->addWidget(button);
      }
    }
    // With one button checked from the start, checkedId() does not give -1, which runChoice could
    // not use as an index.
    m_choices->button(0)->setChecked(true);
    QWidget* panel = makePanel(lines);
    panel->setObjectName("Bottoni");
    return panel;
  }

  void runChoice() const {
    const auto breed = options[static_cast<size_t>(m_choices->checkedId())].breed;
    if (!breed) {
      const WaitCursor waiting;
      rebuildIndexes(workspace().database());
      std::ranges::for_each(allBreeds, m_onRenewed);
    } else if (const auto folder = shell().desktop.chooseFolder(FolderUse::release, workspace().folder())) {
      // Begins after the folder dialog has closed, and lasts until the callback has returned.
      const WaitCursor waiting;
      // The other outcomes come back before anything is written, so there is nothing to announce.
      if (importRelease(workspace().database(), *breed, *folder) == ImportOutcome::loaded)
        m_onRenewed(*breed);
    }
  }

  OnRenewed m_onRenewed;
  // Initialised before the constructor's body runs, which makeChoices relies on. The screen owns
  // the group as its parent.
  QButtonGroup* m_choices = new QButtonGroup(this);
};

}  // namespace

void openImportScreen(Shell& shell, OnRenewed onRenewed) {
  // A screen that is already open keeps the callback it was given, and the new one is dropped.
  if (Screen* open = shell.screens.find(screenName))
    open->raise();
  else
    shell.screens.open(std::make_unique<ImportScreen>(shell, std::move(onRenewed)));
}

}  // namespace vobrant
