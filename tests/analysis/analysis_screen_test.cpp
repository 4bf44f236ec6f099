// The analysis screen in the running program: opened from the results screen and closed back,
// figures as the analysis computes them, the settings' entry checks and their storage, printing
// and saving the page as PDF. Runs on a private copy of the database.
//
// Every expected figure (the worked example's NPV 29,712.72, IRR 136.9 %, ...; the pump station's
// NPV over 15 and 10 years) comes from the independent script
// tests/model/analysis_expected_values.py, never from the program's own analysis.

#include "shell/screen_set.h"

#include "analysis/analysis_controller.h"
#include "analysis/analysis_page.h"
#include "analysis/frm_analysis.h"
#include "entry/frm_data_input.h"
#include "localisation/settings.h"
#include "model/savings_analysis.h"
#include "results/frm_results.h"
#include "shell/frm_title.h"
#include "store/database.h"
#include "store/record_set.h"

#include "support/example_projects.h"
#include "support/fake_dialogs.h"
#include "support/fake_print_dialogs.h"
#include "support/fake_url_opener.h"
#include "support/test_database.h"
#include "support/test_program.h"

#include <QAbstractAxis>
#include <QAbstractButton>
#include <QAbstractSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

using namespace zorvane;
using test::click;
using test::Program;

namespace {

QString valueText(QWidget *screen, const char *name)
{
    auto *label = screen->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Calculates project on the data-entry screen and opens the analysis from the results screen.
void openAnalysis(ScreenSet &screens, const ProjectRecord &project)
{
    screens.title().hide();
    screens.dataInput().show();
    screens.dataInput().applyLoadedProject(project);
    click(&screens.dataInput(), QStringLiteral("CmdCalculate"));
    QVERIFY(screens.results().isVisible());
    click(&screens.results(), QStringLiteral("CmdAnalysis"));
}

// What a text given to Qt Charts, or a tool tip that looks like markup, shows: it is taken as
// markup.
QString shownByChart(const QString &markup)
{
    QTextDocument document;
    document.setHtml(markup);
    return document.toPlainText();
}

// Every text of the charts in the views under root, as they show them.
QStringList chartTexts(QWidget *root)
{
    QStringList shown;
    for (auto *view : root->findChildren<QChartView *>()) {
        QChart *chart = view->chart();
        shown << shownByChart(chart->title());
        for (QAbstractAxis *axis : chart->axes()) {
            shown << shownByChart(axis->titleText());
            if (auto *categories = qobject_cast<QBarCategoryAxis *>(axis)) {
                for (const QString &category : categories->categories())
                    shown << shownByChart(category);
            }
        }
        for (QAbstractSeries *series : chart->series()) {
            shown << shownByChart(series->name());
            if (auto *bars = qobject_cast<QAbstractBarSeries *>(series)) {
                for (QBarSet *set : bars->barSets())
                    shown << shownByChart(set->label());
            }
        }
    }
    return shown;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class AnalysisScreenTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldOpenFromTheResultsWithTheProjectsFiguresAndCloseBack()
    {
        test::TestDatabase copy;
        Program program(copy);
        QVERIFY(!program.screens.start().has_value());
        ScreenSet &screens = program.screens;
        openAnalysis(screens, test::workedExampleProject());

        FrmAnalysis &analysis = screens.analysis();
        QVERIFY(analysis.isVisible());
        QVERIFY(!screens.results().isVisible());
        QCOMPARE(analysis.windowTitle(), QStringLiteral("Savings Analysis"));
        // Worked out by the script: S1 2698.08, NPV 29712.72, IRR 136.90 %, discounted payback
        // 0.778 years, 26980.8 kWh saved, 10.79 t CO2.
        QCOMPARE(valueText(&analysis, "LblNetPresentValueValue"), QStringLiteral("$ 29,712.72"));
        QCOMPARE(valueText(&analysis, "LblInternalRateOfReturnValue"), QStringLiteral("136.9"));
        QCOMPARE(valueText(&analysis, "LblDiscountedPaybackValue"), QStringLiteral("0.78"));
        QCOMPARE(valueText(&analysis, "LblLifetimeNetSavingValue"), QStringLiteral("$ 44,659.02"));
        QCOMPARE(valueText(&analysis, "LblEnergySavedValue"), QStringLiteral("26,981"));
        QCOMPARE(valueText(&analysis, "LblEnergySavedShareValue"), QStringLiteral("34.4"));
        QCOMPARE(valueText(&analysis, "LblCo2AvoidedValue"), QStringLiteral("10.79"));
        QCOMPARE(valueText(&analysis, "LblPresentDailyEnergyValue"), QStringLiteral("214.8"));
        QCOMPARE(valueText(&analysis, "LblDriveDailyEnergyValue"), QStringLiteral("140.9"));

        // The method table: the project's own method (4) agrees with the figures above.
        const std::optional<AnalysisView> &view = screens.analysisController().view();
        QVERIFY(view.has_value());
        QCOMPARE(view->result.methods.at(3).npv, view->result.lifetime.npv);
        QVERIFY(view->result.methods.at(3).projectMethod);
        QCOMPARE(view->methodNames.size(), kPresentMethodCount);

        click(&analysis, QStringLiteral("CmdClose"));
        QVERIFY(screens.results().isVisible());
        QVERIFY(!analysis.isVisible());
    }

    void shouldRefuseASettingOutsideItsLimitsAndApplyAnAcceptedOneAtOnce()
    {
        test::TestDatabase copy;
        {
            Program program(copy);
            QVERIFY(!program.screens.start().has_value());
            ScreenSet &screens = program.screens;
            const ProjectRecord project = test::pumpStationProject();
            openAnalysis(screens, project);
            FrmAnalysis &analysis = screens.analysis();
            QApplication::setActiveWindow(&analysis);
            // The script's Pump station 3 (method 4, the default settings): NPV 296421.404 over
            // 15 years, 210395.703 over 10.
            const QString before = valueText(&analysis, "LblNetPresentValueValue");
            QCOMPARE(before, QStringLiteral("$ 296,421.40"));

            auto *life = analysis.findChild<QLineEdit *>(QStringLiteral("TxtServiceLife"));
            QVERIFY(life);
            QCOMPARE(life->text(), QStringLiteral("15"));
            life->setFocus();
            life->selectAll();
            QTest::keyClicks(life, QStringLiteral("60"));
            QTest::keyClick(life, Qt::Key_Tab);
            QVERIFY(life->hasFocus());
            QCOMPARE(valueText(&analysis, "LblSettingReason"),
                     QStringLiteral("Service life (years) must be a whole number from 1 to 50."));
            QCOMPARE(valueText(&analysis, "LblNetPresentValueValue"), before);
            QCOMPARE(screens.analysisSettings().serviceLifeYears, 15);

            life->selectAll();
            QTest::keyClicks(life, QStringLiteral("10"));
            QTest::keyClick(life, Qt::Key_Tab);
            QVERIFY(!life->hasFocus());
            QCOMPARE(valueText(&analysis, "LblSettingReason"), QString());
            QCOMPARE(valueText(&analysis, "LblNetPresentValueValue"),
                     QStringLiteral("$ 210,395.70"));

            // The decimal separator of the user's format and "." both work.
            auto *rate = analysis.findChild<QLineEdit *>(QStringLiteral("TxtDiscountRate"));
            rate->setFocus();
            rate->selectAll();
            QTest::keyClicks(rate, QStringLiteral("7.5"));
            QTest::keyClick(rate, Qt::Key_Return);
            QCOMPARE(screens.analysisSettings().discountRatePercent, 7.5);

            // Closing this screen's window runs the exit sequence, which stores the settings.
            analysis.close();
        }
        Database db;
        QVERIFY(!db.open(copy.path()).has_value());
        auto table = RecordSet::open(db, QStringLiteral("User_Settings"));
        const RememberedSettings stored = readSettings(*table);
        QCOMPARE(stored.analysis,
                 (std::array<QString, 4> {QStringLiteral("0.4"), QStringLiteral("10"),
                                          QStringLiteral("7.5"), QStringLiteral("2")}));
    }

    void shouldSaveTheAnalysisAsAOnePagePdf()
    {
        test::TestDatabase copy;
        QTemporaryDir folder;
        Program program(copy);
        QVERIFY(!program.screens.start().has_value());
        openAnalysis(program.screens, test::workedExampleProject());
        const QString path = folder.filePath(QStringLiteral("analysis.pdf"));
        program.dialogs.saveAnswers.push_back(path);
        click(&program.screens.analysis(), QStringLiteral("CmdSavePdf"));

        QCOMPARE(program.dialogs.filters, QStringList {QStringLiteral("PDF file (*.pdf)")});
        QVERIFY(program.dialogs.warnings.isEmpty());
        const QByteArray pdf = fileBytes(path);
        QVERIFY(pdf.startsWith("%PDF"));
        QCOMPARE(pdf.count("/Type /Page\n"), 1);
        // Nothing but the file itself is left in the folder.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList {"analysis.pdf"});
    }

    void shouldWarnAndLeaveNoFileWhenThePdfCannotBeWritten()
    {
        test::TestDatabase copy;
        Program program(copy);
        QVERIFY(!program.screens.start().has_value());
        openAnalysis(program.screens, test::workedExampleProject());
        const QString path = QStringLiteral("/nonexistent-folder/analysis.pdf");
        program.dialogs.saveAnswers.push_back(path);
        click(&program.screens.analysis(), QStringLiteral("CmdSavePdf"));
        QCOMPARE(program.dialogs.warnings.size(), 1);
        QVERIFY(program.dialogs.warnings.first().startsWith(
            QStringLiteral("The PDF file \"/nonexistent-folder/analysis.pdf\" cannot be saved: ")));
        QVERIFY(!QFile::exists(path));
    }

    void shouldPrintThePageThroughThePrintDialog()
    {
        test::TestDatabase copy;
        QTemporaryDir folder;
        Program program(copy);
        QVERIFY(!program.screens.start().has_value());
        openAnalysis(program.screens, test::workedExampleProject());
        program.printDialogs.pdfPath = folder.filePath(QStringLiteral("printed.pdf"));
        click(&program.screens.analysis(), QStringLiteral("CmdPrint"));
        QCOMPARE(program.printDialogs.owners, QList<QWidget *> {&program.screens.analysis()});
        QVERIFY(fileBytes(program.printDialogs.pdfPath).startsWith("%PDF"));

        // Cancel prints nothing and says nothing.
        program.printDialogs.pdfPath.clear();
        click(&program.screens.analysis(), QStringLiteral("CmdPrint"));
        QVERIFY(program.dialogs.warnings.isEmpty());
    }

    void shouldShowTextsFromTheDatabaseLiterallyInLabelsAndCharts()
    {
        // A translation row with markup in it: shown as these characters, never rendered.
        const QString markup = QStringLiteral("<i>Fans</i> &amp; <img src=x.png>");
        test::TestDatabase copy;
        for (ProgramText text : {ProgramText::FanMethods, ProgramText::CumulativeCashFlow,
                                 ProgramText::GridFactorSetting, ProgramText::EnergyPerDay,
                                 ProgramText::AnalysisTitle}) {
            QVERIFY(copy.exec(QStringLiteral("UPDATE \"Translation_Table\" SET \"English\" = '%1' "
                                             "WHERE rowid = %2")
                                  .arg(markup)
                                  .arg(kFirstProgramTextRow + static_cast<int>(text))));
        }
        Program program(copy);
        QVERIFY(!program.screens.start().has_value());
        openAnalysis(program.screens, test::workedExampleProject());
        FrmAnalysis &analysis = program.screens.analysis();
        const std::optional<AnalysisView> &view = program.screens.analysisController().view();
        QVERIFY(view.has_value());
        AnalysisPage page;
        page.fill(*view, program.screens.texts());

        for (QWidget *root : {static_cast<QWidget *>(&analysis), static_cast<QWidget *>(&page)}) {
            int shownLiterally = 0;
            for (auto *label : root->findChildren<QLabel *>()) {
                // The page's project header is markup built by the program, its texts escaped.
                if (label->objectName() == QStringLiteral("LblProjectHeader"))
                    continue;
                QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
                shownLiterally += label->text().contains(markup) ? 1 : 0;
            }
            QVERIFY(shownLiterally >= 2); // a setting's caption and an energy caption
            const QStringList charts = chartTexts(root);
            // The cash-flow chart's title and the fan methods' bars.
            QVERIFY2(charts.count(markup) == 2, qPrintable(charts.join(u'|')));
        }
        // The grid factor's tool tip names the setting as the database words it.
        auto *gridFactor = analysis.findChild<QLineEdit *>(QStringLiteral("TxtGridFactor"));
        QVERIFY(gridFactor);
        const QString tip = gridFactor->toolTip();
        const QString shownTip = Qt::mightBeRichText(tip) ? shownByChart(tip) : tip;
        QVERIFY2(shownTip.contains(markup), qPrintable(shownTip));
    }

    void shouldShowTheChosenLanguage()
    {
        test::TestDatabase copy;
        Program program(copy);
        QVERIFY(!program.screens.start().has_value());
        QComboBox *list = program.screens.title().languageList();
        list->setCurrentIndex(list->findText(QStringLiteral("Deutsch")));
        Q_EMIT list->activated(list->currentIndex());
        auto *button
            = program.screens.results().findChild<QAbstractButton *>(QStringLiteral("CmdAnalysis"));
        QCOMPARE(button->text(), QStringLiteral("&Analyse"));
        QCOMPARE(program.screens.analysis().windowTitle(), QStringLiteral("Einsparanalyse"));
        QCOMPARE(program.screens.analysis()
                     .findChild<QAbstractButton *>(QStringLiteral("CmdClose"))
                     ->text(),
                 QStringLiteral("&Schließen"));
    }
};

QTEST_MAIN(AnalysisScreenTest)
#include "analysis_screen_test.moc"
