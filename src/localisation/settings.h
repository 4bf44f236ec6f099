#pragma once

// The three remembered settings: the interface language, the power units and the currency. They
// live in the first three rows of the settings table, identified by position alone, and are read
// at start-up and written by the exit sequence.

#include <QString>

namespace zorvane {

class RecordSet;

struct RememberedSettings
{
    QString language;
    QString powerUnits;
    QString currency;
};

// Rows 1..3 of "Value"; a missing row reads as empty text. Leaves the record set on row 3.
RememberedSettings readSettings(RecordSet &userSettings);

// Writes the three texts as they are into rows 1..3 and moves back to row 1, which stores the last
// row. Returns false when the database refused a write (a read-only file, say).
bool writeSettings(RecordSet &userSettings, const RememberedSettings &settings);

} // namespace zorvane
