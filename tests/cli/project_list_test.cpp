// The projects of a batch as the system names them: file names that are not UTF-8 kept byte for
// byte, and the --files-from list read entry by entry.

#include "cli/file_names.h"
#include "cli/project_list.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace zorvane::cli;

namespace {

struct NameCase
{
    const char *label;
    QByteArray bytes;
    bool kept; // holds bytes that are not valid UTF-8
    QString shown;
};

void PrintTo(const NameCase &c, std::ostream *os)
{
    *os << c.label;
}

class FileNameTest : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(FileNameTest, keepsTheBytesAndShowsWhatATerminalShows)
{
    const NameCase &c = GetParam();
    const QString name = decodeFileName(c.bytes);
    EXPECT_EQ(encodeFileName(name), c.bytes);
    EXPECT_EQ(hasKeptBytes(name), c.kept);
    EXPECT_EQ(shownFileName(name), c.shown);
}

const QChar kReplacement(QChar::ReplacementCharacter);

INSTANTIATE_TEST_SUITE_P(
    Names, FileNameTest,
    ::testing::Values(
        NameCase {.label = "ascii",
                  .bytes = "pump station/a.QRX",
                  .kept = false,
                  .shown = QStringLiteral("pump station/a.QRX")},
        NameCase {.label = "utf8",
                  .bytes = "caf\xc3\xa9.QRX",
                  .kept = false,
                  .shown = QStringLiteral("café.QRX")},
        // A character beyond the 16-bit range: a surrogate pair that is no kept byte.
        NameCase {.label = "utf8 four bytes",
                  .bytes = "\xf0\x9f\x98\x80.QRX",
                  .kept = false,
                  .shown = QString::fromUtf8("\xf0\x9f\x98\x80.QRX")},
        NameCase {.label = "latin1",
                  .bytes = "latin1_\xe9.QRX",
                  .kept = true,
                  .shown = QStringLiteral("latin1_") + kReplacement + QStringLiteral(".QRX")},
        NameCase {.label = "latin1 beside utf8",
                  .bytes = "\xe9\xc3\xa9\xff",
                  .kept = true,
                  .shown = QString(kReplacement) + QStringLiteral("é") + kReplacement},
        // Forms that UTF-8 forbids: overlong "/", an encoded surrogate, a cut sequence.
        NameCase {.label = "overlong",
                  .bytes = "a\xc0\xaf",
                  .kept = true,
                  .shown = QStringLiteral("a") + kReplacement + kReplacement},
        NameCase {.label = "surrogate",
                  .bytes = "\xed\xa0\x80",
                  .kept = true,
                  .shown = QString(3, kReplacement)},
        NameCase {.label = "cut short",
                  .bytes = "\xe2\x82",
                  .kept = true,
                  .shown = QString(2, kReplacement)},
        // U+FEFF (a byte order mark) is a character of the name like any other, also where it
        // starts the name or follows a kept byte.
        NameCase {.label = "byte order mark first",
                  .bytes = "\xef\xbb\xbf" "a.QRX",
                  .kept = false,
                  .shown = QString(QChar(0xFEFF)) + QStringLiteral("a.QRX")},
        NameCase {.label = "byte order mark after a kept byte",
                  .bytes = "\xff\xef\xbb\xbf",
                  .kept = true,
                  .shown = QString(kReplacement) + QChar(0xFEFF)}),
    [](const auto &info) { return std::to_string(info.index); });

// Every name the list yields, or "!" and the error's message.
QStringList drain(ProjectList &list)
{
    QStringList out;
    while (auto next = list.next()) {
        if (const auto *error = std::get_if<ListError>(&*next))
            out << QStringLiteral("!") + error->message;
        else
            out << std::get<QString>(*next);
    }
    return out;
}

} // namespace

TEST(ProjectListTest, givesTheNamedProjectsThenTheListsEntries)
{
    QByteArray bytes = "a.QRX\r\n\nsub dir/b.QRX\nlatin1_\xe9.QRX\nlast.QRX";
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    ProjectList list({QStringLiteral("first.QRX")}, &buffer, ProjectList::Separator::LineEnd,
                     QStringLiteral("list.txt"));
    EXPECT_FALSE(list.knownCount().has_value());
    EXPECT_EQ(drain(list),
              QStringList({QStringLiteral("first.QRX"), QStringLiteral("a.QRX"),
                           QStringLiteral("sub dir/b.QRX"), decodeFileName("latin1_\xe9.QRX"),
                           QStringLiteral("last.QRX")}));

    ProjectList named({QStringLiteral("x"), QStringLiteral("y")}, nullptr,
                      ProjectList::Separator::LineEnd, QString());
    EXPECT_EQ(named.knownCount(), 2);
    EXPECT_EQ(drain(named).size(), 2);
}

TEST(ProjectListTest, nulSeparatedEntriesKeepLineEndsAndCarriageReturns)
{
    QByteArray bytes("with\nline end.QRX\0cr\r\0\0tail", 28);
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    ProjectList list({}, &buffer, ProjectList::Separator::Nul, QStringLiteral("-"));
    EXPECT_EQ(drain(list),
              QStringList({QStringLiteral("with\nline end.QRX"), QStringLiteral("cr\r"),
                           QStringLiteral("tail")}));
}

TEST(ProjectListTest, anEntryLongerThanAnyPathIsReportedAndTheListGoesOn)
{
    // Longer than a read block too, so the entry is skipped across several reads.
    QByteArray bytes = "a.QRX\n" + QByteArray(100'000, 'x') + "\nb.QRX\n";
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    ProjectList list({}, &buffer, ProjectList::Separator::LineEnd, QStringLiteral("list.txt"));
    EXPECT_EQ(drain(list),
              QStringList({QStringLiteral("a.QRX"),
                           QStringLiteral("!line 2 of the list \"list.txt\" is longer than a "
                                          "path can be"),
                           QStringLiteral("b.QRX")}));

    // Exactly the longest path is one.
    QByteArray longest = QByteArray(kMaxListedPathBytes, 'y') + '\n';
    QBuffer longestBuffer(&longest);
    ASSERT_TRUE(longestBuffer.open(QIODevice::ReadOnly));
    ProjectList fits({}, &longestBuffer, ProjectList::Separator::LineEnd, QString());
    EXPECT_EQ(drain(fits), QStringList({QString(kMaxListedPathBytes, u'y')}));
}
