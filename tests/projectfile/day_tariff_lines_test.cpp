// The day types, price periods and demand charge as lines after line 13: written only when the
// project has them, read back exactly, left aside by readers of the 13 lines, and refused as a
// whole, naming the line, when one of them is damaged. The reference bytes are
// tests/data/projectfile/pump_station_3_day_types.QRX: the format's example project typed in by
// hand with two day types (weekdays 261 days at 40 % from 0:00, 80 % from 6:00, 60 % from 18:00;
// weekends 104 days at 40 %), a peak price 0.3 from 8 to 20, an off-peak price 0.1 from 22 to 6
// and a demand charge of 15 from 8 to 20.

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

std::array<int, kHoursInDay> steps(int from0, int from6, int from18)
{
    std::array<int, kHoursInDay> flowSteps {};
    for (int hour = 0; hour < kHoursInDay; ++hour)
        flowSteps[static_cast<std::size_t>(hour)] = hour < 6 ? from0 : hour < 18 ? from6 : from18;
    return flowSteps;
}

ProjectRecord dayTypeProject()
{
    ProjectRecord project = test::pumpStationProject();
    project.dayTypes = {{.name = "Weekdays", .daysPerYear = 261, .flowSteps = steps(4, 8, 6)},
                        {.name = "Weekends", .daysPerYear = 104, .flowSteps = steps(4, 4, 4)}};
    project.tariff.pricePeriods
        = {{.hours = {8, 20}, .pricePerKWh = 0.3}, {.hours = {22, 6}, .pricePerKWh = 0.1}};
    project.tariff.demandCharge = DemandCharge {.chargePerKWMonth = 15, .hours = {8, 20}};
    return project;
}

const QByteArray kWeekdays
    = "\"Day Type           : \",\"Weekdays\",\"261\",\"40\",\"40\",\"40\",\"40\",\"40\",\"40\","
      "\"80\",\"80\",\"80\",\"80\",\"80\",\"80\",\"80\",\"80\",\"80\",\"80\",\"80\",\"80\","
      "\"60\",\"60\",\"60\",\"60\",\"60\",\"60\"\r\n";

} // namespace

TEST(DayTariffLinesTest, writtenAfterTheThirteenLinesOnlyWhenTheProjectHasThem)
{
    EXPECT_EQ(writeProjectFile(test::pumpStationProject()), dataFile("pump_station_3.QRX"));
    const QByteArray golden = dataFile("pump_station_3_day_types.QRX");
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(writeProjectFile(dayTypeProject()), golden);

    // Prices alone (refused by the calculation, but the project keeps what was typed).
    ProjectRecord pricesOnly = test::pumpStationProject();
    pricesOnly.tariff.demandCharge = DemandCharge {.chargePerKWMonth = 2.5, .hours = {0, 24}};
    EXPECT_EQ(writeProjectFile(pricesOnly),
              dataFile("pump_station_3.QRX")
                  + "\"Demand Charge      : \",\"2.5\",\"0\",\"24\"\r\n");
}

TEST(DayTariffLinesTest, readBackExactlyAndIgnoredByTheThirteenLineReader)
{
    const QByteArray golden = dataFile("pump_station_3_day_types.QRX");
    const DayTariffLinesRead read = readDayTariffLines(golden);
    EXPECT_EQ(read.dayTypes, dayTypeProject().dayTypes);
    EXPECT_EQ(read.tariff, dayTypeProject().tariff);
    EXPECT_FALSE(read.lineNotTaken.has_value());
    const auto thirteen = readProjectFile(golden);
    ASSERT_TRUE(std::holds_alternative<ProjectRecord>(thirteen));
    EXPECT_EQ(std::get<ProjectRecord>(thirteen), test::pumpStationProject());
    EXPECT_FALSE(readPlantLine(golden).lineNotTaken.has_value());

    // Numbers whose decimal form is long, with the plant line before, and a name with a comma
    // and a character of the upper half of Windows-1252, come back to the bit.
    ProjectRecord project = dayTypeProject();
    project.plant = defaultPlantParameters(MachineKind::Pump);
    project.dayTypes[0].name = QStringLiteral("Werktage, Früh");
    project.dayTypes[0].daysPerYear = 260.0 / 3.0;
    project.dayTypes.push_back(
        {.name = "Holidays", .daysPerYear = 0.125, .flowSteps = steps(0, 10, 0)});
    project.tariff.pricePeriods[1].pricePerKWh = 0.1 + 0.2;
    const QByteArray bytes = writeProjectFile(project);
    const DayTariffLinesRead again = readDayTariffLines(bytes);
    EXPECT_EQ(again.dayTypes, project.dayTypes);
    EXPECT_EQ(again.tariff, project.tariff);
    EXPECT_EQ(readPlantLine(bytes).plant, project.plant);

    // No lines: nothing, and nothing to report.
    const DayTariffLinesRead none = readDayTariffLines(dataFile("pump_station_3.QRX"));
    EXPECT_TRUE(none.dayTypes.empty());
    EXPECT_EQ(none.tariff, Tariff {});
    EXPECT_FALSE(none.lineNotTaken.has_value());
}

TEST(DayTariffLinesTest, aDamagedLineLeavesAllOfThemAsideAndIsNamed)
{
    const QByteArray head = dataFile("pump_station_3.QRX");
    const QByteArray peak = "\"Price Period       : \",\"8\",\"20\",\"0.3\"\r\n";
    struct DamageCase
    {
        const char *what;
        QByteArray after13; // the lines from line 14 on
        int line;
    };
    const DamageCase cases[] = {
        {.what = "a flow that is no step",
         .after13 = QByteArray(kWeekdays).replace("\"80\"", "\"85\""),
         .line = 14},
        {.what = "a flow above 100 %",
         .after13 = peak + QByteArray(kWeekdays).replace("\"60\"", "\"110\""),
         .line = 15},
        {.what = "an hour missing",
         .after13 = peak + QByteArray(kWeekdays).replace(",\"60\"\r\n", "\r\n"),
         .line = 15},
        {.what = "days that are no number",
         .after13 = QByteArray(kWeekdays).replace("\"261\"", "\"many\""),
         .line = 14},
        {.what = "negative days",
         .after13 = QByteArray(kWeekdays).replace("\"261\"", "\"-1\""),
         .line = 14},
        {.what = "days beyond a year, blamed on the last day type",
         .after13 = kWeekdays + QByteArray(kWeekdays).replace("Weekdays", "More"),
         .line = 15},
        {.what = "a fifth day type",
         .after13 = kWeekdays + kWeekdays + kWeekdays + kWeekdays
             + QByteArray(kWeekdays).replace("\"261\"", "\"1\""),
         .line = 18},
        {.what = "an hour beyond the day",
         .after13 = kWeekdays + "\"Price Period       : \",\"8\",\"25\",\"0.3\"\r\n",
         .line = 15},
        {.what = "a fraction of an hour",
         .after13 = "\"Price Period       : \",\"8.5\",\"20\",\"0.3\"\r\n",
         .line = 14},
        {.what = "a price missing",
         .after13 = "\"Price Period       : \",\"8\",\"20\"\r\n",
         .line = 14},
        {.what = "a negative price",
         .after13 = "\"Price Period       : \",\"8\",\"20\",\"-0.3\"\r\n",
         .line = 14},
        {.what = "overlapping periods",
         .after13 = peak + "\"Price Period       : \",\"19\",\"6\",\"0.1\"\r\n",
         .line = 15},
        {.what = "an empty demand window",
         .after13 = peak + "\"Demand Charge      : \",\"15\",\"8\",\"8\"\r\n",
         .line = 15},
        {.what = "a second demand charge",
         .after13 = "\"Demand Charge      : \",\"15\",\"8\",\"20\"\r\n"
                    "\"demand charge:\",\"15\",\"0\",\"24\"\r\n",
         .line = 15},
        {.what = "a demand charge that is infinite",
         .after13 = "\"Demand Charge      : \",\"inf\",\"8\",\"20\"\r\n",
         .line = 14},
    };
    for (const DamageCase &c : cases) {
        SCOPED_TRACE(c.what);
        const DayTariffLinesRead read = readDayTariffLines(head + c.after13);
        EXPECT_TRUE(read.dayTypes.empty());
        EXPECT_EQ(read.tariff, Tariff {});
        EXPECT_EQ(read.lineNotTaken, c.line);
        // The 13 lines load all the same.
        EXPECT_TRUE(std::holds_alternative<ProjectRecord>(readProjectFile(head + c.after13)));
    }
}

TEST(DayTariffLinesTest, aDayTypeNameIsCheckedLikeTheOtherTexts)
{
    ProjectRecord project = dayTypeProject();
    project.dayTypes[1].name = QStringLiteral("Wochenende → Ruhe");
    const auto unencodable = findUnencodableCharacter(project);
    ASSERT_TRUE(unencodable.has_value());
    EXPECT_EQ(unencodable->where, (ProjectText {ProjectField::DayTypeName, 1}));
    EXPECT_EQ(unencodable->character, QStringLiteral("→"));

    project.dayTypes[1].name = QStringLiteral("\"Sunday\"");
    EXPECT_EQ(findDoubleQuote(project), (ProjectText {ProjectField::DayTypeName, 1}));
}
