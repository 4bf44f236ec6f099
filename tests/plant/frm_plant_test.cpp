// The plant screen and its button on the data-entry screen: what it starts from, refused figures
// and their reasons, what OK hands back, the chart beside the database's curves, the warning where
// speed saves little and the motor-class picker. Expected curve figures are the database's
// columns and the plant model's references (tests/model); IE figures from IEC 60034-30-1.

#include "common/keyboard_aids.h"
#include "entry/frm_data_input.h"
#include "model/flow_control_method.h"
#include "model/plant_curve_rows.h"
#include "plant/frm_plant.h"
#include "plant/plant_controller.h"
#include "store/database.h"
#include "support/fake_dialogs.h"
#include "support/test_database.h"

#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace zorvane;

Q_DECLARE_METATYPE(std::optional<zorvane::PlantParameters>)

namespace {

// Rows of "Pump - Throttling" (alternate) and "Pump - Inverter" (drive) as the database holds them.
std::vector<CurveRow> pumpThrottlingRows()
{
    const double present[] = {45, 51, 56, 62, 67, 73, 78, 84, 89, 95, 100};
    const double inverter[] = {0.5, 6.3, 8.1, 11.2, 15.8, 22.5, 31.7, 43.9, 59.5, 79.1, 103.2};
    std::vector<CurveRow> rows;
    for (int i = 0; i < 11; ++i)
        rows.push_back({QString::number(inverter[i]), QString::number(present[i])});
    return rows;
}

QLineEdit *box(FrmPlant &screen, const char *name)
{
    auto *found = screen.findChild<QLineEdit *>(QLatin1String(name));
    if (!found)
        qFatal("no box %s", name);
    return found;
}

QList<double> yValues(const QLineSeries *series)
{
    QList<double> values;
    for (const QPointF &p : series->points())
        values << p.y();
    return values;
}

QLineSeries *seriesNamed(FrmPlant &screen, const QString &name)
{
    const auto *view = screen.findChild<QChartView *>(QStringLiteral("ChtPlantCurves"));
    for (QAbstractSeries *series : view->chart()->series()) {
        if (series->name() == name)
            return qobject_cast<QLineSeries *>(series);
    }
    qFatal("no series %s", qPrintable(name));
    return nullptr;
}

PlantScreenInput pumpInput()
{
    PlantScreenInput input;
    input.machine = MachineKind::Pump;
    input.databaseRows = pumpThrottlingRows();
    input.loadPower = 7.5;
    return input;
}

// Leaves the box with Tab after typing text over its contents.
void typeAndLeave(QLineEdit *target, const QString &text)
{
    target->setFocus();
    target->selectAll();
    QTest::keyClicks(target, text);
    QTest::keyClick(target, Qt::Key_Tab);
}

} // namespace

class FrmPlantTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldStartFromTheDefaultsOfTheMachineOrTheProjectsPlant()
    {
        FrmPlant screen;
        screen.open(pumpInput());
        QVERIFY(screen.findChild<QRadioButton *>(QStringLiteral("OptDatabaseCurves"))->isChecked());
        const QStringList pumpDefaults {"20", "125", "94", "35", "0.5", "2.7", "1"};
        const char *names[] = {"TxtStaticHead",     "TxtShutoffHead",      "TxtMotorEfficiency",
                               "TxtMotorFixedLoss", "TxtDriveStandbyLoss", "TxtDriveLoadLoss",
                               "TxtUnits"};
        for (int i = 0; i < 7; ++i)
            QCOMPARE(box(screen, names[i])->text(), pumpDefaults.at(i));
        QCOMPARE(screen.findChild<QLabel *>(QStringLiteral("LblRangeStaticHead"))->text(),
                 QStringLiteral("0 to 95, default 20"));

        PlantScreenInput fan = pumpInput();
        fan.machine = MachineKind::Fan;
        fan.plant = defaultPlantParameters(MachineKind::Fan);
        fan.plant->units = 3;
        screen.open(fan);
        QVERIFY(screen.findChild<QRadioButton *>(QStringLiteral("OptPlantModel"))->isChecked());
        QCOMPARE(box(screen, "TxtStaticHead")->text(), QStringLiteral("0"));
        QCOMPARE(box(screen, "TxtUnits")->text(), QStringLiteral("3"));
        QCOMPARE(screen.findChild<QLabel *>(QStringLiteral("LblRangeStaticHead"))->text(),
                 QStringLiteral("0 to 95, default 0"));
    }

    void shouldRefuseAFigureWithItsReasonAndKeepTheFocus_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("above") << "TxtStaticHead"
                               << "96"
                               << "At most 95 is allowed here.";
        QTest::newRow("below") << "TxtShutoffHead"
                               << "100"
                               << "At least 101 is allowed here.";
        QTest::newRow("notANumber") << "TxtMotorEfficiency"
                                    << "9x"
                                    << "Only digits and one decimal separator are allowed here, "
                                       "as in 94.5; no sign, blank or digit grouping.";
        QTest::newRow("fraction of a unit")
            << "TxtUnits"
            << "2.5"
            << "Only digits are allowed here: no decimal separator, sign or blank.";
    }

    void shouldRefuseAFigureWithItsReasonAndKeepTheFocus()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        FrmPlant screen;
        screen.open(pumpInput());
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QLineEdit *target = box(screen, name.toLatin1().constData());
        const QString before = target->text();
        typeAndLeave(target, typed);
        QCOMPARE(QApplication::focusWidget(), target);
        QCOMPARE(screen.marks().refused(), target);
        QCOMPARE(target->toolTip(), reason);
        QVERIFY(!screen.figures().has_value());

        // Put right, the mark goes and the focus may leave.
        target->selectAll();
        QTest::keyClicks(target, before);
        QCOMPARE(screen.marks().refused(), nullptr);
        QTest::keyClick(target, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != target);
        QVERIFY(screen.figures().has_value());
    }

    void shouldHandBackTheChoiceOnOk()
    {
        FrmPlant screen;
        screen.open(pumpInput());
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QSignalSpy accepted(&screen, &FrmPlant::accepted);

        // The database's curves: nothing of the figures goes back.
        screen.findChild<QPushButton *>(QStringLiteral("CmdOk"))->click();
        QCOMPARE(accepted.size(), 1);
        QVERIFY(!accepted.takeFirst().at(0).value<std::optional<PlantParameters>>().has_value());

        // The plant model with three units and a static head with a fraction.
        screen.findChild<QRadioButton *>(QStringLiteral("OptPlantModel"))->click();
        typeAndLeave(box(screen, "TxtUnits"), QStringLiteral("3"));
        typeAndLeave(box(screen, "TxtStaticHead"), QStringLiteral("35.5"));
        screen.findChild<QPushButton *>(QStringLiteral("CmdOk"))->click();
        QCOMPARE(accepted.size(), 1);
        PlantParameters expected = defaultPlantParameters(MachineKind::Pump);
        expected.units = 3;
        expected.staticHeadPercent = 35.5;
        QCOMPARE(accepted.takeFirst().at(0).value<std::optional<PlantParameters>>(),
                 std::optional<PlantParameters>(expected));

        // A wrong figure keeps the screen open with the box marked.
        box(screen, "TxtDriveLoadLoss")->setText(QStringLiteral("12"));
        screen.findChild<QPushButton *>(QStringLiteral("CmdOk"))->click();
        QCOMPARE(accepted.size(), 0);
        QCOMPARE(screen.marks().refused(), box(screen, "TxtDriveLoadLoss"));
    }

    void shouldDrawThePlantsCurvesBesideTheDatabases()
    {
        FrmPlant screen;
        screen.open(pumpInput());
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        // The defaults give the database's "Pump - Inverter" column within 0.06 points.
        const QList<double> plant
            = yValues(seriesNamed(screen, QStringLiteral("Inverter, plant model")));
        const QList<double> database
            = yValues(seriesNamed(screen, QStringLiteral("Inverter, database")));
        QCOMPARE(plant.size(), 11);
        QCOMPARE(database.size(), 11);
        for (int i = 0; i < 11; ++i)
            QVERIFY2(qAbs(plant.at(i) - database.at(i)) <= 0.06, qPrintable(QString::number(i)));
        QCOMPARE(yValues(seriesNamed(screen, QStringLiteral("Present method, database"))),
                 yValues(seriesNamed(screen, QStringLiteral("Present method, plant model"))));

        // Two units: at 50 % flow throttling runs one pump at full flow, half the plant's 100 %.
        typeAndLeave(box(screen, "TxtUnits"), QStringLiteral("2"));
        QCOMPARE(yValues(seriesNamed(screen, QStringLiteral("Present method, plant model"))).at(5),
                 50.0);
    }

    void shouldWarnWhereSpeedSavesLittle()
    {
        FrmPlant screen;
        PlantScreenInput input = pumpInput();
        screen.open(input);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        auto *warning = screen.findChild<QLabel *>(QStringLiteral("LblPlantWarning"));
        QCOMPARE(warning->text(), QString());
        typeAndLeave(box(screen, "TxtStaticHead"), QStringLiteral("70"));
        QVERIFY2(warning->text().contains(
                     QStringLiteral("With a static head of 70 % or more, little can be saved")),
                 qPrintable(warning->text()));

        // Against an on/off valve (100 Q), 40 % static head needs 14.45 at 10 % flow (tests/model).
        PlantScreenInput cyclic = input;
        for (int i = 0; i < 11; ++i)
            cyclic.databaseRows[std::size_t(i)].alternate = QString::number(10 * i);
        cyclic.plant = defaultPlantParameters(MachineKind::Pump);
        cyclic.plant->staticHeadPercent = 40;
        screen.open(cyclic);
        QCOMPARE(warning->text(),
                 QStringLiteral("At 10 % flow the inverter needs more power than the present "
                                "method: little can be saved by speed."));
    }

    void shouldFillTheMotorEfficiencyFromTheMotorClass()
    {
        // IEC 60034-30-1, 4 poles, 50 Hz: IE3 7.5 kW 90.4 %, IE1 7.5 kW 86.0 %; 10 Hp is 7.457 kW.
        FrmPlant screen;
        PlantScreenInput input = pumpInput();
        for (const auto &[power, unit, cls, expected] :
             {std::tuple {7.5, PowerUnit::Kilowatt, 3, "90.4"},
              std::tuple {10.0, PowerUnit::Horsepower, 3, "90.4"},
              std::tuple {7.5, PowerUnit::Kilowatt, 1, "86"}}) {
            input.loadPower = power;
            input.powerUnit = unit;
            screen.open(input);
            auto *picker = screen.findChild<QComboBox *>(QStringLiteral("CboMotorClass"));
            picker->setCurrentIndex(cls);
            Q_EMIT picker->activated(cls);
            QCOMPARE(box(screen, "TxtMotorEfficiency")->text(), QString::fromLatin1(expected));
        }
    }

    void shouldOpenFromTheDataEntryScreenAndWriteTheChoiceIntoTheProject()
    {
        test::TestDatabase copy;
        Database database;
        QVERIFY(!database.open(copy.path()));
        test::FakeDialogs dialogs;
        FrmDataInput dataInput(dialogs);
        QVERIFY(!dataInput.load(database));
        dataInput.setMethodNames(flowControlColumns().mid(0, kPresentMethodCount));
        ProjectRecord project = dataInput.project();
        project.flowControlIndex = 6; // "Pump - Throttling"
        project.loadPower = QStringLiteral("7.5");
        dataInput.applyLoadedProject(project);

        // The button sits in the project frame's free space: it covers no other control there.
        auto *button = dataInput.findChild<QPushButton *>(QStringLiteral("CmdPlant"));
        QVERIFY(button);
        auto *frame = dataInput.findChild<QGroupBox *>(QStringLiteral("FraProjectInfo"));
        QCOMPARE(button->parentWidget(), frame);
        for (QWidget *other : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (other != button)
                QVERIFY2(!other->geometry().intersects(button->geometry()),
                         qPrintable(other->objectName()));
        }

        PlantMethodCurves curves;
        curves[5] = pumpThrottlingRows();
        std::unique_ptr<FrmPlant> plantScreen;
        PlantController controller(
            dataInput,
            [&]() -> FrmPlant & {
                if (!plantScreen)
                    plantScreen = std::make_unique<FrmPlant>();
                return *plantScreen;
            },
            curves);
        dataInput.show();
        button->click();
        QVERIFY(plantScreen && plantScreen->isVisible());
        QVERIFY(!dataInput.isVisible());
        QVERIFY(!button->isChecked());
        plantScreen->findChild<QRadioButton *>(QStringLiteral("OptPlantModel"))->click();
        plantScreen->findChild<QPushButton *>(QStringLiteral("CmdOk"))->click();
        QVERIFY(dataInput.isVisible());
        QVERIFY(!plantScreen->isVisible());
        QCOMPARE(dataInput.project().plant,
                 std::optional<PlantParameters>(defaultPlantParameters(MachineKind::Pump)));
        QVERIFY(button->isChecked());

        // Cancel changes nothing.
        button->click();
        plantScreen->findChild<QRadioButton *>(QStringLiteral("OptDatabaseCurves"))->click();
        plantScreen->findChild<QPushButton *>(QStringLiteral("CmdCancel"))->click();
        QVERIFY(dataInput.project().plant.has_value());
    }
};

QTEST_MAIN(FrmPlantTest)
#include "frm_plant_test.moc"
