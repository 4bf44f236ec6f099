#include "power_graph.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace zorvane {

namespace {

// The picture box on the results screen is 7095 x 4335 twips, 473 x 289 pixels; drawn at twice
// that so the stretched picture stays sharp.
constexpr int kWidthPixels = 473;
constexpr int kHeightPixels = 289;
constexpr int kScale = 2;

constexpr double kFlowMaxPercent = 100.0;
constexpr double kPowerMaxPercent = 110.0;
constexpr double kFlowStepPercent = 100.0 / (kPowerGraphLevels - 1);
constexpr double kTickPercent = 10.0;

// Plot area margins within the picture, in pixels before scaling. On the results screen the graph
// title covers the picture's top 9 pixels and the colour keys its right 9, so nothing is drawn
// there; the bottom 16 and left 20 pixels hold the screen's axis captions.
constexpr double kLeftMargin = 46;
constexpr double kRightMargin = 24;
constexpr double kTopMargin = 20;
constexpr double kBottomMargin = 34;

const QColor kGridGrey(222, 222, 222);
const QColor kAxisGrey(90, 90, 90);

QFont pixelFont(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

class Plot
{
public:
    Plot()
        : m_area(kLeftMargin, kTopMargin, kWidthPixels - kLeftMargin - kRightMargin,
                 kHeightPixels - kTopMargin - kBottomMargin)
    { }

    QPointF at(double flowPercent, double powerPercent) const
    {
        return {m_area.left() + m_area.width() * flowPercent / kFlowMaxPercent,
                m_area.bottom() - m_area.height() * powerPercent / kPowerMaxPercent};
    }

    void drawAxes(QPainter &painter) const
    {
        painter.setFont(pixelFont(10));
        for (double power = 0; power <= kPowerMaxPercent + 1e-9; power += kTickPercent) {
            const QPointF left = at(0, power);
            painter.setPen(QPen(kGridGrey, 0.8));
            painter.drawLine(left, at(kFlowMaxPercent, power));
            painter.setPen(kAxisGrey);
            painter.drawLine(left, left - QPointF(4, 0));
            painter.drawText(QRectF(left.x() - 34, left.y() - 7, 28, 14),
                             Qt::AlignRight | Qt::AlignVCenter, QString::number(power));
        }
        for (double flow = 0; flow <= kFlowMaxPercent + 1e-9; flow += kTickPercent) {
            const QPointF bottom = at(flow, 0);
            painter.setPen(QPen(kGridGrey, 0.8));
            painter.drawLine(bottom, at(flow, kPowerMaxPercent));
            painter.setPen(kAxisGrey);
            painter.drawLine(bottom, bottom + QPointF(0, 4));
            painter.drawText(QRectF(bottom.x() - 15, bottom.y() + 5, 30, 12), Qt::AlignCenter,
                             QString::number(flow));
        }
        painter.setPen(QPen(kAxisGrey, 1.2));
        painter.drawLine(at(0, 0), at(kFlowMaxPercent, 0));
        painter.drawLine(at(0, 0), at(0, kPowerMaxPercent));
        // No axis captions: they are words, which the results screen writes over the blank strips
        // below and left of the axes in the user's language.
    }

    void drawCurve(QPainter &painter, const std::vector<double> &percent, QColor colour) const
    {
        QPainterPath path;
        for (std::size_t level = 0; level < percent.size(); ++level) {
            const QPointF point = at(kFlowStepPercent * double(level), percent[level]);
            if (level == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colour, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
        painter.setPen(QPen(colour.darker(130), 1.0));
        painter.setBrush(colour);
        for (std::size_t level = 0; level < percent.size(); ++level)
            painter.drawEllipse(at(kFlowStepPercent * double(level), percent[level]), 3.5, 3.5);
    }

    QRectF area() const { return m_area; }

private:
    QRectF m_area;
};

} // namespace

QImage drawPowerGraph(const PowerGraphCurves &curves)
{
    QImage image(kWidthPixels * kScale, kHeightPixels * kScale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(kScale, kScale);

    const Plot plot;
    plot.drawAxes(painter);
    painter.setClipRect(plot.area().adjusted(-6, -6, 6, 6));
    // The present method first, so the inverter's curve stays visible where they meet.
    plot.drawCurve(painter, curves.presentPercent, kPresentCurveColour);
    plot.drawCurve(painter, curves.inverterPercent, kInverterCurveColour);
    return image;
}

} // namespace zorvane
