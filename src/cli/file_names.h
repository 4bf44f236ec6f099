#pragma once

// File names as bytes (common/file_names.h), under the names the command line's code uses.

#include "common/file_names.h"

namespace zorvane::cli {

using zorvane::decodeFileName;
using zorvane::encodeFileName;
using zorvane::hasKeptBytes;
using zorvane::shownFileName;

} // namespace zorvane::cli
