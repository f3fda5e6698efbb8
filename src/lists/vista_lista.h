#pragma once

#include "data/layouts.h"
#include "store/database.h"

#include <QObject>

namespace vobrant {

/// The list view: the bulls of one list that are in sight, in their order, and the current one. It holds row ids and
/// never writes a bull. When another copy imports, the view takes up the new release at its next step and keeps the
/// current bull by its code. A step that fails throws, and leaves the view as it was.
///
/// A release may give one code to two bulls, so a bull to come back to is held by its row while the release is the
/// same.
class VistaLista : public QObject {
  Q_OBJECT

public:
  /// A bull to come back to. Row ids hold only within one release: after another import the mark finds the bull by
  /// its code.
  struct Mark {
    RowId id = 0;
    std::int64_t revision = 0;
    QString code;

    bool operator==(const Mark&) const = default;
    friend size_t qHash(const Mark& mark, size_t seed = 0) { return qHashMulti(seed, mark.id, mark.revision); }
  };

  struct Definition {
    Condition subset;
    Condition filter;          ///< A find, a toggle or the filter dialog's condition: one at a time.
    Condition orderCondition;  ///< The bulls that a custom order takes in.
    Order order;
  };

  /// Empty until it is defined.
  VistaLista(const Database& database, List list) : m_database(database), m_list(list) {}

  List list() const { return m_list; }
  const Layout& layout() const { return bullLayout(m_list); }
  const Definition& definition() const { return m_state.definition; }
  /// What selects and orders the bulls of the view.
  Query query() const;

  /// Each of these makes the first bull current.
  void define(Definition definition);
  void setFilter(Condition filter);
  void setOrder(Order order, Condition orderCondition = {});

  int size() const { return static_cast<int>(m_state.ids->size()); }

  /// With all its fields. It may be a bull outside the view, which has no position.
  const std::optional<Record>& current() const { return m_state.current; }
  std::optional<int> position() const { return m_state.position; }

  /// Beyond the ends of the view there is no current bull.
  void goTo(int position);
  /// By code, in the whole list. When the list lacks it, gives false and changes nothing.
  bool goToBull(const QString& code);
  /// The current bull's mark; none without a current bull.
  std::optional<Mark> mark() const;
  /// The mark of a bull of the release that the view shows, as its pages and walks give them.
  Mark markOf(const Record& bull) const;
  /// The marked bull, in the whole list: its own row while the release is the one it was marked in, else the first
  /// bull of its code. When the list has neither, gives false and changes nothing.
  bool goTo(const Mark& mark);
  /// Whether the mark was made in the release that the view shows, in which its row still holds.
  bool isOfThisRelease(const Mark& mark) const { return m_state.revision && mark.revision == *m_state.revision; }
  void first() { goTo(0); }
  void last();
  /// These stop at the ends. From no position previous goes to the last bull; next goes to the first when the current
  /// bull is outside the view, and stays when there is none.
  void previous();
  void next();

  /// Up to `count` bulls for a grid, with the fields of `columns`. Safe while painting: when the release has changed it
  /// gives nothing, and the view renews itself once control is back in the event loop.
  std::vector<Record> page(int from, int count, const Layout& columns);

  /// Walks the view from its first bull, reading only the named fields (all when none are named).
  void forEach(const QStringList& fields, std::optional<int> limit, const Database::Visit& visit);

  /// Visits every bull of the view, with its position, in the order of the ids. For a long view it is faster than
  /// `forEach`. The bulls come in the layout `layout().only(fields)`.
  void scan(const QStringList& fields, const std::function<void(int position, const Record& bull)>& visit);

  /// Brings the view up to date and runs `work` on the same release, for reading what belongs with the current bull.
  void read(const std::function<void()>& work = {});
  /// For what the user aimed at the release in sight: runs `work` as `read` does, unless another copy has imported
  /// since the view last looked. Then the view takes up the new release, runs nothing and gives false.
  bool readAsShown(const std::function<void()>& work = {});

Q_SIGNALS:
  /// The view has taken up what another copy imported. It comes after the two signals below.
  void releaseChanged();
  /// Other bulls, or the same in another order. `currentChanged` follows.
  void rowsChanged();
  void currentChanged();

private:
  struct State {
    Definition definition;
    std::shared_ptr<const std::vector<RowId>> ids = std::make_shared<std::vector<RowId>>();
    std::optional<std::int64_t> revision;
    std::optional<Record> current;
    std::optional<int> position;
  };

  void step(const std::function<void()>& change);
  bool isStale() const;
  void load();
  void renew();
  void select(int position);
  bool select(const QString& code);
  /// The mark of the bull that `goTo` finds, in the release that the view shows; none when the list has no such bull.
  std::optional<Mark> carried(const Mark& mark) const;
  void place(Record bull);

  const Database& m_database;
  List m_list;
  State m_state;
};

}  // namespace vobrant
