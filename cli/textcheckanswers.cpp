/*
 * Finds the unknown words of one line at a time and writes each with its suggestions, as JSON or
 * as tab-separated text. answerLine() gets the near words through suggestionsFor(), which keeps
 * them per word for as long as the object lives; the count of unknown words also runs on from line
 * to line.
 */
#include "textcheckanswers.h"

#include "jsonanswers.h"
#include "search/textcheck.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace cli {

namespace {

constexpr std::size_t kSuggestions = 5;

} // namespace

TextCheckAnswers::TextCheckAnswers(const lexicon::Lexicon& lexicon, search::Languages language,
                                   const QString& orderFile,
                                   std::unique_ptr<search::TextOrder> kept, bool asJson,
                                   bool endEachLine, QTextStream& out)
    : language_(language), asJson_(asJson), endEachLine_(endEachLine), out_(out),
      searcher_(lexicon), known_(lexicon, language)
{
    searcher_.useKeptOrder(orderFile, std::move(kept));
}

// The reference points into the hash, where a later insert may move the entries: use it up before
// the next call, as answerLine() does.
const QStringList& TextCheckAnswers::suggestionsFor(const QString& word)
{
    auto found = suggestions_.find(word);
    if (found == suggestions_.end())
        found = suggestions_.insert(
            word, search::spellingSuggestions(known_, searcher_, language_, word, kSuggestions));
    return *found;
}

bool TextCheckAnswers::answerLine(int number, const QString& line)
{
    const std::vector<search::TextWord> unknown = search::unknownWordsOfLine(known_, line);
    for (const search::TextWord& word : unknown) {
        const QStringList& near = suggestionsFor(word.text);
        if (asJson_)
            out_ << json::line({{u"regel"_s, number},
                                {u"kolom"_s, word.column},
                                {u"woord"_s, word.text},
                                {u"bedoeld"_s, QJsonArray::fromStringList(near)}});
        else
            out_ << number << ':' << word.column << '\t' << word.text << '\t' << near.join(u", "_s)
                 << '\n';
    }
    unknownWords_ += static_cast<long long>(unknown.size());
    if (endEachLine_) {
        if (asJson_)
            out_ << json::line(
                {{u"regel"_s, number}, {u"onbekend"_s, static_cast<qint64>(unknown.size())}});
        else
            out_ << '\n';
    }
    // The flush comes before the status is read, because text still in the stream's buffer has not
    // met a write error yet. A failed status stays until it is reset, so later lines return false
    // too.
    out_.flush();
    return out_.status() == QTextStream::Ok;
}

} // namespace cli
