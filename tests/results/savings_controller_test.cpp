// The calculate action end to end: a real data-entry screen over a copy of the built database, the
// results screen and the built "art work" pictures.
//
// Expected texts for the worked example on the database's curves (Fan - Outlet Damper 79 / 100 and
// Fan - Inverter 14.2 / 103.2 at 50 % / 100 % flow) come from tests/model/expected_values.py:
// 140.88 kWh and 214.8 kWh (32-bit sum) a day give $ 14.09, $ 21.48, $ 5,142.12, $ 7,840.20,
// $ 7.39, $ 2,698.08, 271 days and 0.74 years.

#include "common/shared_state.h"
#include "entry/curve_reader.h"
#include "entry/frm_data_input.h"
#include "model/flow_control_method.h"
#include "results/frm_results.h"
#include "results/savings_controller.h"
#include "store/database.h"
#include "support/example_projects.h"
#include "support/fake_dialogs.h"
#include "support/test_database.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace zorvane;

namespace {

// The data-entry screen over a database copy, the results screen and the controller between them.
struct Program
{
    test::TestDatabase databaseFile;
    Database database;
    test::FakeDialogs dialogs;
    SharedState shared;
    FrmDataInput dataInput {dialogs};
    FrmResults results;
    SavingsController controller {dataInput, results, dialogs, shared,
                                  QStringLiteral(ZORVANE_TEST_ART_WORK_DIR)};

    Program()
    {
        QVERIFY(!database.open(databaseFile.path()));
        QVERIFY(!dataInput.load(database));
        dataInput.setMethodNames(flowControlColumns().mid(0, kPresentMethodCount));
        shared.inverterTraceName = QStringLiteral("Tarvo Inverter");
        dataInput.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dataInput));
        dataInput.activateWindow();
        QTRY_VERIFY(dataInput.isActiveWindow());
    }

    // Through the window, as a user's click: the leave check sees it before the focus moves.
    void click(const QString &name)
    {
        auto *control = dataInput.findChild<QWidget *>(name);
        QVERIFY2(control, qPrintable(name));
        QTest::mouseClick(dataInput.windowHandle(), Qt::LeftButton, {},
                          control->mapTo(&dataInput, control->rect().center()));
    }
    void type(const QString &box, const QString &text)
    {
        click(box);
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
};

QString text(const QWidget &screen, const char *name)
{
    if (auto *label = screen.findChild<QLabel *>(QLatin1String(name)))
        return label->text();
    if (auto *box = screen.findChild<QLineEdit *>(QLatin1String(name)))
        return box->text();
    return QStringLiteral("<no control %1>").arg(QLatin1String(name));
}

} // namespace

class SavingsControllerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldShowTheWorkedExampleOnTheResultsScreen()
    {
        Program program;
        FrmDataInput &dataInput = program.dataInput;
        FrmResults &results = program.results;
        QVERIFY(dataInput.setPowerUnitsText(QStringLiteral("kW")));
        QVERIFY(dataInput.setCurrencyText(QStringLiteral("$")));
        program.type(QStringLiteral("TxtEnergyRate"), QStringLiteral("0.1"));
        program.type(QStringLiteral("TxtLoadPower"), QStringLiteral("10"));
        dataInput.findChild<QComboBox *>(QStringLiteral("CboFlowControl"))->setCurrentIndex(4);
        program.type(QStringLiteral("TxtOperation"), QStringLiteral("365"));
        program.type(QStringLiteral("TxtInverterCost"), QStringLiteral("2000"));
        program.type(QStringLiteral("TxtHourEntry5"), QStringLiteral("12"));
        program.type(QStringLiteral("TxtHourEntry10"), QStringLiteral("12"));
        QCOMPARE(text(dataInput, "TxtTotalHours"), QStringLiteral("24"));

        program.click(QStringLiteral("CmdCalculate"));

        QTRY_VERIFY(results.isVisible());
        QVERIFY(!dataInput.isVisible());
        QVERIFY(program.dialogs.warnings.isEmpty());
        QCOMPARE(text(results, "lblDriveDailycostValue"), QStringLiteral("$ 14.09"));
        QCOMPARE(text(results, "lblAltDailycostValue"), QStringLiteral("$ 21.48"));
        QCOMPARE(text(results, "lblDriveYearlycostValue"), QStringLiteral("$ 5,142.12"));
        QCOMPARE(text(results, "lblAltYearlycostValue"), QStringLiteral("$ 7,840.20"));
        QCOMPARE(text(results, "LblDailySavingValue"), QStringLiteral("$ 7.39"));
        QCOMPARE(text(results, "LblYearlySavingValue"), QStringLiteral("$ 2,698.08"));
        QCOMPARE(text(results, "LblPaybackDaysValue"), QStringLiteral("271"));
        QCOMPARE(text(results, "LblPaybackYearsValue"), QStringLiteral("0.74"));

        QVERIFY(results.graphPicturePath().endsWith(QStringLiteral("/art work/Power Graph 4.jpg")));
        QVERIFY(!results.findChild<QLabel *>(QStringLiteral("ImgPowerGraph"))->pixmap().isNull());
        QCOMPARE(text(results, "LblGraphTitle"),
                 QStringLiteral("Tarvo Inverter vrs Fan - Outlet Damper"));
        QCOMPARE(text(results, "LblInvTrace"), QStringLiteral("Tarvo Inverter"));
        QCOMPARE(text(results, "LblAltTrace"), QStringLiteral("Fan - Outlet Damper"));
        QCOMPARE(text(dataInput, "TxtUtilityRebate"), QStringLiteral("0"));
        // The walk leaves the curve table past its last row.
        QVERIFY(dataInput.curveReader().atEnd());
    }

    void shouldKeepTheDataEntryScreenWhenACheckFails()
    {
        // The worked example with a zero rate and a short day: only the rate is reported.
        ProjectRecord project = test::workedExampleProject();
        project.energyRate = QStringLiteral("0");
        project.hourEntries[10] = QStringLiteral("11");
        project.totalHours = QStringLiteral("23");
        Program program;
        FrmDataInput &dataInput = program.dataInput;
        FrmResults &results = program.results;
        dataInput.applyLoadedProject(project);
        CurveReader &curves = dataInput.curveReader();
        curves.moveNext();

        program.click(QStringLiteral("CmdCalculate"));

        QTRY_COMPARE(program.dialogs.warnings, QStringList {"! Energy Rate (Cost) = 0"});
        QVERIFY(dataInput.isVisible());
        QVERIFY(!results.isVisible());
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("TxtEnergyRate"));
        QCOMPARE(text(results, "lblDriveDailycostValue"), QStringLiteral("#####"));
        // The closing steps run all the same.
        QCOMPARE(text(dataInput, "TxtUtilityRebate"), QStringLiteral("0"));
        QVERIFY(results.graphPicturePath().endsWith(QStringLiteral("Power Graph 4.jpg")));
        QCOMPARE(text(results, "LblGraphTitle"),
                 QStringLiteral("Tarvo Inverter vrs Fan - Outlet Damper"));
        QCOMPARE(text(results, "LblAltTrace"), QStringLiteral("Fan - Outlet Damper"));
        QCOMPARE(curves.position(), 1); // left where it stood
    }
};

QTEST_MAIN(SavingsControllerTest)
#include "savings_controller_test.moc"
