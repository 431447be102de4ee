#include "addingwords.h"

#include "app/arguments.h"
#include "lexicon/error.h"
#include "lexicon/files.h"
#include "search/openwordlist.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

// The pair as its dictionary line reads: "bank > baank.", "bank: zitbank > baank.".
QString pairText(const lexicon::NewPair& pair)
{
    const QString meaning = pair.meaning.isEmpty() ? QString() : u": "_s + pair.meaning;
    return pair.dutch + meaning + u" > "_s + pair.brammels + u"."_s;
}

Addition refused(const QString& why)
{
    return {Addition::Outcome::Refused, why, {}, {}};
}

// Whether the two paths name one folder, links resolved (a path through a link to the
// user's own folder is that folder).
bool sameFolder(const QString& a, const QString& b)
{
    return lexicon::files::resolvedPath(QDir(a)) == lexicon::files::resolvedPath(QDir(b));
}

// What an addition to `folder` came to, for the window; `saying` goes before the pair
// when it was added.
Addition outcomeOf(const lexicon::AddResult& added, const QString& saying,
                   const lexicon::NewPair& pair, const QDir& folder)
{
    switch (added.outcome) {
    case lexicon::AddResult::Outcome::Added:
        break;
    case lexicon::AddResult::Outcome::AlreadyThere:
        return {Addition::Outcome::AlreadyThere, added.reason, pair, folder};
    case lexicon::AddResult::Outcome::Refused:
    case lexicon::AddResult::Outcome::Busy:
        return refused(added.reason);
    }
    return {Addition::Outcome::Added, saying + pairText(pair), pair, folder};
}

} // namespace

Addition addPair(const search::OpenWordList& open, const QString& dutch, const QString& brammels,
                 const QString& meaning, const QString& ownFolder)
{
    if (!open.isOpen())
        return refused(u"Er is geen woordenlijst geopend: het woordpaar kan nergens aan worden "
                       "toegevoegd."_s);
    const lexicon::NewPair pair{dutch.trimmed(), brammels.trimmed(), meaning.trimmed()};
    lexicon::AddResult added;
    try {
        added = lexicon::addPair(open.folder(), pair);
    } catch (const lexicon::NotWritable& e) {
        // Not here: in the user's own word list, if there is none yet.
        const QString notHere = u"De woordenlijst kan hier niet worden gewijzigd:\n"_s + e.text();
        if (sameFolder(ownFolder, open.folder().path()))
            return refused(notHere);
        if (holdsAWordList(ownFolder)) {
            return refused(notHere + u"\n\nU hebt al een eigen woordenlijst in "_s +
                           QDir::toNativeSeparators(ownFolder) +
                           u". Start Tolvenaar daarmee (vanuit het menu, of tolvenaar --eigen) "
                           "om er woorden aan toe te voegen."_s);
        }
        return {Addition::Outcome::OfferOwnList,
                notHere + u"\n\nWilt u uw eigen woordenlijst beginnen in "_s +
                    QDir::toNativeSeparators(ownFolder) +
                    u", als kopie van deze met het nieuwe woord? Vanuit het menu opent "
                    "Tolvenaar voortaan die lijst."_s,
                pair,
                {}};
    } catch (const lexicon::Error& e) {
        // The list's files cannot be read as they are now: a copy of them would not do.
        return refused(e.text());
    }
    return outcomeOf(added, u"Toegevoegd: "_s, pair, open.folder());
}

Addition addToOwnList(const search::OpenWordList& open, const lexicon::NewPair& pair,
                      const QString& ownFolder)
{
    lexicon::AddResult added;
    try {
        added = lexicon::copyWordListWith(open.folder(), QDir(ownFolder), pair);
    } catch (const lexicon::Error& e) {
        return refused(e.text());
    }
    // Whatever kept the pair out, the copy is gone again: nothing to open.
    if (added.outcome != lexicon::AddResult::Outcome::Added)
        return refused(added.reason);
    return outcomeOf(added, u"Toegevoegd aan uw eigen woordenlijst: "_s, pair, QDir(ownFolder));
}

ProposedPair proposePair(const QString& typed, search::Languages typedIn, bool nothingFound,
                         const std::optional<ChosenWord>& inSearchList,
                         const std::optional<ChosenWord>& inResultList)
{
    ProposedPair proposed;
    const auto put = [&](const QString& word, search::Languages language) {
        QString& field = language.dutch ? proposed.dutch : proposed.brammels;
        if (field.isEmpty())
            field = word;
    };
    const QString text = typed.trimmed();
    if (!text.isEmpty() && nothingFound) {
        put(text, typedIn);
        return proposed;
    }
    for (const auto& chosen : {inSearchList, inResultList}) {
        if (chosen)
            put(chosen->word, chosen->language);
    }
    if (proposed.dutch.isEmpty() && proposed.brammels.isEmpty() && !text.isEmpty())
        put(text, typedIn);
    return proposed;
}
