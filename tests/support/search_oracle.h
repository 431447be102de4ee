#pragma once

#include "lexicon/tables.h"
#include "search/choices.h"
#include "search/collation.h"
#include "search/nearwords.h"
#include "search/textorder.h"

#include <QStringList>

// The word lookup and the rhyme search written out literally, step by step: plain scans
// over the tables, membership by scanning the list, a list that inserts one text at a
// time, the ending matched at the end of the word. Slow by design; the searches of the
// program are checked against it and measured beside it.
namespace oracle {

// The list control, literally: add inserts at the sorted place (after equal texts) or
// appends; switching sorted mode on re-adds every text in its present order.
class OracleList
{
public:
    QStringList items;
    bool sorted = false;

    void add(const QString& text);
    void setSorted(bool on);
    bool contains(const QString& text) const;
    void ontdubbelen();
    void omkeren();
    void rhymeOrder();

private:
    search::Collation collation_;
};

void lookUp(const lexicon::Lexicon& lx, const QString& language, const QString& t,
            OracleList& list);

void findRhymes(const lexicon::Lexicon& lx, const QString& language, const QString& kind,
                const QString& t, OracleList& list);

// What making `word` (in the code page) from `typed` costs, by the rules of
// search/nearwordcosts.h written out literally: every beginning of the word tried, each with
// a full table of the least cost of making its first j characters from the first i typed,
// the characters told apart by their Unicode decomposition.
search::Nearness nearness(std::string_view typed, std::string_view word);

// The near words by trying every text of the order: each costed with nearness() above, the
// best `most` kept, by the rules of search/nearwords.h, without the walk over the order.
std::vector<search::NearWord> nearWords(const search::TextOrder& order, search::Languages language,
                                        std::string_view typed, std::size_t most = 10);

} // namespace oracle
