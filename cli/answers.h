#pragma once

#include "search/choices.h"
#include "search/pronouncer.h"
#include "search/searcher.h"
#include "search/textorder.h"
#include "search/wordlanguage.h"

#include <QJsonObject>
#include <QString>
#include <QTextStream>

#include <memory>

namespace search {
class ListModel;
}

namespace cli {

// What a command that answers texts asks, its words checked: woord, spelling, rijm, rijmop,
// vertaal or lettergrepen, in a language (and a kind of rhyme), as plain text or JSON.
struct Question
{
    QString command;
    search::Languages language;
    search::RhymeKind kind = search::RhymeKind::Sound; // rijm, rijmop
    search::RhymeNarrowing narrowing;                  // rijm, rijmop
    bool bare = false;                                 // vertaal --kaal
    bool asJson = false;
};

// How the answers come by the sounds of Dutch words: the engine that works them out (none:
// the spelling stands in for them), the file that keeps them between runs, and whether the
// progress of working them all out is shown on a terminal.
struct Sounds
{
    std::shared_ptr<search::Pronouncer> pronouncer;
    QString file;
    bool progressOnTerminal = false;
};

// Answers a question for one text after another (the TEKST, EINDE or WOORD of the command),
// over one loaded word list, with the window's searcher, list model and translation code:
// the answer on `out`, what goes with it (near words, the rhyme ending) on `err`, each
// question's lines written out in their order when it is answered (both streams may go to
// one file, or to a program that waits for the answer before it asks again).
class Answers
{
public:
    // `kept` is the order of all words kept for the word list, if any; an order worked out
    // here is kept in `orderFile`.
    Answers(const Question& question, const lexicon::Lexicon& lexicon, const QString& orderFile,
            std::unique_ptr<search::TextOrder> kept, const Sounds& sounds, QTextStream& out,
            QTextStream& err);

    // The answer to `text`, written out; false when it could not be (the output stream's
    // device says why).
    bool answer(const QString& text);

    // For many questions: the order of all words worked out beside the answers, unless it
    // was kept (see Searcher::orderInBackground). The run waits for it at its end.
    void orderAllWords() { searcher_.orderInBackground(); }

private:
    void lookUp(const QString& text);
    void spell(const QString& text);
    void rhymes(const QString& text, const QString& ending, QJsonObject object);
    void translate(const QString& text);
    void countSyllables(const QString& text);
    // Whether the question needs every Dutch word's pronunciation: a rhyme by sound in Dutch,
    // or a Dutch rhyme list narrowed to a number of syllables.
    bool needsEverySound() const;
    // Has every Dutch word's pronunciation worked out (or read), with the progress on `err`,
    // the first time a question needs them.
    void waitForSounds();
    // A list of words, or as a JSON object with what `object` holds already.
    void writeList(const QString& text, const search::ListModel& list, QJsonObject object);
    // Writes out what is waiting in the streams; false when the answer could not be.
    bool deliver();
    // Lines that go with the answer on `err`, after what stands on `out` so far.
    void aside(const QString& lines);

    const Question question_;
    QTextStream& out_;
    QTextStream& err_;
    const bool progressOnTerminal_;
    search::Searcher searcher_;
    search::WordLanguage languages_{searcher_};
    bool waited_ = false; // waitForSounds() ran
};

} // namespace cli
