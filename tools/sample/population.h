#pragma once

#include "data/lists.h"
#include "sample/luck.h"

#include <QDate>
#include <QStringList>

namespace vobrant::sample {

/// The day on which the sample releases were published.
inline const QDate evaluationDay{2018, 12, 4};

class Population;

/// A bull or a cow, known by a number. All that there is to say about the animal follows from that number.
class Animal {
public:
  enum class Sex { bull, cow };

  Animal(const Population& population, Sex sex, int number);

  const Luck& luck() const { return m_luck; }
  Animal sire() const;
  Animal dam() const;

  QString code() const;
  QString shortName() const;
  QString longName() const;
  QDate birth() const;

  /// The breeding value of a trait, in standard deviations. The traits of one `family` go together as far as `share`
  /// says, from -1 to 1, and improve with the generations. Now and then a value lies beyond three deviations.
  double merit(std::string_view trait, std::string_view family = {}, double share = 0) const;

  // Of a bull.
  ListKind listKind() const;
  QString state() const;
  bool isForeign() const { return state().startsWith(u'I'); }
  /// Three letters.
  QString country() const;
  /// 0 for a bull too young to have any.
  int daughters() const;

private:
  double inherited(std::string_view trait) const;
  int sireNumber() const;
  int damNumber() const;

  const Population* m_population;
  Sex m_sex;
  int m_number;
  int m_generation;
  Luck m_luck;
  Luck m_sireLuck;
  Luck m_damLuck;
};

/// The state codes that the bulls of each kind take in turn.
struct States {
  QStringList proven;
  QStringList genomic;  ///< In the proven list, but without daughters yet.
  QStringList pedigree;
  QStringList third;
};

/// The invented animals of one breed: generations of bulls and cows, each bred from the one before. The founders are in
/// no list, so that the oldest pedigrees lead out of the release, as real ones do.
class Population {
public:
  Population(Breed breed, States states, int provenBulls);
  Q_DISABLE_COPY_MOVE(Population)

  /// The bulls of the lists, oldest first.
  std::vector<Animal> bulls() const;
  /// The cows of the dam table: most of the dams, but not all.
  std::vector<Animal> recordedCows() const;

private:
  friend class Animal;

  struct Generation {
    int firstBull = 0;
    int proven = 0;  ///< The first bulls; the others of the generation are in another list.
    int bulls = 0;
  };

  int generationOf(Animal::Sex sex, int number) const;
  Luck luckOf(Animal::Sex sex, int number) const;

  Breed m_breed;
  States m_states;
  std::vector<Generation> m_generations;
  int m_cowsPerGeneration;
};

}  // namespace vobrant::sample
