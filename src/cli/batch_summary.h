#pragma once

// The totals of a batch: how many projects were evaluated and refused, and per currency the sums
// of the daily and yearly savings and of the net investment, with the payback of them all
// together. Only the totals are kept, so a batch of any length takes the same memory.

#include "cli/project_outcome.h"

#include <QString>

#include <vector>

namespace zorvane::cli {

struct CurrencyTotals
{
    QString currency;
    int projects = 0; // evaluated projects in the totals
    double dailySaving = 0;
    double yearlySaving = 0;
    double netInvestment = 0;
    int leftOut = 0; // evaluated, but a saving showed "ERR" and has no figure to add
    double npv = 0; // of the projects in the analysis totals
};

// The analysis totals of the whole plant, over the projects counted in their currency's totals
// whose energy, carbon and NPV are all numbers.
struct PlantTotals
{
    int projects = 0;
    int leftOut = 0; // analysed, but a figure showed "N/A" or "ERR"
    double yearlyEnergySavedKWh = 0;
    double co2SavedTonnesPerYear = 0;
};

class BatchSummary
{
public:
    void add(const ProjectOutcome &outcome);

    int evaluated() const { return m_evaluated; }
    int refused() const { return m_refused; }
    // In the order the currencies first appeared.
    const std::vector<CurrencyTotals> &currencies() const { return m_currencies; }
    const PlantTotals &plant() const { return m_plant; }

private:
    int m_evaluated = 0;
    int m_refused = 0;
    PlantTotals m_plant;
    std::vector<CurrencyTotals> m_currencies;
};

// The combined payback of a currency's totals, worded and rounded as the program words a
// project's: whole days, years to two decimals (halfway to even); "N/A" when the savings do not
// pay the investment back (no saving, or a negative payback), "ERR" when the investment is
// beyond every number.
QString combinedPaybackDays(const CurrencyTotals &totals);
QString combinedPaybackYears(const CurrencyTotals &totals);

} // namespace zorvane::cli
