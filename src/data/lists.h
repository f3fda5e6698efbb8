#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace vobrant {

enum class Breed { frisona, jersey, bruna, pezzataRossa };
enum class List { frpr, frpe, frni, jepr, jepe, brpr, brpe, brni, prpr, prpe };

/// What a list is within its breed. The third list holds the bulls not enabled (Frisona) or unreliable (Bruna).
enum class ListKind { proven, pedigree, third };

/// Which bulls of a proven list the user chose to see.
enum class GenomicMode { proven, genomic, both };

inline constexpr std::array allBreeds{Breed::frisona, Breed::jersey, Breed::bruna, Breed::pezzataRossa};
inline constexpr std::array allLists{List::frpr, List::frpe, List::frni, List::jepr, List::jepe,
                                     List::brpr, List::brpe, List::brni, List::prpr, List::prpe};

/// "fr": the stem of the breed's table names.
QString nameOf(Breed breed);
/// "frpr": the name of the list's table and of its browser.
QString nameOf(List list);
/// "FRPR".
QString codeOf(List list);
std::optional<List> listOf(const QString& code);

Breed breedOf(List list);
ListKind kindOf(List list);
/// Proven, pedigree and, where the breed has one, the third list.
std::vector<List> listsOf(Breed breed);
List provenListOf(Breed breed);
List pedigreeListOf(Breed breed);

/// The picture of the breed's association, such as "kerdo.jpg".
QString logoOf(Breed breed);

}  // namespace vobrant
