#pragma once

// The refusals of day types and hourly prices (model/day_tariff_texts.h) in the chosen language,
// from the program's texts.

#include "model/day_tariff_texts.h"

namespace zorvane {

class ProgramTexts;

DayTariffTexts dayTariffTexts(const ProgramTexts &texts);

} // namespace zorvane
