#pragma once

// The remembered settings: the interface language, the power units and the currency in the first
// three rows of the settings table, then the four settings of the analysis screen in rows 4 to 7
// (grid factor, service life, discount rate, price escalation, each a plain number text). Rows
// are identified by position alone; all are read at start-up and written by the exit sequence.

#include <QString>

#include <array>

namespace zorvane {

class RecordSet;

struct RememberedSettings
{
    QString language;
    QString powerUnits;
    QString currency;
    // Rows 4..7, in this order; empty when the database lacks the row (one made before these
    // settings existed).
    std::array<QString, 4> analysis = {};
};

// Rows 1..7 of "Value"; a missing row reads as empty text. Leaves the record set on row 7 (or
// past the last row).
RememberedSettings readSettings(RecordSet &userSettings);

// Writes the texts as they are into those of rows 1..7 whose text they change, and moves back to
// row 1, which stores the last row. A row this run did not change is not written, so that two
// running copies keep each other's changes: the one that exits last does not put back what it
// read at its start. Rows the table lacks are not created. Returns false when the database
// refused a write (a read-only file, say).
bool writeSettings(RecordSet &userSettings, const RememberedSettings &settings);

} // namespace zorvane
