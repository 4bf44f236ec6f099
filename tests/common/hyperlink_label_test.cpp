// The link label: plain when the pointer is away, one open per click, nothing for an empty address.

#include "common/hyperlink_label.h"

#include "support/fake_url_opener.h"

#include <QTest>

using namespace zorvane;

class HyperlinkLabelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldUnderlineOnHoverAndReturnToPlainOnLeave()
    {
        test::FakeUrlOpener opener;
        QWidget screen;
        HyperlinkLabel label(&screen, QStringLiteral("Lblwebaddress"), opener,
                             [] { return QStringLiteral("http://www.tarvo.example"); });
        label.setGeometry(0, 0, 100, 20);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));

        QTest::mouseMove(&label, QPoint(5, 5));
        QTRY_VERIFY(label.font().underline());
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(0, 85, 163));

        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&label, &leave);
        QVERIFY(!label.font().underline());
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(Qt::black));
        QVERIFY(opener.opened.isEmpty());
    }

    void shouldOpenOncePerClickAndThenLookPlain()
    {
        test::FakeUrlOpener opener;
        HyperlinkLabel label(nullptr, QStringLiteral("link"), opener,
                             [] { return QStringLiteral("http://www.tarvo.example"); });
        label.resize(100, 20);
        QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(opener.opened, QStringList {QStringLiteral("http://www.tarvo.example")});
        QVERIFY(!label.font().underline());
    }

    void shouldOpenOnceForADoubleClick()
    {
        test::FakeUrlOpener opener;
        HyperlinkLabel label(nullptr, QStringLiteral("link"), opener,
                             [] { return QStringLiteral("http://www.tarvo.example"); });
        label.resize(100, 20);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        // Through the window, as the desktop delivers it: press, release, press, double-click,
        // release.
        QTest::mouseDClick(label.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(opener.opened.size(), 1);
    }

    void shouldNotOpenAnEmptyAddressOrAReleaseOutside()
    {
        test::FakeUrlOpener opener;
        HyperlinkLabel empty(nullptr, QStringLiteral("empty"), opener, [] { return QString(); });
        empty.resize(100, 20);
        QTest::mouseClick(&empty, Qt::LeftButton, {}, QPoint(5, 5));

        HyperlinkLabel label(nullptr, QStringLiteral("link"), opener,
                             [] { return QStringLiteral("http://x.example"); });
        label.resize(100, 20);
        QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(300, 5));
        QVERIFY(opener.opened.isEmpty());
    }
};

QTEST_MAIN(HyperlinkLabelTest)
#include "hyperlink_label_test.moc"
