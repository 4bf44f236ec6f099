#include "flow_control_method.h"

namespace zorvane {

QStringList flowControlColumns()
{
    return {QStringLiteral("Fan - Hydraulic Coupling"),
            QStringLiteral("Fan - Blade Pitch"),
            QStringLiteral("Fan - Inlet Vane"),
            QStringLiteral("Fan - Outlet Damper"),
            QStringLiteral("Pump - Cyclic Valve"),
            QStringLiteral("Pump - Throttling"),
            QStringLiteral("Pump - Recirculation Valve"),
            fanInverterColumn(),
            pumpInverterColumn()};
}

std::optional<QString> presentMethodColumn(int listIndex)
{
    if (listIndex < 1 || listIndex > kPresentMethodCount)
        return std::nullopt;
    return flowControlColumns().at(listIndex - 1);
}

std::optional<QString> inverterColumnFor(int listIndex)
{
    if (listIndex >= 1 && listIndex <= 4)
        return fanInverterColumn();
    if (listIndex >= 5 && listIndex <= kPresentMethodCount)
        return pumpInverterColumn();
    return std::nullopt;
}

QStringList methodListItems(const QStringList &sevenNames)
{
    return QStringList {kBlankMethodItem} + sevenNames;
}

} // namespace zorvane
