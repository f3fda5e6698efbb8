/*
 * Builds the two dialogs in which the user picks the language and the list, both as radio buttons
 * over one shared base. A derived constructor makes its buttons with `option`, then hands their
 * layout to `arrange`. A click stores the choice in the database and then refreshes, so the
 * checked button follows what is stored rather than what was clicked. The tables at the top hold
 * all that is offered, and `flagOf` reads the language table for the main screen as well.
 */
#include "app/choosers.h"

#include "ui/captions.h"
#include "ui/controls.h"
#include "ui/picture_view.h"
#include "ui/screen.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace vobrant {
namespace {

// `name` becomes the button's object name. Where `servesEveryBreed` is false, the language can be
// picked only with Frisona or Jersey.
struct LanguageOption {
  Language language;
  const char* name;
  const char* caption;
  const char* flag;
  bool servesEveryBreed;
};

// The length follows allLanguages, so a language added there compiles here with an empty row,
// whose null texts are no use to the dialog. Add its row at the same time.
constexpr std::array<LanguageOption, allLanguages.size()> languageOptions{{
    {Language::it, "italiano", "Italiano", "italia.gif", true},
    {Language::en, "inglese", "English", "inghilterra.gif", true},
    {Language::fr, "francese", "Français", "francia.gif", false},
    {Language::de, "tedesco", "Deutsch", "germania.gif", true},
    {Language::sp, "spagnolo", "Espanol", "spagna.gif", false},
}};

// `number` is the button's id in the group and also ends its object name, as in "option11", so it
// must be unique over all breeds. `fallback` is the caption while the breed is not installed.
struct ListOption {
  int number;
  List list;
  GenomicMode mode;
  const char* fallback;
};

struct BreedOptions {
  Breed breed;
  const char* labelName;
  const char* fallback;
  std::vector<ListOption> options;
};

// The order of the breeds is that of the panels, and the order within a breed that of its buttons.
std::vector<BreedOptions> listOptions() {
  using enum GenomicMode;
  return {
      {Breed::frisona,
       "og3",
       "Frisona",
       {{1, List::frpr, proven, "Provati"},
        {11, List::frpr, genomic, "Tori Genomici"},
        {2, List::frpe, proven, "Pedigree"},
        {7, List::frni, proven, "Non abilitati in Italia"}}},
      {Breed::bruna,
       "og4",
       "Bruna",
       {{3, List::brpr, proven, "Provati"},
        {4, List::brpe, proven, "Pedigree"},
        {10, List::brni, proven, "Con attendibilità insufficiente"}}},
      {Breed::pezzataRossa,
       "og5",
       "Pezzata Rossa",
       {{5, List::prpr, proven, "Provati"},
        {12, List::prpr, genomic, "Tori Genomici"},
        {13, List::prpr, both, "Provati + Genomici"},
        {6, List::prpe, proven, "Pedigree"}}},
      {Breed::jersey,
       "og6",
       "Jersey",
       {{8, List::jepr, proven, "Provati"},
        {14, List::jepr, genomic, "Tori Genomici"},
        {9, List::jepe, proven, "Pedigree"}}},
  };
}

// The mode matters only for a list that is offered in more than one.
int optionNumberOf(const Config& config) {
  // With `frpr` and `genomic` two options are found and the mode picks 11. With `frpe` there is
  // only one, so 2 is given whatever the mode. No list, or a mode that the list is not offered in,
  // gives 1.
  std::vector<ListOption> ofList;
  for (const BreedOptions& breed : listOptions()) {
    std::copy_if(breed.options.begin(), breed.options.end(), std::back_inserter(ofList),
                 [&](const ListOption& option) { return option.list == config.razza; });
  }
  for (const ListOption& option : ofList) {
    if (ofList.size() == 1 || option.mode == config.genomica)
      return option.number;
  }
  return 1;
}

class Chooser : public Screen {
protected:
  Chooser(Shell& shell, const QString& name) : Screen(shell, name, Kind::dialog) { setCaption(" "); }

  // Call this last in a derived constructor, once the buttons exist: `refresh` checks one of them
  // by id, and the focus then goes to the checked one. The virtual call reaches the derived
  // `refresh` because the derived constructor's body is already running.
  void arrange(QLayout* options) {
    body()->addLayout(
        column({makeLabel("og01", "Label1", Role::title), {options, 1}, row({Stretch{}, exitButton("og02")})}));
    refresh();
    m_group->checkedButton()->setFocus();
  }

  // A choice that could not be stored is taken back by the refresh.
  QRadioButton* option(int id, const QString& name, const QString& caption, Action store) {
    auto* button = new QRadioButton(buttonText(caption));
    button->setObjectName(name);
    m_group->addButton(button, id);
    // `refresh` runs whether or not the storing worked, and loads the captions again too.
    onClick(button, [this, store = std::move(store)] {
      attempt(store);
      refresh();
    });
    return button;
  }

  // The id must have been given to `option`, as the group returns null for any other. Checking by
  // code makes Qt emit toggled but not clicked.
  void select(int id) { m_group->button(id)->setChecked(true); }

  virtual void refresh() = 0;

private:
  // An exclusive group, which is needed because the list options sit in several panels, and radio
  // buttons by themselves exclude only their siblings.
  QButtonGroup* m_group = new QButtonGroup(this);
};

class LanguageChooser final : public Chooser {
public:
  explicit LanguageChooser(Shell& shell) : Chooser(shell, "lingua") {
    // With no list chosen yet the breed counts as Frisona, so every language can be picked.
    const Breed breed = breedOf(workspace().config().razza.value_or(List::frpr));
    const bool hasEveryLanguage = breed == Breed::frisona || breed == Breed::jersey;
    auto* options = new QVBoxLayout;
    for (const LanguageOption& offered : languageOptions) {
      // The language's own value is the id, which is how `refresh` finds the button again.
      auto* button = option(static_cast<int>(offered.language), offered.name, offered.caption,
                            [this, language = offered.language] { storeLanguage(workspace().database(), language); });
      button->setIcon(shell.pictures.icon(offered.flag));
      button->setEnabled(offered.servesEveryBreed || hasEveryLanguage);
      options->addWidget(button);
    }
    setDesignSize({320, 0});
    arrange(row({makePanel(options)}));
  }

private:
  void refresh() override {
    select(static_cast<int>(workspace().language()));
    carica_etichette(*this, workspace().generalDictionary(), {"linguao", 1, 1, CaptionRun::Target::captionAndTip});
  }
};

class ListChooser final : public Chooser {
public:
  explicit ListChooser(Shell& shell) : Chooser(shell, "razza") {
    auto* breeds = new QGridLayout;
    int place = 0;
    for (const BreedOptions& breed : listOptions()) {
      // Two panels to a row: places 0 to 3 go to (0, 0), (0, 1), (1, 0) and (1, 1).
      breeds->addWidget(panelOf(breed), place / 2, place % 2);
      breeds->setColumnStretch(place % 2, 1);
      ++place;
    }
    setDesignSize({720, 0});
    arrange(breeds);
  }

private:
  // A breed that is not installed still gets its panel, with the fallback texts and its buttons
  // disabled.
  QWidget* panelOf(const BreedOptions& breed) {
    const BreedRecord record = workspace().breedRecord(breed.breed);
    const bool installed = record.isInstalled();
    auto* options =
        column({row({makeLabel(breed.labelName, installed ? record.title() : breed.fallback, Role::heading), Stretch{},
                     new PictureView({}, shell().pictures.picture(logoOf(breed.breed)), {76, 38})}),
                makeRule()});
    for (const ListOption& offered : breed.options) {
      // The stored action copies `offered`, because the options come from a temporary vector that
      // is gone when the constructor ends, long before a click.
      auto* button = option(offered.number, "option" + QString::number(offered.number),
                            installed ? record.listName(kindOf(offered.list), offered.mode) : offered.fallback,
                            [this, offered] { storeList(workspace().database(), offered.list, offered.mode); });
      button->setEnabled(installed);
      options->addWidget(button);
    }
    options->addStretch();
    return makePanel(options);
  }

  void refresh() override {
    select(optionNumberOf(workspace().config()));
    carica_etichette(*this, workspace().generalDictionary(), {"razzao"});
  }
};

}  // namespace

// The search result is used without a check, so every Language needs its row in the table.
QString flagOf(Language language) {
  return std::find_if(languageOptions.begin(), languageOptions.end(),
                      [language](const LanguageOption& option) { return option.language == language; })
      ->flag;
}

void openLanguageChooser(Shell& shell) {
  shell.screens.open(std::make_unique<LanguageChooser>(shell));
}

void openListChooser(Shell& shell) {
  shell.screens.open(std::make_unique<ListChooser>(shell));
}

}  // namespace vobrant
