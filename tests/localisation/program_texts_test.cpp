// The program's further texts (translation rows 51 on): the database holds one row per text in the
// code's order, in every language, and reading a language falls back to English where the table
// has nothing.

#include "localisation/day_tariff_wording.h"
#include "localisation/program_texts.h"
#include "localisation/translation.h"
#include "store/database.h"
#include "store/record_set.h"

#include "support/test_database.h"

#include <gtest/gtest.h>

using namespace zorvane;

namespace {

class ProgramTextsTest : public ::testing::Test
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

TEST_F(ProgramTextsTest, databaseRowsFollowTheCodeInOrderAndInEveryLanguage)
{
    ASSERT_EQ(m_table->rowCount(), kTranslationRows + kProgramTextCount);
    const ProgramTexts english = ProgramTexts::read(*m_table, QStringLiteral("English"));
    for (const ProgramTextEntry &entry : programTextTable())
        EXPECT_EQ(english.text(entry.id), QString::fromUtf16(entry.english))
            << "row " << kFirstProgramTextRow + static_cast<int>(entry.id);

    // Every language has every text, with the same placeholders as the English one.
    m_table->moveFirst();
    for (int row = 1; row < kFirstProgramTextRow; ++row)
        m_table->moveNext();
    for (int row = kFirstProgramTextRow; !m_table->atEnd(); m_table->moveNext(), ++row) {
        const QString englishText = m_table->field(QStringLiteral("English"));
        for (const QString &language : m_table->columns()) {
            const QString text = m_table->field(language);
            EXPECT_FALSE(text.isEmpty()) << language.toStdString() << " row " << row;
            for (const QString &placeholder :
                 {QStringLiteral("%1"), QStringLiteral("%2"), QStringLiteral("%3")})
                EXPECT_EQ(text.contains(placeholder), englishText.contains(placeholder))
                    << language.toStdString() << " row " << row << " " << placeholder.toStdString();
        }
    }
}

TEST_F(ProgramTextsTest, readsTheChosenLanguageAndFallsBackToEnglish)
{
    const ProgramTexts german = ProgramTexts::read(*m_table, QStringLiteral("Deutsch"));
    EXPECT_EQ(german.text(ProgramText::ProjectSaveFailed),
              QStringLiteral("Die Projektdatei \"%1\" kann nicht gespeichert werden: %2."));

    // A database of the first version: rows 1..50 only.
    ASSERT_TRUE(m_copy.exec(QStringLiteral("DELETE FROM \"Translation_Table\" WHERE rowid > 50")));
    Database old;
    ASSERT_FALSE(old.open(m_copy.path()).has_value());
    auto table = RecordSet::open(old, QStringLiteral("Translation_Table"));
    ASSERT_TRUE(table);
    const ProgramTexts fallback = ProgramTexts::read(*table, QStringLiteral("Deutsch"));
    EXPECT_EQ(fallback.text(ProgramText::ProjectSaveFailed),
              QStringLiteral("The project file \"%1\" cannot be saved: %2."));
    EXPECT_EQ(ProgramTexts().text(ProgramText::ProjectLoadFailed),
              QStringLiteral("The project file \"%1\" cannot be loaded: %2."));
}

TEST_F(ProgramTextsTest, dayTypeAndPriceRefusalsComeInTheChosenLanguage)
{
    // The model words its refusals in English by default; the program's English texts are the
    // same words, so a run in English reads alike wherever the wording comes from.
    EXPECT_EQ(dayTariffTexts(ProgramTexts()), DayTariffTexts {});

    const DayTariffTexts german
        = dayTariffTexts(ProgramTexts::read(*m_table, QStringLiteral("Deutsch")));
    EXPECT_EQ(dayTypeProblemText({.reason = DayTypeRefusal::EmptyName, .dayType = 1}, german),
              QStringLiteral("Die Tagesarten können nicht verwendet werden: Tagesart 2 hat keinen "
                             "Namen."));
}
