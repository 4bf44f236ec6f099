#pragma once

// The five parts of the analysis as frames of labels, a table and charts: energy, carbon, lifetime
// economics (with the cash-flow chart), every method compared (table and bar chart) and what moves
// the result (the tornado chart). The analysis screen and its printed page each hold one set and
// arrange the frames in their own way; both fill them from the same AnalysisView.
//
// Object names follow the program's control names (Fra..., Lbl...Value, Tbl..., Cht...), so tests
// and the printed page find them by name.

#include "analysis_view.h"

#include <QString>

#include <array>

class QChartView;
class QGroupBox;
class QLabel;
class QTableWidget;
class QWidget;

namespace zorvane {

class ProgramTexts;

class AnalysisPanels
{
public:
    // The frames become children of parent; placing them is up to the caller.
    explicit AnalysisPanels(QWidget *parent);

    QGroupBox *energyFrame() const { return m_energyFrame; }
    QGroupBox *carbonFrame() const { return m_carbonFrame; }
    QGroupBox *lifetimeFrame() const { return m_lifetimeFrame; }
    QGroupBox *methodsFrame() const { return m_methodsFrame; }
    QGroupBox *sensitivityFrame() const { return m_sensitivityFrame; }

    // Captions of the chosen language; the figures and charts take them at the next show().
    void setTexts(const ProgramTexts &texts);
    void show(const AnalysisView &view, const ProgramTexts &texts);

private:
    void buildEnergy();
    void buildCarbon();
    void buildLifetime();
    void buildMethods();
    void buildSensitivity();

    QGroupBox *m_energyFrame = nullptr;
    QGroupBox *m_carbonFrame = nullptr;
    QGroupBox *m_lifetimeFrame = nullptr;
    QGroupBox *m_methodsFrame = nullptr;
    QGroupBox *m_sensitivityFrame = nullptr;

    QTableWidget *m_methodsTable = nullptr;
    QChartView *m_cashFlowChart = nullptr;
    QChartView *m_methodsChart = nullptr;
    QChartView *m_sensitivityChart = nullptr;
};

} // namespace zorvane
