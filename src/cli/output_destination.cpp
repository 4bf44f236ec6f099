#include "output_destination.h"

#include "cli/file_names.h"
#include "cli/progress_counter.h"
#include "cli/terminal_text.h"
#include "common/safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zorvane::cli {

namespace {

const QByteArray kMessagePrefix = "zorvane-calc: ";

} // namespace

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(shownFileName(path));
}

Destination::Destination(const QString &path)
    : m_name(QStringLiteral("\"%1\"").arg(shownPath(path)))
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        m_file = std::make_unique<QFile>(path);
    else
        m_file = std::make_unique<QSaveFile>(path);
}

WriteFailure Destination::open()
{
    // Unbuffered: a buffered save file can report a commit as done after a write that failed.
    if (m_file && !m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        m_failure = m_file->errorString();
    return m_failure;
}

void Destination::write(const QByteArray &bytes)
{
    if (failed())
        return;
    m_buffer += bytes;
    if (m_buffer.size() >= kBlockBytes)
        flush();
}

WriteFailure Destination::finish()
{
    flush();
    auto *saveFile = qobject_cast<QSaveFile *>(m_file.get());
    if (saveFile && !failed() && !saveFile->commit())
        m_failure = saveFile->errorString();
    return m_failure;
}

void Destination::flush()
{
    if (m_buffer.isEmpty() || failed())
        return;
    if (m_progress)
        m_progress->clear();
    if (m_file) {
        // The rest of a short write is written again, so that a full disk is reported as
        // the system says it rather than as a write that stopped for no reason.
        m_failure = writeWhole(*m_file, m_buffer);
    } else {
        m_failure = m_sink(m_buffer);
    }
    m_buffer.clear();
}

void message(const CliEnvironment &environment, const QString &text)
{
    environment.err(kMessagePrefix + terminalText(text, LineBreaks::Keep).toUtf8() + '\n');
}

QString writeFailure(const QString &what, const Destination &destination, const QString &reason)
{
    return QStringLiteral("the %1 could not be written to %2: %3")
        .arg(what, destination.name(), reason);
}

} // namespace zorvane::cli
