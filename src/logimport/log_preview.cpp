#include "log_preview.h"

#include "model/csv_line.h"
#include "model/flow_log.h"

#include <variant>

namespace zorvane {

namespace {

// The columns the reader finds by itself, in either order of slash dates.
void guessColumns(QByteArrayView lines, LogPreview &preview)
{
    for (const DateOrder order : {DateOrder::FromFile, DateOrder::DayFirst}) {
        const auto log = readFlowLog(lines, LogReadOptions {QString(), order});
        if (const auto *read = std::get_if<FlowLog>(&log)) {
            preview.timestampColumn = read->timestampColumn;
            preview.flowColumn = read->valueColumn;
            return;
        }
    }
}

} // namespace

LogPreview previewLog(QByteArrayView head, bool complete)
{
    if (!complete) {
        const qsizetype lastEnd = std::max(head.lastIndexOf('\n'), head.lastIndexOf('\r'));
        head = head.first(lastEnd + 1);
    }
    LogPreview preview;
    QString text = QString::fromUtf8(head);
    if (text.startsWith(QChar(0xFEFF))) // a byte order mark of spreadsheets
        text.remove(0, 1);
    QChar delimiter = u',';
    bool headerRead = false;
    for (QStringView line : QStringView(text).tokenize(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        for (QStringView part : line.tokenize(u'\r')) { // old Mac line ends
            if (part.trimmed().isEmpty())
                continue;
            if (!headerRead) {
                delimiter = detectCsvDelimiter(part);
                preview.columns = splitCsvLine(part, delimiter).value_or(QStringList {});
                headerRead = true;
                continue;
            }
            if (preview.rows.size() >= static_cast<std::size_t>(kPreviewRows))
                break;
            // A row whose quote is left open is shown as it stands, in one field.
            preview.rows.push_back(
                splitCsvLine(part, delimiter).value_or(QStringList {part.toString()}));
        }
    }
    guessColumns(head, preview);
    return preview;
}

} // namespace zorvane
