// The main window's word list: opened when the window is first shown, counted by "Info",
// and opened again after a word was added to it.

#include "app/addingwords.h"
#include "app/arguments.h"
#include "app/keptstate.h"
#include "app/selectors.h"
#include "app/soundprogress.h"
#include "dialogs/addworddialog.h"
#include "dialogs/textcheckwindow.h"
#include "dialogs/tform2.h"
#include "hunspell/export.h"
#include "lexicon/loading.h"
#include "search/soundcache.h"
#include "tform1.h"
#include "toolkit/accessibility.h"
#include "toolkit/keypressedit.h"
#include "toolkit/messages.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcessEnvironment>

using namespace Qt::StringLiterals;

bool TForm1::FormShow()
{
    search::OpenWordList::Read read = search::OpenWordList::read(folderAsked_);
    if (!read.missing.isEmpty()) {
        toolkit::showMessage(lexicon::missingFilesText(read.missing, read.folder));
        return false;
    }
    if (!read.whole()) {
        // The window works on, with an empty word list rather than a part of one.
        toolkit::showError(read.error + u"\n\nDe woordenlijst is niet geopend: Tolvenaar "
                                        "zoekt nu in een lege woordenlijst."_s);
        return true;
    }
    // Said once the window shows, without keeping the user from working.
    notice_ = openWordList(std::move(read));
    return true;
}

QString TForm1::openWordList(search::OpenWordList::Read read)
{
    // The lists hold words of the tables about to go.
    lists_->clear();
    shown_.reset();
    kept_->history().leave();
    forgetKnownWords(); // they point into the tables about to go
    const QString notice = wordList_.open(std::move(read));
    if (textCheck_)
        textCheck_->recheck();
    // The pronunciations of its Dutch words: read as kept, or worked out in the background.
    wordList_.searcher().useSounds(pronouncer_, search::soundcache::fileFor(wordList_.folder()));
    soundWatch_->start();
    if (form2_ && form2_->isVisible())
        form2_->showCounts(wordList_.lexicon().aantalwoorden(), wordList_.lexicon().index4());
    return notice;
}

void TForm1::waitForSounds()
{
    wordList_.searcher().waitForSounds();
    soundWatch_->lookNow();
}

void TForm1::Button4Click()
{
    aantalwoorden_ = wordList_.lexicon().aantalwoorden();
    if (form2_) {
        form2_->setCounts(aantalwoorden_, wordList_.lexicon().index4());
        form2_->showInFront();
    }
}

void TForm1::addWord()
{
    const auto chosenWord = [this](const toolkit::ListBox* list) -> std::optional<ChosenWord> {
        if (const std::optional<SearchLists::Chosen> chosen = chosenIn(list))
            return ChosenWord{chosen->word, chosen->language};
        return std::nullopt;
    };
    const ProposedPair proposed = proposePair(
        Edit3->text(), selectors_->source(), lists_->showingNearWords() || lists_->wordCount() == 0,
        chosenWord(ListBox1), chosenWord(ListBox2));
    AddWordDialog dialog(
        proposed.dutch, proposed.brammels,
        [this](const QString& dutch, const QString& brammels, const QString& meaning) {
            return addPair(dutch, brammels, meaning);
        },
        this);
    dialog.exec();
}

void TForm1::makeSpellingDictionary()
{
    const QString folder = chooseFolder_(this, spellingDictionaryFolderCaption());
    if (folder.isEmpty())
        return;
    // A second or two at full size: the window waits, as the user does.
    struct WaitCursor
    {
        WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
        ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    };
    const hunspell::Written written = [&] {
        const WaitCursor shown;
        return hunspell::writeDictionary(wordList_.lexicon(), wordList_.folder(), folder,
                                         QDateTime::currentDateTimeUtc());
    }();
    announcer_->announce(spellingDictionaryAnnouncement(written));
    toolkit::showNotice(this, spellingDictionaryNote(written));
}

std::optional<QString> TForm1::addPair(const QString& dutch, const QString& brammels,
                                       const QString& meaning)
{
    const QString own = ownWordListFolder(QProcessEnvironment::systemEnvironment());
    // Another program adding to the list at the same moment may keep this one waiting.
    const auto waiting = [](auto&& add) {
        struct WaitCursor
        {
            WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
            ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
        } shown;
        return add();
    };
    Addition addition =
        waiting([&] { return ::addPair(wordList_, dutch, brammels, meaning, own); });
    if (addition.outcome == Addition::Outcome::OfferOwnList) {
        if (!toolkit::ask(addition.text))
            return u"Niet toegevoegd."_s;
        addition = waiting([&] { return addToOwnList(wordList_, addition.pair, own); });
    }
    if (addition.outcome == Addition::Outcome::AlreadyThere) {
        // Added by another program since the list was opened: the list opened again shows
        // it behind the dialog. (Should that fail, the open list stays, and the dialog says
        // what matters.)
        if (!lexicon::holdsPair(wordList_.lexicon().lijst2, addition.pair) &&
            !openAgain(addition.folder))
            goToWord({addition.pair.dutch, search::kDutch});
        return addition.text;
    }
    if (addition.outcome == Addition::Outcome::Refused)
        return addition.text;
    showAddition(addition);
    return std::nullopt;
}

std::optional<QString> TForm1::openAgain(const QDir& folder)
{
    try {
        search::OpenWordList::Read read = search::OpenWordList::read(folder);
        if (!read.whole()) {
            return read.missing.isEmpty() ? read.error
                                          : lexicon::missingFilesText(read.missing, read.folder);
        }
        if (const QString notice = openWordList(std::move(read)); !notice.isEmpty())
            toolkit::showNotice(this, notice);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return std::nullopt;
}

void TForm1::showAddition(const Addition& addition)
{
    // The pair is written: whatever opening the list again meets, the dialog is done, and
    // nothing is said to be added unless the list with the pair is open.
    if (const std::optional<QString> why = openAgain(addition.folder)) {
        toolkit::showError(u"Het woordpaar is toegevoegd, maar de woordenlijst kon niet "
                           "opnieuw worden geopend:\n"_s +
                           *why);
        return;
    }
    goToWord({addition.pair.dutch, search::kDutch});
    announcer_->announce(addition.text);
}
