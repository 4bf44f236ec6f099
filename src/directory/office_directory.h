#pragma once

// The office table read the way the office directory needs it: the list of countries in table
// order, and one office by country. Plain logic over a RecordSet; FrmTarvoAddresses only shows it.

#include <QString>
#include <QStringList>

#include <optional>

namespace zorvane {

class RecordSet;

// The country the directory opens on.
inline const QString kDefaultCountry = QStringLiteral("Germany");

struct Office
{
    QString country;
    QString companyName;
    // The three address lines joined by carriage returns (no line feed); both are always there,
    // so missing lines stay as empty lines.
    QString address;
    QString telephone;
    QString fax;
    QString eMail;
    QString webAddress;
};

class OfficeDirectory
{
public:
    explicit OfficeDirectory(RecordSet &offices);

    // "Country" of every row from the first to the last; not sorted, duplicates kept.
    QStringList countries();

    // The first row, counted from row 1, whose "Country" equals country exactly (case matters).
    // Nothing when no row does.
    std::optional<Office> find(const QString &country);

private:
    RecordSet &m_offices;
};

// The address lines as the directory shows them.
QString joinAddressLines(const QString &line1, const QString &line2, const QString &line3);

// The country chosen when the directory first opens: "Germany" when the list holds it, else the
// first country; nothing for an empty list.
std::optional<QString> defaultCountry(const QStringList &countries);

// What the web link opens: the stored text up to its first line break, with "http://" in front
// unless it names a scheme of its own ("https://...", "mailto:..."); nothing when that leaves no
// text or is no web or mail address (isWebOrMailAddress), so that "file:", "smb:" and the like are
// shown but never opened.
QString webLinkAddress(const QString &webAddress);

} // namespace zorvane
