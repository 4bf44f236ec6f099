// Compares two page images pixel for pixel: exit status 0 when they have the same size and every
// pixel is equal, 1 with the first differing pixel named otherwise, 2 when one cannot be read.
// The PNG bytes themselves are not compared: another encoder may pack the same pixels differently.

#include <QImage>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s EXPECTED.png ACTUAL.png\n", argv[0]);
        return 2;
    }
    const QImage expected
        = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    const QImage actual
        = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_ARGB32);
    if (expected.isNull() || actual.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", expected.isNull() ? argv[1] : argv[2]);
        return 2;
    }
    if (expected.size() != actual.size()) {
        std::printf("size %dx%d, expected %dx%d\n", actual.width(), actual.height(),
                    expected.width(), expected.height());
        return 1;
    }
    long differing = 0;
    int firstX = -1;
    int firstY = -1;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (expected.pixel(x, y) != actual.pixel(x, y)) {
                if (differing++ == 0) {
                    firstX = x;
                    firstY = y;
                }
            }
        }
    }
    if (differing == 0)
        return 0;
    std::printf("%ld pixels differ, the first at (%d, %d): 0x%08x, expected 0x%08x\n", differing,
                firstX, firstY, actual.pixel(firstX, firstY), expected.pixel(firstX, firstY));
    return 1;
}
