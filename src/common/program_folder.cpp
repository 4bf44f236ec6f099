#include "program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef ZORVANE_DATA_FROM_BIN
#define ZORVANE_DATA_FROM_BIN "../share/zorvane-calculator"
#endif

namespace zorvane {

QString programDataFolder(const QString &executableFolder)
{
    const QDir beside(executableFolder);
    // The database's name is the store's, but common sits below the store: spelled out here.
    if (QFileInfo::exists(beside.filePath(QStringLiteral("Zorvane Database.mdb"))))
        return beside.absolutePath();
    return QDir::cleanPath(beside.absoluteFilePath(QStringLiteral(ZORVANE_DATA_FROM_BIN)));
}

QString programDataFolder()
{
    // applicationDirPath() already follows /proc/self/exe, so a link in another folder leads to
    // the real executable's folder.
    return programDataFolder(QCoreApplication::applicationDirPath());
}

bool isInstalledDataFolder(const QString &folder)
{
    // The installed data folder as seen from the prefix: the path from bin without its "../".
    QString fromPrefix = QDir::cleanPath(QStringLiteral(ZORVANE_DATA_FROM_BIN));
    while (fromPrefix.startsWith(QStringLiteral("../")))
        fromPrefix.remove(0, 3);
    return QDir::cleanPath(QDir(folder).absolutePath()).endsWith(u'/' + fromPrefix);
}

} // namespace zorvane
