/*
 * Works out a breed's whole family tree from numbers alone. Population holds only how many bulls
 * each generation has and where their numbers begin; an Animal finds its generation, parents,
 * birth, state and merits from its number and its named draws of luck, whenever asked. Parents
 * come from an earlier generation, except for the founders, whose parents are founders too. An
 * Animal keeps a pointer to its Population, which must outlive it and stay in place.
 */
#include "sample/population.h"

#include "base/numbers.h"
#include "sample/names.h"

#include <algorithm>
#include <cmath>

namespace vobrant::sample {
namespace {

constexpr int founderGenerations = 3;
constexpr int foundersPerGeneration = 8;
// How much of the proven list is born by the end of each later generation.
constexpr std::array listedPerCent{3, 7, 12, 32, 70, 100};
// The index of the last generation, 3 + 6 - 1 = 8. Its bulls have no daughters yet.
constexpr int youngest = founderGenerations + static_cast<int>(listedPerCent.size()) - 1;
constexpr int yearsPerGeneration = 3;
constexpr double progressPerGeneration = 0.3;

int breedNumber(Breed breed) {
  return static_cast<int>(breed);
}

}  // namespace

Population::Population(Breed breed, States states, int provenBulls)
    : m_breed(breed), m_states(std::move(states)), m_cowsPerGeneration(std::clamp(provenBulls / 6, 12, 2000)) {
  const auto add = [this](int proven, int others) {
    // Bull numbers run on without gaps, and within a generation the proven bulls come first.
    // listKind and sireNumber rely on that order.
    const int first = m_generations.empty() ? 0 : m_generations.back().firstBull + m_generations.back().bulls;
    m_generations.push_back({first, proven, proven + others});
  };
  for (int generation = 0; generation < founderGenerations; ++generation)
    add(foundersPerGeneration, 0);

  const int pedigreeBulls = std::clamp(provenBulls / 3, 4, 2000);
  const int thirdListBulls = m_states.third.isEmpty() ? 0 : std::clamp(provenBulls / 6, 4, 1000);
  int listed = 0;
  for (int perCent : listedPerCent) {
    const auto generation = std::ssize(m_generations);
    // The percentages are cumulative, so rounding losses are made up later and the total is exact.
    // 1000 bulls give 30, 40, 50, 200, 380 and 300; ten give none in the first two of these
    // generations.
    const int proven = provenBulls * perCent / 100 - listed;
    add(proven, generation == youngest ? pedigreeBulls : generation == youngest - 1 ? thirdListBulls : 0);
    listed += proven;
  }
}

std::vector<Animal> Population::bulls() const {
  std::vector<Animal> bulls;
  const int end = m_generations.back().firstBull + m_generations.back().bulls;
  // Founders serve only as ancestors and are left out.
  for (int number = m_generations[founderGenerations].firstBull; number < end; ++number)
    bulls.emplace_back(*this, Animal::Sex::bull, number);
  return bulls;
}

std::vector<Animal> Population::recordedCows() const {
  std::vector<Animal> cows;
  // Takes the cows of generations 1 to 7, leaving out the first founders and the youngest, and
  // skips one in 13.
  for (int number = m_cowsPerGeneration; number < youngest * m_cowsPerGeneration; ++number) {
    if (const Animal cow(*this, Animal::Sex::cow, number); !cow.luck().oneIn(13, "unrecorded"))
      cows.push_back(cow);
  }
  return cows;
}

int Population::generationOf(Animal::Sex sex, int number) const {
  if (sex == Animal::Sex::cow)
    return number / m_cowsPerGeneration;
  // Counts the generations that end at or before the number, which also passes over empty ones.
  // With 8 founders each, number 8 falls in generation 1. A bull's number must lie below the end
  // of the last generation.
  return static_cast<int>(std::ranges::count_if(
      m_generations, [&](const Generation& generation) { return generation.firstBull + generation.bulls <= number; }));
}

Luck Population::luckOf(Animal::Sex sex, int number) const {
  // Breed and sex are part of the seed, so a bull and a cow of equal number differ. Luck hashes
  // the text at once and keeps no pointer to it.
  const char kind[] = {static_cast<char>('a' + breedNumber(m_breed)), sex == Animal::Sex::bull ? 'm' : 'f', '\0'};
  return {kind, number};
}

// Keeps the parents' luck and not the parents themselves: founders descend from founders, so
// building whole animals here would go on without end. sireNumber and damNumber read the
// population, generation and own luck, which have to be initialized before them.
Animal::Animal(const Population& population, Sex sex, int number)
    : m_population(&population),
      m_sex(sex),
      m_number(number),
      m_generation(population.generationOf(sex, number)),
      m_luck(population.luckOf(sex, number)),
      m_sireLuck(population.luckOf(Sex::bull, sireNumber())),
      m_damLuck(population.luckOf(Sex::cow, damNumber())) {}

// A bull of the latest earlier generation that has any; only a few sires are outside the proven list.
int Animal::sireNumber() const {
  int generation = std::max(m_generation - 1, 0);
  // A small list can leave a generation without proven bulls. The search ends at the founders at
  // the latest, who all count as proven.
  while (m_population->m_generations[generation].proven == 0)
    --generation;
  const auto& sires = m_population->m_generations[generation];
  return sires.firstBull + m_luck.below("sire", m_luck.oneIn(7, "any sire") ? sires.bulls : sires.proven);
}

int Animal::damNumber() const {
  const int cows = m_population->m_cowsPerGeneration;
  return std::max(m_generation - 1, 0) * cows + m_luck.below("dam", cows);
}

Animal Animal::sire() const {
  return {*m_population, Sex::bull, sireNumber()};
}

Animal Animal::dam() const {
  return {*m_population, Sex::cow, damNumber()};
}

// The multiplier shares no divisor with the modulus, so the codes look scattered and never repeat.
QString Animal::code() const {
  // The 64-bit factor keeps the product from overflowing before the remainder is taken.
  const qint64 scattered = (m_number * qint64{387'420'489} + 20'181'204) % 1'000'000'000;
  const int series = 10 * (breedNumber(m_population->m_breed) + 1) + static_cast<int>(m_sex);
  return (m_sex == Sex::bull ? country().left(2) : "IT") + str_0(series, 3) + str_0(static_cast<double>(scattered), 9);
}

QString Animal::shortName() const {
  // The shift gives animals of equal number in different breeds different names.
  const int number = m_number + 259 * breedNumber(m_population->m_breed);
  return m_sex == Sex::bull ? bullName(number) : cowName(number);
}

// The farm, the sire where there is room for him, and the animal's own name.
QString Animal::longName() const {
  constexpr int room = 30;
  const QString farm = farmName(m_luck.below("farm", 1000));
  const QString whole = farm + ' ' + sire().shortName() + ' ' + shortName();
  return whole.size() <= room ? whole : farm + ' ' + shortName();
}

QDate Animal::birth() const {
  const QDate youngestBorn = evaluationDay.addMonths(-42);
  // Births of one generation spread over 450 days and generations lie three years apart, so they
  // do not overlap and an earlier generation is the older one.
  return youngestBorn.addYears((m_generation - youngest) * yearsPerGeneration).addDays(m_luck.below("birth", 450));
}

double Animal::inherited(std::string_view trait) const {
  // The squares 0.64 + 2 * 0.1764 add up to about 0.99, so the result keeps a deviation close to 1
  // while relatives resemble each other.
  return 0.8 * m_luck.normal(trait) + 0.42 * (m_sireLuck.normal(trait) + m_damLuck.normal(trait));
}

double Animal::merit(std::string_view trait, std::string_view family, double share) const {
  constexpr int rarity = 59;
  // Of 118 consecutive animals exactly one gets an extreme high and one an extreme low for each
  // trait, whatever its family.
  if (const int turn = m_luck.turn(trait, 2 * rarity); turn % rarity == 0)
    return m_luck.between(trait, 3.15, 3.6) * (turn == 0 ? 1 : -1);
  const double progress = progressPerGeneration * (m_generation - founderGenerations - 1);
  // Traits of one family share this part and so go together; progress is 0 in generation 4 and 1.2
  // in generation 8. The root below makes up for the share, as 0.6 leaves 0.8, and holds the
  // spread near 1.
  const double shared = family.empty() ? 0 : share * (inherited(family) + progress);
  return std::clamp(shared + std::sqrt(1 - share * share) * inherited(trait), -3.9, 3.9);
}

ListKind Animal::listKind() const {
  const auto& generation = m_population->m_generations[m_generation];
  if (m_number < generation.firstBull + generation.proven)
    return ListKind::proven;
  return m_generation == youngest ? ListKind::pedigree : ListKind::third;
}

QString Animal::state() const {
  const States& states = m_population->m_states;
  // The listed bulls of the youngest generation have genomic codes. The chosen list must not be
  // empty, which holds for the third because the constructor makes no such bulls without codes.
  const QStringList& codes = listKind() == ListKind::pedigree ? states.pedigree
                             : listKind() == ListKind::third  ? states.third
                             : m_generation == youngest       ? states.genomic
                                                              : states.proven;
  return codes[m_number % codes.size()];
}

QString Animal::country() const {
  return isForeign() ? m_luck.pick("country", {"USA", "CAN", "DEU", "FRA", "NLD", "CHE"}) : "ITA";
}

// A test crop for most bulls, thousands for the few old favourites.
int Animal::daughters() const {
  if (m_generation == youngest)
    return 0;
  if (listKind() == ListKind::third)
    return 8 + m_luck.below("daughters", 20);
  const double use = m_luck.between("use", 0, 1);
  // Together with the square below this is the eighth power, so only a use near 1 counts for much.
  // In generation 4 a use of 0.5 adds 46 daughters and one of 0.9 adds 5165.
  const double favour = use * use * use * use;
  return 25 + m_luck.below("daughters", 90) + static_cast<int>(favour * favour * 3000 * (youngest - m_generation));
}

}  // namespace vobrant::sample
