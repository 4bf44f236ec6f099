// Feeds arbitrary bytes, as the list of --files-from, to the project list of zorvane-calc, read
// through a device that hands them over in pieces of a steered size (as a pipe does). Beyond never
// crashing, the list gives exactly what splitting the whole list at its separators gives: the
// projects of the command line first, then each entry in turn (a CR before a line end dropped,
// empty entries skipped), as its bytes kept by decodeFileName, and an entry longer than a path
// can be as an error naming its line or entry number, after which the list reads on.
//
// The first byte steers: bit 0 the separator (line end or NUL), the rest the piece size.

#include "cli/file_names.h"
#include "cli/project_list.h"

#include <QIODevice>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace zorvane;
using namespace zorvane::cli;

namespace {

// A breached invariant: names its line and aborts, which the fuzzer reports with the input.
void check(bool condition, unsigned line = __builtin_LINE())
{
    if (condition)
        return;
    std::fprintf(stderr, "invariant of line %u does not hold\n", line);
    std::abort();
}

// The bytes, at most chunk of them per read.
class PieceDevice : public QIODevice
{
public:
    PieceDevice(QByteArray bytes, qint64 chunk) : m_bytes(std::move(bytes)), m_chunk(chunk)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = std::min({maxSize, m_chunk, qint64(m_bytes.size()) - m_position});
        std::copy_n(m_bytes.constData() + m_position, n, data);
        m_position += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_chunk;
    qint64 m_position = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool nul = data[0] & 1;
    const qint64 chunk = 13 + (data[0] >> 1) * 97; // 13 .. 12,332 bytes
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const char separator = nul ? '\0' : '\n';
    const QStringList given {QStringLiteral("given.QRX"), QStringLiteral("-")};

    PieceDevice device(bytes, chunk);
    ProjectList list(given, &device,
                     nul ? ProjectList::Separator::Nul : ProjectList::Separator::LineEnd,
                     QStringLiteral("list"));
    check(!list.knownCount());
    for (const QString &name : given) {
        const auto next = list.next();
        check(next && std::get<QString>(*next) == name);
    }

    QList<QByteArray> entries = bytes.split(separator);
    if (bytes.isEmpty() || bytes.endsWith(separator))
        entries.removeLast(); // the last entry needs no separator, and an empty list has none
    qint64 number = 0;
    for (QByteArray entry : entries) {
        ++number;
        if (entry.size() > kMaxListedPathBytes) {
            const auto next = list.next();
            check(next && std::holds_alternative<ListError>(*next));
            const QString where
                = QStringLiteral("%1 %2 ").arg(nul ? u"entry" : u"line").arg(number);
            check(std::get<ListError>(*next).message.startsWith(where));
            continue;
        }
        if (!nul && entry.endsWith('\r'))
            entry.chop(1);
        if (entry.isEmpty())
            continue;
        const auto next = list.next();
        check(next && std::holds_alternative<QString>(*next));
        check(encodeFileName(std::get<QString>(*next)) == entry);
    }
    check(!list.next());
    check(!list.next());
    return 0;
}
