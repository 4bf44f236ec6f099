#include "terminal_text.h"

#include <algorithm>

namespace zorvane::cli {

namespace {

bool isControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

} // namespace

QString terminalText(const QString &text, LineBreaks lineBreaks)
{
    const auto escaped = [lineBreaks](char16_t c) {
        return isControl(c) && !(c == u'\n' && lineBreaks == LineBreaks::Keep);
    };
    if (std::none_of(text.cbegin(), text.cend(), [&](QChar c) { return escaped(c.unicode()); }))
        return text;
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (escaped(c.unicode()))
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

} // namespace zorvane::cli
