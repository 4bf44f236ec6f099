#pragma once

// The flow-log reader's reasons (model/flow_log.h) in the chosen language: why a row could not be
// used, and why a whole log cannot be. The reader's own English wording is what zorvane-calc
// prints; the window words the same parts as program texts.

#include "localisation/program_texts.h"
#include "model/flow_log.h"

#include <QString>

namespace zorvane {

// "no number in "Flow": "abc"" and the like, to follow "line N: ".
QString badRowText(const BadRow &row, const ProgramTexts &texts);

// "The log cannot be used: ..." as a whole sentence.
QString logRefusalText(const LogError &error, const ProgramTexts &texts);

} // namespace zorvane
