// The spelling dictionary as the real hunspell reads it: the sample's Brammels words in the
// capitals a text may give them, the usual misspellings with the list's word suggested, the
// place names with their capital, and the words with an apostrophe or a hyphen.

#include "hunspell/dictionaryname.h"
#include "hunspell/export.h"
#include "hunspell_runner.h"
#include "lexicon/codepage.h"
#include "lexicon/loading.h"
#include "search/knownwords.h"
#include "search/textcheck.h"
#include "search/textwords.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace hunspell {
namespace {

using testsupport::HunspellVerdict;
using testsupport::runHunspell;

const QDateTime kCheckedAt = QDateTime(QDate(2026, 12, 18), QTime(4, 5), Qt::UTC);

// The dictionary of a lexicon, written into a folder of the test's own.
class WrittenDictionary
{
public:
    explicit WrittenDictionary(const lexicon::Lexicon& lexicon, const QDir& listFolder = QDir())
        : written_(writeDictionary(lexicon, listFolder, folder_.path(u"woordenboek"_s), kCheckedAt))
    {}

    QString base() const { return folder_.path(u"woordenboek/"_s + kFileName); }
    const Written& written() const { return written_; }

    std::vector<HunspellVerdict> check(const QStringList& words) const
    {
        return runHunspell(base(), words);
    }

private:
    testsupport::TempFolder folder_;
    Written written_;
};

class SampleDictionary : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        sample_ = std::make_unique<lexicon::Lexicon>();
        lexicon::load(*sample_, QDir(QStringLiteral(TOLVENAAR_SOURCE_DIR "/data")));
        dictionary_ = std::make_unique<WrittenDictionary>(*sample_);
    }
    static void TearDownTestSuite()
    {
        dictionary_.reset();
        sample_.reset();
    }

    // The dialect sides of the sample's dictionary and place names, word by word.
    static QStringList sampleBrammelsWords()
    {
        QStringList words;
        for (const lexicon::Column column : lexicon::kColumns) {
            if (lexicon::isDutch(column))
                continue;
            for (int position = 1; position <= sample_->table(column).count(); ++position) {
                const QString text = lexicon::codepage::widen(sample_->text(column, position));
                for (const search::TextWord& word : search::wordsOfLine(text)) {
                    if (!words.contains(word.text))
                        words << word.text;
                }
            }
        }
        return words;
    }

    static std::unique_ptr<lexicon::Lexicon> sample_;
    static std::unique_ptr<WrittenDictionary> dictionary_;
};

std::unique_ptr<lexicon::Lexicon> SampleDictionary::sample_;
std::unique_ptr<WrittenDictionary> SampleDictionary::dictionary_;

// The word with a capital first, as at the start of a sentence.
QString capitalFirst(const QString& word)
{
    return word.left(1).toUpper() + word.mid(1);
}

TEST_F(SampleDictionary, EveryBrammelsWordIsAcceptedAsWrittenWithACapitalFirstAndInCapitals)
{
    const QStringList words = sampleBrammelsWords();
    ASSERT_GT(words.size(), 250);
    EXPECT_TRUE(words.contains(u"bloêm"_s));
    EXPECT_TRUE(words.contains(u"Beikweird"_s)); // a place's dialect name
    EXPECT_EQ(dictionary_->written().words, static_cast<std::size_t>(words.size()));
    QStringList asked;
    for (const QString& word : words)
        asked << word << capitalFirst(word) << word.toUpper();
    for (const HunspellVerdict& verdict : dictionary_->check(asked))
        EXPECT_TRUE(verdict.accepted) << verdict.word.toStdString();
}

TEST_F(SampleDictionary, UsualMisspellingsAreRejectedWithTheListsWordAmongTheFirstThree)
{
    const struct
    {
        QString written;
        QString meant;
    } cases[] = {
        {u"bloem"_s, u"bloêm"_s},  // the accent left out
        {u"krooi"_s, u"kroai"_s},  // oo for oa
        {u"Krooi"_s, u"Kroai"_s},  // at the start of a sentence
        {u"bèd"_s, u"bèt"_s},      // another letter: hunspell's own steps
        {u"boas"_s, u"boas"_s},    // a word of the list, for contrast below
        {u"broeer"_s, u"broêr"_s}, // a letter doubled and the accent left out
        // Two letters for one, or one for two: hunspell's own steps do not find these,
        // the spelling variants (REP) do.
        {u"choan"_s, u"goan"_s},    // ch for g
        {u"broond"_s, u"braand"_s}, // oo for aa
        {u"haaj"_s, u"hooj"_s},     // aa for oo
        {u"wache"_s, u"wage"_s},
        // Two accents left out or another accent: the accented letters (MAP).
        {u"peerd"_s, u"pèèrd"_s},
        {u"kléén"_s, u"klèèn"_s},
        {u"Zuuderkerk"_s, u"Zuudèrkèrk"_s}, // a place
    };
    QStringList asked;
    for (const auto& c : cases)
        asked << c.written;
    const std::vector<HunspellVerdict> verdicts = dictionary_->check(asked);
    ASSERT_EQ(verdicts.size(), std::size(cases));
    for (std::size_t i = 0; i < verdicts.size(); ++i) {
        const auto& c = cases[i];
        const HunspellVerdict& verdict = verdicts[i];
        if (c.written == c.meant) {
            EXPECT_TRUE(verdict.accepted) << c.written.toStdString();
            continue;
        }
        EXPECT_FALSE(verdict.accepted) << c.written.toStdString();
        EXPECT_TRUE(verdict.suggestions.mid(0, 3).contains(c.meant))
            << c.written.toStdString() << ": " << verdict.suggestions.join(u", "_s).toStdString();
    }
}

TEST_F(SampleDictionary, APlaceNameKeepsItsCapital)
{
    const std::vector<HunspellVerdict> verdicts =
        dictionary_->check({u"Beikweird"_s, u"BEIKWEIRD"_s, u"beikweird"_s, u"brammel"_s});
    ASSERT_EQ(verdicts.size(), 4u);
    EXPECT_TRUE(verdicts[0].accepted);
    EXPECT_TRUE(verdicts[1].accepted);
    EXPECT_FALSE(verdicts[2].accepted);
    EXPECT_TRUE(verdicts[2].suggestions.mid(0, 3).contains(u"Beikweird"_s))
        << verdicts[2].suggestions.join(u", "_s).toStdString();
    EXPECT_FALSE(verdicts[3].accepted);
}

// nakijken's rule (search::KnownWords) and hunspell with the dictionary agree on each case.
TEST(Dictionary, ApostrophesHyphensAndCapitalsAreReadAsTheListWritesThem)
{
    using testsupport::cp1252;
    const lexicon::Lexicon lexicon = testsupport::makeLexicon({{"het", "'t"},
                                                               {"zo een", "zo'n"},
                                                               {"dak", cp1252(u8"dak")},
                                                               {"bed", cp1252(u8"bèt")},
                                                               {"huis", "hoes"},
                                                               {"Sint-Jan", "Sint-Jan"},
                                                               {"ijs", "ijs"}},
                                                              {{"Keulen", cp1252(u8"Kölle")}});
    const WrittenDictionary dictionary(lexicon);
    const struct
    {
        QString word;
        bool accepted;
    } cases[] = {
        {u"'t"_s, true},        {u"zo'n"_s, true},
        {u"zo’n"_s, true}, // the typographic apostrophe
        {u"Zo'n"_s, true},      {u"zon"_s, false},
        {u"Sint-Jan"_s, true},  {u"sint-jan"_s, false},
        {u"bèt-hoes"_s, true}, // each part a word of the list
        {u"bèt-huis"_s, false}, {u"Kölle"_s, true},
        {u"kölle"_s, false},    {u"IJs"_s, true}, // a Dutch capital IJ at a sentence's start
        {u"IJS"_s, true},       {u"Ijs"_s, true},
        {u"iJs"_s, false},
    };
    QStringList asked;
    for (const auto& c : cases)
        asked << c.word;
    const std::vector<HunspellVerdict> verdicts = dictionary.check(asked);
    ASSERT_EQ(verdicts.size(), std::size(cases));
    const search::KnownWords known(lexicon, search::kDialect);
    for (std::size_t i = 0; i < verdicts.size(); ++i) {
        EXPECT_EQ(verdicts[i].accepted, cases[i].accepted) << cases[i].word.toStdString();
        EXPECT_EQ(known.isKnown(cases[i].word), cases[i].accepted) << cases[i].word.toStdString();
    }
}

// A word within apostrophes used as quotation marks, plain or typographic, is the word
// within them for hunspell too, which reads the closing one as part of the word.
TEST(Dictionary, AQuotedWordIsTheWordWithinItsApostrophesAsNakijkenReadsIt)
{
    const lexicon::Lexicon lexicon =
        testsupport::makeLexicon({{"het", "'t"}, {"dak", "dak"}, {"huis", "hoes"}});
    const WrittenDictionary dictionary(lexicon);
    const struct
    {
        QString text;
        bool accepted;
    } cases[] = {
        {u"'dak'"_s, true},   {u"‘dak’"_s, true},   {u"’dak’"_s, true},       {u"dak’"_s, true},
        {u"'hoes"_s, true},   {u"hoes'"_s, true},   {u"''t"_s, true},         {u"'t'"_s, true},
        {u"'daak'"_s, false}, {u"‘daak’"_s, false}, {u"'dak-huis'"_s, false},
    };
    QStringList asked;
    for (const auto& c : cases)
        asked << c.text;
    const std::vector<HunspellVerdict> verdicts = dictionary.check(asked);
    ASSERT_EQ(verdicts.size(), std::size(cases));
    const search::KnownWords known(lexicon, search::kDialect);
    for (std::size_t i = 0; i < verdicts.size(); ++i) {
        EXPECT_EQ(verdicts[i].accepted, cases[i].accepted) << cases[i].text.toStdString();
        EXPECT_EQ(search::unknownWordsOfLine(known, cases[i].text).empty(), cases[i].accepted)
            << cases[i].text.toStdString();
    }
}

} // namespace
} // namespace hunspell
