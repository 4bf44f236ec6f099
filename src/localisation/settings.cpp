#include "settings.h"

#include "store/record_set.h"
#include "store/schema.h"

namespace zorvane {

namespace {
const QString &kValue = schema::kValueColumn;
}

RememberedSettings readSettings(RecordSet &userSettings)
{
    RememberedSettings settings;
    // The freshly opened record set stands on row 1.
    settings.language = userSettings.field(kValue);
    userSettings.moveNext();
    settings.powerUnits = userSettings.field(kValue);
    userSettings.moveNext();
    settings.currency = userSettings.field(kValue);
    for (QString &text : settings.analysis) {
        userSettings.moveNext();
        text = userSettings.field(kValue);
    }
    return settings;
}

bool writeSettings(RecordSet &userSettings, const RememberedSettings &settings)
{
    // The record set still holds what was read at start-up (and what this run wrote since): a row
    // whose text is the same was not changed in this run, and is left to whatever another running
    // copy of the program stored meanwhile.
    const auto write = [&userSettings](const QString &text) {
        if (userSettings.field(kValue) != text)
            userSettings.setField(kValue, text); // past the last row: nothing, as documented
    };
    bool stored = userSettings.moveFirst();
    write(settings.language);
    stored = userSettings.moveNext() && stored;
    write(settings.powerUnits);
    stored = userSettings.moveNext() && stored;
    write(settings.currency);
    for (const QString &text : settings.analysis) {
        stored = userSettings.moveNext() && stored;
        write(text);
    }
    // A row's write is stored when the record set leaves it; this move stores the last row.
    stored = userSettings.moveFirst() && stored;
    return stored;
}

} // namespace zorvane
