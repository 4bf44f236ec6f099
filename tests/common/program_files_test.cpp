// Finding the data folder of a build or an installed copy, the extension a saved file gets, and
// writing through short writes.

#include "common/dialogs.h"
#include "common/program_folder.h"
#include "common/safe_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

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

namespace {

// A disk that takes at most chunkBytes a write, and no more than capacityBytes in all; then it
// refuses as a full disk does.
class FillingDevice final : public QIODevice
{
public:
    FillingDevice(qint64 chunkBytes, qint64 capacityBytes)
        : m_chunkBytes(chunkBytes), m_capacityBytes(capacityBytes)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    QByteArray written;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        const qint64 taken = std::min({size, m_chunkBytes, m_capacityBytes - written.size()});
        if (taken <= 0) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        written.append(data, taken);
        return taken;
    }

private:
    qint64 m_chunkBytes;
    qint64 m_capacityBytes;
};

} // namespace

TEST(WriteWhole, writesTheRestOfAShortWriteAndReportsTheSystemsReasonWhenFull)
{
    const QByteArray bytes = "twelve bytes";
    FillingDevice roomy(5, 100);
    EXPECT_EQ(writeWhole(roomy, bytes), std::nullopt);
    EXPECT_EQ(roomy.written, bytes);

    FillingDevice full(5, 7);
    EXPECT_EQ(writeWhole(full, bytes), QStringLiteral("No space left on device"));
    EXPECT_EQ(full.written, bytes.left(7));
}
