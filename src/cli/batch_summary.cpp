#include "batch_summary.h"

#include "model/figure_text.h"

#include <algorithm>

namespace zorvane::cli {

namespace {

constexpr int kPaybackDaysDecimals = 0;
constexpr int kPaybackYearsDecimals = 2;

// With "." whatever the region: JSON and CSV take it as it is, the text format puts the
// regional separator in.
QString paybackText(double netInvestment, double saving, int decimals)
{
    return shownPayback(netInvestment, Figure::of(saving), decimals, QLocale::c()).text;
}

} // namespace

void BatchSummary::add(const ProjectOutcome &outcome)
{
    if (!outcome.evaluated()) {
        ++m_refused;
        return;
    }
    ++m_evaluated;
    auto totals
        = std::find_if(m_currencies.begin(), m_currencies.end(),
                       [&](const CurrencyTotals &t) { return t.currency == outcome.currency; });
    if (totals == m_currencies.end()) {
        m_currencies.push_back({outcome.currency});
        totals = m_currencies.end() - 1;
    }
    // A project counts in full or not at all, so that the payback sets like against like.
    const bool counted = outcome.dailySaving() && outcome.yearlySaving();
    if (counted) {
        ++totals->projects;
        totals->dailySaving += *outcome.dailySaving();
        totals->yearlySaving += *outcome.yearlySaving();
        totals->netInvestment += outcome.netInvestment;
    } else {
        ++totals->leftOut;
    }
    if (!outcome.analysis)
        return;
    const AnalysisResult &analysis = *outcome.analysis;
    const auto saved = analysis.energy.savedYearlyKWh.number();
    const auto co2 = analysis.co2SavedTonnesPerYear.number();
    const auto npv = analysis.lifetime.npv.number();
    if (!counted || !saved || !co2 || !npv) {
        ++m_plant.leftOut;
        return;
    }
    ++m_plant.projects;
    m_plant.yearlyEnergySavedKWh += *saved;
    m_plant.co2SavedTonnesPerYear += *co2;
    totals->npv += *npv;
}

QString combinedPaybackDays(const CurrencyTotals &totals)
{
    return paybackText(totals.netInvestment, totals.dailySaving, kPaybackDaysDecimals);
}

QString combinedPaybackYears(const CurrencyTotals &totals)
{
    return paybackText(totals.netInvestment, totals.yearlySaving, kPaybackYearsDecimals);
}

} // namespace zorvane::cli
