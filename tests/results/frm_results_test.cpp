// The results screen: layout as designed, its buttons, the values and the graph picture written
// into it. Positions are the designed twips (15 to the pixel).

#include "model/savings_calculation.h"
#include "results/frm_results.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace zorvane;

class FrmResultsTest : public QObject
{
    Q_OBJECT

private:
    static QRect pixels(int left, int top, int width, int height)
    {
        return {qRound(left / 15.0), qRound(top / 15.0), qRound(width / 15.0),
                qRound(height / 15.0)};
    }

    void showAndActivate(FrmResults &screen)
    {
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        screen.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
    }

private Q_SLOTS:
    void shouldPlaceControlsAsDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        const auto row = [](const char *name, QRect geometry, const char *text) {
            QTest::newRow(name) << QString::fromLatin1(name) << geometry
                                << QString::fromLatin1(text);
        };
        row("CmdContactTarvo", pixels(9840, 120, 1455, 1095), "&Contact Tarvo");
        row("CmdPrint", pixels(9840, 1320, 1455, 1095), "&Print Report");
        row("CmdDataEntry", pixels(9720, 2880, 1815, 1095), "&Data Entry Screen");
        row("CmdReturn", pixels(9720, 4080, 1815, 1095), "&Start Screen");
        row("FraPowerGraph", pixels(120, 120, 9495, 5055), "Power Graph");
        row("LblGraphTitle", pixels(240, 465, 8775, 300), "Label1"); // room for "É" and "p"
        row("ImgPowerGraph", pixels(240, 600, 7095, 4335), "");
        row("LblInvTrace", pixels(7605, 960, 1695, 855), "InvTrace");
        row("LblAltTrace", pixels(7605, 2040, 1695, 975), "AltTrace");
        row("Image2", pixels(7320, 3120, 1905, 1695), "");
        row("FraPaybackAnalysis", pixels(120, 5280, 11415, 3255), "Payback Analysis");
        row("LblDriveCol", pixels(3360, 480, 2175, 615), "Drive");
        row("LblAltMethodCol", pixels(5760, 480, 2535, 615), "Alternate Control Method");
        row("LblDailyCost", pixels(360, 1200, 2895, 375), "Daily Cost");
        row("LblYearlySaving", pixels(360, 2640, 2895, 375), "Yearly Saving");
        row("lblDriveDailycostValue", pixels(3480, 1140, 2055, 375), "#####");
        row("lblAltYearlycostValue", pixels(5760, 1620, 2535, 375), "#####");
        row("LblDailySavingValue", pixels(3480, 2100, 4815, 375), "#####");
        row("LblPaybackYears", pixels(8640, 1800, 2655, 735), "Payback Period (Years)");
        row("LblPaybackYearsValue", pixels(8640, 2520, 2655, 615), "##########");
    }

    void shouldPlaceControlsAsDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        FrmResults screen;
        QCOMPARE(screen.size(), QSize(775, 579));
        auto *control = screen.findChild<QWidget *>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), geometry);
        if (auto *label = qobject_cast<QLabel *>(control); label && !text.isEmpty())
            QCOMPARE(label->text(), text);
        if (auto *button = qobject_cast<QToolButton *>(control))
            QCOMPARE(button->text(), text);
        if (auto *frame = qobject_cast<QGroupBox *>(control))
            QCOMPARE(frame->title(), text);
    }

    void shouldShowTheTableRulesAndColourKeys()
    {
        FrmResults screen;
        auto *frame = screen.findChild<QGroupBox *>(QStringLiteral("FraPaybackAnalysis"));
        // The vertical rule between the two cost columns stops above the saving rows.
        auto *middle = frame->findChild<QWidget *>(QStringLiteral("Line10"));
        QVERIFY(middle);
        QCOMPARE(middle->geometry(), QRect(376, 32, 1, 104));
        QVERIFY(screen.findChild<QWidget *>(QStringLiteral("ShpInvTrace")));
        QVERIFY(screen.findChild<QWidget *>(QStringLiteral("ShpAltTrace")));
        QCOMPARE(screen.findChild<QLabel *>(QStringLiteral("LblPaybackDaysValue"))
                     ->palette()
                     .color(QPalette::WindowText),
                 QColor(255, 0, 0));
    }

    void shouldEmitTheButtonsRequests_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<int>("accessKey");
        QTest::newRow("contact") << "CmdContactTarvo" << QByteArray(SIGNAL(contactRequested()))
                                 << int(Qt::Key_C);
        QTest::newRow("print") << "CmdPrint" << QByteArray(SIGNAL(printRequested()))
                               << int(Qt::Key_P);
        QTest::newRow("data entry")
            << "CmdDataEntry" << QByteArray(SIGNAL(dataEntryRequested())) << int(Qt::Key_D);
        QTest::newRow("start") << "CmdReturn" << QByteArray(SIGNAL(returnRequested()))
                               << int(Qt::Key_S);
        QTest::newRow("analysis") << "CmdAnalysis" << QByteArray(SIGNAL(analysisRequested()))
                                  << int(Qt::Key_A);
    }

    void shouldPutTheAnalysisButtonWhereItCoversNoOtherControl()
    {
        FrmResults screen;
        showAndActivate(screen);
        auto *button = screen.findChild<QWidget *>(QStringLiteral("CmdAnalysis"));
        QVERIFY(button && button->isVisible());
        const QRect area(button->mapTo(&screen, QPoint(0, 0)), button->size());
        QVERIFY(screen.rect().contains(area));
        for (QWidget *other : screen.findChildren<QWidget *>()) {
            if (other == button || other->isAncestorOf(button) || button->isAncestorOf(other)
                || !other->isVisible())
                continue;
            const QRect otherArea(other->mapTo(&screen, QPoint(0, 0)), other->size());
            QVERIFY2(!area.intersects(otherArea), qPrintable(other->objectName()));
        }
    }

    void shouldEmitTheButtonsRequests()
    {
        QFETCH(QString, button);
        QFETCH(QByteArray, signal);
        QFETCH(int, accessKey);
        FrmResults screen;
        showAndActivate(screen);
        QSignalSpy spy(&screen, signal.constData());

        auto *control = screen.findChild<QToolButton *>(button);
        QTest::mouseClick(screen.windowHandle(), Qt::LeftButton, {},
                          control->mapTo(&screen, control->rect().center()));
        QCOMPARE(spy.count(), 1);

        QTest::keyClick(&screen, Qt::Key(accessKey), Qt::AltModifier);
        QTRY_COMPARE(spy.count(), 2);
    }

    void shouldTabThroughTheButtonsTopToBottom()
    {
        FrmResults screen;
        showAndActivate(screen);
        QWidget *focused = QApplication::focusWidget();
        QStringList order;
        for (int i = 0; i < 5 && focused; ++i) {
            order << focused->objectName();
            QTest::keyClick(focused, Qt::Key_Tab);
            focused = QApplication::focusWidget();
        }
        // The analysis button comes after the four picture buttons.
        QCOMPARE(order,
                 (QStringList {"CmdContactTarvo", "CmdPrint", "CmdDataEntry", "CmdReturn",
                               "CmdAnalysis"}));
        QCOMPARE(focused->objectName(), QStringLiteral("CmdContactTarvo"));
    }

    void shouldWriteEachTextIntoItsLabel()
    {
        FrmResults screen;
        SavingsResult result;
        const char *const texts[]
            = {"$ 1.00", "$ 2.00", "$ 3.00", "$ 4.00", "$ 5.00", "ERR", "N/A", "0.83"};
        for (std::size_t i = 0; i < kSavingsResultLabels.size(); ++i)
            result.*kSavingsResultLabels[i].second = QString::fromLatin1(texts[i]);
        screen.showResult(result);
        for (const auto &[name, text] : kSavingsResultLabels)
            QCOMPARE(screen.findChild<QLabel *>(QLatin1String(name))->text(), result.*text);

        screen.setGraphTitle(QStringLiteral("Inverter vrs Pump - Throttling"));
        screen.setTraceLegends(QStringLiteral("Inverter"), QStringLiteral("Pump - Throttling"));
        QCOMPARE(screen.findChild<QLabel *>(QStringLiteral("LblGraphTitle"))->text(),
                 QStringLiteral("Inverter vrs Pump - Throttling"));
        QCOMPARE(screen.findChild<QLabel *>(QStringLiteral("LblInvTrace"))->text(),
                 QStringLiteral("Inverter"));
        QCOMPARE(screen.findChild<QLabel *>(QStringLiteral("LblAltTrace"))->text(),
                 QStringLiteral("Pump - Throttling"));
    }

    void shouldLeaveTheGraphEmptyWhenThePictureCannotBeRead()
    {
        QTemporaryDir folder;
        const QString picture = folder.filePath(QStringLiteral("Power Graph 3.jpg"));
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::green);
        QVERIFY(image.save(picture, "JPG"));
        const QString garbage = folder.filePath(QStringLiteral("Power Graph 5.jpg"));
        {
            QFile file(garbage);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a picture");
        }

        FrmResults screen;
        auto *graph = screen.findChild<QLabel *>(QStringLiteral("ImgPowerGraph"));
        QVERIFY(graph->hasScaledContents());
        screen.setGraphPicture(picture);
        QCOMPARE(graph->pixmap().size(), QSize(40, 20));
        QCOMPARE(screen.graphPicturePath(), picture);

        screen.setGraphPicture(garbage);
        QVERIFY(graph->pixmap().isNull());
        QVERIFY(screen.graphPicturePath().isEmpty());

        screen.setGraphPicture(picture);
        screen.setGraphPicture(folder.filePath(QStringLiteral("Power Graph 9.jpg")));
        QVERIFY(graph->pixmap().isNull());
    }
};

QTEST_MAIN(FrmResultsTest)
#include "frm_results_test.moc"
