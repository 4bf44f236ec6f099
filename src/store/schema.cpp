#include "schema.h"

#include "database.h"

#include "model/flow_control_method.h"

#include <QDir>

namespace zorvane::schema {

QStringList officeColumns()
{
    return {kCountryColumn,     kCompanyNameColumn, kAddressColumns[0],
            kAddressColumns[1], kAddressColumns[2], kPhoneColumn,
            kFaxColumn,         kEMailColumn,       kWebAddressColumn};
}

QList<RequiredTable> requiredTables()
{
    return {
        {kLanguagesTable, {kLanguageColumn}}, {kTranslationTable, {}},
        {kUserSettingsTable, {kValueColumn}}, {kFlowDataTable, flowControlColumns()},
        {kOfficesTable, officeColumns()},
    };
}

RequiredTable requiredTable(const QString &table)
{
    for (const RequiredTable &required : requiredTables()) {
        if (required.table == table)
            return required;
    }
    return {table, {}};
}

std::optional<QString> missingPart(const Database &database, const QList<RequiredTable> &required)
{
    const QString shownPath = QDir::toNativeSeparators(database.path());
    for (const RequiredTable &table : required) {
        if (!database.hasTable(table.table))
            return QStringLiteral("The database \"%1\" has no table \"%2\".")
                .arg(shownPath, table.table);
        const QStringList present = database.columns(table.table);
        for (const QString &column : table.columns) {
            if (!present.contains(column))
                return QStringLiteral("The table \"%1\" of the database \"%2\" has no column "
                                      "\"%3\".")
                    .arg(table.table, shownPath, column);
        }
    }
    return std::nullopt;
}

} // namespace zorvane::schema
