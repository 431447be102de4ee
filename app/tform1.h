#pragma once

#include "app/searchlists.h"
#include "app/spellingdictionary.h"
#include "search/history.h"
#include "search/knownwords.h"
#include "search/openwordlist.h"
#include "search/pronouncer.h"

#include <QDir>
#include <QSize>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class KeptState;
class Selectors;
class SoundProgressWatch;
struct Addition;
class TForm2;
class TForm4;
class TextCheckWindow;
class TypingFollower;

namespace toolkit {
class Announcer;
class Growth;
class KeyPressEdit;
class ListBox;
class MenuShortcuts;
} // namespace toolkit

// The main window: the search panel on the left, the result panel on the right. Its
// handlers read the controls, hand the work to an object of one concern, and show what
// comes back:
// - its controls, their places, Tab's order and their growth: tform1controls.cpp;
// - the open word list (its folder, tables and searches): search::OpenWordList, opened
//   and opened again after a word was added in tform1wordlist.cpp;
// - the selectors' choices: Selectors;
// - what the two lists show: SearchLists (with the syllables: SyllableColumn);
// - what is kept between runs (the history, the size, "Zonder plaatsnamen"): KeptState;
// - the lists' menu: listmenu.h; adding a word: addingwords.h; the spelling dictionary:
//   spellingdictionary.h;
// - "Tekst nakijken", its words and its text kept: tform1textcheck.cpp;
// - the rhymes: the kind, Ctrl+R and what narrows a rhyme list in tform1rhymes.cpp, how
//   far the pronunciations are: SoundProgressWatch.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    // The window on the word list in `folder` (opened when the window is first shown).
    explicit TForm1(const QDir& folder = QDir::current(), QWidget* parent = nullptr);
    ~TForm1() override;

    // The windows "Info" and "?" show; they are created after this one.
    void setSecondaryWindows(TForm2* info, TForm4* help);
    // What works out the pronunciations of the Dutch words of each word list opened from
    // now on (for the rhymes by sound and the syllables); without one, there are none.
    void setPronouncer(std::shared_ptr<search::Pronouncer> pronouncer)
    {
        pronouncer_ = std::move(pronouncer);
    }

    const lexicon::Lexicon& lexicon() const { return wordList_.lexicon(); }
    // The folder of the word list open in the window.
    const QDir& wordListFolder() const { return wordList_.folder(); }
    // Waits for the work after loading (the order of all words, in the background), which
    // the near words of a lookup need: for tests and tools that drive the window.
    void waitUntilPrepared() { wordList_.searcher().waitUntilPrepared(); }
    // Waits until every Dutch word's pronunciation is there, and shows it: for tests and
    // tools.
    void waitForSounds();

    // The handlers.
    void FormCreate(); // fills the language selectors, lines the search buttons up
    // The show handler, run by start-up before the window is shown: converts and loads the
    // word list; shows one box with the message of each missing data file, the folder and
    // what to do, and returns false then (the window is not to be shown). A word list that
    // cannot be read is said in the error box; the window then works on an empty one.
    bool FormShow();
    // Shows the window at the size it had when the program last ended (maximised if it
    // was), the focus in the word field; then the notice of a word list kept in memory.
    void showAsKept();
    void ComboBox1Change();         // source language chosen: the target selector shows the other
    void ComboBox2Change();         // target language chosen: the source selector shows the other
    void ComboBox3Change();         // rhyme kind chosen: the rhyme search on screen made again
    void Button3Click();            // "Einde": ends the program
    void Button11Click();           // "?": opens the help window
    void Edit3KeyPress(QChar& key); // word field: small letters; Enter looks the word up
    void Edit4KeyPress(QChar& key); // ending field: small letters; Enter finds rhymes
    void Button9Click();            // "Zoek" beside the word field: the word lookup
    void Button2Click();            // "Zoek" beside the ending field: the rhyme search
    void Button10Click();           // "sort2" (hidden): puts the search list in rhyme order
    void ListBox1Click();           // a word chosen in the search list: its translations
    void Rechts1Click();            // Ctrl+C: copies the word of the selected line
    void Button4Click();            // "Info": counts the words and opens the info window
    // A near word shown in the search list taken (Enter, a double-click): looked up, in its
    // language, and its translations shown.
    void takeNearWord(int row);
    // A translation line taken (Enter, a double-click): its word looked up in its language.
    void takeTranslation(int row);
    // Ctrl+R: the rhymes on the word chosen in the focused list (or else the search list),
    // on its ending from its stressed vowel, in the kind chosen.
    void rhymeOnChosenWord();
    // Ctrl+0 to Ctrl+6, the lists' menu: the rhyme lists narrowed to words of that many
    // syllables (RhymeNarrowing's choices), said, and the rhyme search on screen made again.
    void chooseSyllables(int choice);
    // Ctrl+P, the lists' menu: "Zonder plaatsnamen" on or off, kept between runs, said, and
    // the rhyme search on screen made again.
    void toggleWithoutPlaces();
    // Alt+Left, Alt+Right, the mouse's back and forward buttons: the search before or after
    // the one on screen, brought back as it was.
    void goBack();
    void goForward();
    // Down in the word or rhyme field: into the search list, its first entry chosen.
    void enterSearchList();
    // Ctrl+Shift+C, "Alles kopiëren": the whole of `list` copied, one word a line (of the
    // translations the bare words), and how many said.
    void copyWholeList(const toolkit::ListBox* list);
    // Ctrl+N, "Woord toevoegen…": the dialog that adds a pair to the word list, filled from
    // the word typed and the entries chosen.
    void addWord();
    // Adds the pair to the open word list and opens it again; or, where the list cannot be
    // written, offers to start the user's own list as a copy of it with the pair. Returns
    // why the pair was not added, if it was not. A pair that another program added since the
    // list was opened is refused as there already, and the list opened again shows it.
    std::optional<QString> addPair(const QString& dutch, const QString& brammels,
                                   const QString& meaning);
    // Ctrl+T, "Tekst nakijken…": the window that checks a text against the open word list,
    // made at the first (with the text kept from the last run) and brought to the front.
    void checkText();

    // Ctrl+Shift+W, "Spellingwoordenboek maken…": a folder asked (the folder chooser), the
    // spelling dictionary of the open list's Brammels words written into it, under a wait
    // cursor, and a note on how to install it shown and said. Nothing when no folder is
    // chosen; a file that cannot be written is said in the error box.
    void makeSpellingDictionary();
    // What asks for the folder of the spelling dictionary: the folder dialog, unless a
    // test gives its own.
    void setFolderChooser(FolderChooser chooser) { chooseFolder_ = std::move(chooser); }

    const search::SearchHistory& history() const;

    // The controls by their role, for tests and tools that drive the window.
    QComboBox* sourceLanguageSelector() const { return ComboBox1; }
    QComboBox* targetLanguageSelector() const { return ComboBox2; }
    QComboBox* rhymeKindSelector() const { return ComboBox3; }
    toolkit::KeyPressEdit* wordField() const { return Edit3; }
    toolkit::KeyPressEdit* endingField() const { return Edit4; }
    QLineEdit* counter() const { return Edit6; }
    toolkit::ListBox* searchList() const { return ListBox1; }
    toolkit::ListBox* resultList() const { return ListBox2; }
    QPushButton* lookUpButton() const { return Button9; }
    QPushButton* rhymeButton() const { return Button2; }
    QPushButton* rhymeOrderButton() const { return Button10; }
    QPushButton* infoButton() const { return Button4; }
    QPushButton* quitButton() const { return Button3; }
    QPushButton* helpButton() const { return Button11; }
    QAction* copyCommand() const { return Rechts1; }
    QAction* rhymeCommand() const { return rhymeCommand_; }
    QAction* backCommand() const { return backCommand_; }
    QAction* forwardCommand() const { return forwardCommand_; }
    QAction* addWordCommand() const { return addWordCommand_; }
    QAction* checkTextCommand() const { return checkTextCommand_; }
    TextCheckWindow* textCheckWindow() const { return textCheck_; }
    QAction* spellingDictionaryCommand() const { return dictionaryCommand_; }
    QAction* syllablesCommand(int choice) const
    {
        return syllablesCommands_.at(static_cast<std::size_t>(choice));
    }
    QAction* withoutPlacesCommand() const { return withoutPlacesCommand_; }
    QAction* copyAllCommand() const { return copyAllCommand_; }
    QAction* quitCommand() const { return quitCommand_; }
    // What narrows the rhyme lists now: the syllables chosen, the place names left out.
    search::RhymeNarrowing narrowing() const { return narrowing_; }
    QFrame* topLine() const { return Panel2; }
    QFrame* searchPanel() const { return Panel4; }
    QFrame* resultPanel() const { return Panel1; }
    QLabel* searchPanelCaption() const { return Label6; }
    QLabel* resultPanelCaption() const { return Label10; }
    QLabel* wordFieldCaption() const { return Label1; }
    QLabel* endingFieldCaption() const { return Label8; }
    QLabel* rhymeKindCaption() const { return Label11; }

    // The client area at the design's measure: the window's default and its smallest size.
    static constexpr QSize kDesignSize{807, 458};

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // tform1controls.cpp: the line along the top and the title, then the panels and the
    // commands below; Tab's order; how the controls follow the window when it grows; which
    // handler each control's event runs.
    void createControls();
    void createSearchPanel(); // the fields, their buttons, the source language, the words found
    void createResultPanel(); // the target language and the translations
    void createCommands();    // "?", "Info", "Einde", the hidden "sort2", Ctrl+C and F1
    // A command of this window with its keys, run only while this window is the active one
    // (not from the info or help window, which may pass this window's shortcuts on).
    QAction* windowCommand(const QString& name, const QList<QKeySequence>& shortcuts,
                           std::function<void()> run);
    void createHistoryCommands(); // Alt+Left, Alt+Right, the mouse's buttons; Ctrl+N, Ctrl+Shift+W
    void createNarrowingCommands(); // Ctrl+0 to Ctrl+6, Ctrl+P
    void createTextCheckCommand();  // Ctrl+T
    // tform1keys.cpp: Ctrl+L, F6, Shift+F6, Ctrl+Q, Ctrl+Shift+C.
    void createKeyCommands();
    // Ctrl+L, F6, Shift+F6: the focus in `field`, its text selected.
    void focusField(toolkit::KeyPressEdit* field);
    void followTheWindowsSize();
    void chainTabOrder();
    void connectHandlers();

    // After the user picked a language in `picked`: both lists empty, the other selector
    // refilled with the other language first.
    void showOtherLanguage(const QComboBox* picked);
    // Both lists empty, the counter at "[0]", no search on screen.
    void emptyTheLists();
    // Makes `language` the source language, as a user's choice would, without running the
    // selectors' handlers; true when it was not.
    bool switchSourceLanguageTo(search::Languages language);

    // The search a field asks, with the selectors' language and kind (and for a rhyme search
    // the syllables chosen): its text as typed.
    search::Search searchAsked(search::Search::Kind kind) const;
    // Makes `search` and shows it: its field holds its text (as the search takes it), the
    // other field is emptied, the list and the counter show what it found, which is said
    // (after `before`, when given).
    // How a search is shown: as asked (the field's text written as the search takes it, the
    // count said), or as typed (the field left as it is; said and kept once the typing
    // pauses, typingfollower.h).
    enum class Shown
    {
        AsAsked,
        AsTyped,
    };
    void showSearch(const search::Search& search, const QString& before = {},
                    Shown how = Shown::AsAsked);
    // The lists follow the typing: the search of a field as typed, and its settling.
    void showTyped(search::Search::Kind kind);
    void settleTyped(bool say);
    // Enter on a word of the list: that word chosen, its translations shown.
    void chooseTypedWord();
    // The search the word field or the ending field asks, made, shown and recorded in the
    // history.
    void searchAsAsked(search::Search::Kind kind, const QString& before = {});
    // tform1rhymes.cpp: the rhyme search on screen made again, as its field still asks it,
    // with the window's choices; `said` is said before what it found (alone when there is
    // no rhyme search on screen).
    void rhymeAgain(const QString& said);
    // Chooses `word` in the search list (at `row` when it is there; letter case counting or
    // not) with its translations, as the user's choice is noted in the history; the row, or
    // -1.
    int chooseInSearchList(const QString& word, int row = -1,
                           Qt::CaseSensitivity letterCase = Qt::CaseSensitive);
    // A word taken from a list: looked up in its language (the source language switched
    // when needed), chosen in the search list with its translations.
    void goToWord(const SearchLists::Chosen& chosen);
    // The rhyme search on the word's rhyme ending, in its language.
    void rhymeOn(const SearchLists::Chosen& chosen);
    // A search of the history brought back: the selectors, the field, the list, its chosen
    // entry and the translations; `how` is said before what it found.
    void restore(const search::Search& search, const QString& how);
    // The chosen entry of a list, in its language.
    std::optional<SearchLists::Chosen> chosenIn(const toolkit::ListBox* list);
    // The word Ctrl+C copies of a list: its chosen entry's; empty for none.
    QString wordToCopy(const toolkit::ListBox* list);
    void copyToClipboard(const QString& text);
    // Says the source language with the count of the search, after a switch of it.
    void tellSourceLanguageWithTheCount();
    // The context menu of a list, as it applies to its chosen entry (none when asked for
    // off the entries).
    void showListMenu(toolkit::ListBox* list, QPoint globalPos, bool onEntry);

    // tform1wordlist.cpp: opens a word list read whole in place of the open one: the lists emptied,
    // the info window's counts anew, its pronunciations asked for. Returns the notice to tell
    // (once for each folder).
    QString openWordList(search::OpenWordList::Read read);
    // After a pair was added: its word list opened again, the new word looked up, chosen
    // and said; a list that cannot be opened again is said in the error box, and the one
    // open stays.
    void showAddition(const Addition& addition);
    // The word list of `folder` opened again in place of the open one; why not, when it
    // cannot be read whole (the open one then stays).
    std::optional<QString> openAgain(const QDir& folder);

    // tform1textcheck.cpp: the words the open list knows in `language`, made at the first
    // call after each opening of the list.
    const search::KnownWords& knownWords(search::Languages language);
    // Before the list is opened again: the words known go with its tables.
    void forgetKnownWords();
    // "Opzoeken" in the text window: the word looked up here, in the language checked.
    void lookUpFromText(search::Languages language, const QString& word);
    // The text window's text and language kept between runs; a failure said once.
    void keepCheckText(const QString& text, search::Languages language);

    search::OpenWordList wordList_; // the word list, its tables and searches
    QDir folderAsked_;              // the folder to open when the window is first shown
    int aantalwoorden_ = 0;         // counted afresh by "Info"

    QFrame* Panel2 = nullptr;                     // the line along the top
    QLabel* Label2 = nullptr;                     // the title, "Brammels Tolvenaar"
    QPushButton* Button11 = nullptr;              // "?": the help
    QFrame* Panel4 = nullptr;                     // the search panel
    QLabel* Label6 = nullptr;                     // its caption, "Zoekscherm"
    QLineEdit* Edit6 = nullptr;                   // the counter of words found, "[N]"
    QComboBox* ComboBox1 = nullptr;               // the source language
    toolkit::ListBox* ListBox1 = nullptr;         // the search list: the words found
    QLabel* Label1 = nullptr;                     // the word field's caption
    toolkit::KeyPressEdit* Edit3 = nullptr;       // the word field: what to look up
    QPushButton* Button9 = nullptr;               // "Zoek": the word lookup
    QLabel* Label8 = nullptr;                     // the ending field's caption
    toolkit::KeyPressEdit* Edit4 = nullptr;       // the ending field: what to rhyme on
    QPushButton* Button2 = nullptr;               // "Zoek": the rhyme search
    QLabel* Label11 = nullptr;                    // the rhyme kind's caption, "Soort rijm"
    QComboBox* ComboBox3 = nullptr;               // the rhyme kind: exact or by sound
    QFrame* Panel1 = nullptr;                     // the result panel
    QLabel* Label10 = nullptr;                    // its caption, "Resultaten"
    QComboBox* ComboBox2 = nullptr;               // the target language
    toolkit::ListBox* ListBox2 = nullptr;         // the result list: the translations
    QPushButton* Button4 = nullptr;               // "Info"
    QPushButton* Button3 = nullptr;               // "Einde"
    QPushButton* Button10 = nullptr;              // "sort2", hidden: the rhyme order
    QAction* Rechts1 = nullptr;                   // the copy command, Ctrl+C
    QAction* rhymeCommand_ = nullptr;             // the rhymes on a chosen word, Ctrl+R
    toolkit::MenuShortcuts* MainMenu1 = nullptr;  // makes Ctrl+C pre-empt a focused field
    toolkit::Announcer* announcer_ = nullptr;     // says what a search found
    QAction* backCommand_ = nullptr;              // Alt+Left: the search before
    QAction* forwardCommand_ = nullptr;           // Alt+Right: the search after
    QAction* addWordCommand_ = nullptr;           // Ctrl+N: a word added
    QAction* dictionaryCommand_ = nullptr;        // Ctrl+Shift+W: the spelling dictionary
    std::array<QAction*, 7> syllablesCommands_{}; // Ctrl+0 to Ctrl+6: the syllables
    QAction* withoutPlacesCommand_ = nullptr;     // Ctrl+P: "Zonder plaatsnamen"
    QAction* checkTextCommand_ = nullptr;         // Ctrl+T: "Tekst nakijken"
    QAction* wordFieldCommand_ = nullptr;         // Ctrl+L: to the word field
    QAction* nextFieldCommand_ = nullptr;         // F6: to the next search field
    QAction* previousFieldCommand_ = nullptr;     // Shift+F6: to the one before
    QAction* quitCommand_ = nullptr;              // Ctrl+Q: the program ended
    QAction* copyAllCommand_ = nullptr;           // Ctrl+Shift+C: "Alles kopiëren"

    std::unique_ptr<Selectors> selectors_; // the languages and the rhyme kind chosen
    std::unique_ptr<SearchLists> lists_;   // what the two lists show
    KeptState* kept_ = nullptr;            // the history and the size, between runs
    std::optional<search::Search> shown_;  // the search the list shows, if any
    TypingFollower* typing_ = nullptr;     // the lists follow the typing
    QMetaObject::Connection fieldLeft_;    // a field left settles the typing
    QString typedSaid_;                    // what the search typed and not yet settled will say
    search::RhymeNarrowing narrowing_;     // what narrows the rhyme lists now
    std::shared_ptr<search::Pronouncer> pronouncer_; // for each word list opened
    SoundProgressWatch* soundWatch_ = nullptr;       // how far the pronunciations are
    std::unique_ptr<toolkit::Growth> growth_;        // the controls' places as the window grows
    QString notice_; // to tell once the window shows: the word list kept in memory only

    TForm2* form2_ = nullptr;
    TForm4* form4_ = nullptr;
    TextCheckWindow* textCheck_ = nullptr; // made at the first Ctrl+T
    // The words each language knows (Brammels, Dutch), while the list they come from is open.
    std::array<std::unique_ptr<search::KnownWords>, 2> knownWords_;
    bool checkTextNotKeptSaid_ = false;
    // What asks for the folder of the spelling dictionary.
    FolderChooser chooseFolder_ = chooseFolderWithDialog;
};
