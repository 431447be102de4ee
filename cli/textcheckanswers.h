#pragma once

#include "search/choices.h"
#include "search/knownwords.h"
#include "search/searcher.h"
#include "search/textorder.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <memory>

namespace cli {

// nakijken: the words of a text, a line at a time, that the word list of a language does
// not know, each written as it is found with what it may have been meant as. A line
// answered is written out whole before the next is read, so that a program can send a line
// and wait for its answer.
class TextCheckAnswers
{
public:
    // `kept` is the order of all words kept for the word list, if any (the near words need
    // it; worked out and kept in `orderFile` otherwise). With `endEachLine`, each line's
    // answer ends with a line of its own (an empty line; in JSON an object with the line's
    // number and count), so that a program that sent the line knows the answer is whole.
    TextCheckAnswers(const lexicon::Lexicon& lexicon, search::Languages language,
                     const QString& orderFile, std::unique_ptr<search::TextOrder> kept, bool asJson,
                     bool endEachLine, QTextStream& out);

    // The answer for line `number` (from 1), written out; false when it could not be (the
    // stream's device says why).
    bool answerLine(int number, const QString& line);

    // Whether a word was not known in any line answered so far.
    bool foundUnknown() const { return unknownWords_ > 0; }

private:
    // The near words of an unknown word; a text repeats its mistakes, each is asked once.
    const QStringList& suggestionsFor(const QString& word);

    search::Languages language_;
    bool asJson_;
    bool endEachLine_;
    QTextStream& out_;
    search::Searcher searcher_;
    search::KnownWords known_;
    QHash<QString, QStringList> suggestions_;
    long long unknownWords_ = 0;
};

} // namespace cli
