#pragma once

// Why a file could not be read or replaced (common/safe_file.h), worded in the chosen language
// as the reason that completes a "cannot be loaded" or "cannot be saved" message.

#include "common/safe_file.h"

#include <QString>

namespace zorvane {

class ProgramTexts;

QString fileFailureReason(const FileFailure &failure, const ProgramTexts &texts);

} // namespace zorvane
