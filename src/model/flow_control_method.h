#pragma once

// The power curves of the curve table and how the method list maps onto them.
//
// The list shows translated names; the curve columns keep their fixed English names. List index 0
// is the blank item of five spaces, 1 to 7 the present methods in this order.

#include <QString>
#include <QStringList>

#include <optional>

namespace zorvane {

inline const QString kBlankMethodItem = QStringLiteral("     "); // exactly five blanks
inline constexpr int kPresentMethodCount = 7;

// The nine column names of the curve table, present methods first (list indexes 1..7).
QStringList flowControlColumns();
inline QString fanInverterColumn()
{
    return QStringLiteral("Fan - Inverter");
}
inline QString pumpInverterColumn()
{
    return QStringLiteral("Pump - Inverter");
}

// The present method's column for a list index 1..7, nothing for any other index.
std::optional<QString> presentMethodColumn(int listIndex);
// "Fan - Inverter" for 1..4, "Pump - Inverter" for 5..7, nothing otherwise.
std::optional<QString> inverterColumnFor(int listIndex);

// The items of the method list for the translated names of the seven methods: the blank item,
// then the names in list-index order.
QStringList methodListItems(const QStringList &sevenNames);

} // namespace zorvane
