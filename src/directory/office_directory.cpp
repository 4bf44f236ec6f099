#include "office_directory.h"

#include "common/url_opener.h"
#include "store/record_set.h"
#include "store/schema.h"

#include <QRegularExpression>

namespace zorvane {

namespace {

using schema::kCountryColumn;
const QChar kCarriageReturn = u'\r';

} // namespace

OfficeDirectory::OfficeDirectory(RecordSet &offices) : m_offices(offices) { }

QStringList OfficeDirectory::countries()
{
    QStringList list;
    for (m_offices.moveFirst(); !m_offices.atEnd(); m_offices.moveNext())
        list << m_offices.field(kCountryColumn);
    return list;
}

std::optional<Office> OfficeDirectory::find(const QString &country)
{
    m_offices.moveFirst();
    while (!m_offices.atEnd() && m_offices.field(kCountryColumn) != country)
        m_offices.moveNext();
    // A country that no row holds cannot come from the list; finding none changes nothing shown.
    if (m_offices.atEnd())
        return std::nullopt;
    auto field = [this](const QString &column) { return m_offices.field(column); };
    return Office {
        field(schema::kCountryColumn),
        field(schema::kCompanyNameColumn),
        joinAddressLines(field(schema::kAddressColumns[0]), field(schema::kAddressColumns[1]),
                         field(schema::kAddressColumns[2])),
        field(schema::kPhoneColumn),
        field(schema::kFaxColumn),
        field(schema::kEMailColumn),
        field(schema::kWebAddressColumn),
    };
}

QString joinAddressLines(const QString &line1, const QString &line2, const QString &line3)
{
    return line1 + kCarriageReturn + line2 + kCarriageReturn + line3;
}

std::optional<QString> defaultCountry(const QStringList &countries)
{
    if (countries.contains(kDefaultCountry))
        return kDefaultCountry;
    if (countries.isEmpty())
        return std::nullopt;
    return countries.first();
}

QString webLinkAddress(const QString &webAddress)
{
    // A stored address may run on over a line break; only its first line is the address.
    const QString address
        = webAddress.section(QRegularExpression(QStringLiteral("[\\r\\n]")), 0, 0).trimmed();
    if (address.isEmpty())
        return {};
    // An address that names its own scheme ("https://...", "mailto:...") keeps it, and is a link
    // only for a web page or mail. A name followed by ":" and digits alone is a host and port.
    static const QRegularExpression scheme(
        QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:(?!\\d+(/|$))"));
    const QString link
        = scheme.match(address).hasMatch() ? address : QStringLiteral("http://") + address;
    return isWebOrMailAddress(link) ? link : QString();
}

} // namespace zorvane
