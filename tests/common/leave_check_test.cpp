// The leave check keeps the focus in a refused box against every way of leaving it: a click on
// another control, Tab, and an access key; and lets the action through once the box is accepted.

#include "common/leave_check.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <QWindow>

using namespace zorvane;

class LeaveCheckTest : public QObject
{
    Q_OBJECT

private:
    struct Fixture
    {
        QWidget screen;
        QLineEdit *box = new QLineEdit(&screen);
        QLineEdit *other = new QLineEdit(&screen);
        QPushButton *button = new QPushButton(QStringLiteral("&Go"), &screen);
        LeaveCheck check {&screen};
        bool accept = false;
        int checks = 0;

        Fixture()
        {
            box->setObjectName(QStringLiteral("box"));
            box->setGeometry(10, 10, 100, 25);
            other->setGeometry(10, 50, 100, 25);
            button->setGeometry(10, 90, 100, 25);
            screen.resize(200, 150);
            check.watch(box, [this] {
                ++checks;
                return accept;
            });
            screen.show();
            QVERIFY(QTest::qWaitForWindowExposed(&screen));
            screen.activateWindow();
            box->setFocus();
            QTRY_VERIFY(box->hasFocus());
        }
    };

private Q_SLOTS:
    void shouldSwallowAClickOnAButtonWhenRefused()
    {
        Fixture f;
        QSignalSpy clicked(f.button, &QPushButton::clicked);
        QTest::mouseClick(f.screen.windowHandle(), Qt::LeftButton, {},
                          f.button->geometry().center());
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(f.checks, 1);
        QVERIFY(f.box->hasFocus());

        f.accept = true;
        QTest::mouseClick(f.screen.windowHandle(), Qt::LeftButton, {},
                          f.button->geometry().center());
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(f.checks, 2);
    }

    void shouldKeepTheFocusOnTabAndClickWhenRefused()
    {
        Fixture f;
        QTest::keyClick(f.box, Qt::Key_Tab);
        QVERIFY(f.box->hasFocus());
        QTest::mouseClick(f.screen.windowHandle(), Qt::LeftButton, {},
                          f.other->geometry().center());
        QVERIFY(f.box->hasFocus());
        QCOMPARE(f.checks, 2);

        f.accept = true;
        QTest::keyClick(f.box, Qt::Key_Tab);
        QVERIFY(!f.box->hasFocus());
    }

    void shouldSwallowAnAccessKeyWhenRefused()
    {
        Fixture f;
        QSignalSpy clicked(f.button, &QPushButton::clicked);
        QTest::keyClick(f.box, Qt::Key_G, Qt::AltModifier);
        QTest::qWait(300); // a shortcut click is animated
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(f.checks, 1);
        QVERIFY(f.box->hasFocus());

        f.accept = true;
        QTest::keyClick(f.box, Qt::Key_G, Qt::AltModifier);
        QTRY_COMPARE(clicked.count(), 1);
    }

    void shouldNotCheckClicksOnTheBoxItselfOrOnPlainBackground()
    {
        Fixture f;
        QTest::mouseClick(f.screen.windowHandle(), Qt::LeftButton, {}, f.box->geometry().center());
        QTest::mouseClick(f.screen.windowHandle(), Qt::LeftButton, {}, QPoint(150, 140));
        QCOMPARE(f.checks, 0);
    }

    void shouldNotCheckWhenTheWindowCloses()
    {
        Fixture f;
        f.screen.close();
        QCOMPARE(f.checks, 0);
    }
};

QTEST_MAIN(LeaveCheckTest)
#include "leave_check_test.moc"
