#pragma once

#include "cards/pedigree.h"
#include "cards/profile.h"

namespace vobrant::cards {

struct Illustration {
  QString file;
  /// What a click opens, if anything.
  Opens opens;
};

/// A button under a small picture of the chart that it opens.
struct ChartButton {
  Button button;
};

/// A message that shows only for some bulls.
struct Notice {
  QString name;
  QString text;
  FromBull<bool> isShown;
};

/// "Dati Morfologici Non Disponibili", for a bull whose `traits` all read as 0.
Notice noMorphologyNotice(QStringList traits);

struct Block;

/// Blocks side by side. They share the width by their weights, equally without any.
struct Row {
  std::vector<Block> blocks;
};

/// Blocks one under the other. They share the height by their weights, by what they hold without any.
struct Column {
  std::vector<Block> blocks;
};

/// A part of a page, or the whole of it. `{Group{...}, 2}` gives it a weight among its neighbours.
struct Block {
  using Content =
      std::variant<Column, Row, Group, Strip, Table, Profile, Pedigree, Illustration, Button, ChartButton, Notice>;

  Block() = default;
  template <typename Part>
  requires(!std::is_same_v<Part, Block> && std::is_constructible_v<Content, Part>) Block(Part part, int weight = 0)
      : content(std::move(part)), weight(weight) {}

  Content content;
  int weight = 0;
};

}  // namespace vobrant::cards
