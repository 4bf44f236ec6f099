#include "csv_line.h"

#include <QString>

namespace zorvane {

std::optional<QStringList> splitCsvLine(QStringView line, QChar delimiter)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    bool wasQuoted = false;
    // Whether the field holds anything but blanks so far: a quote there is an ordinary
    // character. Kept as it goes, so that no quote looks back over the field.
    bool fieldHasText = false;
    const auto append = [&](QChar c) {
        field += c;
        fieldHasText = fieldHasText || !c.isSpace();
    };
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c != u'"') {
                append(c);
            } else if (i + 1 < line.size() && line.at(i + 1) == u'"') {
                append(c);
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == delimiter) {
            fields << (wasQuoted ? field : field.trimmed());
            field.clear();
            fieldHasText = false;
            wasQuoted = false;
        } else if (c == u'"' && !fieldHasText) {
            field.clear();
            quoted = true;
            wasQuoted = true;
        } else {
            append(c);
        }
    }
    if (quoted)
        return std::nullopt;
    fields << (wasQuoted ? field : field.trimmed());
    return fields;
}

QChar detectCsvDelimiter(QStringView header)
{
    const QChar candidates[] = {u',', u';', u'\t'};
    QChar best = candidates[0];
    qsizetype bestCount = 0;
    for (const QChar candidate : candidates) {
        const qsizetype count = splitCsvLine(header, candidate).value_or(QStringList()).size() - 1;
        if (count > bestCount) {
            best = candidate;
            bestCount = count;
        }
    }
    return best;
}

} // namespace zorvane
