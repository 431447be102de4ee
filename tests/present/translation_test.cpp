#include "present/translation.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::cp1252;

namespace present {
namespace {

using search::kDialect;
using search::kDutch;

QString line(const QString& word, const QString& label)
{
    return u"    "_s + word + u'\t' + label;
}

TEST(Translation, ListsEveryFormOnceAfterAnEmptyItem)
{
    const lexicon::Lexicon lx =
        testsupport::makeLexicon({{"maan", "moa"},
                                  {"kraai", "kroai"},
                                  {"kraai", "kroaj"},
                                  {"kraai", "kroai"}, // the same form again
                                  {"zee", "z\xE9"},
                                  {"Zee", "Zé"},
                                  {"zee ", "zé!"},
                                  {"Tolvenaar", "tolvenoar"},
                                  {"leeg", ""},
                                  {"", "sjoebele"},
                                  {"waar", "kroai"}},
                                 {{"Tolvenaar", "Tolvenoar"},
                                  {"Brammelo", "Brammel"},
                                  {"Bremmelo", "Brammel"},
                                  {"Zulmaar", "Zullemoar"},
                                  {"Zulmaar", "Zullemoar"}}); // a place listed twice

    struct Case
    {
        const char* name;
        search::Languages language;
        QString word;
        QStringList items;
    };
    const Case cases[] = {
        {"one form", kDutch, u"maan"_s, {{}, line(u"moa"_s, u"(Brammels)"_s)}},
        {"several entries, one form listed once",
         kDutch,
         u"kraai"_s,
         {{}, line(u"kroai"_s, u"(Brammels)"_s), {}, line(u"kroaj"_s, u"(Brammels)"_s)}},
        {"exact comparison: case and a trailing blank count",
         kDutch,
         u"zee"_s,
         {{}, line(u"zé"_s, u"(Brammels)"_s)}},
        {"dictionary first, then the place with the same name",
         kDutch,
         u"Tolvenaar"_s,
         {{}, line(u"tolvenoar"_s, u"(Brammels)"_s), {}, line(u"Tolvenoar"_s, u"(Plaatsnaam)"_s)}},
        {"a place listed twice: one line, the second empty item alone",
         kDutch,
         u"Zulmaar"_s,
         {{}, line(u"Zullemoar"_s, u"(Plaatsnaam)"_s), {}}},
        {"an empty other side", kDutch, u"leeg"_s, {{}, line(QString(), u"(Brammels)"_s)}},
        {"dialect to Dutch",
         kDialect,
         u"kroai"_s,
         {{}, line(u"kraai"_s, u"(Nederlands)"_s), {}, line(u"waar"_s, u"(Nederlands)"_s)}},
        {"dialect places to Dutch, both places",
         kDialect,
         u"Brammel"_s,
         {{}, line(u"Brammelo"_s, u"(Plaatsnaam)"_s), {}, line(u"Bremmelo"_s, u"(Plaatsnaam)"_s)}},
        {"a dialect word without a Dutch one",
         kDialect,
         u"sjoebele"_s,
         {{}, line(QString(), u"(Nederlands)"_s)}},
        {"a word of the other language finds nothing", kDialect, u"maan"_s, {}},
        {"place names compare with case too", kDutch, u"zulmaar"_s, {}},
        {"an empty word finds nothing", kDialect, QString(), {}},
    };
    search::Searcher searcher(lx);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(translations(searcher, c.language, c.word), c.items);
    }
}

} // namespace
} // namespace present

namespace present {
namespace {

TEST(Translation, AResultItemIsSpokenAsItsWordAndKind)
{
    const std::pair<QString, QString> cases[] = {
        {u"    kroai\t(Brammels)"_s, u"kroai, Brammels"_s},
        {u"    kraai\t(Nederlands)"_s, u"kraai, Nederlands"_s},
        {u"    Zullemoar\t(Plaatsnaam)"_s, u"Zullemoar, Plaatsnaam"_s},
        {u"    \t(Brammels)"_s, u"Brammels"_s}, // an entry without a word on that side
        {u"    goan (ook: gaan)\t(Brammels)"_s, u"goan (ook: gaan), Brammels"_s},
        {QString(), QString()},   // the empty item between lines
        {u"kraai"_s, u"kraai"_s}, // a search-list word is read as it is
    };
    for (const auto& [item, spoken] : cases)
        EXPECT_EQ(spokenLine(item), spoken) << item.toStdString();
    for (const QString& label : kindLabels())
        EXPECT_EQ(spokenLine(u"    w\t"_s + label), u"w, "_s + label.mid(1, label.size() - 2));
}

} // namespace
} // namespace present
