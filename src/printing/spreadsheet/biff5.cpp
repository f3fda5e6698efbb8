/*
 * Writes a sheet as the stream of a BIFF5 workbook, made of two substreams. The globals carry the
 * fonts, the formats and the entry of the one sheet; the worksheet follows with widths, dimensions
 * and cells. Cells name their format by place, so cellFormatOf and the order in writeStyles must
 * change together. The result still needs its compound file, which spreadsheetFile adds.
 */
#include "base/windows_1252.h"
#include "printing/spreadsheet/biff.h"

namespace vobrant::biff {
namespace {

enum Biff5Record : u16 {
  window1Record = 0x003D,
  columnInfoRecord = 0x007D,
  sheetEntryRecord = 0x0085,
  cellFormatRecord = 0x00E0,
  dimensionsRecord = 0x0200,
  numberRecord = 0x0203,
  labelRecord = 0x0204,
  window2Record = 0x023E,
  namedStyleRecord = 0x0293,
  formatRecord = 0x041E,
  beginOfFileRecord = 0x0809,
};

enum class Substream : u16 { globals = 0x0005, worksheet = 0x0010 };

// The cell formats of a workbook open with fifteen for its named styles.
constexpr u16 namedStyles = 15;

// Number is 15, text 16, date 17 and heading 18: the places just after the formats of the named
// styles.
u16 cellFormatOf(Style style) {
  return namedStyles + u16(style);
}

void numberCell(BiffStream& out, u16 row, u16 column, Style style, double number) {
  out.record(numberRecord, row, column, cellFormatOf(style), number);
}

void textCell(BiffStream& out, u16 row, u16 column, Style style, const QByteArray& text) {
  // The length field is wider here than in BIFF2, but a cell of this format still holds no more
  // than 255 bytes.
  const QByteArray kept = text.left(255);
  out.record(labelRecord, row, column, cellFormatOf(style), u16(kept.size()), kept);
}

void begin(BiffStream& out, Substream substream) {
  out.record(beginOfFileRecord, /*version*/ u16(0x0500), u16(substream), /*build*/ u16(0x096C), /*year*/ u16(1993));
}

void writeStyles(BiffStream& out) {
  constexpr u16 regular = 0, bold = 1, automaticColour = 0x7FFF;
  // The font of weight 700 stands second, which is the place that the constant bold refers to.
  for (const u16 weight : {u16(400), u16(700), u16(400), u16(400)})  // four fonts are the least
    out.record(fontRecord, tenPoints, u16(0), automaticColour, weight, u16(0), u32(0), counted(fontName));

  // General and text are built in and need no format record. Formats of a file's own are numbered
  // from 164, and the record states that number instead of relying on its place.
  constexpr u16 general = 0, text = 49, date = 164;
  out.record(formatRecord, date, counted(datePicture));

  const auto cellFormat = [&](u16 font, u16 format, u16 kind, u8 ownAttributes) {
    constexpr u8 atBottom = 0x20;
    constexpr u32 noFill = 0x20C0, noBorders = 0;
    out.record(cellFormatRecord, font, format, kind, atBottom, ownAttributes, noFill, noBorders);
  };
  constexpr u16 ofStyle = 0xFFF5, ofCell = 0x0001;
  // These bits mark what a cell format sets for itself instead of taking it from its style.
  constexpr u8 ownFormat = 0x04, ownFont = 0x08;
  // Fills places 0 to 14, so that the first format for cells lands on 15.
  for (u16 i = 0; i < namedStyles; ++i)
    cellFormat(regular, general, ofStyle, 0);
  // These four follow the order of Style; swapping two would give their cells each other's look.
  cellFormat(regular, general, ofCell, 0);
  cellFormat(regular, text, ofCell, ownFormat);
  cellFormat(regular, date, ofCell, ownFormat);
  cellFormat(bold, general, ofCell, ownFont);
  out.record(namedStyleRecord, /*built in, on the first cell format*/ u16(0x8000), /*Normal*/ u8(0), u8(0xFF));
}

QByteArray globals(const Sheet& sheet, u32 worksheetOffset) {
  BiffStream out;
  begin(out, Substream::globals);
  out.record(codePageRecord, windows1252);
  out.record(window1Record, u16(0), u16(0), u16(16000), u16(9000), /*scroll bars and tabs*/ u16(0x0038), u16(0), u16(0),
             /*selected sheets*/ u16(1), /*width of the tab bar*/ u16(600));
  out.record(dateModeRecord, u16(0));
  writeStyles(out);
  // The offset takes four bytes whatever its value, so globals built with 0 have the same size as
  // the final ones, and biff5Workbook can measure them first.
  out.record(sheetEntryRecord, worksheetOffset, /*a visible worksheet*/ u16(0), counted(toWindows1252(sheet.name)));
  out.record(endOfFileRecord);
  return out.bytes();
}

QByteArray worksheet(const Sheet& sheet) {
  BiffStream out;
  begin(out, Substream::worksheet);
  for (u16 column = 0; const u16 width : columnWidths(sheet)) {
    out.record(columnInfoRecord, column, column, width, cellFormatOf(Style::number), u32(0));
    ++column;
  }
  out.record(dimensionsRecord, u16(0), u16(sheet.rowCount()), u16(0), u16(sheet.columnCount()), u16(0));
  writeCells(out, sheet, {numberCell, textCell});
  out.record(window2Record, /*grid, headers, zeros, selected*/ u16(0x06B6), u16(0), u16(0), u32(0));
  out.record(endOfFileRecord);
  return out.bytes();
}

}  // namespace

QByteArray biff5Workbook(const Sheet& sheet) {
  // The globals say where the worksheet starts, which is where they end.
  return globals(sheet, u32(globals(sheet, 0).size())) + worksheet(sheet);
}

}  // namespace vobrant::biff
