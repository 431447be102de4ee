// The rhymes by sound in the window: Volrijm and Klinkerrijm chosen, Ctrl+R on a word's
// stressed vowel, the syllables beside each word, and what narrows a rhyme list (the
// syllables, the place names), kept in the history and between runs; the progress of the
// pronunciations where the kinds are chosen.

#include "menu_item.h"
#include "present/rhymeinfo.h"
#include "rhyme_list_fixture.h"
#include "support/eventually.h"
#include "support/pixels.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QThread>

#include <condition_variable>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

// The window on the fixture's rhyme list.
class RhymesBySound : public RhymeListFixture
{
protected:
    // Starts the window with every pronunciation there, and the order of all words (near
    // words need it).
    void startWithSounds()
    {
        start();
        form().waitForSounds();
        form().waitUntilPrepared();
    }

    // Picks a kind of rhyme with the keyboard, as a user does: Home, then Down.
    void pickRhymeKind(int row)
    {
        QComboBox* kinds = form().rhymeKindSelector();
        kinds->setFocus();
        QTest::keyClick(kinds, Qt::Key_Home);
        for (int i = 0; i < row; ++i)
            QTest::keyClick(kinds, Qt::Key_Down);
    }

    // Looks `word` up in Dutch, chooses it in the search list and presses Ctrl+R there.
    void rhymeOnWord(const QString& word)
    {
        lookUp(u"Nederlands"_s, word);
        ASSERT_NO_FATAL_FAILURE(choose(form().searchList(), word));
        QTest::keyClick(form().searchList(), Qt::Key_R, Qt::ControlModifier);
    }

    // A key pressed in the search list, as the user presses the window's shortcuts.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(form().searchList(), key, modifiers);
    }

    QString current() const { return item(form().searchList()); }

    static constexpr int kFull = 2; // "Volrijm" in the rhyme kind selector
    static constexpr int kVowel = 3;
};

TEST_F(RhymesBySound, VolrijmAndCtrlROnVlinderListGinderAndNotKelder)
{
    startWithSounds();
    pickRhymeKind(kFull);
    EXPECT_EQ(form().rhymeKindSelector()->currentText(), u"Volrijm"_s);
    rhymeOnWord(u"vlinder"_s);
    // The ending from the stressed vowel, not from the last one ("er").
    EXPECT_EQ(form().endingField()->text(), u"inder"_s);
    const QStringList found = rows(form().searchList());
    EXPECT_TRUE(found.contains(u"ginder"_s)) << found.join(u' ').toStdString();
    EXPECT_TRUE(found.contains(u"verhinder"_s));
    EXPECT_TRUE(found.contains(u"Blinder"_s)) << "a place's Dutch name rhymes too";
    EXPECT_FALSE(found.contains(u"kelder"_s));
    EXPECT_EQ(found.size(), 4);
    EXPECT_EQ(form().counter()->text(), u"[4]"_s);
    EXPECT_EQ(announced(), u"4 woorden gevonden"_s);
    EXPECT_EQ(form().counter()->toolTip(), QString()) << "all pronunciations were there";

    // Klinkerrijm on the same field: the vowels alone (I @), kelder's are E @.
    pickRhymeKind(kVowel);
    EXPECT_EQ(form().rhymeKindSelector()->currentText(), u"Klinkerrijm"_s);
    EXPECT_EQ(rows(form().searchList()).size(), 4) << "the rhyme search made again";
    EXPECT_FALSE(rows(form().searchList()).contains(u"kelder"_s));

    // The exact rhyme on the same ending still finds by the letters.
    pickRhymeKind(0);
    EXPECT_FALSE(rows(form().searchList()).contains(u"kelder"_s));
    QLineEdit* field = form().endingField();
    field->setFocus();
    field->clear();
    QTest::keyClicks(field, u"der"_s);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(rows(form().searchList()).contains(u"kelder"_s));
}

TEST_F(RhymesBySound, TheSyllablesNarrowARhymeListAndTheCounterSaysSo)
{
    startWithSounds();
    pickRhymeKind(kFull);
    rhymeOnWord(u"vlinder"_s);
    ASSERT_EQ(form().counter()->text(), u"[4]"_s);

    struct Case
    {
        Qt::Key key;
        QString counter;
        QStringList words;
        QString said;
    };
    const Case cases[] = {
        {Qt::Key_2,
         u"[3 van 4]"_s,
         {u"vlinder"_s, u"ginder"_s, u"Blinder"_s},
         u"Lettergrepen: 2. 3 van 4 woorden gevonden, met 2 lettergrepen"_s},
        {Qt::Key_3,
         u"[1 van 4]"_s,
         {u"verhinder"_s},
         u"Lettergrepen: 3. 1 van 4 woorden gevonden, met 3 lettergrepen"_s},
        {Qt::Key_6,
         u"[0 van 4]"_s,
         {u"0 van 4 woorden gevonden, met 6 of meer lettergrepen"_s}, // a line, not a word
         u"Lettergrepen: 6 of meer. 0 van 4 woorden gevonden, met "
         "6 of meer lettergrepen"_s},
        {Qt::Key_0,
         u"[4]"_s,
         {u"vlinder"_s, u"ginder"_s, u"Blinder"_s, u"verhinder"_s},
         u"Lettergrepen: alle. 4 woorden gevonden"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter.toStdString());
        press(c.key);
        EXPECT_EQ(form().counter()->text(), c.counter);
        QStringList shown = rows(form().searchList());
        QStringList expected = c.words;
        shown.sort();
        expected.sort();
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(announced(), c.said);
        EXPECT_EQ(form().searchList()->accessibleDescription(), c.said.section(u". "_s, 1));
    }

    // From the lists' menu with the keyboard: "Lettergrepen" (g), then "2".
    press(Qt::Key_Menu, {});
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_G);
    auto* syllables = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(syllables, nullptr);
    ASSERT_NE(syllables, menu);
    QStringList items;
    for (const QAction* item : syllables->actions())
        items << item->text() + (item->isChecked() ? u" ✓"_s : QString());
    EXPECT_EQ(items,
              (QStringList{u"&Alle\tCtrl+0 ✓"_s, u"&1\tCtrl+1"_s, u"&2\tCtrl+2"_s, u"&3\tCtrl+3"_s,
                           u"&4\tCtrl+4"_s, u"&5\tCtrl+5"_s, u"&6 of meer\tCtrl+6"_s}));
    QTest::keyClick(syllables, Qt::Key_2);
    ASSERT_EVENTUALLY(QApplication::activePopupWidget() == nullptr);
    EXPECT_EQ(form().counter()->text(), u"[3 van 4]"_s);
    EXPECT_EQ(form().narrowing().syllables, 2);

    // A word lookup is never narrowed; the choice waits for the next rhyme search.
    lookUp(u"Nederlands"_s, u"ver"_s);
    EXPECT_EQ(form().counter()->text(), u"[1]"_s);
    press(Qt::Key_3);
    EXPECT_EQ(announced(), u"Lettergrepen: 3"_s);
    EXPECT_EQ(form().counter()->text(), u"[1]"_s);
}

TEST_F(RhymesBySound, TheSyllablesComeBackWithTheirSearchInTheHistoryAlsoAfterARestart)
{
    startWithSounds();
    pickRhymeKind(kFull);
    rhymeOnWord(u"vlinder"_s);
    press(Qt::Key_3);
    ASSERT_EQ(form().counter()->text(), u"[1 van 4]"_s);
    press(Qt::Key_0);
    lookUp(u"Nederlands"_s, u"maan"_s);

    // Back: the rhymes with all syllables, then those narrowed to three, each with its
    // choice the window's again.
    QTest::keyClick(form().searchList(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(form().counter()->text(), u"[4]"_s);
    EXPECT_EQ(form().narrowing().syllables, search::RhymeNarrowing::kAny);
    QTest::keyClick(form().searchList(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(form().counter()->text(), u"[1 van 4]"_s);
    EXPECT_EQ(rows(form().searchList()), (QStringList{u"verhinder"_s}));
    EXPECT_EQ(form().narrowing().syllables, 3);
    EXPECT_TRUE(
        announced().startsWith(u"Vorige zoekopdracht: rijmwoorden op inder, Volrijm, "
                               "Nederlands. 1 van 4 woorden gevonden, met 3 lettergrepen"_s))
        << announced().toStdString();
    // Forward again: all syllables.
    QTest::keyClick(form().searchList(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(form().counter()->text(), u"[4]"_s);

    // Kept between runs: the history read back brings the narrowed search.
    windows.form1->close();
    windows = {};
    startWithSounds();
    QTest::keyClick(form().wordField(), Qt::Key_Left, Qt::AltModifier); // maan
    QTest::keyClick(form().wordField(), Qt::Key_Left, Qt::AltModifier); // inder, all
    QTest::keyClick(form().wordField(), Qt::Key_Left, Qt::AltModifier); // inder, three
    EXPECT_EQ(form().rhymeKindSelector()->currentText(), u"Volrijm"_s);
    EXPECT_EQ(form().counter()->text(), u"[1 van 4]"_s);
    EXPECT_EQ(form().narrowing().syllables, 3);
}

TEST_F(RhymesBySound, WithoutPlaceNamesLeavesThemOutAndIsKeptBetweenRuns)
{
    startWithSounds();
    pickRhymeKind(kFull);
    rhymeOnWord(u"vlinder"_s);
    ASSERT_TRUE(rows(form().searchList()).contains(u"Blinder"_s));

    press(Qt::Key_P);
    EXPECT_FALSE(rows(form().searchList()).contains(u"Blinder"_s));
    EXPECT_EQ(form().counter()->text(), u"[3]"_s) << "a lasting choice, not counted apart";
    EXPECT_TRUE(announced().startsWith(u"Zonder plaatsnamen"_s)) << announced().toStdString();
    EXPECT_TRUE(announced().endsWith(u"3 woorden gevonden, zonder plaatsnamen"_s));
    // With the syllables too.
    press(Qt::Key_2);
    EXPECT_EQ(rows(form().searchList()).size(), 2);
    EXPECT_TRUE(announced().endsWith(u"met 2 lettergrepen, zonder plaatsnamen"_s));
    press(Qt::Key_0);
    QFile settings(config.dir().filePath(u"tolvenaar/tolvenaar.conf"_s));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_TRUE(settings.readAll().contains("rhymes/withoutPlaces=true"));
    settings.close();

    // The next run starts without them; the menu shows the choice checked.
    windows = {};
    startWithSounds();
    EXPECT_TRUE(form().narrowing().withoutPlaces);
    QLineEdit* field = form().endingField();
    field->setFocus();
    QTest::keyClicks(field, u"inder"_s);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(form().rhymeKindSelector()->currentText(), u"Exact rijm"_s);
    QStringList exact = rows(form().searchList());
    exact.sort();
    EXPECT_EQ(exact, (QStringList{u"ginder"_s, u"verhinder"_s, u"vlinder"_s}))
        << "the exact rhyme leaves them out too";
    press(Qt::Key_Menu, {});
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* places = menuItem(menu, u"&Zonder plaatsnamen	Ctrl+P"_s);
    ASSERT_NE(places, nullptr);
    EXPECT_TRUE(places->isChecked());
    // Chosen there: off again.
    QTest::keyClick(menu, Qt::Key_Z);
    ASSERT_EVENTUALLY(QApplication::activePopupWidget() == nullptr);
    EXPECT_FALSE(form().narrowing().withoutPlaces);
    EXPECT_TRUE(rows(form().searchList()).contains(u"Blinder"_s));
    EXPECT_EQ(form().counter()->text(), u"[4]"_s);
}

TEST_F(RhymesBySound, EachWordIsReadWithItsSyllablesWhichStandInAColumnOfTheirOwn)
{
    startWithSounds();
    pickRhymeKind(kFull);
    rhymeOnWord(u"vlinder"_s);
    toolkit::ListBox* list = form().searchList();
    QAccessibleInterface* items = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(items, nullptr);
    QStringList read;
    for (int i = 0; i < items->childCount(); ++i)
        read << items->child(i)->text(QAccessible::Name);
    read.sort();
    EXPECT_EQ(read, (QStringList{u"Blinder, 2 lettergrepen"_s, u"ginder, 2 lettergrepen"_s,
                                 u"verhinder, 3 lettergrepen"_s, u"vlinder, 2 lettergrepen"_s}));

    // Brammels by the runs of vowels of the spelling; a dialect place name in a Dutch lookup
    // counts as Brammels. (What the list's items read, as the screen reader's bridge asks
    // it: it keeps the items it made before.)
    const auto spoken = [list] {
        QStringList texts;
        for (int r = 0; r < list->model()->rowCount(); ++r)
            texts << list->model()->index(r, 0).data(Qt::AccessibleTextRole).toString();
        return texts;
    };
    lookUp(u"Brammels Dialect"_s, u"kro"_s);
    EXPECT_EQ(spoken(), (QStringList{u"kroa, 1 lettergreep"_s}));
    lookUp(u"Nederlands"_s, u"zul"_s);
    EXPECT_EQ(spoken(),
              (QStringList{u"Zullemoar, 3 lettergrepen"_s, u"Zulmaar, 2 lettergrepen"_s}));

    // The counts stand right-aligned at the list's right, apart from the words.
    QCoreApplication::processEvents();
    const QImage image = testsupport::picture(list->viewport());
    std::optional<int> right;
    for (int row = 0; row < 2; ++row) {
        const QRect item = list->visualRect(list->model()->index(row, 0));
        const int wordEnd =
            list->fontMetrics().horizontalAdvance(list->model()->index(row, 0).data().toString()) +
            8;
        const auto count = testsupport::inkBounds(
            image, QRect(wordEnd, item.top(), image.width() - wordEnd, item.height()), 160);
        ASSERT_TRUE(count) << row;
        EXPECT_GT(count->left(), image.width() - 16) << row;
        right = right.value_or(count->right());
        EXPECT_NEAR(count->right(), *right, 1);
    }
    // Near words have no counts.
    lookUp(u"Nederlands"_s, u"vlindr"_s);
    ASSERT_GT(list->model()->rowCount(), 1);
    for (const QString& text : spoken())
        EXPECT_FALSE(text.contains(u"lettergre"_s)) << text.toStdString();
}

// A pronouncer that keeps the work in the background waiting until it is let go (a search
// on the window's thread is answered at once).
class HeldPronouncer : public testsupport::FakePronouncer
{
public:
    HeldPronouncer() : FakePronouncer(RhymeListFixture::soundsOfTheList(), "held 1") {}

    std::string pronounce(const QString& text) override
    {
        if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
            std::unique_lock lock(mutex_);
            letGo_.wait(lock, [this] { return free_; });
        }
        return FakePronouncer::pronounce(text);
    }
    void letGo()
    {
        {
            std::lock_guard lock(mutex_);
            free_ = true;
        }
        letGo_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable letGo_;
    bool free_ = false;
};

class RhymesBeforeThePronunciations : public RhymesBySound
{
protected:
    RhymesBeforeThePronunciations()
    {
        pronouncer = held;
        start();
    }
    ~RhymesBeforeThePronunciations() override { held->letGo(); }

    std::shared_ptr<HeldPronouncer> held = std::make_shared<HeldPronouncer>();
};

TEST_F(RhymesBeforeThePronunciations, ShowTheProgressAndSayThatTheListIsPartial)
{
    QComboBox* kinds = form().rhymeKindSelector();
    // Shown from the first look on, half a second after the start.
    ASSERT_EVENTUALLY_EQ(rows(kinds->view()),
                         (QStringList{u"Exact rijm"_s, u"Klank rijm"_s, u"Volrijm (0 %)"_s,
                                      u"Klinkerrijm (0 %)"_s}));
    EXPECT_TRUE(kinds->toolTip().startsWith(u"Uitspraak van de woorden: 0 % klaar"_s));
    EXPECT_EQ(kinds->accessibleDescription(), kinds->toolTip());
    const QSize size = kinds->size();

    pickRhymeKind(kFull);
    EXPECT_EQ(form().rhymeKindSelector()->currentText(), u"Volrijm (0 %)"_s);
    QLineEdit* field = form().endingField();
    field->setFocus();
    QTest::keyClicks(field, u"inder"_s);
    QTest::keyClick(field, Qt::Key_Return);
    const QString partial =
        present::partialRhymesNote({.done = 0, .total = 1, .ready = false, .available = true});
    EXPECT_EQ(form().counter()->toolTip(), partial);
    EXPECT_EQ(form().counter()->accessibleDescription(), partial);
    EXPECT_TRUE(announced().endsWith(u". "_s + partial)) << announced().toStdString();

    // Let go: the kinds' plain names come back, said once, with the focus on the selector;
    // the selector keeps its size.
    kinds->setFocus();
    held->letGo();
    ASSERT_EVENTUALLY_EQ_WITHIN(
        rows(kinds->view()),
        (QStringList{u"Exact rijm"_s, u"Klank rijm"_s, u"Volrijm"_s, u"Klinkerrijm"_s}), 5000);
    EXPECT_EQ(announced(), present::soundsReadyMessage());
    EXPECT_EQ(kinds->currentText(), u"Volrijm"_s);
    EXPECT_EQ(kinds->toolTip(), QString());
    EXPECT_EQ(kinds->size(), size);

    // Now whole, and said so no more.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(form().counter()->text(), u"[4]"_s);
    EXPECT_EQ(form().counter()->toolTip(), QString());
    EXPECT_EQ(announced(), u"4 woorden gevonden"_s);
}

// Without espeak-ng's Dutch voice: the kinds by sound keep their plain names, and a rhyme
// by sound in Dutch says that no pronunciation can be had (not that one is coming).
class RhymesWithoutPronunciations : public RhymesBySound
{
protected:
    RhymesWithoutPronunciations()
    {
        pronouncer = nullptr;
        start();
    }
};

TEST_F(RhymesWithoutPronunciations, SayThatTheyCannotBeHad)
{
    pickRhymeKind(kFull);
    EXPECT_EQ(form().rhymeKindSelector()->currentText(), u"Volrijm"_s);
    QLineEdit* field = form().endingField();
    field->setFocus();
    QTest::keyClicks(field, u"inder"_s);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(form().counter()->text(), u"[0]"_s);
    EXPECT_EQ(form().counter()->toolTip(), present::withoutSoundsNote());
    EXPECT_TRUE(announced().endsWith(u". "_s + present::withoutSoundsNote()))
        << announced().toStdString();
}

} // namespace
