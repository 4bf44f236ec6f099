#pragma once

// The tables and columns of the program's database, named once, and the check that a database
// has every one the program needs. The curve table's method columns are the model's
// (flowControlColumns()).

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zorvane {

class Database;

namespace schema {

inline const QString kLanguagesTable = QStringLiteral("Languages");
inline const QString kLanguageColumn = QStringLiteral("Language");
inline const QString kTranslationTable = QStringLiteral("Translation_Table");
inline const QString kUserSettingsTable = QStringLiteral("User_Settings");
inline const QString kValueColumn = QStringLiteral("Value");
inline const QString kFlowDataTable = QStringLiteral("Flow_Data_Table");
inline const QString kOfficesTable = QStringLiteral("Tarvo_Addresses_Table");
inline const QString kCountryColumn = QStringLiteral("Country");
inline const QString kCompanyNameColumn = QStringLiteral("Company Name");
inline const QString kAddressColumns[]
    = {QStringLiteral("Address 1"), QStringLiteral("Address 2"), QStringLiteral("Address 3")};
inline const QString kPhoneColumn = QStringLiteral("Phone");
inline const QString kFaxColumn = QStringLiteral("Fax");
inline const QString kEMailColumn = QStringLiteral("E-Mail");
inline const QString kWebAddressColumn = QStringLiteral("Web Address");

// The columns of the office table, in the order of an office's fields.
QStringList officeColumns();

// A table and the columns the program reads from it.
struct RequiredTable
{
    QString table;
    QStringList columns;
};

// Every table the program needs, with its columns.
QList<RequiredTable> requiredTables();
// One of them by name (its columns empty for a table that is not required).
RequiredTable requiredTable(const QString &table);

// What the first table or column of required that the database lacks is, worded for the user:
// "The database ... has no table ...", "The table ... of the database ... has no column ...".
// Nothing when all are there.
std::optional<QString> missingPart(const Database &database, const QList<RequiredTable> &required);

} // namespace schema
} // namespace zorvane
