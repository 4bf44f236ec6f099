#pragma once

// Where zorvane-calc's output goes, and how it speaks to the user: standard output or a file for
// results and the summary, standard error for messages.

#include "cli/cli_run.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <memory>

namespace zorvane::cli {

class ProgressCounter;

// A file name as messages show it: the name's own bytes, native separators.
QString shownPath(const QString &path);

// A message on standard error, after the program's name.
void message(const CliEnvironment &environment, const QString &text);

// Where results or the summary go: standard output, or a file that takes the place of an earlier
// one only once it is complete. Bytes are handed on in blocks rather than per project; when they
// go to the terminal that shows the progress counter, the counter leaves the line before each
// block so the two never share a line. The first failed write is kept, and everything after it is
// dropped: a result that cannot be written ends the batch.
class Destination
{
public:
    static constexpr qsizetype kBlockBytes = 64 * 1024;

    // Standard output.
    Destination(const CliEnvironment &environment, ProgressCounter &progress)
        : m_sink(environment.out)
        , m_progress(environment.outIsTerminal ? &progress : nullptr)
        , m_name(QStringLiteral("standard output"))
    { }
    // The file at path. A device or a pipe (/dev/stdout, a named pipe) is written as it is:
    // replacing it would put a plain file in its place.
    explicit Destination(const QString &path);

    QString name() const { return m_name; }
    bool failed() const { return m_failure.has_value(); }

    // Why the destination cannot take results; none when it can.
    WriteFailure open();
    void write(const QByteArray &bytes);

    // Hands on what is left and puts a file in place; the first failure of all the writes.
    WriteFailure finish();

private:
    void flush();

    std::function<WriteFailure(const QByteArray &)> m_sink;
    std::unique_ptr<QFileDevice> m_file;
    ProgressCounter *m_progress = nullptr;
    QString m_name;
    QByteArray m_buffer;
    WriteFailure m_failure;
};

// "the results could not be written to ...: reason"
QString writeFailure(const QString &what, const Destination &destination, const QString &reason);

} // namespace zorvane::cli
