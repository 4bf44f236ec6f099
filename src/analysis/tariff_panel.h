#pragma once

// The analysis's part for a project that prices its hours: each side's yearly energy cost by
// price period (and for the hours no period covers, at the energy rate), each side's peak kW and
// demand cost, and the yearly demand saving, or the penalty when the inverter's peak is the
// higher one. A project without a tariff has no such part: the frame stays hidden.

#include "analysis_view.h"

#include <QLocale>
#include <QString>

#include <optional>

class QGroupBox;
class QLabel;
class QTableWidget;
class QWidget;

namespace zorvane {

class ProgramTexts;

class TariffPanel
{
public:
    explicit TariffPanel(QWidget *parent);

    QGroupBox *frame() const { return m_frame; }

    void setTexts(const ProgramTexts &texts);
    // Shows the part, or hides it for none.
    void show(const std::optional<TariffView> &view, const QString &currency, const QLocale &locale,
              const ProgramTexts &texts);

private:
    QGroupBox *m_frame = nullptr;
    QTableWidget *m_table = nullptr;
    QLabel *m_demandCaption = nullptr;
    QLabel *m_demandValue = nullptr;
};

} // namespace zorvane
