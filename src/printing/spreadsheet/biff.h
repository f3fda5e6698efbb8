#pragma once

#include "printing/spreadsheet/biff_stream.h"
#include "printing/spreadsheet/sheet.h"

#include <vector>

// What the two generations of the format share.
namespace vobrant::biff {

using u8 = quint8;
using u16 = quint16;
using u32 = quint32;

enum Record : u16 { endOfFileRecord = 0x000A, dateModeRecord = 0x0022, fontRecord = 0x0031, codePageRecord = 0x0042 };

/// Each generation declares one cell format for each, in this order.
enum class Style : u8 { number, text, date, heading };

constexpr u16 windows1252 = 1252;
constexpr u16 tenPoints = 200;
inline const QByteArray fontName = "Arial";
inline const QByteArray datePicture = "dd\\-mm\\-yyyy";

/// The text behind one byte that holds its length.
QByteArray counted(const QByteArray& text);

/// In 256ths of a character: wide enough for every text and date of the column.
std::vector<u16> columnWidths(const Sheet& sheet);

struct CellRecords {
  void (*number)(BiffStream&, u16 row, u16 column, Style, double);
  void (*text)(BiffStream&, u16 row, u16 column, Style, const QByteArray&);
};
void writeCells(BiffStream& out, const Sheet& sheet, CellRecords records);

QByteArray biff2Worksheet(const Sheet& sheet);
QByteArray biff5Workbook(const Sheet& sheet);

}  // namespace vobrant::biff
