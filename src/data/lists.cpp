/*
 * Keeps the name, breed and kind of each list in one table and derives most answers from it. A
 * breed has no entry of its own: its lists are found by scanning allLists, and its name is cut
 * from that of its proven list.
 */
#include "data/lists.h"

namespace vobrant {
namespace {

struct ListFacts {
  const char* name;
  Breed breed;
  ListKind kind;
};

const ListFacts& factsOf(List list) {
  using enum Breed;
  using enum ListKind;
  // A row is found by the list's enum value, so the rows must stand in the order of List.
  static constexpr std::array<ListFacts, allLists.size()> facts{{
      {"frpr", frisona, proven},
      {"frpe", frisona, pedigree},
      {"frni", frisona, third},
      {"jepr", jersey, proven},
      {"jepe", jersey, pedigree},
      {"brpr", bruna, proven},
      {"brpe", bruna, pedigree},
      {"brni", bruna, third},
      {"prpr", pezzataRossa, proven},
      {"prpe", pezzataRossa, pedigree},
  }};
  return facts[static_cast<size_t>(list)];
}

}  // namespace

QString nameOf(Breed breed) {
  return nameOf(provenListOf(breed)).left(2);
}

QString nameOf(List list) {
  return factsOf(list).name;
}

QString codeOf(List list) {
  return nameOf(list).toUpper();
}

// Compared letter for letter: "FRPR" is found, "frpr" is not.
std::optional<List> listOf(const QString& code) {
  for (List list : allLists) {
    if (codeOf(list) == code)
      return list;
  }
  return std::nullopt;
}

Breed breedOf(List list) {
  return factsOf(list).breed;
}

ListKind kindOf(List list) {
  return factsOf(list).kind;
}

std::vector<List> listsOf(Breed breed) {
  std::vector<List> lists;
  for (List list : allLists) {
    if (breedOf(list) == breed)
      lists.push_back(list);
  }
  return lists;
}

// Rests on allLists naming the proven list first within each breed and the pedigree list second.
List provenListOf(Breed breed) {
  return listsOf(breed)[0];
}

List pedigreeListOf(Breed breed) {
  return listsOf(breed)[1];
}

QString logoOf(Breed breed) {
  // In the order of Breed.
  constexpr std::array logos{"kerdo.jpg", "pruv.jpg", "mivet.jpg", "tolsec.jpg"};
  return logos[static_cast<size_t>(breed)];
}

}  // namespace vobrant
