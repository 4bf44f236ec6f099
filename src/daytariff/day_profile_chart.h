#pragma once

// The 24-hour chart of the day-and-tariff screen: one bar per hour at the flow step of that hour
// (0 %, 10 %, ..., 100 %), and under the hours the price periods and the billed demand hours on
// the same time axis.
//
// The bars are edited with the mouse (a click or a drag sets the hour under the pointer to the
// step at the pointer's height) and with the keyboard (Left / Right choose the hour, Up / Down,
// Page Up / Page Down and Home / End of the step change it). Each edit is announced with
// stepEdited(); the screen writes it into its boxes and hands the steps back with setSteps().
// A screen reader hears the chosen hour and its flow as the chart's description.

#include "model/day_types.h"
#include "model/tariff.h"

#include <QString>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

namespace zorvane {

// A price period as the strip under the hours shows it.
struct HourBand
{
    HourSpan hours;
    QString label; // plain text, e.g. the price
};

class DayProfileChart : public QWidget
{
    Q_OBJECT
public:
    // Layout of the chart, in pixels: the hour columns begin kAxisWidthPixels from the left edge.
    static constexpr int kAxisWidthPixels = 32;
    static constexpr int kHourWidthPixels = 32;
    static constexpr int kTopPixels = 6;
    static constexpr int kStepHeightPixels = 11;
    static constexpr int kHourLabelsPixels = 14;
    static constexpr int kStripPixels = 20;
    static constexpr int kDemandPixels = 14;
    static constexpr int kHeightPixels = kTopPixels + kStepHeightPixels * kTopFlowStep
        + kHourLabelsPixels + kStripPixels + kDemandPixels;
    static constexpr int kWidthPixels = kAxisWidthPixels + kHourWidthPixels * kHoursInDay + 8;

    explicit DayProfileChart(QWidget *parent);

    // Index h: the step at hour h; a value outside 0..kTopFlowStep (an entry refused in its box)
    // draws no bar.
    void setSteps(const std::array<int, kHoursInDay> &steps);
    const std::array<int, kHoursInDay> &steps() const { return m_steps; }

    void setBands(std::vector<HourBand> bands);
    void setDemandHours(const std::optional<HourSpan> &hours);

    // The hour the keyboard edits.
    int currentHour() const { return m_currentHour; }
    void setCurrentHour(int hour);

    // The words a screen reader says for an hour and its step: "%1:00 to %2:00, %3 % flow".
    void setHourWording(const QString &wording);

    // The hour column under x and the step at y (both clamped to the chart).
    static int hourAt(int x);
    static int stepAt(int y);

Q_SIGNALS:
    void stepEdited(int hour, int step);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void editAt(QPoint position);
    void edit(int hour, int step);
    void describe();

    std::array<int, kHoursInDay> m_steps {};
    std::vector<HourBand> m_bands;
    std::optional<HourSpan> m_demandHours;
    // Left of the price strip and of the demand hours' line: their units, as in "Price per kWh"
    // and "Demand charge per kW".
    QString m_pricesCaption = QStringLiteral("kWh");
    QString m_demandCaption = QStringLiteral("kW");
    int m_currentHour = 0;
    QString m_hourWording = QStringLiteral("%1:00 to %2:00, %3 % flow");
};

} // namespace zorvane
