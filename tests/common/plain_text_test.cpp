// Outside texts shown literally: the message boxes of the real dialogs and the tool tips. A text
// such as "<img src=/dev/zero>" taken as markup would load the file it names.

#include "common/dialogs.h"
#include "common/plain_text.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <functional>

using namespace zorvane;

namespace {

// Markup that would show differently from its text: tags, an entity, a line break.
const QString kHostile = QStringLiteral("! <img src=/dev/zero> <b>kW</b> &amp; \"x\"\nline 2");

struct SeenBox
{
    Qt::TextFormat format = Qt::AutoText;
    QString text;
    bool seen = false;
};

// Runs ask, which opens a modal message box, and closes the box after noting how it shows its
// text.
SeenBox answerNextBox(const std::function<void()> &ask)
{
    SeenBox seen;
    QTimer::singleShot(0, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = {box->textFormat(), box->text(), true};
        box->reject();
    });
    ask();
    return seen;
}

} // namespace

class PlainTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldShowTheTextOfEveryMessageBoxAsPlainText()
    {
        QtDialogs dialogs;
        const std::function<void()> asks[] = {
            [&] { dialogs.warning(nullptr, kHostile); },
            [&] { dialogs.confirm(nullptr, kHostile); },
            [&] {
                dialogs.askToSave(nullptr, kHostile,
                                  {QStringLiteral("&Save"), QStringLiteral("&Discard"),
                                   QStringLiteral("Cancel")});
            },
        };
        for (const auto &ask : asks) {
            const SeenBox box = answerNextBox(ask);
            QVERIFY(box.seen);
            QCOMPARE(box.format, Qt::PlainText);
            QCOMPARE(box.text, kHostile);
        }
    }

    void shouldGiveToolTipsThatShowTheirTextLiterally_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("image tag") << QStringLiteral("<img src=/dev/zero>");
        QTest::newRow("caption with markup") << kHostile;
        QTest::newRow("entity only") << QStringLiteral("a &amp; b");
        QTest::newRow("plain reason") << QStringLiteral("At most 365 is allowed here.");
    }
    void shouldGiveToolTipsThatShowTheirTextLiterally()
    {
        QFETCH(QString, text);
        const QString tip = plainToolTip(text);
        // What a tool tip shows: markup rendered when Qt takes it for markup, else the text.
        QString shown = tip;
        if (Qt::mightBeRichText(tip)) {
            QTextDocument document;
            document.setHtml(tip);
            shown = document.toPlainText();
        }
        QCOMPARE(shown, text);
    }
};

QTEST_MAIN(PlainTextTest)
#include "plain_text_test.moc"
