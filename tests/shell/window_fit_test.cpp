// Windows that fit the user's screen and theme: every screen placed inside the usable area of the
// desktop, title bar included, the analysis window sized to the room there is, and readable text
// on every screen and printed page when the desktop's palette is dark.

#include "shell/screen_set.h"

#include "analysis/frm_analysis.h"
#include "common/screen.h"
#include "daytariff/frm_day_tariff.h"
#include "directory/frm_tarvo_addresses.h"
#include "entry/frm_data_input.h"
#include "report/frm_print.h"
#include "results/frm_results.h"

#include "support/example_projects.h"
#include "support/test_program.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <cmath>

using namespace zorvane;
using test::click;
using test::Program;

namespace {

// Relative luminance and contrast ratio as WCAG 2.1 defines them (sRGB, linearised).
double luminance(QColor colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
}

double contrast(QColor a, QColor b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Below this the text is lost; white on white is 1, the layouts' own palest pairing (the data-entry
// screen's white captions on grey 165) about 2.5.
constexpr double kReadableContrast = 2.0;

// The colour painted behind widget: its own when it fills its background, else its parent's.
QColor backgroundBehind(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    }
    return Qt::white;
}

// Every text of screen whose colour does not stand out from what lies behind it, named.
QStringList unreadableTexts(const QWidget *screen)
{
    QStringList found;
    const auto check = [&found](const QWidget *w, const QString &what, QColor text, QColor behind) {
        if (contrast(text, behind) < kReadableContrast)
            found << QStringLiteral("%1 %2 (%3 on %4)")
                         .arg(w->objectName(), what, text.name(), behind.name());
    };
    for (const QWidget *w : screen->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(screen))
            continue;
        const QPalette &pal = w->palette();
        if (auto *label = qobject_cast<const QLabel *>(w); label && !label->text().isEmpty())
            check(w, QStringLiteral("text"), pal.color(w->foregroundRole()), backgroundBehind(w));
        else if (auto *frame = qobject_cast<const QGroupBox *>(w);
                 frame && !frame->title().isEmpty())
            check(w, QStringLiteral("title"), pal.color(QPalette::WindowText), backgroundBehind(w));
        else if (qobject_cast<const QCheckBox *>(w))
            check(w, QStringLiteral("caption"), pal.color(QPalette::WindowText),
                  backgroundBehind(w));
        else if (qobject_cast<const QAbstractButton *>(w))
            check(w, QStringLiteral("caption"), pal.color(QPalette::ButtonText),
                  pal.color(QPalette::Button));
        else if (qobject_cast<const QLineEdit *>(w))
            check(w, QStringLiteral("entry"), pal.color(QPalette::Text), pal.color(QPalette::Base));
        if (auto *table = qobject_cast<const QTableWidget *>(w)) {
            for (int row = 0; row < table->rowCount(); ++row) {
                for (int column = 0; column < table->columnCount(); ++column) {
                    const QTableWidgetItem *item = table->item(row, column);
                    if (!item)
                        continue;
                    const QColor text = item->foreground().style() == Qt::NoBrush
                        ? pal.color(QPalette::Text)
                        : item->foreground().color();
                    const QColor behind = item->background().style() == Qt::NoBrush
                        ? pal.color(QPalette::Base)
                        : item->background().color();
                    check(w, QStringLiteral("cell %1,%2").arg(row).arg(column), text, behind);
                }
            }
        }
    }
    return found;
}

// A dark desktop theme as qt6ct or a dark Plasma theme gives it: light text on dark grounds.
QPalette darkPalette()
{
    QPalette dark(QColor(53, 53, 53), QColor(42, 42, 42));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    return dark;
}

} // namespace

class WindowFitTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldPlaceAWindowInsideTheUsableArea()
    {
        // Worked by hand: centred where the window fits, (area - frame) / 2 from the area's corner;
        // pushed back inside where it would stick out, the top left corner winning.
        struct Case
        {
            const char *what;
            QRect available;
            QSize frame;
            QPoint expected;
        };
        const Case cases[] = {
            {.what = "title screen on 1366 x 768 with a 40-pixel bottom panel",
             .available = {0, 0, 1366, 728},
             .frame = {866, 688},
             .expected = {250, 20}},
            {.what = "1200 x 800 window on the same area: top edge kept on screen",
             .available = {0, 0, 1366, 728},
             .frame = {1208, 832},
             .expected = {79, 0}},
            {.what = "1920 x 1080 at 150 % (1280 x 720) with a 27-pixel top panel",
             .available = {0, 27, 1280, 693},
             .frame = {866, 688},
             .expected = {207, 29}},
            {.what = "second monitor right of the first",
             .available = {1366, 0, 1920, 1050},
             .frame = {683, 472},
             .expected = {1984, 289}},
            {.what = "wider than the area: left edge kept on screen",
             .available = {0, 0, 1366, 728},
             .frame = {1400, 500},
             .expected = {0, 114}},
        };
        for (const Case &c : cases)
            QVERIFY2(placedInside(c.frame, c.available) == c.expected, c.what);
        QCOMPARE(clientRoomIn({0, 27, 1280, 693}, {4, 28, 4, 4}), QSize(1272, 661));
    }

    void shouldOpenTheAnalysisInsideTheScreenAndLetItBeResized()
    {
        test::TestDatabase copy;
        Program program(copy);
        QVERIFY(!program.screens.start().has_value());
        auto &s = program.screens;
        s.title().hide();
        s.dataInput().show();
        s.dataInput().applyLoadedProject(test::workedExampleProject());
        click(&s.dataInput(), QStringLiteral("CmdCalculate"));
        click(&s.results(), QStringLiteral("CmdAnalysis"));
        FrmAnalysis &analysis = s.analysis();
        QVERIFY(analysis.isVisible());

        // The offscreen screen is 800 x 600, smaller than the 1200 x 800 the window asks for.
        const QRect area = analysis.screen()->availableGeometry();
        QVERIFY2(area.contains(analysis.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(analysis.x())
                                .arg(analysis.y())
                                .arg(analysis.width())
                                .arg(analysis.height())));
        QVERIFY(analysis.minimumSize() != analysis.maximumSize());

        // The smallest window fits 1366 x 768 and 1920 x 1080 at 150 %, with panel and title bar.
        const QMargins frame(4, 30, 4, 4);
        for (const QRect usable : {QRect(0, 0, 1366, 728), QRect(0, 27, 1280, 693)}) {
            const QSize room = clientRoomIn(usable, frame);
            QVERIFY(analysis.minimumSize().width() <= room.width());
            QVERIFY(analysis.minimumSize().height() <= room.height());
        }

        // Where the window has the room of a 1366 x 768 screen or of 1920 x 1080 at 150 %, the
        // parts fit without scrolling and Close is in sight.
        auto *scroll = analysis.findChild<QScrollArea *>(QStringLiteral("AnalysisScroll"));
        auto *close = analysis.findChild<QAbstractButton *>(QStringLiteral("CmdClose"));
        for (const QSize room : {QSize(1358, 733), QSize(1272, 661)}) {
            analysis.resize(room);
            QTRY_COMPARE(analysis.size(), room);
            QTRY_VERIFY(!scroll->verticalScrollBar()->isVisible());
            QTRY_VERIFY(!scroll->horizontalScrollBar()->isVisible());
            const QRect closeArea(close->mapTo(scroll->viewport(), QPoint(0, 0)), close->size());
            QVERIFY(scroll->viewport()->rect().contains(closeArea));
        }

        // Made smaller still, every button can still be reached (the parts scroll).
        analysis.resize(analysis.minimumSize());
        QVERIFY(close->isVisibleTo(&analysis));
        QVERIFY(close->height() >= close->sizeHint().height());
    }

    void shouldKeepEveryTextReadableOnADarkDesktopPalette()
    {
        const QPalette original = QApplication::palette();
        QApplication::setPalette(darkPalette());
        {
            test::TestDatabase copy;
            Program program(copy);
            QVERIFY(!program.screens.start().has_value());
            auto &s = program.screens;
            s.title().hide();
            s.dataInput().show();
            s.dataInput().applyLoadedProject(test::workedExampleProject());
            click(&s.dataInput(), QStringLiteral("CmdCalculate"));
            click(&s.results(), QStringLiteral("CmdAnalysis"));

            for (const QWidget *screen : std::initializer_list<const QWidget *> {
                     &s.title(), &s.dataInput(), &s.results(), &s.analysis(), &s.officeDirectory(),
                     &s.printLayout(), &s.dayTariff()}) {
                const QStringList unreadable = unreadableTexts(screen);
                QVERIFY2(unreadable.isEmpty(),
                         qPrintable(screen->objectName() + QStringLiteral(": ")
                                    + unreadable.join(QStringLiteral("; "))));
            }
        }
        QApplication::setPalette(original);
    }
};

QTEST_MAIN(WindowFitTest)
#include "window_fit_test.moc"
