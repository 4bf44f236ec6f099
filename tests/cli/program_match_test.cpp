// The command line against the program itself: each project file loaded through the data-entry
// screen's Load button and calculated with its Calculate button must show what zorvane-calc
// reports for it, warning or results, and both must print the same report.

#include "cli/batch_context.h"
#include "cli/pdf_report.h"
#include "cli/project_evaluation.h"
#include "common/captions.h"
#include "entry/frm_data_input.h"
#include "results/frm_results.h"
#include "shell/frm_title.h"
#include "shell/screen_set.h"

#include "support/fake_dialogs.h"
#include "support/fake_print_dialogs.h"
#include "support/fake_url_opener.h"
#include "support/test_program.h"
#include "worked_example_curves.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace zorvane;
using test::Program;

namespace {

// The test data folder is set at build time and holds the .QRX projects both sides load.
const QString kDataDir = QStringLiteral(ZORVANE_CLI_TEST_DATA);

// Runs pdftotext with layout kept, writing to standard output ("-"), so two PDFs can be compared
// as page text.
QString pageText(const QString &pdfToText, const QString &pdf)
{
    QProcess process;
    process.start(pdfToText, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class CliProgramMatchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Loads the curves into the shared database once, before any row runs.
    void initTestCase() { QVERIFY(test::useWorkedExampleCurves(m_database)); }

    void shouldReportWhatTheProgramShows_data()
    {
        QTest::addColumn<QString>("file");
        const QStringList projects = QDir(kDataDir).entryList({QStringLiteral("*.QRX")});
        // Requiring at least nine projects keeps an empty or misplaced folder from passing with no
        // rows.
        QVERIFY(projects.size() >= 9);
        for (const QString &project : projects)
            QTest::newRow(qPrintable(project)) << QDir(kDataDir).filePath(project);
        // A file that does not exist must be refused by both sides with the same warning.
        QTest::newRow("missing file") << QDir(kDataDir).filePath(QStringLiteral("missing.QRX"));
    }

    void shouldReportWhatTheProgramShows()
    {
        QFETCH(QString, file);
        Program program(m_database);
        // start() returns a value only when it fails, so an empty result means the screens are
        // ready.
        QVERIFY(!program.screens.start().has_value());
        FrmDataInput &dataInput = program.screens.dataInput();
        program.screens.title().hide();
        dataInput.show();
        // The fake open dialog answers with this path when the Load button asks for a file.
        program.dialogs.openAnswers.push_back(file);
        Q_EMIT dataInput.loadRequested();

        auto opened = cli::BatchContext::open(m_database.path(), std::nullopt);
        QVERIFY(std::holds_alternative<cli::BatchContext>(opened));
        const cli::ProjectEvaluation evaluation
            = cli::evaluateProjectFile(file, std::get<cli::BatchContext>(opened));
        // A plant line or a day-type line that was not taken is told after a load that went
        // through; both go on.
        if (!evaluation.outcome.notes.isEmpty()) {
            QCOMPARE(program.dialogs.warnings, evaluation.outcome.notes);
            program.dialogs.warnings.clear();
        }
        // Calculate runs only when loading gave no warning, as a refused load stops the screen
        // there.
        if (program.dialogs.warnings.isEmpty())
            Q_EMIT dataInput.calculateRequested();

        if (!program.dialogs.warnings.isEmpty()) {
            // A refusal gives exactly one warning, which must equal the command line's warning
            // text.
            QCOMPARE(program.dialogs.warnings.size(), 1);
            QCOMPARE(evaluation.outcome.warning, program.dialogs.warnings.first());
            return;
        }
        QVERIFY(!evaluation.outcome.warning.has_value());
        QStringList shown;
        // Reads each result label's caption from the results screen, in the command line's label
        // order.
        for (const QString &label : cli::resultLabelNames())
            shown << captionOf(&program.screens.results(), label);
        QCOMPARE(evaluation.outcome.resultTexts, shown);
        // Both sides must also have loaded the same project, not just shown the same texts.
        QCOMPARE(*evaluation.project, dataInput.project());
    }

    void shouldPrintTheReportTheProgramPrints()
    {
        const QString pdfToText = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdfToText.isEmpty())
            QSKIP("pdftotext (poppler-utils) is needed to read the reports");
        const QString file = QDir(kDataDir).filePath(QStringLiteral("hp-euro.QRX"));
        QTemporaryDir out;

        Program program(m_database);
        QVERIFY(!program.screens.start().has_value());
        program.dialogs.openAnswers.push_back(file);
        Q_EMIT program.screens.dataInput().loadRequested();
        Q_EMIT program.screens.dataInput().calculateRequested();
        // Set before printRequested so the fake print dialog writes its PDF here.
        program.printDialogs.pdfPath = out.filePath(QStringLiteral("program.pdf"));
        Q_EMIT program.screens.results().printRequested();
        QVERIFY(program.dialogs.warnings.isEmpty());

        auto opened = cli::BatchContext::open(m_database.path(), std::nullopt);
        const auto &context = std::get<cli::BatchContext>(opened);
        const cli::ProjectEvaluation evaluation = cli::evaluateProjectFile(file, context);
        QVERIFY(evaluation.result.has_value());
        const QString cliPdf = out.filePath(QStringLiteral("cli.pdf"));
        // A returned std::nullopt is taken here as the report being written.
        QCOMPARE(cli::writeReportPdf(cliPdf, *evaluation.project, *evaluation.result, context),
                 std::nullopt);

        const QString printed = pageText(pdfToText, program.printDialogs.pdfPath);
        // A known amount must appear, so the comparison is not between two empty or failed
        // extractions.
        QVERIFY(printed.contains(QStringLiteral("€ 8,105.91")));
        QCOMPARE(pageText(pdfToText, cliPdf), printed);
    }

private:
    // A single database serves all rows, and each Program is built on it.
    test::TestDatabase m_database;
};

QTEST_MAIN(CliProgramMatchTest)
#include "program_match_test.moc"
