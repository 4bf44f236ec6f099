#pragma once

// Texts from projects, lists and file names on their way to a terminal. A control character
// written raw acts on the terminal instead of showing: ESC ... BEL sets the window's title, ESC [
// changes colours or moves the cursor, and the C1 controls (U+0080..U+009F) do the same on many
// terminals. Messages on standard error and the text format show each one escaped as \xNN; JSON
// escapes them its own way (jsonString) and CSV keeps the bytes, for programs that read them.

#include <QString>

namespace zorvane::cli {

// Whether a line break stays a line break (messages of several lines) or is escaped too.
enum class LineBreaks { Keep, Escape };

// text with every control character (U+0000..U+001F but the kept line breaks, U+007F,
// U+0080..U+009F) written as "\x" and two hexadecimal digits.
QString terminalText(const QString &text, LineBreaks lineBreaks = LineBreaks::Escape);

} // namespace zorvane::cli
