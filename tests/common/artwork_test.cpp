// Every picture is really drawn: at an icon size and in a box of a shape that no picture has, the
// pixmap has the size asked for and is not one flat colour.

#include "common/artwork.h"

#include <QImage>
#include <QTest>

using namespace zorvane;

class ArtworkTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldPaintEveryPictureAtTheRequestedSize()
    {
        for (const QSize size : {QSize(32, 32), QSize(151, 97)}) {
            for (int index = 0; index < kArtCount; ++index) {
                const QImage image = artwork(static_cast<Art>(index), size).toImage();
                const QString what = QStringLiteral("picture %1 at %2 x %3")
                                         .arg(index)
                                         .arg(size.width())
                                         .arg(size.height());
                QVERIFY2(image.size() == size, qPrintable(what));
                QVERIFY2(!isUniform(image), qPrintable(what + QStringLiteral(" is blank")));
            }
        }
    }

private:
    static bool isUniform(const QImage &image)
    {
        const QRgb first = image.pixel(0, 0);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != first)
                    return false;
        return true;
    }
};

QTEST_MAIN(ArtworkTest)
#include "artwork_test.moc"
