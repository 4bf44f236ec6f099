// Every text that the screens and the printed page show, in every language of the database, stands
// whole in its control when measured with the control's own font: no caption cut at an edge or
// shortened with "...", no method name wider than its list, no line below the bottom of its box.

#include "shell/screen_set.h"

#include "analysis/frm_analysis.h"
#include "common/picture_button.h"
#include "directory/frm_tarvo_addresses.h"
#include "entry/frm_data_input.h"
#include "report/frm_print.h"
#include "results/frm_results.h"
#include "shell/frm_title.h"

#include "support/example_projects.h"
#include "support/fake_dialogs.h"
#include "support/fake_print_dialogs.h"
#include "support/fake_url_opener.h"
#include "support/test_database.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QToolButton>

using namespace zorvane;

namespace {

// The width a push button has for its caption: its own less what the style adds around a
// caption (measured on a wide one, past the style's least button width).
int pushButtonRoom(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    constexpr int kWide = 1000;
    const int around
        = button->style()
              ->sizeFromContents(QStyle::CT_PushButton, &option, QSize(kWide, 0), button)
              .width()
        - kWide;
    return button->width() - around;
}

// Taller than any text: the height a wrapped text is laid out in to measure it.
constexpr int kTall = 1 << 20;

// How a frame's title is laid out on its top edge, left and right of the text.
constexpr int kFrameTitleAllowance = 16;

QString describe(const QWidget *control, const QString &text, QSize needed, QSize room)
{
    return QStringLiteral("%1 \"%2\": needs %3 x %4, has %5 x %6")
        .arg(control->objectName(), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// The faults of one control: texts that do not stand whole in it.
QStringList unfitTexts(const QWidget *control)
{
    QStringList faults;
    const QFontMetrics metrics(control->font());
    auto check = [&](const QString &text, QSize needed, QSize room) {
        if (needed.width() > room.width() || needed.height() > room.height())
            faults << describe(control, text, needed, room);
    };

    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        const QString text = label->text();
        if (text.isEmpty())
            return faults;
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                          -label->margin(), -label->margin());
        const bool oneLine = !label->wordWrap()
            || metrics.boundingRect(QRect(0, 0, room.width(), kTall), Qt::TextWordWrap, text)
                    .height()
                <= metrics.lineSpacing();
        if (!oneLine) {
            // Broken at blanks only: a word wider than the label sticks out of it.
            QSize needed = metrics
                               .boundingRect(QRect(0, 0, room.width(), kTall),
                                             Qt::TextWordWrap | Qt::AlignLeft, text)
                               .size();
            for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+"))))
                needed.setWidth(std::max(needed.width(), metrics.horizontalAdvance(word)));
            check(text, needed, room.size());
        } else {
            // One line: as wide as its advance, and its ink (not the font's whole line height,
            // which leaves room for accents above capitals) between the box's top and bottom,
            // with the baseline where the alignment puts it.
            check(text, QSize(metrics.size(0, text).width(), 0), room.size());
            int baseline = room.top() + metrics.ascent();
            if (label->alignment() & Qt::AlignVCenter)
                baseline = room.top() + (room.height() - metrics.height()) / 2 + metrics.ascent();
            else if (label->alignment() & Qt::AlignBottom)
                baseline = room.bottom() + 1 - metrics.descent();
            const QRect ink = metrics.tightBoundingRect(text).translated(0, baseline);
            if (ink.top() < room.top() || ink.bottom() > room.bottom()) {
                faults << QStringLiteral("%1 \"%2\": ink from row %3 to %4, box from %5 to %6")
                              .arg(control->objectName(), text)
                              .arg(ink.top())
                              .arg(ink.bottom())
                              .arg(room.top())
                              .arg(room.bottom());
            }
        }
    } else if (const auto *button = qobject_cast<const PictureButton *>(control)) {
        const QStringList lines = button->captionLines();
        if (lines.join(u' ') != button->text())
            faults << control->objectName() + QStringLiteral(": lines lose text");
        int widest = 0;
        for (const QString &line : lines)
            widest = std::max(widest, metrics.size(Qt::TextShowMnemonic, line).width());
        check(button->text(), QSize(widest, int(lines.size()) * metrics.height()),
              button->captionArea().size());
    } else if (const auto *button = qobject_cast<const QToolButton *>(control)) {
        // Any other button of this kind: one line, under the picture if it has one, inside the
        // raised edge.
        const QSize needed = metrics.size(Qt::TextShowMnemonic, button->text());
        const bool picture
            = button->toolButtonStyle() != Qt::ToolButtonTextOnly && !button->icon().isNull();
        check(button->text(), needed, button->size() - QSize(8, picture ? 36 : 4));
    } else if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        const QSize needed = metrics.size(Qt::TextShowMnemonic, button->text());
        check(button->text(), needed, QSize(pushButtonRoom(button), button->height()));
    } else if (const auto *frame = qobject_cast<const QGroupBox *>(control)) {
        const QSize needed = metrics.size(Qt::TextShowMnemonic, frame->title());
        check(frame->title(), needed + QSize(kFrameTitleAllowance, 0), frame->size());
    } else if (const auto *list = qobject_cast<const QComboBox *>(control)) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, list);
        for (int i = 0; i < list->count(); ++i)
            check(list->itemText(i), metrics.size(0, list->itemText(i)), field.size());
    }
    return faults;
}

// Every control of the screen that the user sees: shown, and inside the client area (the
// database's hidden labels lie below it).
QStringList unfitTexts(const QWidget &screen)
{
    QStringList faults;
    for (const QWidget *control : screen.findChildren<QWidget *>()) {
        if (!control->isVisibleTo(&screen))
            continue;
        const QRect place(control->mapTo(&screen, QPoint(0, 0)), control->size());
        if (!screen.rect().intersects(place))
            continue;
        for (const QString &fault : unfitTexts(control))
            faults << screen.objectName() + u' ' + fault;
    }
    return faults;
}

} // namespace

class CaptionFitTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldShowEveryTextWholeInEveryLanguage()
    {
        test::TestDatabase copy;
        test::FakeDialogs dialogs;
        test::FakeUrlOpener opener;
        test::FakePrintDialogs printDialogs; // cancels: the layout is filled, nothing printed
        ScreenSet screens(dialogs, opener, printDialogs, copy.folder());
        QVERIFY(!screens.start().has_value());
        QComboBox *languages = screens.title().languageList();
        QVERIFY(languages->count() >= 7);

        QStringList faults;
        for (int i = 0; i < languages->count(); ++i) {
            const QString language = languages->itemText(i);
            languages->setCurrentIndex(i);
            Q_EMIT languages->activated(i);

            const QWidget *fixed[]
                = {&screens.title(), &screens.dataInput(), &screens.officeDirectory()};
            for (const QWidget *screen : fixed) {
                for (const QString &fault : unfitTexts(*screen))
                    faults << language + u' ' + fault;
            }
            // The results and the page name the method: each of the seven, with a project whose
            // texts have descenders, calculated and printed.
            for (int method = 1; method <= 7; ++method) {
                ProjectRecord project = test::pumpStationProject();
                project.projectDate = screens.dataInput().project().projectDate;
                project.flowControlIndex = method;
                screens.dataInput().applyLoadedProject(project);
                Q_EMIT screens.dataInput().calculateRequested();
                Q_EMIT screens.results().printRequested();
                QVERIFY2(dialogs.warnings.isEmpty(), qPrintable(dialogs.warnings.join(u'\n')));
                for (const QWidget *screen :
                     {(QWidget *)&screens.results(), (QWidget *)&screens.printLayout()}) {
                    for (const QString &fault : unfitTexts(*screen))
                        faults << language + u' ' + fault;
                }
            }
            // The analysis screen, opened from the results of the last method.
            Q_EMIT screens.results().analysisRequested();
            QVERIFY2(dialogs.warnings.isEmpty(), qPrintable(dialogs.warnings.join(u'\n')));
            QVERIFY(screens.analysis().isVisible());
            QCoreApplication::sendPostedEvents(); // the layout, as the event loop would
            for (const QString &fault : unfitTexts(screens.analysis()))
                faults << language + u' ' + fault;
            Q_EMIT screens.analysis().closeRequested();
        }
        faults.removeDuplicates();
        for (const QString &fault : std::as_const(faults))
            qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), "texts that do not fit whole are listed above");
    }
};

QTEST_MAIN(CaptionFitTest)
#include "caption_fit_test.moc"
