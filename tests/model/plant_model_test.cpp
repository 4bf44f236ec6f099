// The plant model against published curves, closed forms and hand-worked examples. Figures not
// taken from a source were worked out with plant_expected_values.py, written apart from the code.

#include "model/plant_model.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zorvane {
namespace {

using Curve = std::array<double, kPlantSteps>;

// Flow_Data_Table as the database ships it (data/flow-curves.md of the curve table).
constexpr Curve kFanInverter {0.5, 0.8, 1.8, 3.9, 7.9, 14.2, 23.5, 36.5, 53.6, 75.7, 103.2};
constexpr Curve kPumpInverter {0.5, 6.3, 8.1, 11.2, 15.8, 22.5, 31.7, 43.9, 59.5, 79.1, 103.2};
constexpr Curve kPumpThrottling {45, 51, 56, 62, 67, 73, 78, 84, 89, 95, 100};
constexpr Curve kFanOutletDamper {63, 66, 69, 72, 76, 79, 83, 87, 91, 95, 100};

PlantCurves curvesOf(const PlantParameters &parameters, const Curve &present)
{
    return plantCurves(PlantInput {.parameters = parameters, .presentCurvePercent = present});
}

TEST(PlantModelTest, DefaultsGiveTheDatabaseInverterColumns)
{
    // The database's columns were rounded to one decimal from this model; 0.06 points is the
    // agreement the curve table's notes state.
    struct Case
    {
        MachineKind kind;
        Curve column;
        Curve present;
    };
    for (const Case &c :
         {Case {.kind = MachineKind::Fan, .column = kFanInverter, .present = kFanOutletDamper},
          Case {.kind = MachineKind::Pump, .column = kPumpInverter, .present = kPumpThrottling}}) {
        const PlantCurves curves = curvesOf(defaultPlantParameters(c.kind), c.present);
        for (int step = 0; step < kPlantSteps; ++step) {
            SCOPED_TRACE(step);
            EXPECT_NEAR(curves[step].inverterInputPercent, c.column[step], 0.06);
            // One unit: the present method is the database's column itself.
            EXPECT_DOUBLE_EQ(curves[step].presentInputPercent, c.present[step]);
            EXPECT_EQ(curves[step].presentUnitsRunning, 1);
            EXPECT_EQ(curves[step].unitsRunning, step == 0 ? 0 : 1);
        }
    }
}

TEST(PlantModelTest, IdealMotorAndDriveWithoutStaticHeadFollowTheCubeLaw)
{
    // h0 = 0: the system curve H = Q^2 is an affinity parabola, so n = Q and q = 1 at every flow,
    // the pump stays at its best point and the shaft power is Q^3 whatever Hs is; with no motor or
    // drive loss the input is 100 Q^3.
    for (double shutoff : {101.0, 125.0, 200.0}) {
        PlantParameters ideal {.staticHeadPercent = 0.0,
                               .shutoffHeadPercent = shutoff,
                               .motorEfficiencyPercent = 100.0,
                               .motorFixedLossPercent = 0.0,
                               .driveStandbyLossPercent = 0.0,
                               .driveLoadLossPercent = 0.0,
                               .units = 1};
        const PlantCurves curves = curvesOf(ideal, kFanOutletDamper);
        for (int step = 0; step < kPlantSteps; ++step) {
            const double q = step / 10.0;
            SCOPED_TRACE(step);
            EXPECT_NEAR(curves[step].inverterInputPercent, 100.0 * q * q * q, 1e-12);
            EXPECT_NEAR(curves[step].speedPercent, 100.0 * q, 1e-12);
        }
    }
}

TEST(PlantModelTest, HydraulicPowerOfAWorkedDutyPointWithStaticHead)
{
    // Reynolds & Bauhm, "Hydraulic design - pump selection", worked duty-point example: 12 m static
    // lift, 8 m friction and fittings loss at 40 L/s (K = 5000 s^2/m^5), so 20 m at the rated
    // flow and h0 = 12 / 20 = 60 %. At 20 L/s the system needs 12 + 5000 * 0.02^2 = 14 m; the
    // hydraulic power rho g Q H is 9.81 * 0.02 * 14 = 2.747 kW of the rated 9.81 * 0.04 * 20 =
    // 7.848 kW, that is 35 %.
    PlantParameters plant = defaultPlantParameters(MachineKind::Pump);
    plant.staticHeadPercent = 60.0;
    const PlantCurves curves = curvesOf(plant, kPumpThrottling);
    EXPECT_NEAR(curves[5].hydraulicPowerPercent, 35.0, 1e-9);
    EXPECT_NEAR(curves[10].hydraulicPowerPercent, 100.0, 1e-9);
    // The inverter's input never falls below the hydraulic power it delivers.
    for (const PlantStep &step : curves)
        EXPECT_GT(step.inverterInputPercent, step.hydraulicPowerPercent);
}

TEST(PlantModelTest, TwoUnitsWithoutStaticHeadShareHalfFlow)
{
    // Two units, h0 = 0, 50 % flow, default motor and drive (by hand, fractions of one unit):
    //  - one unit at full unit flow Qu = 1 against H = 0.25: n = sqrt((0.25 + 0.25) / 1.25) =
    //  0.632,
    //    q = 1.581, 2q - q^2 = 0.662, shaft 0.25 / 0.662 = 0.378, torque 0.597;
    //    input 94 * 0.378 + 6 * (0.35 * 0.632 + 0.65 * 0.356) + 2.7 * 0.597 = 39.81, half of the
    //    plant's rating: 19.91, plus 0.5 standby = 20.41.
    //  - both at Qu = 0.5: n = 0.5, q = 1, shaft 0.125, torque 0.25;
    //    input 11.75 + 6 * (0.175 + 0.040625) + 0.675 = 13.72, plus 0.5 = 14.22.
    PlantParameters plant = defaultPlantParameters(MachineKind::Fan);
    plant.units = 2;
    const PlantStep half = curvesOf(plant, kFanOutletDamper)[5];
    EXPECT_EQ(half.unitsRunning, 2);
    EXPECT_NEAR(half.speedPercent, 50.0, 1e-9);
    EXPECT_NEAR(half.inverterInputPercent, 14.21875, 1e-9);
    // The present method runs one unit at its full flow: 100 % of that unit, half the plant.
    EXPECT_EQ(half.presentUnitsRunning, 1);
    EXPECT_NEAR(half.presentInputPercent, 100.0 / 2.0, 1e-9);
}

TEST(PlantModelTest, ThreePumpsAreStagedByLeastInput)
{
    // Three pumps, h0 = 20 %, default motor and drive. At 30 % flow H = 0.2 + 0.8 * 0.09 = 0.272;
    // by hand for k running units, each at Qu = 0.9 / k:
    //  k = 1: Qu = 0.9,  n^2 = (0.272 + 0.25 * 0.81) / 1.25 = 0.3796, n = 0.616, q = 1.461,
    //         2q - q^2 = 0.787, shaft 0.9 * 0.272 / 0.787 = 0.311, torque 0.505;
    //         unit input 29.24 + 6 * (0.216 + 0.166) + 1.363 = 32.90; 1/3 of it + 0.5 = 11.45
    //  k = 2: Qu = 0.45, n^2 = (0.272 + 0.25 * 0.2025) / 1.25 = 0.2581, n = 0.508, q = 0.886,
    //         2q - q^2 = 0.987, shaft 0.45 * 0.272 / 0.987 = 0.1240, torque 0.2441;
    //         unit input 11.658 + 6 * (0.1778 + 0.0387) + 0.659 = 13.616; 2/3 + 0.5 = 9.58
    //  k = 3: Qu = 0.3, n = 0.485, the one-pump column's 11.18
    // so two pumps run. Worked the same way at every step, the staging is one pump up to 20 %
    // flow (1 pump 5.73 against 2 pumps 6.44 at 20 %), two from 30 % to 50 % (2: 22.00 against
    // 3: 22.56 at 50 %), three from 60 % (3: 31.76 against 2: 32.45); a single pump cannot reach
    // 60 % of the plant's flow (Qu = 1.8 needs n > 1), nor two 90 %.
    PlantParameters plant = defaultPlantParameters(MachineKind::Pump);
    plant.units = 3;
    const PlantCurves curves = curvesOf(plant, kPumpThrottling);
    const std::array<int, kPlantSteps> staging {0, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3};
    for (int step = 0; step < kPlantSteps; ++step)
        EXPECT_EQ(curves[step].unitsRunning, staging[step]) << "step " << step;
    EXPECT_NEAR(curves[3].inverterInputPercent, 9.577, 0.001);
    EXPECT_NEAR(curves[3].speedPercent, 50.80, 0.01);
    EXPECT_NEAR(curves[5].inverterInputPercent, 22.000, 0.001);
    // All three at the rated point: the one-pump figure.
    EXPECT_NEAR(curves[10].inverterInputPercent, 103.2, 1e-9);

    // The present method (throttling, 45 + 55 Qu per pump) runs ceil(3Q) pumps at full speed,
    // each at Qu = 3Q / k, read between the column's 10 % steps:
    struct Present
    {
        int step;
        int units;
        double inputPercent;
    };
    for (const Present &p : {Present {.step = 0, .units = 1, .inputPercent = 45.0 / 3},
                             Present {.step = 3, .units = 1, .inputPercent = 95.0 / 3}, // Qu 0.9
                             Present {.step = 4, .units = 2, .inputPercent = 78.0 * 2 / 3},
                             Present {.step = 5, .units = 2, .inputPercent = 86.5 * 2 / 3},
                             Present {.step = 10, .units = 3, .inputPercent = 100.0}}) {
        EXPECT_EQ(curves[p.step].presentUnitsRunning, p.units) << "step " << p.step;
        EXPECT_NEAR(curves[p.step].presentInputPercent, p.inputPercent, 1e-9) << "step " << p.step;
    }
}

TEST(PlantModelTest, AdviceWhereSpeedSavesLittle)
{
    PlantParameters plant = defaultPlantParameters(MachineKind::Pump);
    EXPECT_FALSE(plantAdvice(plant, curvesOf(plant, kPumpThrottling)).any());

    plant.staticHeadPercent = 70.0;
    EXPECT_TRUE(plantAdvice(plant, curvesOf(plant, kPumpThrottling)).highStaticHead);
    plant.staticHeadPercent = 69.9;
    EXPECT_FALSE(plantAdvice(plant, curvesOf(plant, kPumpThrottling)).highStaticHead);

    // Against an on/off (cyclic valve) pump, 100 Q: with 20 % static head the inverter stays below
    // it at part flow (6.3 < 10 at 10 %); the drive's own losses at zero and full flow (0.5 > 0,
    // 103.2 > 100) do not count. With 40 % static head the inverter needs 14.45 at 10 % flow
    // (plant_expected_values.py), more than the valve's 10.
    plant = defaultPlantParameters(MachineKind::Pump);
    const Curve cyclic {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    EXPECT_FALSE(plantAdvice(plant, curvesOf(plant, cyclic)).any());
    plant.staticHeadPercent = 40.0;
    const PlantAdvice advice = plantAdvice(plant, curvesOf(plant, cyclic));
    EXPECT_FALSE(advice.highStaticHead);
    EXPECT_EQ(advice.inverterAbovePresentStep, 1);
}

TEST(PlantModelTest, RefusalsNameTheirReason)
{
    struct Case
    {
        PlantParameter parameter;
        const char *text;
        std::optional<PlantRefusal> refusal;
    };
    const Case cases[] = {
        {.parameter = PlantParameter::StaticHead, .text = "0", .refusal = std::nullopt},
        {.parameter = PlantParameter::StaticHead, .text = "95", .refusal = std::nullopt},
        {.parameter = PlantParameter::StaticHead,
         .text = "95.01",
         .refusal = PlantRefusal::AboveMaximum},
        {.parameter = PlantParameter::StaticHead,
         .text = "-1",
         .refusal = PlantRefusal::BelowMinimum},
        {.parameter = PlantParameter::StaticHead, .text = "", .refusal = PlantRefusal::NotANumber},
        {.parameter = PlantParameter::StaticHead,
         .text = "2e1",
         .refusal = PlantRefusal::NotANumber},
        {.parameter = PlantParameter::StaticHead,
         .text = "1.2.3",
         .refusal = PlantRefusal::NotANumber},
        {.parameter = PlantParameter::StaticHead, .text = ".", .refusal = PlantRefusal::NotANumber},
        {.parameter = PlantParameter::ShutoffHead,
         .text = "100",
         .refusal = PlantRefusal::BelowMinimum},
        {.parameter = PlantParameter::ShutoffHead, .text = "200", .refusal = std::nullopt},
        {.parameter = PlantParameter::MotorEfficiency, .text = "100", .refusal = std::nullopt},
        {.parameter = PlantParameter::MotorEfficiency,
         .text = "49.9",
         .refusal = PlantRefusal::BelowMinimum},
        {.parameter = PlantParameter::MotorFixedLoss,
         .text = "100.5",
         .refusal = PlantRefusal::AboveMaximum},
        {.parameter = PlantParameter::DriveStandbyLoss, .text = " 0.5 ", .refusal = std::nullopt},
        {.parameter = PlantParameter::DriveLoadLoss,
         .text = "11",
         .refusal = PlantRefusal::AboveMaximum},
        {.parameter = PlantParameter::Units, .text = "8", .refusal = std::nullopt},
        {.parameter = PlantParameter::Units, .text = "0", .refusal = PlantRefusal::BelowMinimum},
        {.parameter = PlantParameter::Units, .text = "9", .refusal = PlantRefusal::AboveMaximum},
        {.parameter = PlantParameter::Units,
         .text = "2.5",
         .refusal = PlantRefusal::NotWholeNumber},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(checkPlantText(c.parameter, QString::fromLatin1(c.text)).refusal, c.refusal);
    }

    // A whole set names its first wrong figure in screen order.
    PlantParameters plant = defaultPlantParameters(MachineKind::Fan);
    EXPECT_FALSE(checkPlantParameters(plant).has_value());
    plant.units = 9;
    plant.driveLoadLossPercent = 20;
    const auto refusal = checkPlantParameters(plant);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->parameter, PlantParameter::DriveLoadLoss);
    EXPECT_EQ(refusal->refusal, PlantRefusal::AboveMaximum);
    EXPECT_EQ(checkPlantValue(PlantParameter::StaticHead, std::nan("")), PlantRefusal::NotANumber);
}

TEST(PlantModelTest, MotorClassPickerFollowsTheStandardsTable)
{
    // The IE2 to IE4 figures as the interpolation formula of Commission Regulation (EU) 2019/1781
    // gives them (UK SI 2021/745, Schedule 16, Tables 27 and 28, 4 poles):
    // eta = A x^3 + B x^2 + C x + D, x = log10(P / 1 kW); the table's figures are this formula
    // rounded to 0.1, so they agree within 0.06.
    struct Coefficients
    {
        double a, b, c, d;
    };
    const std::array<std::array<Coefficients, 2>, 3> formula {{
        {{{17.2751, 23.978, 35.5822, 84.9935}, {0.0278, -1.9247, 10.4395, 80.9761}}}, // IE2
        {{{7.6356, 4.8236, 21.0903, 86.0998}, {0.0773, -1.8951, 9.2984, 83.7025}}}, // IE3
        {{{8.432, 2.6888, 14.6236, 87.6153}, {0.2412, -2.3608, 8.446, 86.8321}}}, // IE4
    }};
    const double ratings[]
        = {0.12, 0.18, 0.2,  0.25, 0.37, 0.4, 0.55, 0.75, 1.1, 1.5, 2.2, 3,   4,   5.5, 7.5,
           11,   15,   18.5, 22,   30,   37,  45,   55,   75,  90,  110, 132, 160, 200};
    for (int cls = 0; cls < 3; ++cls) {
        for (double kw : ratings) {
            const Coefficients &k = formula[cls][kw < 0.75 ? 0 : 1];
            const double x = std::log10(kw);
            const double expected = ((k.a * x + k.b) * x + k.c) * x + k.d;
            SCOPED_TRACE(testing::Message() << "IE" << cls + 2 << " " << kw << " kW");
            const auto picked = motorClassEfficiencyPercent(static_cast<MotorClass>(cls + 1), kw,
                                                            PowerUnit::Kilowatt);
            ASSERT_TRUE(picked.has_value());
            EXPECT_NEAR(*picked, expected, 0.06);
        }
    }

    // Between ratings the motor is the next larger one; Hp is converted first (10 Hp = 7.457 kW,
    // a 7.5 kW motor); beyond 200 kW the 200 kW figure holds.
    struct Pick
    {
        MotorClass motorClass;
        double power;
        PowerUnit unit;
        std::optional<double> efficiencyPercent;
    };
    for (const Pick &p : {
             Pick {MotorClass::IE3, 0.9, PowerUnit::Kilowatt, 84.1},
             Pick {MotorClass::IE3, 7.5, PowerUnit::Kilowatt, 90.4},
             Pick {MotorClass::IE3, 10, PowerUnit::Horsepower, 90.4},
             Pick {MotorClass::IE1, 0.05, PowerUnit::Kilowatt, 50.0},
             Pick {MotorClass::IE1, 55, PowerUnit::Kilowatt, 92.1},
             Pick {MotorClass::IE4, 250, PowerUnit::Kilowatt, 96.7},
             Pick {MotorClass::IE2, 0, PowerUnit::Kilowatt, std::nullopt},
         }) {
        SCOPED_TRACE(p.power);
        EXPECT_EQ(motorClassEfficiencyPercent(p.motorClass, p.power, p.unit), p.efficiencyPercent);
    }
}

} // namespace
} // namespace zorvane
