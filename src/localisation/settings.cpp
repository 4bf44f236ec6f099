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
    bool stored = userSettings.moveFirst();
    userSettings.setField(kValue, settings.language);
    stored = userSettings.moveNext() && stored;
    userSettings.setField(kValue, settings.powerUnits);
    stored = userSettings.moveNext() && stored;
    userSettings.setField(kValue, settings.currency);
    for (const QString &text : settings.analysis) {
        stored = userSettings.moveNext() && stored;
        userSettings.setField(kValue, text); // past the last row: nothing, as documented
    }
    // A row's write is stored when the record set leaves it; this move stores the last row.
    stored = userSettings.moveFirst() && stored;
    return stored;
}

} // namespace zorvane
