#include "frm_tarvo_addresses.h"

#include "common/screen.h"
#include "store/database.h"
#include "store/record_set.h"

// Placeholder until the screen's controls are built.

namespace zorvane {

FrmTarvoAddresses::FrmTarvoAddresses(UrlOpener &opener)
    : Screen(QStringLiteral("FrmTarvoAddresses"), QStringLiteral("Tarvo"), 10095, 6600,
             rgb(224, 224, 224))
    , m_opener(opener)
{
}

FrmTarvoAddresses::~FrmTarvoAddresses() = default;

std::optional<QString> FrmTarvoAddresses::load(Database &database)
{
    QString error;
    m_offices = RecordSet::open(database, QStringLiteral("Tarvo_Addresses_Table"), &error);
    if (!m_offices)
        return error;
    return std::nullopt;
}

} // namespace zorvane
