#include "frm_data_input.h"

#include "common/dialogs.h"
#include "entry/curve_reader.h"
#include "store/database.h"
#include "store/record_set.h"

// Placeholder until the screen's controls are built.

namespace zorvane {

struct FrmDataInput::Controls
{
};

FrmDataInput::FrmDataInput(Dialogs &dialogs)
    : Screen(QStringLiteral("FrmDataInput"), QStringLiteral("Data Entry Screen"), 12360, 9330,
             rgb(170, 170, 170))
    , m_dialogs(dialogs)
    , m_controls(std::make_unique<Controls>())
{
}

FrmDataInput::~FrmDataInput() = default;

std::optional<QString> FrmDataInput::load(Database &database)
{
    QString error;
    m_flowData = RecordSet::open(database, QStringLiteral("Flow_Data_Table"), &error);
    if (!m_flowData)
        return error;
    m_curveReader = std::make_unique<CurveReader>(*m_flowData);
    return std::nullopt;
}

QStringList FrmDataInput::powerUnitItems()
{
    return {QStringLiteral("kW"), QStringLiteral("Hp")};
}

QStringList FrmDataInput::currencyItems()
{
    return {QStringLiteral("~"), QStringLiteral("£"), QStringLiteral("$"),
            QStringLiteral("€"), QStringLiteral("¥"), QStringLiteral("¤")};
}

ProjectRecord FrmDataInput::project() const
{
    return {};
}

void FrmDataInput::applyLoadedProject(const ProjectRecord &) { }
bool FrmDataInput::setPowerUnitsText(const QString &) { return true; }
bool FrmDataInput::setCurrencyText(const QString &) { return true; }
void FrmDataInput::setProjectDate(const QString &) { }
void FrmDataInput::setUtilityRebateText(const QString &) { }
void FrmDataInput::setMethodNames(const QStringList &) { }
void FrmDataInput::focusControl(const QString &) { }
QString FrmDataInput::currencySymbol() const { return {}; }
QString FrmDataInput::powerSymbol() const { return {}; }

CurveReader &FrmDataInput::curveReader()
{
    return *m_curveReader;
}

} // namespace zorvane
