#pragma once

// The values that screens share. One instance lives in the program's screen set and is handed
// by reference to the screens that read or write it.

#include "model/day_tariff_texts.h"

#include <QString>
#include <QtGlobal>

namespace zorvane {

struct SharedState
{
    // Who opened the office directory: 0 the title screen, 1 the results screen. Each opener sets
    // it anew; closing the directory does not reset it.
    qint16 officeDirectoryCaller = 0;

    // The inverter curve's name in the chosen language (translation row 50); empty until the
    // first translation.
    QString inverterTraceName;

    // The refusals of day types and hourly prices in the chosen language, for the calculation.
    DayTariffTexts dayTariffTexts;
};

} // namespace zorvane
