#include "answers.h"

#include "jsonanswers.h"
#include "present/copy.h"
#include "present/nearwordlines.h"
#include "present/translation.h"
#include "search/keys.h"
#include "search/listmodel.h"
#include "search/rhymeending.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace cli {

Answers::Answers(const Question& question, const lexicon::Lexicon& lexicon,
                 const QString& orderFile, std::unique_ptr<search::TextOrder> kept,
                 QTextStream& out, QTextStream& err)
    : question_(question), lexicon_(lexicon), out_(out), err_(err), searcher_(lexicon)
{
    searcher_.useKeptOrder(orderFile, std::move(kept));
}

bool Answers::answer(const QString& text)
{
    if (question_.command == u"woord"_s)
        lookUp(text);
    else if (question_.command == u"spelling"_s)
        spell(text);
    else if (question_.command == u"rijm"_s)
        rhymes(text, text, {});
    else if (question_.command == u"rijmop"_s) {
        const QString ending =
            search::rhymeEnding(lexicon_.rijmgroepen, question_.language, text.trimmed());
        if (!question_.asJson)
            aside(u"uitgang: "_s + ending + u'\n');
        rhymes(text, ending, {{u"uitgang"_s, ending}});
    } else if (question_.command == u"vertaal"_s)
        translate(text);
    return deliver();
}

bool Answers::deliver()
{
    out_.flush();
    err_.flush();
    return out_.status() == QTextStream::Ok;
}

void Answers::aside(const QString& lines)
{
    out_.flush();
    err_ << lines;
    err_.flush();
}

void Answers::lookUp(const QString& text)
{
    const QString typed = search::wordText(text);
    search::ListModel list;
    list.setSorted(true);
    searcher_.lookUp(question_.language, typed, list);
    if (list.count() > 0) {
        writeList(text, list, {});
        return;
    }
    // Nothing found: what the user may have meant, after the (empty) answer, or in it.
    const auto near = present::nearWordLines(searcher_, question_.language, typed);
    if (question_.asJson) {
        writeList(text, list, {{u"bedoeld"_s, json::nearWords(near)}});
        return;
    }
    if (near.empty())
        return;
    QString lines = present::nearWordsCaption() + u'\n';
    for (const present::NearWordLine& s : near)
        lines += s.line() + u'\n';
    aside(lines);
}

void Answers::spell(const QString& text)
{
    // Whether the text is a word of the list as it is spelled, then the words it is near.
    const bool known = languages_.isWordOf(text, question_.language);
    const auto near = present::nearWordLines(searcher_, question_.language, search::wordText(text));
    if (question_.asJson) {
        out_ << json::line(
            {{u"tekst"_s, text}, {u"bekend"_s, known}, {u"woorden"_s, json::nearWords(near)}});
        return;
    }
    out_ << (known ? "bekend" : "onbekend") << '\n';
    for (const present::NearWordLine& s : near)
        out_ << s.word << '\t' << present::languageName(s.language) << '\n';
}

void Answers::rhymes(const QString& text, const QString& ending, QJsonObject object)
{
    search::ListModel list;
    searcher_.findRhymes(question_.language, question_.kind, search::endingText(ending), list);
    writeList(text, list, std::move(object));
}

void Answers::translate(const QString& text)
{
    const QStringList items = present::translations(searcher_, question_.language, text);
    if (question_.asJson) {
        out_ << json::line({{u"woord"_s, text}, {u"vertalingen"_s, json::translations(items)}});
        return;
    }
    for (const QString& item : items) {
        if (!question_.bare)
            out_ << item << '\n';
        else if (const QString word = present::bareWord(item); !word.isEmpty())
            out_ << word << '\n';
    }
}

void Answers::writeList(const QString& text, const search::ListModel& list, QJsonObject object)
{
    if (!question_.asJson) {
        for (int i = 0; i < list.count(); ++i)
            out_ << list.item(i) << '\n';
        return;
    }
    object.insert(u"tekst"_s, text);
    object.insert(u"aantal"_s, list.count());
    object.insert(u"woorden"_s, json::words(list, [this](const QString& word) {
                      // The mark first: it gathers the place names, which the language
                      // then looks in.
                      const bool place = languages_.isPlaceName(word);
                      return json::Word{place, languages_.of(word, question_.language)};
                  }));
    out_ << json::line(object);
}

} // namespace cli
