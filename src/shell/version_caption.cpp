#include "version_caption.h"

namespace zorvane {

QString versionText()
{
    return QStringLiteral(ZORVANE_VERSION_TEXT);
}

QString versionCaption(const QString &title)
{
    return title + QStringLiteral(" : ") + versionText();
}

} // namespace zorvane
