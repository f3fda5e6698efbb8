/*
 * Invents the bull lines of one breed. The population is split by list, and each list is gone
 * through twice. The first pass builds the ranked part of each bull, keeps only its sort keys and
 * turns them into positions. The second builds that part again, adds positions, rank, core fields
 * and the breed's details, and hands the record to the caller. This works only if rankedPart gives
 * a bull the same values both times.
 */
#include "sample/bulls.h"

#include "sample/names.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace vobrant::sample {
namespace {

// Evaluations come out every four months. A few bulls are always new in this one.
QDate firstPublication(const Animal& bull) {
  const QDate due = bull.birth().addMonths(bull.daughters() > 0 ? 56 : 14);
  const auto evaluationsAgo = static_cast<int>(due.daysTo(evaluationDay) / 122);
  // Only bulls whose first publication fell due within the last three years, or is still to come,
  // can be new.
  const bool isNew = due.addYears(3) > evaluationDay && bull.luck().oneIn(13, "new");
  // Due 500 days ago makes 4 whole evaluations of 122 days, hence 16 months back. Due 100 days
  // ago, or in the future, still counts as one, so that a bull not drawn as new never carries the
  // current date.
  return isNew ? evaluationDay : evaluationDay.addMonths(-4 * std::max(evaluationsAgo, 1));
}

// As much of a bull as the rankings need.
Entry rankedPart(const BreedSample& sample, const Layout& layout, const Animal& bull) {
  Entry entry(layout, bull);
  entry.set("m_sogg", bull.code());
  if (bull.listKind() != ListKind::pedigree)
    entry.set("data_1pu", firstPublication(bull));

  const Yields gain = sample.breedingValues(bull);
  const Yields& mean = sample.lactation;
  entry.set("latte", gain.milk);
  entry.set("gras_k", gain.fat);
  entry.set("prot_k", gain.protein);
  // The change in percentage against the average cow. With 7400 kg of milk and 298 kg of fat,
  // gains of 600 and 38 give 336 / 8000 = 4.20 % against 4.03 %, so about 0.17.
  entry.set("gras_p", 100 * ((mean.fat + gain.fat) / (mean.milk + gain.milk) - mean.fat / mean.milk));
  entry.set("prot_p", 100 * ((mean.protein + gain.protein) / (mean.milk + gain.milk) - mean.protein / mean.milk));
  // Comes after the yields and percentages because a breed may derive indices from them, as
  // Bruna's total merit does from prot_k and prot_p.
  sample.setIndices(entry);
  return entry;
}

void setPedigree(Entry& entry) {
  const auto setSire = [&](const char* code, const char* name, const Animal& sire) {
    entry.set(code, sire.code());
    entry.set(name, sire.shortName());
  };
  const auto setDam = [&](const char* code, const char* name, const Animal& dam) {
    entry.set(code, dam.code());
    entry.set(name, dam.longName());
  };
  const Animal sire = entry.bull().sire();
  const Animal dam = entry.bull().dam();
  setSire("m_padre", "nome_pad_c", sire);
  setSire("m_padre_p", "nome_pap_c", sire.sire());
  setSire("m_bis_p", "nome_bip_c", sire.dam().sire());
  setDam("m_madre", "nome_mad_l", dam);
  setSire("m_padre_m", "nome_pma_c", dam.sire());
  setDam("m_madre_m", "nome_mam_l", dam.dam());
  setSire("m_bis_m", "nome_bim_c", dam.dam().sire());
  entry.setBetween("consang", 1, 9);
}

void setCore(Entry& entry, const BreedSample& sample) {
  const Animal& bull = entry.bull();
  entry.set("razza", sample.razza);
  entry.set("stato", bull.state());
  entry.set("nome_sog_c", bull.shortName());
  entry.set("nome_sog_l", bull.longName());
  entry.set("nascita", bull.birth());
  entry.set("centro_fa", centreNames()[bull.luck().below("centre", static_cast<int>(centreNames().size()))]);
  entry.setProof({"attend_p", "allev_p", "figlie_p", "orig_p", "data_p"}, 1);
  // Needs figlie_p from the proof above. A breed's setDetails may replace the figure, as Bruna's
  // does.
  entry.set("figlie_e_p", entry["figlie_p"] * bull.luck().between("daughters abroad", 1, 1.5));
  setPedigree(entry);
}

// The lower key ranks first.
using RankingKey = std::pair<double, QString>;

RankingKey keyOf(const Record& bull, const QString& field) {
  // The equal first halves leave the decision to the text, so codes rank in ascending order.
  if (field == "m_sogg")
    return {0, bull.text(field)};
  // A later day has the greater Julian number, so its negative sorts first.
  if (const auto* day = std::get_if<QDate>(&bull.value(field)))
    return {-static_cast<double>(day->toJulianDay()), {}};
  // Negated for the same reason: 120 becomes -120 and goes before the -100 of 100.
  return {-bull.number(field), {}};
}

// Sorts indices and then turns the order round into a position for each bull. Keys of -100, -120
// and -110 give the order 1, 2, 0 and the positions 3, 1, 2. Equal keys keep the order of the list
// and still get different positions.
std::vector<int> positionsBy(const std::vector<RankingKey>& keys) {
  std::vector<size_t> order(keys.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, [&](size_t one, size_t other) { return keys[one] < keys[other]; });
  std::vector<int> positions(keys.size());
  int position = 0;
  for (size_t bull : order)
    positions[bull] = ++position;
  return positions;
}

// For each ranking, the position of each of the bulls.
std::vector<std::vector<int>> positionsOf(const std::vector<Animal>& bulls, const BreedSample& sample,
                                          const Layout& layout) {
  // One row for each ranking, filled in the order of the bulls, so that an index into the list
  // also finds the bull's position.
  std::vector<std::vector<RankingKey>> keys(sample.rankings.size());
  for (const Animal& bull : bulls) {
    const Entry entry = rankedPart(sample, layout, bull);
    for (size_t ranking = 0; ranking < keys.size(); ++ranking)
      keys[ranking].push_back(keyOf(entry.record(), sample.rankings[ranking].field));
  }
  std::vector<std::vector<int>> positions;
  std::ranges::transform(keys, std::back_inserter(positions), positionsBy);
  return positions;
}

}  // namespace

void inventBulls(const BreedSample& sample, const Population& population, const Layout& layout,
                 const std::function<void(const Record&)>& take) {
  std::map<ListKind, std::vector<Animal>> lists;
  for (const Animal& bull : population.bulls())
    lists[bull.listKind()].push_back(bull);

  for (const auto& [kind, bulls] : lists) {
    // Positions begin at 1 in each list. The first ranking also yields the rank below, so there
    // must be at least one: among 200 bulls the first gets 99, the 101st 50 and the last 1.
    const auto positions = positionsOf(bulls, sample, layout);
    for (size_t bull = 0; bull < bulls.size(); ++bull) {
      Entry entry = rankedPart(sample, layout, bulls[bull]);
      for (size_t ranking = 0; ranking < positions.size(); ++ranking)
        entry.set(sample.rankings[ranking].position, positions[ranking][bull]);
      // The rank is the percentile in the first ranking, that of the total merit index.
      entry.setFigure("rank", 99 - std::floor(99.0 * static_cast<double>(positions.front()[bull] - 1) /
                                              static_cast<double>(bulls.size())));
      setCore(entry, sample);
      // Last, because the details build on the steps before: Bruna's read the rank and the
      // daughters, and overwrite some core fields.
      sample.setDetails(entry);
      take(entry.record());
    }
  }
}

}  // namespace vobrant::sample
