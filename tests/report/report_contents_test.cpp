// What the report shows, worked out from the screens' texts: bars, values with their symbols and
// units, copied captions and results, and where the layout goes on the page.

#include "report/page_fit.h"
#include "report/report_contents.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <ostream>
#include <string>

using namespace zorvane;

namespace {

struct BarCase
{
    const char *hours;
    float heightTwips;
    float topTwips;
};

void PrintTo(const BarCase &c, std::ostream *out)
{
    *out << '"' << c.hours << '"';
}

class PrintBarTest : public ::testing::TestWithParam<BarCase>
{
};

// Expected by hand: height = hours x 1935 / 24, at least 30, top = 2655 - height.
INSTANTIATE_TEST_SUITE_P(
    HourTexts, PrintBarTest,
    ::testing::Values(
        // reaches the 24-hour grid line
        BarCase {.hours = "24", .heightTwips = 1935, .topTwips = 720},
        // never thinner than 30
        BarCase {.hours = "0", .heightTwips = 30, .topTwips = 2625},
        // an empty entry reads as 0
        BarCase {.hours = "", .heightTwips = 30, .topTwips = 2625},
        // 24.1875 is below the minimum
        BarCase {.hours = "0.3", .heightTwips = 30, .topTwips = 2625},
        // 8 x 80.625
        BarCase {.hours = "8", .heightTwips = 645, .topTwips = 2010},
        BarCase {.hours = "12.5", .heightTwips = 1007.8125f, .topTwips = 1647.1875f},
        // leading number 7
        BarCase {.hours = "7a", .heightTwips = 564.375f, .topTwips = 2090.625f},
        // held at the frame's top
        BarCase {.hours = "9e99", .heightTwips = 2655, .topTwips = 0}),
    [](const ::testing::TestParamInfo<BarCase> &info) {
        std::string name = info.param.hours;
        for (char &c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name.empty() ? std::string("empty") : "hours_" + name;
    });

TEST_P(PrintBarTest, shouldScaleHoursToTheBaseLine)
{
    const BarCase &c = GetParam();
    const PrintBar bar = printBar(QString::fromLatin1(c.hours));
    EXPECT_FLOAT_EQ(bar.heightTwips, c.heightTwips);
    EXPECT_FLOAT_EQ(bar.topTwips, c.topTwips);
}

std::map<QString, QString> asMap(const ReportContents &contents)
{
    std::map<QString, QString> map;
    for (const auto &[name, text] : contents.texts) {
        EXPECT_EQ(map.count(name), 0u) << name.toStdString() << " written twice";
        map[name] = text;
    }
    return map;
}

ReportSources exampleSources()
{
    ReportSources s;
    s.titleHeading = QStringLiteral("Fan and Pump Zorvane Calculator");
    // Each screen answers with its own prefix, so a caption taken from the wrong screen shows.
    s.dataEntryCaption = [](const QString &name) { return QStringLiteral("entry:") + name; };
    s.resultsCaption = [](const QString &name) { return QStringLiteral("results:") + name; };
    s.project.projectName = QStringLiteral("Cooling tower");
    s.project.projectEngineer = QStringLiteral("A. Engineer");
    s.project.projectDate = QStringLiteral("3/4/25");
    s.project.energyRate = QStringLiteral("0.1");
    s.project.loadPower = QStringLiteral("55");
    s.project.flowControlText = QStringLiteral("Fan - Outlet Damper");
    s.project.operation = QStringLiteral("365");
    s.project.inverterCost = QStringLiteral("2000");
    s.project.utilityRebate = QString();
    s.project.hourEntries.fill(QStringLiteral("0"));
    s.project.hourEntries[5] = QStringLiteral("12");
    s.project.hourEntries[10] = QStringLiteral("12");
    s.project.totalHours = QStringLiteral("24");
    s.currencySymbol = QStringLiteral("$");
    s.powerSymbol = QStringLiteral("kW");
    return s;
}

TEST(ComposeReportTest, shouldDressValuesWithSymbolAndUnit)
{
    ReportSources sources = exampleSources();
    auto texts = asMap(composeReport(sources));
    EXPECT_EQ(texts[QStringLiteral("TxtEnergyRate")], QStringLiteral("$ 0.1"));
    EXPECT_EQ(texts[QStringLiteral("TxtLoadPower")], QStringLiteral("55 kW"));
    EXPECT_EQ(texts[QStringLiteral("TxtInverterCost")], QStringLiteral("$ 2000"));
    EXPECT_EQ(texts[QStringLiteral("TxtUtilityRebate")], QStringLiteral("$ ")); // empty entry
    EXPECT_EQ(texts[QStringLiteral("TxtOperation")], QStringLiteral("365"));
    EXPECT_EQ(texts[QStringLiteral("TxtFlowControl")], QStringLiteral("Fan - Outlet Damper"));
    EXPECT_EQ(texts[QStringLiteral("TxtTotalHours")], QStringLiteral("24"));
    EXPECT_EQ(texts[QStringLiteral("TxtHourEntry5")], QStringLiteral("12"));

    sources.project.loadPower.clear();
    sources.project.energyRate.clear();
    sources.powerSymbol = QStringLiteral("Hp");
    texts = asMap(composeReport(sources));
    EXPECT_EQ(texts[QStringLiteral("TxtLoadPower")], QStringLiteral(" Hp"));
    EXPECT_EQ(texts[QStringLiteral("TxtEnergyRate")], QStringLiteral("$ "));
}

TEST(ComposeReportTest, shouldTakeEachCaptionAndResultFromItsOwnScreenUnchanged)
{
    ReportSources sources = exampleSources();
    sources.resultsCaption = [](const QString &name) {
        if (name == u"LblPaybackDaysValue")
            return QStringLiteral("ERR");
        if (name == u"LblYearlySavingValue")
            return QStringLiteral("$ 2,409.00");
        return QStringLiteral("results:") + name;
    };
    auto texts = asMap(composeReport(sources));
    EXPECT_EQ(texts[QStringLiteral("LblTitle")], QStringLiteral("Fan and Pump Zorvane Calculator"));
    EXPECT_EQ(texts[QStringLiteral("LblEnergyRate")], QStringLiteral("entry:LblEnergyRate"));
    EXPECT_EQ(texts[QStringLiteral("FraApplicationDuty")],
              QStringLiteral("entry:FraApplicationDuty"));
    EXPECT_EQ(texts[QStringLiteral("LblTotalHours")], QStringLiteral("entry:LblTotalHours"));
    EXPECT_EQ(texts[QStringLiteral("FraPaybackAnalysis")],
              QStringLiteral("results:FraPaybackAnalysis"));
    EXPECT_EQ(texts[QStringLiteral("LblAltMethodCol")], QStringLiteral("results:LblAltMethodCol"));
    EXPECT_EQ(texts[QStringLiteral("LblPaybackDaysValue")], QStringLiteral("ERR"));
    EXPECT_EQ(texts[QStringLiteral("LblYearlySavingValue")], QStringLiteral("$ 2,409.00"));
    EXPECT_EQ(texts[QStringLiteral("lblAltYearlycostValue")],
              QStringLiteral("results:lblAltYearlycostValue"));
    // 1 heading + 13 + 9 captions + 10 values + 11 hours + 8 results
    EXPECT_EQ(texts.size(), 52u);
}

TEST(ComposeReportTest, shouldGiveEveryLevelItsBar)
{
    const ReportContents contents = composeReport(exampleSources());
    EXPECT_FLOAT_EQ(contents.bars[5].heightTwips, 967.5f); // 12 x 80.625
    EXPECT_FLOAT_EQ(contents.bars[10].topTwips, 1687.5f); // 2655 - 967.5
    EXPECT_FLOAT_EQ(contents.bars[0].heightTwips, 30);
}

struct FitCase
{
    const char *name;
    QSizeF content;
    QSizeF page;
    QRectF expected;
};

void PrintTo(const FitCase &c, std::ostream *out)
{
    *out << c.name;
}

class FitCentredTest : public ::testing::TestWithParam<FitCase>
{
};

// Expected by hand: scale = min(page w / content w, page h / content h), centred.
INSTANTIATE_TEST_SUITE_P(
    Pages, FitCentredTest,
    ::testing::Values(
        FitCase {.name = "portrait",
                 .content = {100, 50},
                 .page = {1000, 2000},
                 .expected = {0, 750, 1000, 500}},
        FitCase {.name = "landscape",
                 .content = {100, 100},
                 .page = {3000, 1000},
                 .expected = {1000, 0, 1000, 1000}},
        FitCase {.name = "same",
                 .content = {754, 766},
                 .page = {754, 766},
                 .expected = {0, 0, 754, 766}},
        FitCase {.name = "empty", .content = {0, 766}, .page = {1000, 1000}, .expected = {}}),
    [](const ::testing::TestParamInfo<FitCase> &info) { return std::string(info.param.name); });

TEST_P(FitCentredTest, shouldFillOneSideAndCentreTheOther)
{
    const FitCase &c = GetParam();
    EXPECT_EQ(fitCentred(c.content, c.page), c.expected);
}

} // namespace
