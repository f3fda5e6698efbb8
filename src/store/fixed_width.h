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

/// A line that is not a record is a Failure that names the file (the layout's name), the line and the field.
Record parseLine(const FixedWidthLine& line, const Layout& layout);

/// Reads from an open device, skipping blank lines.
class FixedWidthReader {
public:
  FixedWidthReader(QIODevice& device, Layout layout);

  /// Nothing at the end of the file.
  std::optional<Record> next();
  /// For those who parse the lines later, or in an order of their own.
  std::optional<FixedWidthLine> nextLine();

private:
  bool fill();
  std::optional<FixedWidthLine> anyLine();

  QIODevice& m_device;
  Layout m_layout;
  qsizetype m_width;
  QByteArray m_block;
  QByteArrayView m_unread;
  qint64 m_lineCount = 0;
};

/// The record as one line, ending in CR LF. A number that is too wide for its field is a Failure.
QByteArray fixedWidthLine(const Record& record);

}  // namespace vobrant
