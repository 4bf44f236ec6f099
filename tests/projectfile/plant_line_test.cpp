// The plant model's line after line 13: written only when the plant model is on, read back, left
// aside by readers of the 13 lines, and refused as a whole when damaged. The reference bytes are
// tests/data/projectfile/pump_station_3_plant.QRX: the example project typed in by hand with the
// line "Plant Model" 35 % static head, 130 % shut-off head, 92.5 % motor, 35 %, 0.5, 2.7, 3 units.

#include "projectfile/project_file.h"
#include "support/example_projects.h"
#include "support/test_database.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace zorvane;

namespace {

QByteArray dataFile(const char *name)
{
    QFile file(test::testDataPath(QStringLiteral("projectfile/") + QLatin1String(name)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

PlantParameters examplePlant()
{
    return PlantParameters {.staticHeadPercent = 35,
                            .shutoffHeadPercent = 130,
                            .motorEfficiencyPercent = 92.5,
                            .motorFixedLossPercent = 35,
                            .driveStandbyLossPercent = 0.5,
                            .driveLoadLossPercent = 2.7,
                            .units = 3};
}

ProjectRecord plantProject()
{
    ProjectRecord project = test::pumpStationProject();
    project.plant = examplePlant();
    return project;
}

const QByteArray kGoodLine
    = "\"Plant Model        : \",\"35\",\"130\",\"92.5\",\"35\",\"0.5\",\"2.7\",\"3\"";

TEST(PlantLineTest, writtenOnlyWhenThePlantModelIsOn)
{
    // Off: exactly the 13 lines of the format's example.
    EXPECT_EQ(writeProjectFile(test::pumpStationProject()), dataFile("pump_station_3.QRX"));
    // On: the same 13 lines, then the plant line.
    const QByteArray golden = dataFile("pump_station_3_plant.QRX");
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(writeProjectFile(plantProject()), golden);
    EXPECT_TRUE(golden.endsWith(kGoodLine + "\r\n"));
}

TEST(PlantLineTest, readBackAndIgnoredByTheThirteenLineReader)
{
    const QByteArray golden = dataFile("pump_station_3_plant.QRX");
    const PlantLineRead read = readPlantLine(golden);
    EXPECT_EQ(read.plant, examplePlant());
    EXPECT_FALSE(read.lineNotTaken.has_value());

    // The 13-line reader gives the project as if the line were not there.
    const auto project = readProjectFile(golden);
    ASSERT_TRUE(std::holds_alternative<ProjectRecord>(project));
    EXPECT_EQ(std::get<ProjectRecord>(project), test::pumpStationProject());

    // A file without the line: no plant model, nothing to report.
    const PlantLineRead none = readPlantLine(dataFile("pump_station_3.QRX"));
    EXPECT_FALSE(none.plant.has_value());
    EXPECT_FALSE(none.lineNotTaken.has_value());

    // Default figures with fractions that do not print exactly in binary round-trip unchanged.
    ProjectRecord fan = test::pumpStationProject();
    fan.plant = defaultPlantParameters(MachineKind::Fan);
    fan.plant->motorEfficiencyPercent = 93.7;
    EXPECT_EQ(readPlantLine(writeProjectFile(fan)).plant, fan.plant);
}

TEST(PlantLineTest, everyFigureTheLineTakesIsWrittenSoThatItReadsBackTheSame)
{
    // Figures a hand-edited line may hold: 5e-61 and 1e-7, which a shortest text would write
    // with an exponent that the line refuses, and 0.1 + 0.2 (17 significant digits), which 15
    // digits write as 0.3.
    const struct
    {
        const char *text;
        PlantParameter parameter;
    } cases[] = {
        {.text = "0.0000000000000000000000000000000000000000000000000000000000005",
         .parameter = PlantParameter::DriveStandbyLoss},
        {.text = "0.0000001", .parameter = PlantParameter::MotorFixedLoss},
        {.text = "0.30000000000000004", .parameter = PlantParameter::DriveLoadLoss},
        {.text = "94.12345678901234", .parameter = PlantParameter::MotorEfficiency},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const PlantTextCheck typed = checkPlantText(c.parameter, QString::fromLatin1(c.text));
        ASSERT_FALSE(typed.refusal.has_value());
        ProjectRecord project = plantProject();
        setPlantValue(*project.plant, c.parameter, typed.value);
        const PlantLineRead read = readPlantLine(writeProjectFile(project));
        EXPECT_FALSE(read.lineNotTaken.has_value());
        EXPECT_EQ(read.plant, project.plant);
    }
}

TEST(PlantLineTest, handEditedLines)
{
    const QByteArray thirteen = dataFile("pump_station_3.QRX");
    struct Case
    {
        const char *name;
        QByteArray rest; // what follows line 13
        bool taken;
        std::optional<int> lineNotTaken;
    };
    const Case cases[] = {
        {.name = "keyWithoutPadding",
         .rest = "\"Plant Model\",\"35\",\"130\",\"92.5\",\"35\",\"0.5\",\"2.7\",\"3\"\r\n",
         .taken = true,
         .lineNotTaken = std::nullopt},
        {.name = "unquotedFiguresAndLfOnly",
         .rest = "\"plant model:\", 35,130,92.5,35,0.5,2.7,3\n",
         .taken = true,
         .lineNotTaken = std::nullopt},
        {.name = "afterOtherLinesAndWithoutLineEnd",
         .rest = "\r\n\"Comment\",\"x\"\r\n" + kGoodLine,
         .taken = true,
         .lineNotTaken = std::nullopt},
        {.name = "figureMissing",
         .rest = "\"Plant Model        : \",\"35\",\"130\",\"92.5\",\"35\",\"0.5\",\"2.7\"\r\n",
         .taken = false,
         .lineNotTaken = 14},
        {.name = "figureTooMany",
         .rest = kGoodLine + ",\"1\"\r\n",
         .taken = false,
         .lineNotTaken = 14},
        {.name = "unitsOutOfRange",
         .rest
         = "\"Plant Model        : \",\"35\",\"130\",\"92.5\",\"35\",\"0.5\",\"2.7\",\"9\"\r\n",
         .taken = false,
         .lineNotTaken = 14},
        {.name = "notANumber",
         .rest
         = "\"Plant Model        : \",\"35\",\"130\",\"92,5\",\"35\",\"0.5\",\"2.7\",\"3\"\r\n",
         .taken = false,
         .lineNotTaken = 14},
        {.name = "secondPlantLine",
         .rest = kGoodLine + "\r\n\r\n" + kGoodLine + "\r\n",
         .taken = false,
         .lineNotTaken = 16},
        {.name = "otherLinesOnly",
         .rest = "\"Note\",\"1\"\r\n",
         .taken = false,
         .lineNotTaken = std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const PlantLineRead read = readPlantLine(thirteen + c.rest);
        EXPECT_EQ(read.plant.has_value(), c.taken);
        if (c.taken) {
            EXPECT_EQ(read.plant, examplePlant());
        }
        EXPECT_EQ(read.lineNotTaken, c.lineNotTaken);
        // Whatever the line holds, the 13 lines read as before.
        const auto project = readProjectFile(thirteen + c.rest);
        ASSERT_TRUE(std::holds_alternative<ProjectRecord>(project));
        EXPECT_EQ(std::get<ProjectRecord>(project), test::pumpStationProject());
    }

    // A plant line inside the 37 fields is no plant line: a file that is too short stays one.
    const PlantLineRead shortFile = readPlantLine(kGoodLine + "\r\n");
    EXPECT_FALSE(shortFile.plant.has_value());
    EXPECT_FALSE(shortFile.lineNotTaken.has_value());
}

} // namespace
