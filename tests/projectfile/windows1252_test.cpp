// The byte table of project files. Expected code points are from the published Windows-1252 table
// (cp1252.txt of the Unicode consortium), not from the code under test.

#include "projectfile/windows1252.h"

#include <gtest/gtest.h>

using namespace zorvane;

namespace {

struct ByteCase
{
    unsigned char byte;
    char32_t codePoint;
};

class Windows1252ByteTest : public testing::TestWithParam<ByteCase>
{
};

TEST_P(Windows1252ByteTest, decodesAndEncodesTheByte)
{
    const ByteCase c = GetParam();
    const char byte = static_cast<char>(c.byte);
    const QString decoded = decodeWindows1252(QByteArrayView(&byte, 1));
    ASSERT_EQ(decoded.size(), 1);
    EXPECT_EQ(char32_t(decoded.at(0).unicode()), c.codePoint);
    EXPECT_EQ(encodeWindows1252(c.codePoint), std::optional<char>(byte));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Windows1252ByteTest,
    testing::Values(ByteCase {0x00, 0x0000}, ByteCase {0x22, 0x0022}, ByteCase {0x7F, 0x007F},
                    ByteCase {0x80, 0x20AC}, ByteCase {0x81, 0x0081}, ByteCase {0x8A, 0x0160},
                    ByteCase {0x8D, 0x008D}, ByteCase {0x8F, 0x008F}, ByteCase {0x90, 0x0090},
                    ByteCase {0x93, 0x201C}, ByteCase {0x99, 0x2122}, ByteCase {0x9D, 0x009D},
                    ByteCase {0x9F, 0x0178}, ByteCase {0xA0, 0x00A0}, ByteCase {0xA3, 0x00A3},
                    ByteCase {0xA4, 0x00A4}, ByteCase {0xA5, 0x00A5}, ByteCase {0xFF, 0x00FF}));

TEST(Windows1252Test, everyByteSurvivesDecodingAndEncoding)
{
    for (int value = 0; value < 256; ++value) {
        const char byte = static_cast<char>(value);
        const QString decoded = decodeWindows1252(QByteArrayView(&byte, 1));
        ASSERT_EQ(decoded.size(), 1);
        EXPECT_EQ(encodeWindows1252(decoded.at(0).unicode()), std::optional<char>(byte))
            << "byte " << value;
    }
}

TEST(Windows1252Test, hasNoByteForCharactersOutsideTheSet)
{
    // U+0080 is a C1 control whose byte is taken by the euro sign; the others lie beyond the set.
    for (const char32_t codePoint :
         {U'\u0080', U'\u0100', U'\u0142', U'\u2192', U'\u6F22', U'\U0001F600'})
        EXPECT_EQ(encodeWindows1252(codePoint), std::nullopt)
            << std::hex << static_cast<unsigned>(codePoint);
}

} // namespace
