#pragma once

#include "store/record.h"

#include <QIODevice>

// Text files of one record a line, each field as many Windows-1252 characters as it is wide. The rules are those of
// docs/release-format.md.
namespace vobrant {

/// A line as it was read, not yet checked.
struct FixedWidthLine {
  QByteArray bytes;  ///< Without the line end, and never more than the record is wide.
  qint64 number = 0;
  bool hasTextBeyond = false;
  bool isEnded = true;

  /// Blanks that the line lacks at its end are left out.
  QByteArrayView part(qsizetype start, qsizetype width) const;
};

/// Reads the lines of an open device, skipping the blank ones. The layout's name is taken for the file's.
class LineReader {
public:
  LineReader(QIODevice& device, const Layout& file);

  /// Nothing at the end of the file.
  std::optional<FixedWidthLine> next();

private:
  bool fill();
  std::optional<FixedWidthLine> anyLine();

  QIODevice& m_device;
  QString m_fileName;
  qsizetype m_width;
  QByteArray m_block;
  QByteArrayView m_unread;
  qint64 m_lineCount = 0;
};

/// Takes the fields of a file's lines into the fields of the same names of a row, and passes over the others. A number
/// that the file has whole and the row with decimals was written without its point: 987 becomes 98.7.
class LineParser {
public:
  LineParser(Layout file, const Layout& row);

  /// Writes over the row, which costs far less than making a new one. A line that is not a record is a Failure that
  /// names the file, the line and the field.
  void parse(const FixedWidthLine& line, Record& row) const;

private:
  struct Step {
    const Field* field;
    qsizetype start;
    std::optional<size_t> place;
    double scale;  ///< Ten to the power of the decimals in the row.
  };

  Layout m_file;
  std::vector<Step> m_steps;
};

/// The record as one line, ending in CR LF. A number that is too wide for its field is a Failure.
QByteArray fixedWidthLine(const Record& record);

}  // namespace vobrant
