/*
 * Writes a sheet as one bare BIFF2 worksheet, a single run of records. Fonts, number formats and
 * cell formats come before the cells, which refer to them by their place, so the order in
 * writeStyles and the table lookOfStyle must agree. The shared writeCells calls back into
 * numberCell and textCell, and both end in cell.
 */
#include "printing/spreadsheet/biff.h"

#include <array>

namespace vobrant::biff {
namespace {

// Several of these names recur in biff5.cpp with other numbers, so each enum stays in its own
// unnamed namespace.
enum Biff2Record : u16 {
  dimensionsRecord = 0x0000,
  numberRecord = 0x0003,
  labelRecord = 0x0004,
  beginOfFileRecord = 0x0009,
  formatRecord = 0x001E,
  builtInFormatCountRecord = 0x001F,
  columnWidthRecord = 0x0024,
  window1Record = 0x003D,
  window2Record = 0x003E,
  cellFormatRecord = 0x0043,
};

// Number formats are known by their place, and readers count on these standing first.
const std::array<QByteArray, 21> builtInFormats{"General",
                                                "0",
                                                "0.00",
                                                "#,##0",
                                                "#,##0.00",
                                                "#,##0;\\-#,##0",
                                                "#,##0;[Red]\\-#,##0",
                                                "#,##0.00;\\-#,##0.00",
                                                "#,##0.00;[Red]\\-#,##0.00",
                                                "0%",
                                                "0.00%",
                                                "0.00E+00",
                                                "dd/mm/yyyy",
                                                "d\\-mmm\\-yy",
                                                "d\\-mmm",
                                                "mmm\\-yy",
                                                "h:mm\\ AM/PM",
                                                "h:mm:ss\\ AM/PM",
                                                "h:mm",
                                                "h:mm:ss",
                                                "dd/mm/yyyy\\ h:mm"};

struct Look {
  u8 font;
  u8 format;
};
// The date picture is written straight after the built-in formats, so its place, counted from 0,
// equals their number: 21.
constexpr u8 general = 0, date = builtInFormats.size();
// Indexed by Style, so the entries keep its order: number, text, date, heading. Font 1 is the bold
// one.
constexpr std::array<Look, 4> lookOfStyle{{{0, general}, {0, general}, {0, date}, {1, general}}};

// A cell names its cell format and then repeats what that says; readers differ in which of the two they believe.
template <typename Value>
void cell(BiffStream& out, u16 type, u16 row, u16 column, Style style, const Value& value) {
  const Look look = lookOfStyle[size_t(style)];
  // The font sits in the top two bits and the format in the lower six: a date gives 21, a heading
  // 1 << 6 = 64. A format place above 63 would run into the font.
  out.record(type, row, column, u8(style), u8(look.font << 6 | look.format), u8(0), value);
}

void numberCell(BiffStream& out, u16 row, u16 column, Style style, double number) {
  cell(out, numberRecord, row, column, style, number);
}

void textCell(BiffStream& out, u16 row, u16 column, Style style, const QByteArray& text) {
  cell(out, labelRecord, row, column, style, counted(text));
}

void writeStyles(BiffStream& out) {
  // Regular takes place 0 and bold place 1, as lookOfStyle expects.
  for (const bool bold : {false, true})
    out.record(fontRecord, tenPoints, u16(bold), counted(fontName));
  out.record(builtInFormatCountRecord, u16(builtInFormats.size()));
  for (const QByteArray& format : builtInFormats)
    out.record(formatRecord, counted(format));
  out.record(formatRecord, counted(datePicture));
  // One cell format for each Style, in its order, so that the style number written in cell is also
  // the place of its format.
  for (const Look look : lookOfStyle)
    out.record(cellFormatRecord, look.font, u8(0), look.format, u8(0));
}

}  // namespace

QByteArray biff2Worksheet(const Sheet& sheet) {
  constexpr u16 version = 2, worksheet = 0x0010;
  // The type of a part sets its size in the record, so these flags must stay one byte wide or all
  // that follows them would shift.
  constexpr u8 no = 0, yes = 1;

  BiffStream out;
  out.record(beginOfFileRecord, version, worksheet);
  out.record(codePageRecord, windows1252);
  // Zero selects the dates counted from 1900, on which the day numbers of writeCells rest.
  out.record(dateModeRecord, u16(0));
  writeStyles(out);
  // One byte is enough for columns 0 to 255, because spreadsheetFile refuses a sheet of more than
  // 256 columns.
  for (u8 column = 0; const u16 width : columnWidths(sheet)) {
    out.record(columnWidthRecord, column, column, width);
    ++column;
  }
  // The ends are one past the last row and column, so the counts go in as they are, heading row
  // included.
  out.record(dimensionsRecord, u16(0), u16(sheet.rowCount()), u16(0), u16(sheet.columnCount()));
  writeCells(out, sheet, {numberCell, textCell});
  out.record(window1Record, u16(0), u16(0), u16(16000), u16(9000), /*hidden*/ no);
  out.record(window2Record, /*formulas*/ no, /*grid*/ yes, /*headers*/ yes, /*frozen*/ no, /*zeros*/ yes, u16(0),
             u16(0),
             /*automatic grid colour*/ yes, u32(0));
  out.record(endOfFileRecord);
  return out.bytes();
}

}  // namespace vobrant::biff
