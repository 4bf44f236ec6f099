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
        {.path = QStringLiteral("/p/Pump station 3"),
         .filter = qrx,
         .expected = QStringLiteral("/p/Pump station 3.QRX")},
        {.path = QStringLiteral("/p/pump"),
         .filter = txt,
         .expected = QStringLiteral("/p/pump.Txt")},
        // Whatever extension the user typed stands, also one of the other type.
        {.path = QStringLiteral("/p/pump.Txt"),
         .filter = qrx,
         .expected = QStringLiteral("/p/pump.Txt")},
        {.path = QStringLiteral("/p/pump.qrx"),
         .filter = qrx,
         .expected = QStringLiteral("/p/pump.qrx")},
        // A dot in a folder's name is no extension of the file.
        {.path = QStringLiteral("/p/v1.2/pump"),
         .filter = qrx,
         .expected = QStringLiteral("/p/v1.2/pump.QRX")},
        {.path = QString(), .filter = qrx, .expected = QString()}, // cancelled
        {.path = QStringLiteral("/p/pump"),
         .filter = QStringLiteral("All files (*)"),
         .expected = QStringLiteral("/p/pump")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(withFilterExtension(c.path, c.filter), c.expected) << c.path.toStdString();
}
