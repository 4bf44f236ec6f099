// Draws the program's desktop icons from the same artwork code as the window icon.
//
//   zorvane-icongen APP_ID OUTPUT_FOLDER
//
// writes OUTPUT_FOLDER/hicolor/scalable/apps/APP_ID.svg and
// OUTPUT_FOLDER/hicolor/NxN/apps/APP_ID.png for the usual sizes. The SVG comes from a small paint
// engine that turns the artwork's painter calls (filled and outlined paths under a transform) into
// SVG paths, so the scalable icon is the drawing itself rather than a picture of it.

#include "common/artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSaveFile>
#include <QTextStream>

#include <array>
#include <cstdio>

namespace {

constexpr int kSvgSize = 64;
constexpr std::array kPngSizes {16, 22, 24, 32, 48, 64, 128, 256, 512};

QString number(qreal value)
{
    return QString::number(value, 'g', 6);
}

QString colourAttributes(const QString &what, const QColor &colour)
{
    QString text = QStringLiteral(" %1=\"%2\"").arg(what, colour.name(QColor::HexRgb));
    if (colour.alpha() != 255)
        text += QStringLiteral(" %1-opacity=\"%2\"").arg(what, number(colour.alphaF()));
    return text;
}

// Records what the artwork paints as SVG elements. Only what the artwork uses is supported:
// solid brushes and pens, paths, polygons, and the painter's transform.
class SvgPaintEngine final : public QPaintEngine
{
public:
    SvgPaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) { }

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyPen)
            m_pen = state.pen();
        if (state.state() & DirtyBrush)
            m_brush = state.brush();
        if (state.state() & DirtyTransform)
            m_transform = state.transform();
    }

    void drawPath(const QPainterPath &path) override { addPath(path, true); }

    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        if (count < 2)
            return;
        QPainterPath path(points[0]);
        for (int i = 1; i < count; ++i)
            path.lineTo(points[i]);
        if (mode != PolylineMode)
            path.closeSubpath();
        if (mode == OddEvenMode)
            path.setFillRule(Qt::OddEvenFill);
        else
            path.setFillRule(Qt::WindingFill);
        addPath(path, mode != PolylineMode);
    }

    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override
    {
        // The icon is drawn from shapes only.
    }

    QString elements() const { return m_elements; }

private:
    void addPath(const QPainterPath &path, bool fillable)
    {
        QString d;
        QPointF subpathStart;
        QPointF last;
        // A subpath that ends where it began was closed: say so, so that its outline is joined.
        const auto closeIfBack = [&] {
            if (!d.isEmpty() && last == subpathStart)
                d += u'Z';
        };
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            if (e.type == QPainterPath::MoveToElement) {
                closeIfBack();
                subpathStart = e;
            }
            last = e;
            switch (e.type) {
            case QPainterPath::MoveToElement:
                d += QStringLiteral("M%1 %2").arg(number(e.x), number(e.y));
                break;
            case QPainterPath::LineToElement:
                d += QStringLiteral("L%1 %2").arg(number(e.x), number(e.y));
                break;
            case QPainterPath::CurveToElement:
                d += QStringLiteral("C%1 %2").arg(number(e.x), number(e.y));
                break;
            case QPainterPath::CurveToDataElement:
                d += QStringLiteral(" %1 %2").arg(number(e.x), number(e.y));
                break;
            }
        }
        if (d.isEmpty())
            return;
        closeIfBack();

        QString style;
        const bool filled = fillable && m_brush.style() == Qt::SolidPattern;
        if (filled) {
            style += colourAttributes(QStringLiteral("fill"), m_brush.color());
            if (path.fillRule() == Qt::OddEvenFill)
                style += QStringLiteral(" fill-rule=\"evenodd\"");
        } else {
            style += QStringLiteral(" fill=\"none\"");
        }
        if (m_pen.style() != Qt::NoPen) {
            style += colourAttributes(QStringLiteral("stroke"), m_pen.color());
            style += QStringLiteral(" stroke-width=\"%1\"")
                         .arg(number(m_pen.widthF() > 0 ? m_pen.widthF() : 1));
            style += m_pen.capStyle() == Qt::RoundCap ? QStringLiteral(" stroke-linecap=\"round\"")
                : m_pen.capStyle() == Qt::SquareCap   ? QStringLiteral(" stroke-linecap=\"square\"")
                                                      : QString();
            style += m_pen.joinStyle() == Qt::RoundJoin
                ? QStringLiteral(" stroke-linejoin=\"round\"")
                : m_pen.joinStyle() == Qt::BevelJoin ? QStringLiteral(" stroke-linejoin=\"bevel\"")
                                                     : QString();
        } else if (!filled) {
            return;
        }
        const QTransform &t = m_transform;
        m_elements
            += QStringLiteral("  <path transform=\"matrix(%1 %2 %3 %4 %5 %6)\"%7 d=\"%8\"/>\n")
                   .arg(number(t.m11()), number(t.m12()), number(t.m21()), number(t.m22()),
                        number(t.dx()), number(t.dy()), style, d);
    }

    QPen m_pen;
    QBrush m_brush;
    QTransform m_transform;
    QString m_elements;
};

class SvgDevice final : public QPaintDevice
{
public:
    QPaintEngine *paintEngine() const override { return &m_engine; }
    QString elements() const { return m_engine.elements(); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return kSvgSize;
        case PdmWidthMM:
        case PdmHeightMM:
            return kSvgSize * 254 / 960;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0x7fffffff;
        // One device pixel to the point; QPaintDevice's own answer comes with a warning.
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    mutable SvgPaintEngine m_engine;
};

int fail(const QString &text)
{
    std::fprintf(stderr, "zorvane-icongen: %s\n", qPrintable(text));
    return 1;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return fail(QStringLiteral("usage: zorvane-icongen APP_ID OUTPUT_FOLDER"));
    const QString id = args[1];
    const QDir out(args[2]);

    SvgDevice device;
    {
        QPainter painter(&device);
        zorvane::paintArtwork(painter, zorvane::Art::AppIcon, QSizeF(kSvgSize, kSvgSize));
    }
    const QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" "
                                       "height=\"%1\" viewBox=\"0 0 %1 %1\">\n%2</svg>\n")
                            .arg(kSvgSize)
                            .arg(device.elements());
    const QString svgPath = out.filePath(QStringLiteral("hicolor/scalable/apps/%1.svg").arg(id));
    if (!writeFile(svgPath, svg.toUtf8()))
        return fail(QStringLiteral("cannot write %1").arg(svgPath));

    for (const int size : kPngSizes) {
        const QString path
            = out.filePath(QStringLiteral("hicolor/%1x%1/apps/%2.png").arg(size).arg(id));
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!zorvane::artwork(zorvane::Art::AppIcon, QSize(size, size)).save(path, "PNG"))
            return fail(QStringLiteral("cannot write %1").arg(path));
    }
    return 0;
}
