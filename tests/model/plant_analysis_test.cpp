// The analysis of a project on the plant model: the plant's curves throughout, the database's
// saving beside it, and the static head's place in the sensitivity. Figures worked out by hand from
// the worked example project (10 kW, 0.1 $/kWh, 365 days, 12 h at 50 % and 12 h at 100 % flow,
// "Fan - Outlet Damper": 79 % and 100 %).

#include "model/plant_analysis.h"
#include "support/database_curves.h"
#include "support/example_projects.h"

#include <gtest/gtest.h>

using namespace zorvane;

namespace {

AnalysisInput workedExampleInput()
{
    AnalysisInput input;
    input.savings.project = test::workedExampleProject();
    input.savings.curveRows = test::databaseCurveRows(input.savings.project.flowControlIndex);
    input.savings.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    input.methodCurves = test::allDatabaseCurveRows();
    return input;
}

// No static head, an ideal motor and drive: the inverter draws 100 Q^3 (12.5 % at half flow).
PlantParameters idealFan()
{
    return PlantParameters {.staticHeadPercent = 0,
                            .shutoffHeadPercent = 125,
                            .motorEfficiencyPercent = 100,
                            .motorFixedLossPercent = 0,
                            .driveStandbyLossPercent = 0,
                            .driveLoadLossPercent = 0,
                            .units = 1};
}

const SensitivityAnalysis *staticHeadRow(const AnalysisResult &result)
{
    for (const SensitivityAnalysis &row : result.sensitivity) {
        if (row.factor == SensitivityFactor::StaticHead)
            return &row;
    }
    return nullptr;
}

TEST(PlantAnalysisTest, usesThePlantsCurvesAndShowsTheDatabasesSavingBeside)
{
    const AnalysisInput input = workedExampleInput();
    const auto analysis = analysePlant(input, idealFan());
    ASSERT_TRUE(analysis.has_value());

    // Present method 10 kW * (0.79 * 12 + 12) = 214.8 kWh a day, $ 21.48, $ 7,840.20 a year.
    // Plant inverter 10 * (0.125 * 12 + 12) = 135 kWh, $ 13.50, $ 4,927.50: saving $ 2,912.70.
    // Database inverter 10 * (0.142 * 12 + 1.032 * 12) = 140.88 kWh, $ 14.088, $ 5,142.12:
    // saving $ 2,698.08. (The present method's energy is summed in 32 bits: 1e-3 slack.)
    const LifetimeAnalysis &lifetime = analysis->result.lifetime;
    ASSERT_TRUE(lifetime.yearlySaving.isNumber());
    EXPECT_NEAR(lifetime.yearlySaving.value, 2912.70, 1e-3);
    EXPECT_NEAR(analysis->result.energy.driveDailyKWh.value, 135.0, 1e-9);
    ASSERT_TRUE(analysis->databaseYearlySaving.isNumber());
    EXPECT_NEAR(analysis->databaseYearlySaving.value, 2698.08, 1e-3);

    // The project's method in the comparison has the same saving as the project itself.
    const MethodAnalysis &own = analysis->result.methods.at(3);
    ASSERT_TRUE(own.projectMethod);
    EXPECT_EQ(own.yearlySaving, lifetime.yearlySaving);
}

TEST(PlantAnalysisTest, staticHeadMovesTenPointsAndTakesItsPlaceBySwing)
{
    const AnalysisInput input = workedExampleInput();
    PlantParameters plant = idealFan();
    plant.staticHeadPercent = 30;
    const auto analysis = analysePlant(input, plant);
    ASSERT_TRUE(analysis.has_value());
    const SensitivityAnalysis *row = staticHeadRow(analysis->result);
    ASSERT_NE(row, nullptr);
    // The NPV at 20 % and at 40 % static head are those of plants with those figures.
    PlantParameters at20 = plant;
    at20.staticHeadPercent = 20;
    PlantParameters at40 = plant;
    at40.staticHeadPercent = 40;
    EXPECT_EQ(row->npvLow, analysePlant(input, at20)->result.lifetime.npv);
    EXPECT_EQ(row->npvHigh, analysePlant(input, at40)->result.lifetime.npv);
    // More static head, less saved.
    EXPECT_LT(row->npvHigh.value, row->npvLow.value);
    // Largest swing first, as for the other factors.
    const std::vector<SensitivityAnalysis> &rows = analysis->result.sensitivity;
    EXPECT_EQ(rows.size(), std::size_t(kSensitivityFactorCount + 1));
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].swing.isNumber()) {
            EXPECT_GE(rows[i - 1].swing.value, rows[i].swing.value) << i;
        }
    }

    // At no static head the low side stays at the limit 0: the base plant itself.
    const auto atZero = analysePlant(input, idealFan());
    EXPECT_EQ(staticHeadRow(atZero->result)->npvLow, atZero->result.lifetime.npv);
}

} // namespace
