/*
 * Gives browser tests a small herd and short ways to read and drive the grid. `addHerd` fills one
 * list, `set` and `offerOnly` adjust the data, and the remaining helpers find a column by its
 * field name, so tests do not depend on column positions.
 */
#pragma once

#include "lists/record_grid.h"
#include "support/program_test.h"

#include <QComboBox>

namespace vobrant {

/// A test on a browser over five known bulls, which it names by their short names.
class BrowserTest : public ProgramTest {
protected:
  /// Stored as ZORRO BRUNO BRAVO BRUTO ASSO, coded the other way round, and ranked BRUTO ZORRO ASSO BRUNO BRAVO.
  void addHerd(List list) {
    const Layout& record = breedRecordLayout(breedOf(list));
    database().remove(record);
    database().insert(Record(record, {{"attivo", true},
                                      {"r1", "Riga"},
                                      {"tit_it", "Razza"},
                                      {"per_it", "2018"},
                                      {"pr_it", "Provati"},
                                      {"pe_it", "Giovani"}}));
    for (const auto& [field, name] : {std::pair{"ni_it", "Terzi"}, {"ge_it", "Genomici"}}) {
      // Not every breed's record has these two names, so each is written only where the layout has
      // the field.
      if (record.has(field))
        database().update(record, {{field, name}});
    }

    // The place in the ranking goes into `n_ida` where the list has that field, and into `n_ilq`
    // otherwise.
    const QString position = bullLayout(list).has("n_ida") ? "n_ida" : "n_ilq";
    int stored = 0;
    for (const auto& [name, prefix, place] : {std::tuple{"ZORRO", "ALFA ", 2},
                                              {"BRUNO", "BETA ", 4},
                                              {"BRAVO", "GAMMA ", 5},
                                              {"BRUTO", "BETA ", 1},
                                              {"ASSO", "DELTA ", 3}}) {
      ++stored;
      // The code falls as the storing order rises: ZORRO is stored first and gets IT05, ASSO last
      // and gets IT01. Milk rises instead, from 1001 to 1005, so each sort key gives its own
      // order.
      addBull(list, {{"m_sogg", "IT0" + QString::number(6 - stored)},
                     {"nome_sog_c", name},
                     {"nome_sog_l", prefix + QString(name)},
                     {"stato", "PR"},
                     {position, place},
                     {"n_latte", 10 + stored},
                     {"latte", 1000 + stored}});
    }
    if (list == List::frpe)
      database().update(bullLayout(list), {{"genomica", "g"}});
  }

  void set(List list, const QString& name, const Assignments& values) {
    database().update(bullLayout(list), values, where("nome_sog_c").is(name));
  }

  /// Leaves one row in the breed's field catalogue, offered to every list.
  void offerOnly(Breed breed, const Assignments& values) {
    Record row(catalogueLayout(breed), values);
    for (const char* flag : {"crea", "crea_pr", "crea_pp", "crea_ni"}) {
      // The flags differ between layouts, so only those present are set.
      if (row.layout().has(flag))
        row.set(flag, "S");
    }
    database().remove(row.layout());
    database().insert(row);
  }

  RecordGrid& grid() { return control<RecordGrid>("Grid1"); }

  QStringList fields() {
    QStringList shown;
    for (const GridColumn& column : grid().records().columns())
      shown << column.field;
    return shown;
  }

  // Gives -1 when the grid does not show the field.
  int columnOf(const QString& field) { return static_cast<int>(fields().indexOf(field)); }
  QString shown(const QString& field) { return cells("Grid1", columnOf(field)).join(' '); }
  QString names() { return shown("nome_sog_c"); }
  QString current() { return text("Text3"); }

  QVariant cell(int row, const QString& field, int role) {
    return grid().model()->index(row, columnOf(field)).data(role);
  }

  // `button` chooses the kind of search; the text then goes into the window it opens, and og02
  // confirms it.
  void find(const QString& button, const QString& sought) {
    click(button);
    type("text1", sought);
    click("og02");
  }
};

}  // namespace vobrant
