#pragma once

// The project file: 13 lines of comma-separated fields, Windows-1252 bytes, CR LF line ends.

namespace zorvane {
} // namespace zorvane
