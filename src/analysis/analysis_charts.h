#pragma once

// The three charts of the analysis, built with Qt Charts from the analysis figures: the cumulative
// cash flow over the service life, the yearly saving of every method, and the tornado of the NPV.
// The screen and the printed page build theirs with the same functions, so both show the same.
// Figures that are "N/A" or "ERR" are left out of a chart, never drawn as 0: a gap whose caption
// carries the reason, and a note after the chart's title ("Not drawn: Inlet Vane (ERR)").
// Axis labels follow the user's number format.

class QChart;
class QString;

namespace zorvane {

class ProgramTexts;
struct AnalysisView;

// Undiscounted and discounted cumulative cash flow by year (series in that order), then the two
// break-even points, each a series of its own in its curve's colour.
QChart *cashFlowChart(const AnalysisView &view, const ProgramTexts &texts);

// What the cash-flow chart's two break-even markers mean, each after its shape (a ring, a square),
// for a label under the chart.
QString breakEvenKey(const ProgramTexts &texts);

// The yearly saving of each method of the project's kind (fans or pumps) as a bar, in list order
// from the top; the project's own method in its own colour.
QChart *methodsChart(const AnalysisView &view, const ProgramTexts &texts);

// For each factor, the NPV's change from the base NPV with the factor low and high, largest swing
// on top, each caption saying what was varied; the base NPV is the zero line and stands in the
// axis title.
QChart *sensitivityChart(const AnalysisView &view, const ProgramTexts &texts);

} // namespace zorvane
