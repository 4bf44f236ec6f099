#include "batch_summary.h"

#include "common/number_text.h"

#include <algorithm>
#include <cmath>

namespace zorvane::cli {

namespace {

constexpr int kPaybackDaysDecimals = 0;
constexpr int kPaybackYearsDecimals = 2;

QString paybackText(double netInvestment, double saving, int decimals)
{
    if (saving == 0)
        return QStringLiteral("N/A");
    // An investment beyond every number ("1e309") has no payback to show: "ERR", as on the
    // screen, rather than "inf" or a payback that hides it.
    const double quotient = netInvestment / saving;
    if (!std::isfinite(quotient))
        return QStringLiteral("ERR");
    const double payback = roundDecimals(quotient, decimals, TieRule::ToEven);
    if (payback < 0)
        return QStringLiteral("N/A");
    return numberText(payback + 0.0); // + 0.0: no "-0"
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
