#pragma once

// The projects of a batch, one name at a time: first those named on the command line, then the
// paths of the --files-from list, read as they are needed, so that a list of any length (100,000
// paths that no command line holds) takes the same memory.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

class QIODevice;

namespace zorvane::cli {

// No path is longer than this many bytes (PATH_MAX); a longer entry is not a path.
inline constexpr qsizetype kMaxListedPathBytes = 4096;

// A list entry that cannot be a project's path, or a list that cannot be read on.
struct ListError
{
    QString message;
};

class ProjectList
{
public:
    enum class Separator : char { LineEnd = '\n', Nul = '\0' };

    // list: the opened list, read from where it stands, or none. Entries are paths one per line
    // (a CR before the line end belongs to the line end) or ended by a NUL; empty ones are
    // skipped, and the last needs no separator.
    ProjectList(QStringList names, QIODevice *list, Separator separator, QString listName);

    // The next project's name as decodeFileName gives it; none after the last.
    std::optional<std::variant<QString, ListError>> next();

    // How many projects there are when that is known before reading them; none with a list.
    std::optional<qsizetype> knownCount() const;

private:
    std::optional<QByteArray> nextEntry(bool *tooLong);
    bool fill();

    QStringList m_names;
    qsizetype m_nextName = 0;
    QIODevice *m_list;
    Separator m_separator;
    QString m_listName;
    QByteArray m_buffer; // read from the list, not yet taken
    qsizetype m_position = 0;
    bool m_listEnded = false;
    qint64 m_entryNumber = 0; // of the entry last read, counting empty ones: its line number
};

} // namespace zorvane::cli
