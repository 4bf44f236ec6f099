#pragma once

// Splitting one line of CSV text into its fields, as spreadsheets write them.

#include <QChar>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace zorvane {

// Quoted fields may hold the delimiter and doubled quotes; a quote opens a quoted field only
// where nothing but blanks stands before it in the field, and elsewhere is an ordinary character.
// Unquoted fields lose their surrounding blanks. Nothing when a quote is left open. Each
// character is looked at once, so the time is linear in the line whatever its quotes.
std::optional<QStringList> splitCsvLine(QStringView line, QChar delimiter);

// The delimiter a header row uses most: comma, semicolon or tab, in that order on a tie.
QChar detectCsvDelimiter(QStringView header);

} // namespace zorvane
