// Draws the seven power-graph pictures that the results screen shows beside the payback analysis.
//
//   zorvane-graphgen DATABASE.mdb OUTPUT_FOLDER
//
// For each present method (list index N = 1..7) it reads the method's curve and the matching
// inverter curve from Flow_Data_Table and writes "Power Graph N.jpg": power in % of the rated
// load against flow in %, the inverter green and the present method orange, the colours of the
// results screen's keys. The pictures come from the database at build time, so they always show
// the curves the calculation uses. Run with QT_QPA_PLATFORM=offscreen.

#include "model/flow_control_method.h"
#include "model/number_text.h"
#include "model/project_record.h"
#include "store/database.h"
#include "store/record_set.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <vector>

namespace {

using namespace zorvane;

// The picture box on the results screen is 7095 x 4335 twips, 473 x 289 pixels; drawn at twice
// that so the stretched picture stays sharp.
constexpr int kWidthPixels = 473;
constexpr int kHeightPixels = 289;
constexpr int kScale = 2;
constexpr int kJpegQuality = 92;

constexpr double kFlowMaxPercent = 100.0;
constexpr double kPowerMaxPercent = 110.0;
constexpr double kFlowStepPercent = 100.0 / (kFlowLevels - 1);
constexpr double kTickPercent = 10.0;

// Plot area margins within the picture, in pixels before scaling. On the results screen the graph
// title covers the picture's top 9 pixels and the colour keys its right 9, so nothing is drawn
// there.
constexpr double kLeftMargin = 46;
constexpr double kRightMargin = 24;
constexpr double kTopMargin = 20;
constexpr double kBottomMargin = 34;

const QColor kInverterGreen(0, 192, 0);
const QColor kPresentOrange(255, 128, 0);
const QColor kGridGrey(222, 222, 222);
const QColor kAxisGrey(90, 90, 90);

struct Curves
{
    std::vector<double> presentPercent; // one value per flow level
    std::vector<double> inverterPercent;
};

int fail(const QString &text)
{
    std::fprintf(stderr, "zorvane-graphgen: %s\n", qPrintable(text));
    return 1;
}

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

        painter.setFont(pixelFont(11, true));
        painter.drawText(QRectF(m_area.left(), kHeightPixels - 16, m_area.width(), 14),
                         Qt::AlignCenter, QStringLiteral("Flow %"));
        painter.save();
        painter.translate(12, m_area.center().y());
        painter.rotate(-90);
        painter.drawText(QRectF(-m_area.height() / 2, -7, m_area.height(), 14), Qt::AlignCenter,
                         QStringLiteral("Power %"));
        painter.restore();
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

QImage drawPowerGraph(const Curves &curves)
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
    plot.drawCurve(painter, curves.presentPercent, kPresentOrange);
    plot.drawCurve(painter, curves.inverterPercent, kInverterGreen);
    return image;
}

std::optional<QString> readCurves(RecordSet &table, int listIndex, Curves *curves)
{
    const QString present = *presentMethodColumn(listIndex);
    const QString inverter = *inverterColumnFor(listIndex);
    for (const QString &column : {present, inverter}) {
        if (!table.hasColumn(column))
            return QStringLiteral("Flow_Data_Table has no column \"%1\".").arg(column);
    }
    if (table.rowCount() < kFlowLevels)
        return QStringLiteral("Flow_Data_Table has fewer than %1 rows.").arg(kFlowLevels);
    table.moveFirst();
    for (int level = 0; level < kFlowLevels; ++level) {
        curves->presentPercent.push_back(leadingNumber(table.field(present)));
        curves->inverterPercent.push_back(leadingNumber(table.field(inverter)));
        table.moveNext();
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return fail(QStringLiteral("usage: zorvane-graphgen DATABASE.mdb OUTPUT_FOLDER"));

    Database database;
    if (const auto error = database.open(args[1]))
        return fail(*error);
    QString error;
    const auto table = RecordSet::open(database, QStringLiteral("Flow_Data_Table"), &error);
    if (!table)
        return fail(error);

    const QDir output(args[2]);
    if (!output.mkpath(QStringLiteral(".")))
        return fail(QStringLiteral("cannot create %1").arg(args[2]));

    for (int listIndex = 1; listIndex <= kPresentMethodCount; ++listIndex) {
        Curves curves;
        if (const auto problem = readCurves(*table, listIndex, &curves))
            return fail(*problem);
        const QString file = output.filePath(QStringLiteral("Power Graph %1.jpg").arg(listIndex));
        if (!drawPowerGraph(curves).save(file, "JPG", kJpegQuality))
            return fail(QStringLiteral("cannot write %1").arg(file));
    }
    return 0;
}
