/*
 * Turns one text at a time into the answer to a question fixed at construction. The command picks
 * the kind of answer, and all kinds draw on the one searcher the object holds. The answer goes to
 * `out`, as plain lines or as one JSON object on a line, and remarks that go with it to `err`.
 * `out` is flushed before anything is put on `err`, and each answer ends by flushing both, so the
 * lines keep their order when the streams share a destination. Dutch rhymes that need every
 * pronunciation first wait for them, at most once per object.
 */
#include "answers.h"

#include "jsonanswers.h"
#include "present/copy.h"
#include "present/nearwordlines.h"
#include "present/translation.h"
#include "search/keys.h"
#include "search/listmodel.h"
#include "soundprogress.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace cli {

// `question` is copied, but both streams are kept by reference and must outlive this object.
Answers::Answers(const Question& question, const lexicon::Lexicon& lexicon,
                 const QString& orderFile, std::unique_ptr<search::TextOrder> kept,
                 const Sounds& sounds, QTextStream& out, QTextStream& err)
    : question_(question), out_(out), err_(err), progressOnTerminal_(sounds.progressOnTerminal),
      searcher_(lexicon)
{
    searcher_.useKeptOrder(orderFile, std::move(kept));
    if (sounds.pronouncer)
        searcher_.useSounds(sounds.pronouncer, sounds.file);
}

// The command must have been checked before: one that matches no branch writes nothing, and the
// result still tells only how `out` fares.
bool Answers::answer(const QString& text)
{
    if (question_.command == u"woord"_s)
        lookUp(text);
    else if (question_.command == u"spelling"_s)
        spell(text);
    else if (question_.command == u"rijm"_s)
        rhymes(text, text, {});
    else if (question_.command == u"rijmop"_s) {
        // With every pronunciation there when the list needs them, the ending too comes
        // from what is kept.
        if (needsEverySound())
            waitForSounds();
        const QString ending = searcher_.rhymeEndingOf(question_.language, text.trimmed());
        // In JSON the ending travels inside the object instead, so it is not said twice.
        if (!question_.asJson)
            aside(u"uitgang: "_s + ending + u'\n');
        rhymes(text, ending, {{u"uitgang"_s, ending}});
    } else if (question_.command == u"vertaal"_s)
        translate(text);
    else if (question_.command == u"lettergrepen"_s)
        countSyllables(text);
    return deliver();
}

// A QTextStream keeps its error status until it is reset, so after one failed write each later
// answer reports false too. Trouble on `err` does not count.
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
    // "bedoeld" is added even when no word is near; a list with results never gets this key.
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
    // Near words follow a known word as well, so only this first line tells whether the text is in
    // the list.
    out_ << (known ? "bekend" : "onbekend") << '\n';
    for (const present::NearWordLine& s : near)
        out_ << s.word << '\t' << present::languageName(s.language) << '\n';
}

bool Answers::needsEverySound() const
{
    // For example, a Dutch "klank" rhyme gives false, but true once narrowed to 2 syllables; a
    // Dutch "vol" rhyme gives true either way.
    if (!question_.language.dutch ||
        (question_.command != u"rijm"_s && question_.command != u"rijmop"_s))
        return false;
    return question_.kind == search::RhymeKind::Full ||
           question_.kind == search::RhymeKind::Vowel ||
           question_.narrowing.syllables != search::RhymeNarrowing::kAny;
}

void Answers::waitForSounds()
{
    if (waited_)
        return;
    // Set before the checks below, so sounds that are unavailable or ready are not asked about
    // again. For rijmop this method is reached twice, and the second call returns at once.
    waited_ = true;
    const search::Searcher::SoundProgress now = searcher_.soundProgress();
    if (!now.available || now.ready)
        return;
    out_.flush();
    SoundProgressLine line(err_, progressOnTerminal_);
    // The callback borrows `line`, so it must not be called after this method has returned.
    searcher_.waitForSounds(
        [&line](const search::Searcher::SoundProgress& progress) { line.show(progress); });
    line.end();
}

// `ending` is what is searched and `text` what the JSON answer repeats; they differ for rijmop,
// whose `object` already holds the ending.
void Answers::rhymes(const QString& text, const QString& ending, QJsonObject object)
{
    if (needsEverySound())
        waitForSounds();
    search::ListModel list;
    const search::Searcher::RhymeCounts counts = searcher_.findRhymes(
        question_.language, question_.kind, search::endingText(ending), question_.narrowing, list);
    // Narrowed to a number of syllables: how many of the words found are listed (the place
    // names left out are not found).
    const bool bySyllables = question_.narrowing.syllables != search::RhymeNarrowing::kAny;
    // With 12 words shown of 40 found, plain text says "aantal: 12 van 40" and JSON gets
    // "gevonden": 40. The two flags are inserted only when true, so a missing key means false.
    if (question_.asJson) {
        if (bySyllables)
            object.insert(u"gevonden"_s, counts.found);
        if (counts.partial)
            object.insert(u"onvolledig"_s, true);
        if (counts.withoutSounds)
            object.insert(u"zonder_uitspraak"_s, true);
    } else {
        QString lines;
        // As the window's counter says it.
        if (bySyllables)
            lines += u"aantal: %1 van %2\n"_s.arg(counts.shown).arg(counts.found);
        if (counts.partial)
            lines += u"tolvenaar-cli: niet van elk woord is de uitspraak bekend: de lijst is "
                     "onvolledig\n"_s;
        if (counts.withoutSounds)
            lines += u"tolvenaar-cli: de uitspraak van Nederlandse woorden is niet te krijgen "
                     "(espeak-ng met de Nederlandse stem ontbreekt): vol en klinker vinden in "
                     "het Nederlands niets\n"_s;
        if (!lines.isEmpty())
            aside(lines);
    }
    writeList(text, list, std::move(object));
}

void Answers::countSyllables(const QString& text)
{
    // Asks for this text alone, without waiting for every word's pronunciation.
    const int syllables = searcher_.syllablesOf(question_.language, text);
    if (question_.asJson)
        out_ << json::line({{u"tekst"_s, text}, {u"lettergrepen"_s, syllables}});
    else
        out_ << syllables << '\n';
}

void Answers::translate(const QString& text)
{
    const QStringList items = present::translations(searcher_, question_.language, text);
    // JSON takes all the items; `bare` affects plain text only.
    if (question_.asJson) {
        out_ << json::line({{u"woord"_s, text}, {u"vertalingen"_s, json::translations(items)}});
        return;
    }
    for (const QString& item : items) {
        if (!question_.bare)
            out_ << item << '\n';
        else if (const QString word = present::bareWord(item);
                 !word.isEmpty() && present::partsOf(item).seeAlso.isEmpty())
            out_ << word << '\n'; // the translations alone, without words to see as well
    }
}

// Plain text ignores `object`, so callers must put its contents on `err` themselves. An empty list
// writes nothing there, but in JSON still gives an object with "aantal": 0.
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
                      // Syllables are counted in the word's own language, which may differ from
                      // the question's, as for a dialect place name found by a Dutch lookup.
                      const search::Languages language = languages_.of(word, question_.language);
                      return json::Word{place, language, searcher_.syllablesOf(language, word)};
                  }));
    out_ << json::line(object);
}

} // namespace cli
