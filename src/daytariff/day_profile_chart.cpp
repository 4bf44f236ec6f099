#include "day_profile_chart.h"

#include "common/twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace zorvane {

namespace {

// The bars in the duty-cycle graph's colour (data-entry screen).
const QColor kBarColour(255, 128, 0);
const QColor kGridColour(200, 200, 200);
const QColor kCurrentHourColour(0, 0, 160);
// The price periods in turn; an hour no period covers stays white (the energy rate).
const std::array<QColor, 3> kBandColours {QColor(190, 215, 240), QColor(250, 225, 160),
                                          QColor(200, 235, 190)};
const QColor kDemandColour(192, 0, 0);
constexpr double kLabelPoints = 7;
constexpr int kHoursPerLabel = 3;
constexpr int kStepsPerGridLine = 2; // a grid line every 20 %

int barTop()
{
    return DayProfileChart::kTopPixels;
}

int barBottom()
{
    return DayProfileChart::kTopPixels + DayProfileChart::kStepHeightPixels * kTopFlowStep;
}

int hourLeft(int hour)
{
    return DayProfileChart::kAxisWidthPixels + DayProfileChart::kHourWidthPixels * hour;
}

// The parts of a span within one day: 22..6 is 22..24 and 0..6.
std::vector<std::pair<int, int>> pieces(const HourSpan &span)
{
    if (span.fromHour < span.toHour)
        return {{span.fromHour, span.toHour}};
    return {{span.fromHour, kHoursInDay}, {0, span.toHour}};
}

} // namespace

DayProfileChart::DayProfileChart(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(kWidthPixels, kHeightPixels);
    setFont(arialFont(kLabelPoints));
    setAttribute(Qt::WA_OpaquePaintEvent);
    describe();
}

void DayProfileChart::setSteps(const std::array<int, kHoursInDay> &steps)
{
    m_steps = steps;
    describe();
    update();
}

void DayProfileChart::setBands(std::vector<HourBand> bands)
{
    m_bands = std::move(bands);
    update();
}

void DayProfileChart::setDemandHours(const std::optional<HourSpan> &hours)
{
    m_demandHours = hours;
    update();
}

void DayProfileChart::setCurrentHour(int hour)
{
    m_currentHour = std::clamp(hour, 0, kHoursInDay - 1);
    describe();
    update();
}

void DayProfileChart::setHourWording(const QString &wording)
{
    m_hourWording = wording;
    describe();
}

int DayProfileChart::hourAt(int x)
{
    return std::clamp((x - kAxisWidthPixels) / kHourWidthPixels, 0, kHoursInDay - 1);
}

int DayProfileChart::stepAt(int y)
{
    // The nearest step: half a step above a level already counts as that level.
    const double steps = double(barBottom() - y) / kStepHeightPixels;
    return std::clamp(int(std::lround(steps)), 0, kTopFlowStep);
}

void DayProfileChart::describe()
{
    const int step = m_steps[std::size_t(m_currentHour)];
    const QString flow = step >= 0 && step <= kTopFlowStep
        ? QString::number(step * kFlowStepPercent)
        : QStringLiteral("?");
    setAccessibleDescription(m_hourWording.arg(m_currentHour).arg(m_currentHour + 1).arg(flow));
}

void DayProfileChart::edit(int hour, int step)
{
    m_currentHour = hour;
    if (m_steps[std::size_t(hour)] != step) {
        m_steps[std::size_t(hour)] = step;
        Q_EMIT stepEdited(hour, step);
    }
    describe();
    update();
}

void DayProfileChart::editAt(QPoint position)
{
    if (position.x() < kAxisWidthPixels || position.y() > barBottom() + kStepHeightPixels)
        return;
    edit(hourAt(position.x()), stepAt(position.y()));
}

void DayProfileChart::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        editAt(event->position().toPoint());
    QWidget::mousePressEvent(event);
}

void DayProfileChart::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        editAt(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void DayProfileChart::keyPressEvent(QKeyEvent *event)
{
    const int current = m_steps[std::size_t(m_currentHour)];
    const int step = std::clamp(current, 0, kTopFlowStep);
    switch (event->key()) {
    case Qt::Key_Left:
        setCurrentHour(m_currentHour - 1);
        return;
    case Qt::Key_Right:
        setCurrentHour(m_currentHour + 1);
        return;
    case Qt::Key_Up:
        edit(m_currentHour, std::min(step + 1, kTopFlowStep));
        return;
    case Qt::Key_Down:
        edit(m_currentHour, std::max(step - 1, 0));
        return;
    case Qt::Key_PageUp:
    case Qt::Key_End:
        edit(m_currentHour, kTopFlowStep);
        return;
    case Qt::Key_PageDown:
    case Qt::Key_Home:
        edit(m_currentHour, 0);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void DayProfileChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const int left = hourLeft(0);
    const int right = hourLeft(kHoursInDay);
    const QFontMetrics metrics(font());

    // Grid and the flow axis.
    for (int step = 0; step <= kTopFlowStep; step += kStepsPerGridLine) {
        const int y = barBottom() - step * kStepHeightPixels;
        p.setPen(kGridColour);
        p.drawLine(left, y, right, y);
        p.setPen(Qt::black);
        p.drawText(QRect(0, y - 7, kAxisWidthPixels - 4, 14), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(step * kFlowStepPercent));
    }

    // The bars.
    for (int hour = 0; hour < kHoursInDay; ++hour) {
        const int step = m_steps[std::size_t(hour)];
        if (step < 0 || step > kTopFlowStep)
            continue;
        const int height = std::max(step * kStepHeightPixels, 1);
        p.fillRect(QRect(hourLeft(hour) + 3, barBottom() - height, kHourWidthPixels - 6, height),
                   kBarColour);
    }
    p.setPen(Qt::black);
    p.drawLine(left, barBottom(), right, barBottom());
    p.drawLine(left, barTop(), left, barBottom());

    // The hours.
    const int labelsTop = barBottom() + 1;
    for (int hour = 0; hour <= kHoursInDay; hour += kHoursPerLabel) {
        const int x = hourLeft(hour);
        p.drawLine(x, barBottom(), x, barBottom() + 3);
        p.drawText(QRect(x - 15, labelsTop, 30, kHourLabelsPixels), Qt::AlignCenter,
                   QString::number(hour));
    }

    // The price periods and the billed demand hours.
    const int stripTop = labelsTop + kHourLabelsPixels;
    p.setPen(Qt::black);
    p.drawText(QRect(0, stripTop, kAxisWidthPixels - 4, kStripPixels - 2),
               Qt::AlignRight | Qt::AlignVCenter, m_pricesCaption);
    p.setPen(kGridColour);
    p.drawRect(QRect(left, stripTop, right - left, kStripPixels - 2));
    for (std::size_t i = 0; i < m_bands.size(); ++i) {
        const HourBand &band = m_bands[i];
        if (!band.hours.isValid() || band.hours.isEmpty())
            continue;
        for (const auto &[from, to] : pieces(band.hours)) {
            const QRect area(hourLeft(from), stripTop, hourLeft(to) - hourLeft(from),
                             kStripPixels - 2);
            p.fillRect(area, kBandColours[i % kBandColours.size()]);
            p.setPen(Qt::black);
            p.drawRect(area.adjusted(0, 0, -1, -1));
            p.drawText(area.adjusted(2, 0, -2, 0), Qt::AlignCenter,
                       metrics.elidedText(band.label, Qt::ElideRight, area.width() - 4));
        }
    }
    if (m_demandHours && m_demandHours->isValid() && !m_demandHours->isEmpty()) {
        const int y = stripTop + kStripPixels + kDemandPixels / 2 - 1;
        p.setPen(kDemandColour);
        p.drawText(QRect(0, y - kDemandPixels / 2, kAxisWidthPixels - 4, kDemandPixels),
                   Qt::AlignRight | Qt::AlignVCenter, m_demandCaption);
        p.setPen(QPen(kDemandColour, 4));
        for (const auto &[from, to] : pieces(*m_demandHours))
            p.drawLine(hourLeft(from) + 2, y, hourLeft(to) - 2, y);
    }

    // The hour the keyboard edits.
    if (hasFocus()) {
        p.setPen(QPen(kCurrentHourColour, 1, Qt::DashLine));
        p.drawRect(QRect(hourLeft(m_currentHour) + 1, barTop(), kHourWidthPixels - 3,
                         barBottom() - barTop() - 1));
    }
}

} // namespace zorvane
