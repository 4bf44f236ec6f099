// The project file codec: the bytes it writes, the reading rules, round trips and the texts a file
// cannot hold. The example project and its bytes (tests/data/projectfile/pump_station_3.QRX, typed
// in by hand) are the format's reference.

#include "projectfile/project_file.h"
#include "support/example_projects.h"
#include "support/test_database.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>

using namespace zorvane;

namespace {

ProjectRecord exampleProject()
{
    return test::pumpStationProject();
}

QByteArray exampleBytes()
{
    QFile file(test::testDataPath(QStringLiteral("projectfile/pump_station_3.QRX")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

ProjectRecord readOrFail(QByteArrayView bytes)
{
    auto read = readProjectFile(bytes);
    if (auto *error = std::get_if<ProjectFileError>(&read)) {
        ADD_FAILURE() << "read failed: " << error->reason.toStdString();
        return {};
    }
    return std::get<ProjectRecord>(read);
}

QList<QByteArray> linesOf(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray &line : lines)
        line.chop(line.endsWith('\r') ? 1 : 0);
    return lines;
}

TEST(ProjectFileWriterTest, writesTheExampleByteForByte)
{
    const QByteArray golden = exampleBytes();
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(writeProjectFile(exampleProject()), golden);
    EXPECT_EQ(golden.indexOf("\r\n") + 2, 42); // line 1: 42 bytes with its CR LF
    EXPECT_EQ(golden.count("\r\n"), kProjectFileLines);
    EXPECT_TRUE(golden.endsWith("\"24\"\r\n"));
}

struct WrittenLine
{
    const char *name;
    std::function<void(ProjectRecord &)> change;
    int line; // 1-based
    QByteArray bytes;
};

class ProjectFileWrittenLineTest : public testing::TestWithParam<WrittenLine>
{
};

TEST_P(ProjectFileWrittenLineTest, writesTheLine)
{
    ProjectRecord project = exampleProject();
    GetParam().change(project);
    const QList<QByteArray> lines = linesOf(writeProjectFile(project));
    ASSERT_GE(lines.size(), GetParam().line);
    EXPECT_EQ(lines[GetParam().line - 1], GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectFileWrittenLineTest,
    testing::Values(
        WrittenLine {.name = "noMethodChosen",
                     .change =
                         [](ProjectRecord &p) {
                             p.flowControlText.clear();
                             p.flowControlIndex = -1;
                         },
                     .line = 8,
                     .bytes = "\"LblFlowControl     : \",\"\",-1"},
        WrittenLine {.name = "euroIsByte80",
                     .change = [](ProjectRecord &p) { p.currencyUnits = QStringLiteral("€"); },
                     .line = 5,
                     .bytes = "\"LblCurrancyUnits   : \",\"\x80\""},
        WrittenLine {.name = "poundIsByteA3",
                     .change = [](ProjectRecord &p) { p.currencyUnits = QStringLiteral("£"); },
                     .line = 5,
                     .bytes = "\"LblCurrancyUnits   : \",\"\xA3\""},
        WrittenLine {.name = "emptyRebate",
                     .change = [](ProjectRecord &p) { p.utilityRebate.clear(); },
                     .line = 11,
                     .bytes = "\"LblUtilityRebate   : \",\"\""},
        WrittenLine {.name = "blanksKept",
                     .change = [](ProjectRecord &p) { p.projectName = QStringLiteral(" a, b "); },
                     .line = 1,
                     .bytes = "\"LblProjectName     : \",\" a, b \""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ProjectFileReaderTest, readsTheExample)
{
    EXPECT_EQ(readOrFail(exampleBytes()), exampleProject());
}

// One rule of reading per case: the example file is edited as a person or another program might,
// and the project read from it must differ from the example only as stated.
struct ReadingRule
{
    const char *name;
    std::function<void(QByteArray &)> edit;
    std::function<void(ProjectRecord &)> expectedChange;
};

class ProjectFileReadingRuleTest : public testing::TestWithParam<ReadingRule>
{
};

TEST_P(ProjectFileReadingRuleTest, readsTheEditedFile)
{
    QByteArray bytes = exampleBytes();
    GetParam().edit(bytes);
    ProjectRecord expected = exampleProject();
    GetParam().expectedChange(expected);
    EXPECT_EQ(readOrFail(bytes), expected);
}

void unchanged(ProjectRecord &) { }

INSTANTIATE_TEST_SUITE_P(
    Rules, ProjectFileReadingRuleTest,
    testing::Values(
        ReadingRule {"lineEndSeparatesFieldsLikeAComma",
                     [](QByteArray &b) { b.replace("\"0\",\"6\"", "\"0\"\r\n\"6\""); }, unchanged},
        ReadingRule {
            "commaSeparatesFieldsLikeALineEnd",
            [](QByteArray &b) { b.replace("\"Pump station 3\"\r\n", "\"Pump station 3\","); },
            unchanged},
        ReadingRule {"bareLineFeedsAndCarriageReturns",
                     [](QByteArray &b) {
                         b.replace("\r\n", "\n");
                         b.replace("\"$\"\n", "\"$\"\r");
                     },
                     unchanged},
        ReadingRule {"blanksBeforeFieldsSkipped",
                     [](QByteArray &b) {
                         b.replace(",\"Pump station 3\"", ",  \t \"Pump station 3\"");
                         b.replace(",4\r\n", ",  4\r\n");
                     },
                     unchanged},
        ReadingRule {
            "textAfterClosingQuoteSkipped",
            [](QByteArray &b) { b.replace("\"Plant Engineering\"", "\"Plant\" Engineering"); },
            [](ProjectRecord &p) { p.projectEngineer = QStringLiteral("Plant"); }},
        ReadingRule {"unquotedFieldsTrimmed",
                     [](QByteArray &b) {
                         b.replace("\"Plant Engineering\"", "  Plant Engineering \t");
                         b.replace("\"24\"", "24 ");
                     },
                     unchanged},
        ReadingRule {
            "quotedBlanksKept",
            [](QByteArray &b) { b.replace("\"Pump station 3\"", "\"  Pump station 3 \""); },
            [](ProjectRecord &p) { p.projectName = QStringLiteral("  Pump station 3 "); }},
        ReadingRule {"keysEditedOrTranslatedIgnored",
                     [](QByteArray &b) {
                         b.replace("\"LblProjectName     : \"", "\"Projektname:\"");
                         b.replace("\"LblFlow            : \"", "Durchfluss");
                         b.replace("\"LblTotalHours      : \"", "\"\"");
                     },
                     unchanged},
        ReadingRule {
            "fieldsAfterThe37thIgnored",
            [](QByteArray &b) { b.replace("\"24\"\r\n", "\"24\",\"25\"\r\n\"Notes\",\"x\"\r\n"); },
            unchanged},
        ReadingRule {"missingLastLineEndAccepted", [](QByteArray &b) { b.chop(2); }, unchanged},
        ReadingRule {"windows1252Decoded",
                     [](QByteArray &b) {
                         b.replace("\"$\"", "\"\x80\"");
                         b.replace("Pump station 3", "Pumpe \xDC\x62\x65rlauf \x96 3");
                     },
                     [](ProjectRecord &p) {
                         p.currencyUnits = QStringLiteral("€");
                         p.projectName = QStringLiteral("Pumpe Überlauf – 3");
                     }},
        ReadingRule {"emptyHourTextKeptForTheScreen",
                     [](QByteArray &b) { b.replace(",\"0\",\"0\"\r\n", ",\"0\",\"\"\r\n"); },
                     [](ProjectRecord &p) { p.hourEntries[10].clear(); }}),
    [](const auto &info) { return std::string(info.param.name); });

struct MethodCase
{
    const char *name;
    QByteArray field; // the third field of line 8 as it stands in the file
    int expectedIndex;
};

class ProjectFileMethodIndexTest : public testing::TestWithParam<MethodCase>
{
};

TEST_P(ProjectFileMethodIndexTest, readsTheIndex)
{
    QByteArray bytes = exampleBytes();
    bytes.replace("\"Fan - Outlet Damper\",4\r\n",
                  "\"Fan - Outlet Damper\"," + GetParam().field + "\r\n");
    EXPECT_EQ(readOrFail(bytes).flowControlIndex, GetParam().expectedIndex);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ProjectFileMethodIndexTest,
    testing::Values(MethodCase {.name = "one", .field = "1", .expectedIndex = 1},
                    MethodCase {.name = "seven", .field = "7", .expectedIndex = 7},
                    MethodCase {.name = "blanksAround", .field = " 6 ", .expectedIndex = 6},
                    MethodCase {.name = "leadingZero", .field = "05", .expectedIndex = 5},
                    MethodCase {.name = "noneChosen", .field = "-1", .expectedIndex = 0},
                    MethodCase {.name = "blank", .field = "0", .expectedIndex = 0},
                    MethodCase {.name = "eight", .field = "8", .expectedIndex = 0},
                    MethodCase {.name = "fraction", .field = "4.5", .expectedIndex = 0},
                    MethodCase {.name = "wholeFraction", .field = "4.0", .expectedIndex = 0},
                    MethodCase {.name = "quoted", .field = "\"4\"", .expectedIndex = 0},
                    MethodCase {.name = "empty", .field = "", .expectedIndex = 0},
                    MethodCase {.name = "letters", .field = "4a", .expectedIndex = 0},
                    MethodCase {.name = "beyondInt", .field = "4294967300", .expectedIndex = 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ProjectFileReaderTest, fewerThan37FieldsIsTheEndOfTheData)
{
    struct Case
    {
        QByteArray bytes;
        int fieldsRead;
    };
    QByteArray withoutTotal = exampleBytes();
    withoutTotal.chop(QByteArray(",\"24\"\r\n").size());
    const Case cases[] = {
        {withoutTotal, 36},
        {QByteArray(), 0},
        {QByteArray("   \r\n"), 1},
        {QByteArray("\"unterminated, \r\n quote"), 1},
    };
    for (const Case &c : cases) {
        const auto read = readProjectFile(c.bytes);
        const auto *error = std::get_if<ProjectFileError>(&read);
        ASSERT_NE(error, nullptr) << c.bytes.toStdString();
        EXPECT_EQ(error->fieldsRead, c.fieldsRead) << c.bytes.toStdString();
        EXPECT_EQ(error->reason, QStringLiteral("the file ended before all 37 fields were read"));
    }
}

class ProjectFileRoundTripTest : public testing::TestWithParam<int>
{
};

TEST_P(ProjectFileRoundTripTest, readsBackWhatWasWritten)
{
    ProjectRecord project;
    project.projectName = QStringLiteral("Pumps, fans, and more: «Süd» ");
    project.projectEngineer = QStringLiteral("  J. O'Neill – Œuvre ™");
    project.projectDate = QStringLiteral("12.05.2004");
    project.powerUnits = QStringLiteral("Hp");
    project.currencyUnits = QStringLiteral("€");
    project.energyRate = QStringLiteral("£0.12");
    project.loadPower.clear();
    project.flowControlText
        = GetParam() > 0 ? QStringLiteral("Pump - Recirculation Valve") : QStringLiteral("     ");
    project.flowControlIndex = GetParam();
    project.operation = QStringLiteral("365");
    project.inverterCost.clear();
    project.utilityRebate = QStringLiteral("0");
    project.hourEntries = {"", "1.5", "", "3", "4", "", "", "", "12", "", "3.5"};
    project.totalHours.clear();

    ProjectRecord expected = project;
    expected.flowControlIndex = GetParam() >= 1 ? GetParam() : 0; // -1 and 0: the blank method
    EXPECT_EQ(readOrFail(writeProjectFile(project)), expected);
}

INSTANTIATE_TEST_SUITE_P(MethodIndexes, ProjectFileRoundTripTest, testing::Range(-1, 8));

TEST(ProjectFileTextTest, findsTheFirstCharacterWithoutAByte)
{
    struct Case
    {
        std::function<void(ProjectRecord &)> change;
        std::optional<ProjectText> where;
        QString character;
    };
    const Case cases[] = {
        {.change = [](ProjectRecord &) {}, .where = std::nullopt, .character = {}},
        {.change = [](ProjectRecord &p) { p.projectName = QStringLiteral("Łódź ł"); },
         .where = ProjectText {ProjectField::ProjectName},
         .character = QStringLiteral("Ł")},
        {.change = [](ProjectRecord &p) { p.projectEngineer = QStringLiteral("A → B"); },
         .where = ProjectText {ProjectField::ProjectEngineer},
         .character = QStringLiteral("→")},
        {.change = [](ProjectRecord &p) { p.projectDate = QStringLiteral("2004年5月12日"); },
         .where = ProjectText {ProjectField::ProjectDate},
         .character = QStringLiteral("年")},
        {.change = [](ProjectRecord &p) { p.hourEntries[3] = QStringLiteral("6😀"); },
         .where = ProjectText {.field = ProjectField::HourEntry, .hourIndex = 3},
         .character = QStringLiteral("😀")},
        {.change = [](ProjectRecord &p) { p.totalHours = QString(QChar(0x0080)); },
         .where = ProjectText {ProjectField::TotalHours},
         .character = QString(QChar(0x0080))},
        {.change =
             [](ProjectRecord &p) {
                 p.totalHours = QStringLiteral("ł");
                 p.flowControlText = QStringLiteral("Pompa – zawór dławiący");
             },
         .where = ProjectText {ProjectField::FlowControl},
         .character = QStringLiteral("ł")},
    };
    for (const Case &c : cases) {
        ProjectRecord project = exampleProject();
        project.currencyUnits = QStringLiteral("¤"); // in the set, like every list item
        c.change(project);
        const auto found = findUnencodableCharacter(project);
        ASSERT_EQ(found.has_value(), c.where.has_value());
        if (found) {
            EXPECT_EQ(found->where, *c.where);
            EXPECT_EQ(found->character, c.character);
        }
    }
}

TEST(ProjectFileTextTest, aDoubleQuoteIsFoundAndDoesNotReadBack)
{
    ProjectRecord project = exampleProject();
    EXPECT_EQ(findDoubleQuote(project), std::nullopt);

    project.hourEntries[2] = QStringLiteral("\"");
    project.utilityRebate = QStringLiteral("5\"00");
    EXPECT_EQ(findDoubleQuote(project), ProjectText {ProjectField::UtilityRebate});

    const auto read = readProjectFile(writeProjectFile(project));
    const auto *loaded = std::get_if<ProjectRecord>(&read);
    EXPECT_TRUE(loaded == nullptr || *loaded != project);
}

TEST(ProjectFileListTextTest, acceptsOnlyExactItems)
{
    const QStringList units = {QStringLiteral("kW"), QStringLiteral("Hp")};
    const QStringList currencies = {QStringLiteral("~"), QStringLiteral("£"), QStringLiteral("$"),
                                    QStringLiteral("€"), QStringLiteral("¥"), QStringLiteral("¤")};
    struct Case
    {
        QString powerUnits;
        QString currency;
        std::optional<ProjectField> refusal;
    };
    const Case cases[] = {
        {QStringLiteral("kW"), QStringLiteral("$"), std::nullopt},
        {QStringLiteral("Hp"), QStringLiteral("€"), std::nullopt},
        {QStringLiteral("kw"), QStringLiteral("$"), ProjectField::PowerUnits},
        {QString(), QStringLiteral("X"), ProjectField::PowerUnits},
        {QStringLiteral("kW"), QStringLiteral("X"), ProjectField::CurrencyUnits},
        {QStringLiteral("kW"), QStringLiteral(" $"), ProjectField::CurrencyUnits},
    };
    for (const Case &c : cases) {
        ProjectRecord project;
        project.powerUnits = c.powerUnits;
        project.currencyUnits = c.currency;
        EXPECT_EQ(checkListTexts(project, units, currencies), c.refusal)
            << c.powerUnits.toStdString() << " " << c.currency.toStdString();
    }
}

} // namespace

namespace {

// The bytes of a string literal, zero bytes included: QByteArray(const char *) stops at the first.
template<std::size_t N> QByteArray literalBytes(const char (&text)[N])
{
    return QByteArray(text, qsizetype(N - 1));
}

TEST(ProjectFileEncodingTest, namesOnlyEncodingsThatAreEvidentlyNotWindows1252)
{
    struct Case
    {
        const char *what;
        QByteArray bytes;
        std::optional<QString> encoding;
    };
    const QString utf16 = QStringLiteral("UTF-16");
    const QString utf8 = QStringLiteral("UTF-8");
    const Case cases[] = {
        {"ASCII", "\"LblProjectName     : \",\"Pump 3\"\r\n", std::nullopt},
        // "€ Müller – ©" in Windows-1252: 80, FC, 96, A9 pair up into no UTF-8 sequence.
        {"Windows-1252", "\"\x80 M\xFCller \x96 \xA9\"\r\n", std::nullopt},
        // E9 ("é") before two ASCII bytes starts a UTF-8 sequence that is not completed.
        {"Windows-1252 like a cut sequence", "\"caf\xE9 3\"", std::nullopt},
        {"UTF-8 euro", "\",\"\xE2\x82\xAC\"\r\n", utf8},
        {"UTF-8 accents", "\"M\xC3\xBCller \xC3\xA9t\xC3\xA9\"", utf8},
        {"UTF-8 mark before an accent", "\xEF\xBB\xBF\"M\xC3\xBCller\"", utf8},
        {"UTF-8 mark before ASCII only", "\xEF\xBB\xBF\"Pump 3\"", std::nullopt},
        // U+5E74 has no Windows-1252 byte: the file may be either, the reader decides.
        {"UTF-8 beyond Windows-1252", "\"\xE5\xB9\xB4\"", std::nullopt},
        {"UTF-16 little-endian mark", literalBytes("\xFF\xFE\"\0P\0\"\0"), utf16},
        {"UTF-16 big-endian mark", literalBytes("\xFE\xFF\0\"\0P\0\""), utf16},
        {"UTF-16 without mark", literalBytes("\"\0P\0u\0m\0p\0\"\0"), utf16},
        {"one stray zero byte", literalBytes("\"Pump station 3\"\0\r\n"), std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(foreignTextEncoding(c.bytes), c.encoding) << c.what;
}

} // namespace
