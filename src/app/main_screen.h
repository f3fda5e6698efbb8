#pragma once

#include "ui/screen.h"

namespace vobrant {

class PictureView;
class Wiring;

/// The screen `titolo`, which lies beneath all others and shows the current breed and list.
class MainScreen : public Screen {
  Q_OBJECT

public:
  MainScreen(Shell& shell, Wiring& wiring);

protected:
  void activated() override;

private:
  /// A large picture button, with its tooltip written out beneath it.
  struct Tile {
    QWidget* frame;
    QPushButton* button;
    QLabel* legend;
  };

  QWidget* makeBreedPanel();
  QLayout* makeTiles();
  Tile addTile(QLayout& tiles, const QString& name, const QString& picture, Action action);
  void openCurrentList();

  void showTexts();
  void showEmptyArchive();
  void showList(List list, GenomicMode mode);

  Wiring& m_wiring;
  QLabel* m_title = nullptr;
  QLabel* m_period = nullptr;
  QLabel* m_listLine = nullptr;
  QList<QLabel*> m_lines;
  QList<PictureView*> m_logos;
  QList<Tile> m_tiles;
  Tile m_open{};
  Tile m_search{};
  Tile m_list{};
  Tile m_language{};
};

}  // namespace vobrant
