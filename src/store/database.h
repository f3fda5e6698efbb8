#pragma once

#include "store/query.h"

#include <QSet>

#include <chrono>
#include <functional>
#include <span>

namespace vobrant {

class Connection;

/// One file of tables, shared with other copies of the program. Every error is thrown as a Failure that names the file
/// and the reason, and every write is whole or not at all.
class Database {
public:
  using Visit = std::function<void(const Record&)>;

  /// How long to wait for another copy that keeps the file busy.
  static constexpr std::chrono::milliseconds usualPatience{15'000};

  /// Opens an existing file.
  explicit Database(const QString& path, std::chrono::milliseconds patience = usualPatience);
  ~Database();
  Q_DISABLE_COPY_MOVE(Database)

  /// Makes the file, unless it exists or another copy makes it first. It appears only once `fill` has done its work.
  static void createIfMissing(const QString& path, const std::function<void(Database&)>& fill);

  /// All that `work` writes is stored together, or not at all when it throws. Transactions may nest. Never ask the user
  /// anything inside one: the other copies wait for it.
  void transaction(const std::function<void()>& work);
  /// All that `work` reads comes from one state of the file.
  void snapshot(const std::function<void()>& work) const;
  /// Grows whenever any copy has written the table; row ids hold only within one revision.
  std::int64_t revision(const Layout& table) const;

  int count(const Layout& table, const Condition& condition = {}) const;
  std::vector<RowId> ids(const Layout& table, const Query& query) const;
  std::optional<Record> first(const Layout& table, const Condition& condition = {}) const;
  std::vector<Record> rows(const Layout& table, const Query& query = {}) const;
  /// For reading much of a large table without holding it in memory.
  void forEach(const Layout& table, const Query& query, const Visit& visit) const;
  /// In the order of the ids. Hand it `table.only(...)` to read fewer fields. A missing row is a Failure.
  std::vector<Record> rowsById(const Layout& table, std::span<const RowId> ids) const;

  /// Appends to the table of the record's layout.
  void insert(const Record& record) { insert(std::span(&record, 1)); }
  void insert(std::span<const Record> records);
  /// Appends every record that `produce` hands to the function that it is given.
  void insertAll(const Layout& table, const std::function<void(const Visit& append)>& produce);
  /// The same, in place of all the rows. The tags are built once, at the end, which is much faster for many rows.
  void refill(const Layout& table, const std::function<void(const Visit& append)>& produce);
  /// The same, with rows of `source`: the table's ids are 1, 2, ... in the order of the source's ids. Several times
  /// faster than reading and appending them.
  void refill(const Layout& table, const Layout& source, const Derivation& derivation);
  /// Appends the named fields of the rows that meet the condition to another table, with the same constants in each.
  void copy(const Layout& source, const Condition& condition, const QStringList& fields, const Layout& target,
            const Assignments& constants = {});
  /// Writes records back to the rows from which they were read.
  void update(std::span<const Record> records);
  void update(const Layout& table, const Assignments& assignments, const Condition& condition = {});
  void remove(const Layout& table, const Condition& condition = {});

  /// A table that only this copy sees lives until the file is closed. Writing it waits for no other copy, and has no
  /// revision.
  enum class Sharing { everyCopy, thisCopy };
  bool hasTable(const Layout& table) const;
  /// Makes the table, empty and with its tags, in place of any other of that name.
  void createTable(const Layout& table, Sharing sharing = Sharing::everyCopy);
  /// Drops every index of the table, whoever made it.
  void dropTags(const Layout& table);
  void buildTags(const Layout& table);
  /// Both, for all the tables at once, and also where an index is too damaged to be dropped. Not within a transaction.
  void rebuildTags(const std::vector<Layout>& tables);

  /// The width that the file declares for a field, which in an old folder need not be the layout's. Nothing when the
  /// stored table lacks the field.
  std::optional<int> storedWidth(const Layout& table, const QString& field) const;
  /// Adds a field of the layout at the end of the stored table, blank in every row.
  void addField(const Layout& table, const QString& field);

private:
  void replaceRows(const Layout& table, const std::function<void()>& fill);
  void write(const Layout& table, const std::function<void()>& work);
  void enclose(const char* begin, const std::function<void()>& work) const;

  std::unique_ptr<Connection> m_connection;
  QSet<QString> m_ownTables;
};

}  // namespace vobrant
