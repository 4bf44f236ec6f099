// The office directory screen on a private copy of the database: the default country, picking,
// the web link, the way back, and tables without "Germany" or without any row.

#include "directory/frm_tarvo_addresses.h"

#include "common/hyperlink_label.h"
#include "store/database.h"

#include "support/fake_url_opener.h"
#include "support/test_database.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace zorvane;

class FrmTarvoAddressesTest : public QObject
{
    Q_OBJECT

    struct Directory
    {
        explicit Directory(const test::TestDatabase &copy) : screen(opener)
        {
            if (database.open(copy.path()))
                qFatal("the test database cannot be opened");
            loadFailure = screen.load(database);
        }
        // Shows the screen and makes it the active window, as the screen set does.
        bool open()
        {
            screen.show();
            screen.activateWindow();
            return QTest::qWaitForWindowActive(&screen);
        }
        QString shown(const char *name) const
        {
            return screen.findChild<QLabel *>(QString::fromLatin1(name))->text();
        }
        QComboBox *countries() const
        {
            return screen.findChild<QComboBox *>(QStringLiteral("CboCountries"));
        }

        test::FakeUrlOpener opener;
        Database database;
        FrmTarvoAddresses screen;
        std::optional<QString> loadFailure;
    };

private Q_SLOTS:
    void shouldOpenOnGermanyAndKeepTheLastPick()
    {
        test::TestDatabase copy;
        Directory d(copy);
        QCOMPARE(d.loadFailure, std::nullopt);
        QVERIFY(d.open());

        QCOMPARE(d.countries()->currentText(), QStringLiteral("Germany"));
        QCOMPARE(d.shown("LblCountry"), QStringLiteral("Germany"));
        QCOMPARE(d.shown("LblCompanyName"), QStringLiteral("Tarvo Antriebstechnik GmbH"));
        QCOMPARE(d.screen.addressText(),
                 QStringLiteral("Kalvenbrucher Weg 12\r60437 Frankfurt am Main\rDeutschland"));
        QCOMPARE(d.shown("LblAddress"),
                 QStringLiteral("Kalvenbrucher Weg 12\n60437 Frankfurt am Main\nDeutschland"));
        QCOMPARE(d.shown("LblWebsite"), QStringLiteral("www.tarvo.example/de"));

        d.countries()->setCurrentIndex(d.countries()->findText(QStringLiteral("Japan")));
        QCOMPARE(d.shown("LblCountry"), QStringLiteral("Japan"));
        d.screen.hide();
        QVERIFY(d.open());
        QCOMPARE(d.shown("LblCountry"), QStringLiteral("Japan"));
    }

    void shouldShowTheFirstRowForEitherOfTwoEqualCountries()
    {
        test::TestDatabase copy;
        QVERIFY(copy.exec(
            QStringLiteral("INSERT INTO \"Tarvo_Addresses_Table\" (\"Country\", \"Company Name\") "
                           "VALUES ('Germany', 'Second Germany')")));
        Directory d(copy);
        QVERIFY(d.open());
        const int second = d.countries()->count() - 1;
        QCOMPARE(d.countries()->itemText(second), QStringLiteral("Germany"));
        d.countries()->setCurrentIndex(second);
        QCOMPARE(d.shown("LblCompanyName"), QStringLiteral("Tarvo Antriebstechnik GmbH"));
    }

    void shouldOpenTheWebAddressOnlyWhenThereIsOne()
    {
        test::TestDatabase copy;
        QVERIFY(
            copy.exec(QStringLiteral("UPDATE \"Tarvo_Addresses_Table\" SET \"Web Address\" = NULL "
                                     "WHERE \"Country\" = 'Japan'")));
        Directory d(copy);
        QVERIFY(d.open());
        auto *link = d.screen.findChild<HyperlinkLabel *>(QStringLiteral("LblWebsite"));
        QVERIFY(link);
        auto clickLink = [&] {
            QTest::mouseClick(d.screen.windowHandle(), Qt::LeftButton, {},
                              link->mapTo(&d.screen, QPoint(5, 5)));
        };

        clickLink();
        QCOMPARE(d.opener.opened, QStringList {QStringLiteral("http://www.tarvo.example/de")});

        d.countries()->setCurrentIndex(d.countries()->findText(QStringLiteral("Japan")));
        QCOMPARE(d.shown("LblWebsite"), QString());
        clickLink();
        QCOMPARE(d.opener.opened.size(), 1);
    }

    void shouldOpenAMailAddressAsItIsAndNoOtherScheme()
    {
        test::TestDatabase copy;
        QVERIFY(
            copy.exec(QStringLiteral("UPDATE \"Tarvo_Addresses_Table\" SET \"Web Address\" = CASE "
                                     "\"Country\" WHEN 'Japan' THEN 'file:///etc/passwd' "
                                     "ELSE 'mailto:office@tarvo.example' END")));
        Directory d(copy);
        QVERIFY(d.open());
        auto *link = d.screen.findChild<HyperlinkLabel *>(QStringLiteral("LblWebsite"));
        QVERIFY(link);
        auto clickLink = [&] {
            QTest::mouseClick(d.screen.windowHandle(), Qt::LeftButton, {},
                              link->mapTo(&d.screen, QPoint(5, 5)));
        };
        clickLink();
        QCOMPARE(d.opener.opened, QStringList {QStringLiteral("mailto:office@tarvo.example")});

        // Shown as stored, but no link.
        d.countries()->setCurrentIndex(d.countries()->findText(QStringLiteral("Japan")));
        QCOMPARE(d.shown("LblWebsite"), QStringLiteral("file:///etc/passwd"));
        clickLink();
        QTest::keyClick(link, Qt::Key_Return);
        QCOMPARE(d.opener.opened.size(), 1);
    }

    void shouldAskToCloseWithTheCloseButton()
    {
        test::TestDatabase copy;
        Directory d(copy);
        QVERIFY(d.open());
        QSignalSpy closing(&d.screen, &FrmTarvoAddresses::closeRequested);
        auto *close = d.screen.findChild<QPushButton *>(QStringLiteral("CmdClose"));
        QCOMPARE(close->text(), QStringLiteral("&Close"));
        QTest::mouseClick(d.screen.windowHandle(), Qt::LeftButton, {},
                          close->mapTo(&d.screen, close->rect().center()));
        QCOMPARE(closing.count(), 1);
    }

    void shouldStartTheKeyboardOrderOnTheCloseButton()
    {
        test::TestDatabase copy;
        Directory d(copy);
        QVERIFY(d.open());
        auto focusName = [] {
            return QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                               : QString();
        };
        QTRY_COMPARE(focusName(), QStringLiteral("CmdClose"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("CboCountries"));
    }

    void shouldFallBackToTheFirstCountryWithoutGermany()
    {
        test::TestDatabase copy;
        QVERIFY(copy.exec(
            QStringLiteral("DELETE FROM \"Tarvo_Addresses_Table\" WHERE \"Country\" = 'Germany'")));
        Directory d(copy);
        QVERIFY(d.open());
        QCOMPARE(d.countries()->currentIndex(), 0);
        QCOMPARE(d.shown("LblCountry"), d.countries()->itemText(0));
        QVERIFY(!d.shown("LblCompanyName").isEmpty());
    }

    void shouldShowAnEmptyDirectoryForAnEmptyTable()
    {
        test::TestDatabase copy;
        QVERIFY(copy.exec(QStringLiteral("DELETE FROM \"Tarvo_Addresses_Table\"")));
        Directory d(copy);
        QCOMPARE(d.loadFailure, std::nullopt);
        QVERIFY(d.open());
        QCOMPARE(d.countries()->count(), 0);
        QCOMPARE(d.shown("LblCountry"), QString());
        QCOMPARE(d.shown("LblWebsite"), QString());
    }
};

QTEST_MAIN(FrmTarvoAddressesTest)
#include "frm_tarvo_addresses_test.moc"
