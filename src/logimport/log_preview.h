#pragma once

// The first rows of a flow log as the reader splits them, for the import dialog's preview, and
// the columns the reader takes when the user names none (zorvane-calc bin-log's choice): the
// user sees the log's own fields before picking the time and the flow column.

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

namespace zorvane {

// How much of a log's beginning the preview reads.
inline constexpr qsizetype kPreviewBytes = 256 * 1024;
inline constexpr int kPreviewRows = 20;

struct LogPreview
{
    QStringList columns; // the header's names
    std::vector<QStringList> rows; // at most kPreviewRows, blank lines left out
    // The reader's own choice on the rows read; empty when those rows do not show one.
    QString timestampColumn;
    QString flowColumn;
};

// head: the log's first bytes; complete: head is the whole log (otherwise its last, perhaps
// unfinished, line is left out).
LogPreview previewLog(QByteArrayView head, bool complete);

} // namespace zorvane
