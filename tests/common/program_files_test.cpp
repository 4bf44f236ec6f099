// Finding the data folder of a build or an installed copy, and the extension a saved file gets.

#include "common/dialogs.h"
#include "common/program_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zorvane;

TEST(ProgramFolder, aBuildFolderHoldsItsOwnDataAnInstalledCopyLooksInShare)
{
    QTemporaryDir prefix;
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    // The GNU layout with the default folders: <prefix>/bin and <prefix>/share.
    EXPECT_EQ(programDataFolder(bin), prefix.filePath(QStringLiteral("share/zorvane-calculator")));

    QFile database(QDir(bin).filePath(QStringLiteral("Zorvane Database.mdb")));
    ASSERT_TRUE(database.open(QIODevice::WriteOnly));
    database.close();
    EXPECT_EQ(programDataFolder(bin), bin);
}

TEST(SaveDialog, aNameWithoutExtensionGetsTheChosenTypes)
{
    const QString qrx = QStringLiteral("Zorvane Calculator (*.QRX)");
    const QString txt = QStringLiteral("Text File (*.Txt)");
    const struct
    {
        QString path;
        QString filter;
        QString expected;
    } cases[] = {
        {QStringLiteral("/p/Pump station 3"), qrx, QStringLiteral("/p/Pump station 3.QRX")},
        {QStringLiteral("/p/pump"), txt, QStringLiteral("/p/pump.Txt")},
        // Whatever extension the user typed stands, also one of the other type.
        {QStringLiteral("/p/pump.Txt"), qrx, QStringLiteral("/p/pump.Txt")},
        {QStringLiteral("/p/pump.qrx"), qrx, QStringLiteral("/p/pump.qrx")},
        // A dot in a folder's name is no extension of the file.
        {QStringLiteral("/p/v1.2/pump"), qrx, QStringLiteral("/p/v1.2/pump.QRX")},
        {QString(), qrx, QString()}, // cancelled
        {QStringLiteral("/p/pump"), QStringLiteral("All files (*)"), QStringLiteral("/p/pump")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(withFilterExtension(c.path, c.filter), c.expected) << c.path.toStdString();
}
