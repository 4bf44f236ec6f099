/*
 * Hands out project names one at a time: the given names first, then the entries of an optional
 * list device, read in chunks only as they are asked for. next checks and decodes each entry,
 * nextEntry cuts it from the shared buffer at the separator, and fill replaces that buffer with
 * the next chunk.
 */
#include "project_list.h"

#include "cli/file_names.h"

#include <QFileDevice>
#include <QIODevice>

namespace zorvane::cli {

namespace {

constexpr qint64 kReadChunkBytes = 64 * 1024;

} // namespace

ProjectList::ProjectList(QStringList names, QIODevice *list, Separator separator, QString listName)
    : m_names(std::move(names))
    , m_list(list)
    , m_separator(separator)
    , m_listName(std::move(listName))
{ }

std::optional<qsizetype> ProjectList::knownCount() const
{
    // A list's length is unknown until it has been read to the end.
    if (m_list)
        return std::nullopt;
    return m_names.size();
}

std::optional<std::variant<QString, ListError>> ProjectList::next()
{
    if (m_nextName < m_names.size())
        return m_names.at(m_nextName++);
    while (m_list) {
        bool tooLong = false;
        std::optional<QByteArray> entry = nextEntry(&tooLong);
        if (!entry) {
            const auto *file = qobject_cast<const QFileDevice *>(m_list);
            // Dropped here so later calls return none without reading again; only a file device
            // can report a read error.
            m_list = nullptr;
            if (file && file->error() != QFileDevice::NoError)
                return ListError {QStringLiteral("the list \"%1\" could not be read on: %2")
                                      .arg(m_listName, file->errorString())};
            return std::nullopt;
        }
        const QString where = m_separator == Separator::LineEnd
            ? QStringLiteral("line %1").arg(m_entryNumber)
            : QStringLiteral("entry %1").arg(m_entryNumber);
        if (tooLong)
            return ListError {QStringLiteral("%1 of the list \"%2\" is longer than a path can be")
                                  .arg(where, m_listName)};
        // Only lines lose a trailing CR, so "a.prj\r\n" gives "a.prj"; a NUL-ended entry keeps it.
        if (m_separator == Separator::LineEnd && entry->endsWith('\r'))
            entry->chop(1);
        // Empty entries are skipped but were already counted, so later numbers still match their
        // lines.
        if (!entry->isEmpty())
            return decodeFileName(*entry);
    }
    return std::nullopt;
}

// The bytes up to the next separator; none at the end of the list. An entry beyond any path's
// length is read past without being kept.
std::optional<QByteArray> ProjectList::nextEntry(bool *tooLong)
{
    QByteArray entry;
    bool any = false;
    for (;;) {
        if (m_position >= m_buffer.size() && !fill())
            break;
        any = true;
        const qsizetype separator = m_buffer.indexOf(char(m_separator), m_position);
        const qsizetype end = separator < 0 ? m_buffer.size() : separator;
        // Once too long, the rest of the entry is passed over unkept, so memory stays bounded
        // however long it runs.
        if (!*tooLong) {
            entry.append(QByteArrayView(m_buffer).sliced(m_position, end - m_position));
            if (entry.size() > kMaxListedPathBytes) {
                *tooLong = true;
                entry.clear();
            }
        }
        m_position = end;
        if (separator >= 0) {
            ++m_position;
            break;
        }
    }
    // No byte was left, so a final separator adds no empty entry: "a\nb\n" yields "a" and "b".
    if (!any)
        return std::nullopt;
    ++m_entryNumber;
    return entry;
}

bool ProjectList::fill()
{
    if (m_listEnded)
        return false;
    m_buffer = m_list->read(kReadChunkBytes);
    m_position = 0;
    // Marks the end so the device is not read again after an empty read.
    if (m_buffer.isEmpty())
        m_listEnded = true;
    return !m_buffer.isEmpty();
}

} // namespace zorvane::cli
