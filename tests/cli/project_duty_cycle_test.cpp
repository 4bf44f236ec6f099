// Putting binned hours into a saved project: only lines 12 and 13 change, and a file whose values
// do not stand one per line is refused rather than rewritten wrongly.

#include "cli/project_duty_cycle.h"
#include "model/duty_cycle.h"
#include "projectfile/project_file.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace zorvane;
using namespace zorvane::cli;

namespace {

QByteArray projectBytes(const char *name)
{
    QFile file(QDir(QStringLiteral(ZORVANE_CLI_TEST_DATA)).filePath(QString::fromLatin1(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const std::array<QString, kFlowLevels> kHours {
    QStringLiteral("0"),    QStringLiteral("10.28"), QStringLiteral("0"),   QStringLiteral("0"),
    QStringLiteral("0"),    QStringLiteral("3.43"),  QStringLiteral("0"),   QStringLiteral("0"),
    QStringLiteral("3.43"), QStringLiteral("0"),     QStringLiteral("6.86")};

} // namespace

TEST(CliProjectDutyCycleTest, replacesLines12And13AndKeepsEveryOtherByte)
{
    // The blank method's index -1 would read back as 0, and the note after line 13 would not
    // be written at all, if the file were rewritten from its values.
    const QByteArray original = projectBytes("no-method.QRX") + "\"Note\",\"kept\"\r\n";
    ASSERT_TRUE(original.contains("\",-1\r\n"));
    const auto result = withDutyCycle(original, kHours);
    ASSERT_TRUE(std::holds_alternative<QByteArray>(result))
        << std::get<QString>(result).toStdString();
    const QByteArray &updated = std::get<QByteArray>(result);

    const qsizetype line12 = original.indexOf("\"LblFlow ");
    EXPECT_EQ(updated.left(line12), original.left(line12));
    EXPECT_EQ(
        updated.mid(line12),
        QByteArray("\"LblFlow            : \",\"0\",\"10.28\",\"0\",\"0\",\"0\",\"3.43\",\"0\","
                   "\"0\",\"3.43\",\"0\",\"6.86\"\r\n"
                   "\"LblTotalHours      : \",\"24\"\r\n"
                   "\"Note\",\"kept\"\r\n"));
    EXPECT_EQ(dayTotalText(kHours), QStringLiteral("24"));
}

TEST(CliProjectDutyCycleTest, refusesFilesWhoseValuesAreSpreadOtherwise)
{
    // A line end separates fields like a comma, so this file loads; but its hours run over two
    // lines, and replacing lines 12 and 13 would cut the total's line in half.
    QByteArray spread = projectBytes("example.QRX");
    spread.replace("\"0\",\"0\",\"0\",\"0\",\"0\",\"12\"",
                   "\"0\",\"0\",\"0\",\r\n\"0\",\"0\",\"12\"");
    const auto result = withDutyCycle(spread, kHours);
    ASSERT_TRUE(std::holds_alternative<QString>(result));
    EXPECT_TRUE(std::get<QString>(result).contains(QStringLiteral("lines 12 and 13")));

    EXPECT_TRUE(std::holds_alternative<QString>(withDutyCycle("\"too short\"\r\n", kHours)));
}

TEST(CliProjectDutyCycleTest, refusesAFileWhoseTotalRunsOnIntoThePlantLine)
{
    // The total's closing quote is lost, so its text runs on over the line end into the plant
    // line, which the file then does not have. Rewritten, line 13 would end the total where it
    // belongs, and the plant line would turn the plant model on: more than the hours would change.
    QByteArray damaged = projectBytes("plant-example.QRX");
    ASSERT_TRUE(damaged.contains("\"24\"\r\n\"Plant Model"));
    damaged.replace("\"24\"\r\n\"Plant Model", "\"24\xe5\r\n\"Plant Model");
    ASSERT_TRUE(std::holds_alternative<ProjectRecord>(readProjectFile(damaged)));
    ASSERT_FALSE(readPlantLine(damaged).plant.has_value());

    const auto result = withDutyCycle(damaged, kHours);
    ASSERT_TRUE(std::holds_alternative<QString>(result))
        << "plant model read back: "
        << readPlantLine(std::get<QByteArray>(result)).plant.has_value();
    EXPECT_TRUE(std::get<QString>(result).contains(QStringLiteral("lines 12 and 13")));
}

TEST(CliProjectDutyCycleTest, refusesAFileThatTheNewLinesWouldTurnIntoAnotherEncoding)
{
    // Windows-1252 text whose name holds "Ã©" (C3 A9, which pairs up as UTF-8) and whose total a
    // lone "é" (E9, which does not). With the total rewritten, every byte above 7F would pair up,
    // and loading would refuse the file as UTF-8 text.
    QByteArray project = projectBytes("example.QRX");
    project.replace("\"LblProjectName     : \",\"", "\"LblProjectName     : \",\"\xc3\xa9");
    project.replace("\"24\"\r\n", "\"24\xe9\"\r\n");
    ASSERT_FALSE(foreignTextEncoding(project).has_value());

    const auto result = withDutyCycle(project, kHours);
    ASSERT_TRUE(std::holds_alternative<QString>(result));
    EXPECT_TRUE(std::get<QString>(result).contains(QStringLiteral("UTF-8")));
}
