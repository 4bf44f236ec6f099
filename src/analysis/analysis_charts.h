#pragma once

// The three charts of the analysis, built with Qt Charts from the analysis figures: the cumulative
// cash flow over the service life, the yearly saving of every method, and the tornado of the NPV.
// The screen and the printed page build theirs with the same functions, so both show the same.
// Figures that are "N/A" or "ERR" are left out of a chart (their table cell says why).

class QChart;

namespace zorvane {

class ProgramTexts;
struct AnalysisView;

// Undiscounted and discounted cumulative cash flow by year, with the two break-even points.
QChart *cashFlowChart(const AnalysisView &view, const ProgramTexts &texts);

// The yearly saving of each method as a bar; fan and pump methods in two colours, the project's
// own method in a third.
QChart *methodsChart(const AnalysisView &view, const ProgramTexts &texts);

// For each factor, the NPV's change from the base NPV at -20 % and +20 %, largest swing on top;
// the base NPV is the zero line and stands in the axis title.
QChart *sensitivityChart(const AnalysisView &view, const ProgramTexts &texts);

} // namespace zorvane
