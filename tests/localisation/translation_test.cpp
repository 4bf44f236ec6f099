// The translation walk over the real database: which text reaches which place, and what happens
// with a language the table does not have or a table that is too short.

#include "localisation/translation.h"
#include "store/database.h"
#include "store/record_set.h"

#include "support/test_database.h"

#include <gtest/gtest.h>

#include <map>

using namespace zorvane;

namespace {

// Records what the walk writes, keyed like the row map.
class RecordingTargets final : public TranslationTargets
{
public:
    void setCaption(ScreenId screen, const QString &control, const QString &text) override
    {
        captions[{screen, control}] = text;
    }
    void setWindowTitle(ScreenId screen, const QString &text) override { titles[screen] = text; }
    void setMethodNames(const QStringList &names) override
    {
        methodNames = names;
        ++methodRebuilds;
    }

    std::map<std::pair<ScreenId, QString>, QString> captions;
    std::map<ScreenId, QString> titles;
    QStringList methodNames;
    int methodRebuilds = 0;
};

class TranslationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_db.open(m_copy.path()).has_value());
        m_table = RecordSet::open(m_db, QStringLiteral("Translation_Table"));
        ASSERT_TRUE(m_table);
    }

    test::TestDatabase m_copy;
    Database m_db;
    std::unique_ptr<RecordSet> m_table;
};

} // namespace

TEST_F(TranslationTest, englishRowsReachTheirPlaces)
{
    RecordingTargets targets;
    const QString inverter
        = applyTranslation(readTranslationRows(*m_table, QStringLiteral("English")), targets);
    using enum ScreenId;
    EXPECT_EQ(targets.captions.at({Title, QStringLiteral("LblTitle")}),
              QStringLiteral("Fan and Pump Zorvane Calculator"));
    EXPECT_EQ(targets.captions.at({DataInput, QStringLiteral("LblTotalHours")}),
              QStringLiteral("Total Hours: "));
    EXPECT_EQ(targets.captions.at({DataInput, QStringLiteral("CmdReturn")}),
              QStringLiteral("S&tart Screen"));
    EXPECT_EQ(targets.captions.at({Results, QStringLiteral("CmdReturn")}),
              QStringLiteral("&Start Screen"));
    EXPECT_EQ(targets.captions.at({Directory, QStringLiteral("CmdClose")}),
              QStringLiteral("&Close"));
    EXPECT_EQ(targets.titles.at(DataInput), QStringLiteral("Data Entry Screen"));
    EXPECT_EQ(targets.titles.at(Title), QStringLiteral("Zorvane Calculator"));
    EXPECT_EQ(targets.captions.size(), 40u); // 50 rows: 40 captions, 2 titles, 7 methods, 1 name
    EXPECT_EQ(targets.methodRebuilds, 1);
    EXPECT_EQ(targets.methodNames.size(), 7);
    EXPECT_EQ(targets.methodNames.at(3), QStringLiteral("Fan - Outlet Damper"));
    EXPECT_FALSE(inverter.isEmpty());
    EXPECT_EQ(m_table->position(), 49); // left on row 50
}

TEST_F(TranslationTest, anotherLanguageReadsItsOwnColumn)
{
    RecordingTargets english;
    RecordingTargets german;
    applyTranslation(readTranslationRows(*m_table, QStringLiteral("English")), english);
    applyTranslation(readTranslationRows(*m_table, QStringLiteral("Deutsch")), german);
    EXPECT_NE(english.captions, german.captions);
    EXPECT_NE(english.methodNames, german.methodNames);
}

TEST_F(TranslationTest, unknownLanguageFallsBackToTheFirstKnownOne)
{
    const QStringList languages {QStringLiteral("Klingon"), QStringLiteral("Deutsch")};
    EXPECT_EQ(languageColumn(*m_table, QStringLiteral("Italiano"), languages),
              QStringLiteral("Italiano"));
    EXPECT_EQ(languageColumn(*m_table, QStringLiteral("Klingon"), languages),
              QStringLiteral("Deutsch"));
    // Names are matched exactly: no trimming, no case folding.
    EXPECT_EQ(languageColumn(*m_table, QStringLiteral("english"), {}), QStringLiteral("English"));
    EXPECT_EQ(languageColumn(*m_table, QStringLiteral("English\" --"), {}),
              m_table->columns().first());
}

TEST_F(TranslationTest, shortTableLeavesTheMissingRowsEmpty)
{
    ASSERT_TRUE(m_copy.exec(QStringLiteral("DELETE FROM \"Translation_Table\" WHERE rowid > 45")));
    Database db;
    ASSERT_FALSE(db.open(m_copy.path()).has_value());
    auto table = RecordSet::open(db, QStringLiteral("Translation_Table"));
    const QStringList rows = readTranslationRows(*table, QStringLiteral("English"));
    ASSERT_EQ(rows.size(), kTranslationRows);
    EXPECT_FALSE(rows.at(44).isEmpty());
    EXPECT_TRUE(rows.at(45).isEmpty());
    RecordingTargets targets;
    EXPECT_TRUE(applyTranslation(rows, targets).isEmpty());
}
