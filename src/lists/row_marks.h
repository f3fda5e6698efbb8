#pragma once

#include "data/breed_record.h"
#include "lists/grid_column.h"

// The colours and icons by which a grid tells something about a bull.
namespace vobrant {

inline constexpr Colours pinkRow{{255, 128, 128}};
inline constexpr Colours yellowRow{{255, 255, 128}};
inline constexpr Colours genomicRow{{255, 0, 0}, {255, 255, 255}};

/// Pink under 70 % of reliability.
RowColours byReliability(const BreedRecord& breed);
/// Pink for a bull first published less than 30 days before the breed's latest first publication.
RowColours byFirstPublication(const BreedRecord& breed);
/// White on red for a genomically proven bull.
RowColours byGenomicProof(const BreedRecord& breed);

/// Of the trend code `g`.
CellIcon trendIcon(const Record& bull);

/// Chooses the face for a change `n` of the IDA: "i2" better, "i1" stable, "i3" worse. A bull whose changes total 0 had
/// no earlier evaluation, and gets the empty text.
QString im(double n, double tot);
/// The picture of one of those faces.
CellIcon faceIcon(const QString& face);
CellIcon changeIcon(const Record& bull);

}  // namespace vobrant
