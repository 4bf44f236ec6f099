#include "translation.h"

#include "store/record_set.h"

#include <array>

namespace zorvane {

namespace {

using enum ScreenId;
using enum TargetKind;

constexpr std::array<RowTarget, kTranslationRows> kRowMap {{
    {1, Title, u"LblTitle", Caption},
    {2, Title, u"LblSubtitle", Caption},
    {3, Title, u"CmdStartCalc", Caption},
    {4, Title, u"CmdExit", Caption},
    {5, DataInput, u"LblProjectName", Caption},
    {6, DataInput, u"LblProjectEngineer", Caption},
    {7, DataInput, u"LblProjectDate", Caption},
    {8, DataInput, u"FraProjectInfo", Caption},
    {9, DataInput, u"", WindowTitle},
    {10, Title, u"", WindowTitle},
    {11, DataInput, u"FraCostConsumption", Caption},
    {12, DataInput, u"LblPowerUnits", Caption},
    {13, DataInput, u"LblCurrancyUnits", Caption},
    {14, DataInput, u"LblEnergyRate", Caption},
    {15, DataInput, u"LblLoadPower", Caption},
    {16, DataInput, u"LblFlowControl", Caption},
    {17, DataInput, u"LblOperation", Caption},
    {18, DataInput, u"LblInverterCost", Caption},
    {19, DataInput, u"LblUtilityRebate", Caption},
    {20, DataInput, u"FraApplicationDuty", Caption},
    {21, DataInput, u"LblHours", Caption},
    {22, DataInput, u"LblFlow", Caption},
    {23, DataInput, u"LblTotalHours", Caption},
    {24, DataInput, u"CmdSave", Caption},
    {25, DataInput, u"CmdLoad", Caption},
    {26, DataInput, u"CmdCalculate", Caption},
    {27, DataInput, u"CmdReturn", Caption},
    {28, Results, u"FraPowerGraph", Caption},
    {29, Results, u"CmdContactTarvo", Caption},
    {30, Results, u"CmdPrint", Caption},
    {31, Results, u"CmdDataEntry", Caption},
    {32, Results, u"CmdReturn", Caption},
    {33, Results, u"FraPaybackAnalysis", Caption},
    {34, Results, u"LblDailyCost", Caption},
    {35, Results, u"LblYearlyCost", Caption},
    {36, Results, u"LblDailySaving", Caption},
    {37, Results, u"LblYearlySaving", Caption},
    {38, Results, u"LblDriveCol", Caption},
    {39, Results, u"LblAltMethodCol", Caption},
    {40, Results, u"LblPaybackDays", Caption},
    {41, Results, u"LblPaybackYears", Caption},
    {42, Directory, u"CmdClose", Caption},
    {43, DataInput, u"CboFlowControl", MethodItem},
    {44, DataInput, u"CboFlowControl", MethodItem},
    {45, DataInput, u"CboFlowControl", MethodItem},
    {46, DataInput, u"CboFlowControl", MethodItem},
    {47, DataInput, u"CboFlowControl", MethodItem},
    {48, DataInput, u"CboFlowControl", MethodItem},
    {49, DataInput, u"CboFlowControl", MethodItem},
    {50, DataInput, u"", InverterName},
}};

} // namespace

std::span<const RowTarget> translationRowMap()
{
    return kRowMap;
}

QString languageColumn(const RecordSet &translation, const QString &language,
                       const QStringList &fallbackLanguages)
{
    if (translation.hasColumn(language))
        return language;
    for (const QString &candidate : fallbackLanguages) {
        if (translation.hasColumn(candidate))
            return candidate;
    }
    return translation.columns().value(0);
}

QStringList readTranslationRows(RecordSet &translation, const QString &column)
{
    QStringList rows;
    rows.reserve(kTranslationRows);
    translation.moveFirst();
    for (int row = 1; row <= kTranslationRows; ++row) {
        rows << translation.field(column);
        if (row < kTranslationRows)
            translation.moveNext();
    }
    return rows;
}

QString applyTranslation(const QStringList &rows, TranslationTargets &targets)
{
    QStringList methodNames;
    QString inverterName;
    for (const RowTarget &target : kRowMap) {
        const QString text = rows.value(target.row - 1);
        switch (target.kind) {
        case Caption:
            targets.setCaption(target.screen, QString::fromUtf16(target.control), text);
            break;
        case WindowTitle:
            targets.setWindowTitle(target.screen, text);
            break;
        case MethodItem:
            methodNames << text;
            break;
        case InverterName:
            inverterName = text;
            break;
        }
    }
    // The list is rebuilt once, after row 42, as the walk reaches the method rows.
    targets.setMethodNames(methodNames);
    return inverterName;
}

} // namespace zorvane
