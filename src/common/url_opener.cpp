#include "url_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace zorvane {

void DesktopUrlOpener::open(const QString &address)
{
    // The text is handed over as an address only; it never reaches a shell command line.
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

} // namespace zorvane
