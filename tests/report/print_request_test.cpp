// The print request end to end: the layout filled from the live screens, the dialog answered by a
// stand-in, the page printed to a PDF file.

#include "report/print_request.h"

#include "support/fake_print_dialogs.h"

#include "common/captions.h"
#include "common/shapes.h"
#include "entry/frm_data_input.h"
#include "projectfile/project_file.h"
#include "report/frm_print.h"
#include "report/page_fit.h"
#include "report/report_contents.h"
#include "shell/frm_title.h"
#include "shell/screen_set.h"

#include "support/example_projects.h"
#include "support/fake_dialogs.h"
#include "support/fake_url_opener.h"
#include "support/file_size_limit.h"
#include "support/test_database.h"
#include "support/test_program.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace zorvane;

namespace {

// A results screen as the calculation leaves it: its captions and its value labels by name.
std::unique_ptr<QWidget> resultsStandIn()
{
    auto results = std::make_unique<QWidget>();
    auto *frame = new QGroupBox(QStringLiteral("Payback Analysis"), results.get());
    frame->setObjectName(QStringLiteral("FraPaybackAnalysis"));
    const std::pair<const char *, const char *> labels[] = {
        {"LblDailyCost", "Daily Cost"},
        {"LblYearlyCost", "Yearly Cost"},
        {"LblDailySaving", "Daily Saving"},
        {"LblYearlySaving", "Yearly Saving"},
        {"LblDriveCol", "Drive"},
        {"LblAltMethodCol", "Alternate Control Method"},
        {"LblPaybackDays", "Payback Period (Days)"},
        {"LblPaybackYears", "Payback Period (Years)"},
        // The worked example's results: 138 and 204 kWh a day at 0.1 $/kWh, 365 days, 2000 $.
        {"lblDriveDailycostValue", "$ 13.80"},
        {"lblAltDailycostValue", "$ 20.40"},
        {"lblDriveYearlycostValue", "$ 5,037.00"},
        {"lblAltYearlycostValue", "$ 7,446.00"},
        {"LblDailySavingValue", "$ 6.60"},
        {"LblYearlySavingValue", "$ 2,409.00"},
        {"LblPaybackDaysValue", "303.03"},
        {"LblPaybackYearsValue", "0.83"},
    };
    for (const auto &[name, text] : labels) {
        auto *label = new QLabel(QString::fromUtf8(text), frame);
        label->setObjectName(QString::fromLatin1(name));
    }
    return results;
}

ProjectRecord exampleProject()
{
    ProjectRecord p;
    p.projectName = QStringLiteral("Cooling tower fan 3");
    p.projectEngineer = QStringLiteral("R. Okafor");
    p.projectDate = QStringLiteral("3/4/25");
    p.powerUnits = QStringLiteral("kW");
    p.currencyUnits = QStringLiteral("$");
    p.energyRate = QStringLiteral("0.1");
    p.loadPower = QStringLiteral("55");
    p.flowControlIndex = 4;
    p.operation = QStringLiteral("365");
    p.inverterCost = QStringLiteral("2000");
    p.hourEntries.fill(QStringLiteral("0"));
    p.hourEntries[10] = QStringLiteral("24");
    p.totalHours = QStringLiteral("24");
    return p;
}

int pdfPageCount(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QString bytes = QString::fromLatin1(file.readAll());
    return static_cast<int>(bytes.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))));
}

// The first and last rows with ink inside a box's border, in the layout's pixels from the box's
// top; -1 where there is none.
std::pair<double, double> inkRows(const QImage &image, QRectF box, double scale)
{
    const QRect inner = box.adjusted(2 * scale, 2 * scale, -2 * scale, -2 * scale).toRect();
    double first = -1;
    double last = -1;
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        for (int x = inner.left(); x <= inner.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0)
                    first = (y - box.top()) / scale;
                last = (y + 1 - box.top()) / scale;
                break;
            }
        }
    }
    return {first, last};
}

// Where the texts of some bordered boxes stand on the PDF's page, printed through printer's page
// settings, against where the layout sets them on screen: what lies more than a pixel and a half
// off, or nothing when all stand in place.
QString misplacedBoxedTexts(const QString &pdf, const QPrinter &printer, FrmPrint &page,
                            const QString &folder)
{
    constexpr int kDotsPerInch = 300;
    QProcess raster;
    raster.start(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")),
                 {QStringLiteral("-r"), QString::number(kDotsPerInch), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"),
                  QStringLiteral("-l"), QStringLiteral("1"), pdf,
                  QDir(folder).filePath(QStringLiteral("page"))});
    if (!raster.waitForFinished() || raster.exitCode() != 0)
        return QStringLiteral("pdftoppm could not read ") + pdf;
    const QImage paper(QDir(folder).filePath(QStringLiteral("page.png")));
    if (paper.isNull())
        return QStringLiteral("no page image");

    // Where the layout's pixels fall on the paper.
    const QRect printable = printer.pageLayout().paintRectPixels(printer.resolution());
    const QRectF target
        = fitCentred(QSizeF(page.size()), QSizeF(printer.width(), printer.height()));
    const double toPaper = double(kDotsPerInch) / printer.resolution();
    const double scale = target.width() / page.width() * toPaper; // paper pixels per pixel
    const QPointF origin = (QPointF(printable.topLeft()) + target.topLeft()) * toPaper;
    const QImage screen = page.grab().toImage();

    QStringList misplaced;
    for (const char *name :
         {"TxtProjectName", "TxtProjectEngineer", "TxtTotalHours", "TxtHourEntry5"}) {
        const auto *box = page.findChild<QWidget *>(QString::fromLatin1(name));
        if (!box)
            return QStringLiteral("no box ") + QLatin1String(name);
        const QRect place(box->mapTo(&page, QPoint(0, 0)), box->size());
        const QRectF onPaper(origin + QPointF(place.topLeft()) * scale,
                             QSizeF(place.size()) * scale);
        const auto [paperTop, paperBottom] = inkRows(paper, onPaper, scale);
        const auto [screenTop, screenBottom] = inkRows(screen, QRectF(place), 1);
        if (screenTop < 0 || paperTop < 0 || std::abs(paperTop - screenTop) > 1.5
            || std::abs(paperBottom - screenBottom) > 1.5) {
            misplaced << QStringLiteral("%1: ink from %2 to %3 on paper, %4 to %5 on screen")
                             .arg(QLatin1String(name))
                             .arg(paperTop)
                             .arg(paperBottom)
                             .arg(screenTop)
                             .arg(screenBottom);
        }
    }
    return misplaced.join(u'\n');
}
} // namespace

class PrintRequestTest : public QObject
{
    Q_OBJECT

    // The program as the user leaves it on the results screen.
    struct Fixture
    {
        Fixture()
            : screens(dialogs, opener, printDialogs, database.folder()), results(resultsStandIn())
        {
            if (const auto failure = screens.start())
                qFatal("start-up failed: %s", qPrintable(*failure));
            request = std::make_unique<PrintRequest>(
                [this]() -> FrmPrint & { return screens.printLayout(); }, dialogs, printDialogs,
                screens.texts());
            screens.dataInput().applyLoadedProject(exampleProject());
        }
        void print() { request->run(screens.title(), screens.dataInput(), *results); }
        QString printed(const QString &name) { return captionOf(&screens.printLayout(), name); }

        test::TestDatabase database;
        test::FakeDialogs dialogs;
        test::FakeUrlOpener opener;
        test::FakePrintDialogs printDialogs;
        ScreenSet screens;
        std::unique_ptr<QWidget> results;
        std::unique_ptr<PrintRequest> request;
    };

private Q_SLOTS:
    void shouldFillTheLayoutBeforeAskingAndKeepItOnCancel()
    {
        Fixture f;
        QString valueWhileAsking;
        f.printDialogs.whenShown
            = [&](QPrinter &) { valueWhileAsking = f.printed("TxtLoadPower"); };
        f.print();

        QCOMPARE(valueWhileAsking, QStringLiteral("55 kW"));
        QCOMPARE(f.printDialogs.owners, QList<QWidget *> {f.results.get()});
        QVERIFY(f.dialogs.warnings.isEmpty()); // Cancel is quiet

        // Captions as the (translated) source screens show them.
        for (const char *name : {"LblEnergyRate", "FraApplicationDuty", "LblTotalHours"}) {
            const QString source = captionOf(&f.screens.dataInput(), QString::fromLatin1(name));
            QVERIFY2(!source.isEmpty(), name);
            QCOMPARE(f.printed(QString::fromLatin1(name)), source);
        }
        QCOMPARE(f.printed("LblTitle"), captionOf(&f.screens.title(), QStringLiteral("LblTitle")));
        QCOMPARE(f.printed("FraPaybackAnalysis"), QStringLiteral("Payback Analysis"));
        QCOMPARE(f.printed("LblAltMethodCol"), QStringLiteral("Alternate Control Method"));

        QCOMPARE(f.printed("TxtEnergyRate"), QStringLiteral("$ 0.1"));
        QCOMPARE(f.printed("TxtUtilityRebate"), QStringLiteral("$ "));
        QCOMPARE(f.printed("TxtProjectName"), QStringLiteral("Cooling tower fan 3"));
        QCOMPARE(f.printed("TxtTotalHours"), QStringLiteral("24"));
        QCOMPARE(f.printed("TxtHourEntry10"), QStringLiteral("24"));
        QCOMPARE(f.printed("LblYearlySavingValue"), QStringLiteral("$ 2,409.00"));

        // 80.625 twips per hour on the base line 2655, at least 30 twips.
        const ShapeWidget *empty = f.screens.printLayout().dutyBar(0);
        const ShapeWidget *full = f.screens.printLayout().dutyBar(10);
        QCOMPARE(empty->heightTwips(), 30.0f);
        QCOMPARE(empty->topTwips(), 2625.0f);
        QCOMPARE(full->heightTwips(), 1935.0f);
        QCOMPARE(full->topTwips(), 720.0f);
    }

    void shouldStandEveryPrintedBarOnTheBaseLine()
    {
        Fixture f;
        ProjectRecord project = exampleProject();
        // 12 h is 967.5 twips from 1687.5: rounded by top and height apart (112.5 px + 64.5 px)
        // the bar would end at pixel row 177, one past the base line.
        project.hourEntries = {QStringLiteral("12"),  QStringLiteral("7.3"), QStringLiteral("4.5"),
                               QStringLiteral("0.2"), QStringLiteral("0"),   QStringLiteral("0"),
                               QStringLiteral("0"),   QStringLiteral("0"),   QStringLiteral("0"),
                               QStringLiteral("0"),   QStringLiteral("0")};
        f.screens.dataInput().applyLoadedProject(project);
        f.print();
        // The base line at 2655 twips is pixel row 177; every bar's last row is 176.
        for (int i = 0; i < kFlowLevels; ++i)
            QCOMPARE(f.screens.printLayout().dutyBar(i)->geometry().bottom(), 176);
    }

    void shouldDrawThePaybackGridWholeOverTheLabels()
    {
        Fixture f;
        f.print();
        auto *frame
            = f.screens.printLayout().findChild<QWidget *>(QStringLiteral("FraPaybackAnalysis"));
        QVERIFY(frame);
        const QImage page = frame->grab().toImage();
        auto dark = [&page](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
        // The grid in pixels (twips / 15): rows at 32 (heading) and 72, 104, 136, 168, 200;
        // columns at 16, 224, 560 and, for the cost rows only, 376. A line ends before its
        // last point.
        for (int x = 224; x < 560; ++x) {
            QVERIFY2(dark(x, 32), qPrintable(QStringLiteral("heading line at x %1").arg(x)));
            for (int y : {72, 104, 136, 168, 200})
                QVERIFY2(dark(x, y),
                         qPrintable(QStringLiteral("row line %1 at x %2").arg(y).arg(x)));
        }
        for (int y = 32; y < 200; ++y) {
            QVERIFY2(dark(224, y), qPrintable(QStringLiteral("column line 224 at y %1").arg(y)));
            QVERIFY2(dark(560, y), qPrintable(QStringLiteral("column line 560 at y %1").arg(y)));
            if (y >= 72)
                QVERIFY2(dark(16, y), qPrintable(QStringLiteral("column line 16 at y %1").arg(y)));
            if (y < 136)
                QVERIFY2(dark(376, y),
                         qPrintable(QStringLiteral("column line 376 at y %1").arg(y)));
        }
    }

    void shouldSetTheBoxedTextsOnPaperWhereTheScreenSetsThem()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("pdftoppm is not installed: the printed page cannot be looked at");
        Fixture f;
        QTemporaryDir dir;
        f.printDialogs.pdfPath = dir.filePath(QStringLiteral("report.pdf"));
        QPrinter *printer = nullptr;
        f.printDialogs.whenShown = [&printer](QPrinter &chosen) { printer = &chosen; };
        f.print();
        QVERIFY(printer);
        const QString misplaced = misplacedBoxedTexts(f.printDialogs.pdfPath, *printer,
                                                      f.screens.printLayout(), dir.path());
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
    }

    // zorvane-calc prints the layout without ever showing a screen; there a framed label's text
    // fell about three pixels lower on paper, through its bottom border.
    void shouldSetTheBoxedTextsOfZorvaneCalcsPageWhereTheScreenSetsThem()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("pdftoppm is not installed: the printed page cannot be looked at");
        Fixture f;
        QTemporaryDir dir;
        const ProjectRecord project = test::pumpStationProject();
        const QString projectPath = dir.filePath(QStringLiteral("pump.QRX"));
        QFile projectFile(projectPath);
        QVERIFY(projectFile.open(QIODevice::WriteOnly));
        QVERIFY(projectFile.write(writeProjectFile(project)) > 0);
        projectFile.close();
        const QString pdf = dir.filePath(QStringLiteral("calc.pdf"));
        QProcess calc;
        calc.start(
            QStringLiteral(ZORVANE_CALC_PATH),
            {QStringLiteral("--db"), f.database.path(), QStringLiteral("--pdf"), pdf, projectPath});
        QVERIFY(calc.waitForFinished());
        QVERIFY2(calc.exitCode() == 0, calc.readAllStandardError().constData());

        // The same project printed from the screens gives the layout its texts to compare with;
        // zorvane-calc's printer has the same page settings as a new one.
        f.screens.dataInput().applyLoadedProject(project);
        f.printDialogs.pdfPath = dir.filePath(QStringLiteral("screens.pdf"));
        f.print();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString misplaced
            = misplacedBoxedTexts(pdf, printer, f.screens.printLayout(), dir.path());
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
    }

    void shouldPrintTheWholeLayoutOnOnePage()
    {
        Fixture f;
        QTemporaryDir dir;
        f.printDialogs.pdfPath = dir.filePath(QStringLiteral("report.pdf"));
        f.print();

        QCOMPARE(f.dialogs.warnings, QStringList());
        QCOMPARE(pdfPageCount(f.printDialogs.pdfPath), 1);

        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed: the page's text is not checked");
        QProcess extract;
        extract.start(pdftotext, {f.printDialogs.pdfPath, QStringLiteral("-")});
        QVERIFY(extract.waitForFinished());
        const QString text = QString::fromUtf8(extract.readAllStandardOutput());
        for (const QString &expected :
             {captionOf(&f.screens.title(), QStringLiteral("LblTitle")), QStringLiteral("$ 0.1"),
              QStringLiteral("55 kW"), QStringLiteral("Cooling tower fan 3"),
              QStringLiteral("$ 2,409.00"), QStringLiteral("100%"),
              QStringLiteral("www.tarvo.example")})
            QVERIFY2(text.contains(expected),
                     qPrintable(expected + QStringLiteral(" not in:\n") + text));
    }

    void shouldWarnWhenThePageCannotBePrinted()
    {
        Fixture f;
        QTemporaryDir dir;
        f.printDialogs.pdfPath = dir.filePath(QStringLiteral("no such folder/report.pdf"));
        f.print();

        QCOMPARE(f.dialogs.warnings.size(), 1);
        QVERIFY(f.dialogs.warnings.first().startsWith(QStringLiteral(": ")));
        QVERIFY(f.dialogs.warnings.first().contains(QStringLiteral("report.pdf")));
        QVERIFY(!QFile::exists(f.printDialogs.pdfPath));
        QCOMPARE(f.printed("TxtEnergyRate"), QStringLiteral("$ 0.1")); // not reset
    }

    void shouldKeepTheOldReportWhenTheFileCannotBeWritten_data()
    {
        QTest::addColumn<QString>("target"); // {temp}: a folder holding an older report.pdf
        QTest::addColumn<int>("maxFileBytes"); // 0: no limit
        QTest::addColumn<QString>("reason");
        // The page is tens of kilobytes; a disk that takes one kilobyte more is full.
        QTest::newRow("full disk")
            << QStringLiteral("{temp}/report.pdf") << 1024 << QStringLiteral("File too large");
        QTest::newRow("device") << QStringLiteral("/dev/full") << 0
                                << QStringLiteral("it is not an ordinary file but a device, a "
                                                  "pipe or another special file");
    }

    void shouldKeepTheOldReportWhenTheFileCannotBeWritten()
    {
        QFETCH(QString, target);
        QFETCH(int, maxFileBytes);
        QFETCH(QString, reason);
        Fixture f;
        QTemporaryDir dir;
        const QString oldReport = dir.filePath(QStringLiteral("report.pdf"));
        const QByteArray oldBytes = "%PDF-1.4 an older report";
        {
            QFile old(oldReport);
            QVERIFY(old.open(QIODevice::WriteOnly));
            QCOMPARE(old.write(oldBytes), oldBytes.size());
        }
        f.printDialogs.pdfPath = QString(target).replace(QStringLiteral("{temp}"), dir.path());
        {
            std::optional<test::FileSizeLimit> fullDisk;
            if (maxFileBytes > 0) {
                fullDisk.emplace(rlim_t(maxFileBytes));
                QVERIFY(fullDisk->active());
            }
            f.print();
        }

        QCOMPARE(f.dialogs.warnings,
                 QStringList {QStringLiteral(": The report \"%1\" cannot be saved: %2.")
                                  .arg(QDir::toNativeSeparators(f.printDialogs.pdfPath), reason)});
        QFile old(oldReport);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), oldBytes);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList {QStringLiteral("report.pdf")}); // no temporary file left
        if (target.startsWith(QStringLiteral("/dev/")))
            QVERIFY(!QFileInfo(target).isFile()); // still the device
    }

    void shouldNameTheDocumentAndTheProposedFileAfterTheProject()
    {
        Fixture f;
        QTemporaryDir dir;
        f.printDialogs.pdfPath = dir.filePath(QStringLiteral("report.pdf"));
        QString docName;
        QString proposed;
        f.printDialogs.whenShown = [&](QPrinter &printer) {
            docName = printer.docName();
            proposed = printer.outputFileName();
        };
        f.print();
        QCOMPARE(docName, QStringLiteral("Cooling tower fan 3"));

        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        if (!pdfinfo.isEmpty()) {
            QProcess info;
            info.start(pdfinfo, {f.printDialogs.pdfPath});
            QVERIFY(info.waitForFinished());
            QVERIFY(
                QString::fromUtf8(info.readAllStandardOutput())
                    .contains(QRegularExpression(QStringLiteral("Title: +Cooling tower fan 3"))));
        }

        // The next print proposes the project's name in the folder chosen last.
        auto *name = f.screens.dataInput().findChild<QLineEdit *>(QStringLiteral("TxtProjectName"));
        name->setText(QStringLiteral("Hall 4/B"));
        f.print();
        QCOMPARE(docName, QStringLiteral("Hall 4/B"));
        QCOMPARE(proposed, dir.filePath(QStringLiteral("Hall 4-B.pdf")));
    }

    void shouldKeepEveryFrameCaptionWholeWithItsDescenders()
    {
        // "Application Duty Cycle" and "Cycle de fonctionnement" have descenders (p, y) in the
        // strip where the labels below the caption begin.
        for (const QString &language : {QStringLiteral("English"), QStringLiteral("Français")}) {
            Fixture f;
            test::pickLanguage(f.screens, language);
            QTemporaryDir dir;
            f.printDialogs.pdfPath = dir.filePath(QStringLiteral("report.pdf"));
            f.print();
            for (QGroupBox *frame : f.screens.printLayout().findChildren<QGroupBox *>()) {
                if (frame->title().isEmpty())
                    continue;
                // The frame alone, then with everything on it: every dark pixel of its caption
                // must still be there.
                QImage alone(frame->size(), QImage::Format_RGB32);
                frame->render(&alone, QPoint(), QRegion(), QWidget::DrawWindowBackground);
                QImage whole(frame->size(), QImage::Format_RGB32);
                frame->render(&whole, QPoint(), QRegion(),
                              QWidget::DrawWindowBackground | QWidget::DrawChildren);
                const int captionHeight = QFontMetrics(frame->font()).height();
                int lost = 0;
                for (int y = 0; y < captionHeight; ++y) {
                    for (int x = 0; x < frame->width(); ++x) {
                        if (qGray(alone.pixel(x, y)) < 96 && qGray(whole.pixel(x, y)) > 160)
                            ++lost;
                    }
                }
                QVERIFY2(lost == 0,
                         qPrintable(QStringLiteral("%1 (%2): %3 pixels of \"%4\" covered")
                                        .arg(frame->objectName(), language)
                                        .arg(lost)
                                        .arg(frame->title())));
            }
        }
    }

    void shouldKeepOnePrinterWithItsSettingsForTheRun()
    {
        Fixture f;
        QPageLayout::Orientation offered = QPageLayout::Portrait;
        f.printDialogs.whenShown = [&](QPrinter &printer) {
            offered = printer.pageLayout().orientation();
            printer.setPageOrientation(QPageLayout::Landscape); // the user's choice
        };
        f.print();
        QPrinter *first = f.request->printer();
        f.print();

        QCOMPARE(f.request->printer(), first);
        QCOMPARE(offered, QPageLayout::Landscape);
    }
};

QTEST_MAIN(PrintRequestTest)
#include "print_request_test.moc"
