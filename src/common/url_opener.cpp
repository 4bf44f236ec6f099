#include "url_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace zorvane {

bool isWebOrMailAddress(const QString &address)
{
    const QUrl url(address, QUrl::TolerantMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QStringLiteral("http") || scheme == QStringLiteral("https"))
        return !url.host().isEmpty();
    if (scheme == QStringLiteral("mailto"))
        return !url.path().isEmpty();
    return false;
}

void DesktopUrlOpener::open(const QString &address)
{
    if (!isWebOrMailAddress(address))
        return;
    // The text is handed over as an address only; it never reaches a shell command line.
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

} // namespace zorvane
