// The window's history of searches (Alt+Left, Alt+Right, the mouse's buttons, kept between
// runs), its kept size, the focus at start, Down from a field, and the rhyme search made
// again on a change of rhyme kind.

#include "app_fixture.h"
#include "search/plainsettings.h"
#include "support/eventually.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QTimer>

#include <ostream>

using namespace Qt::StringLiterals;

namespace {

// What the window shows of a search.
struct Shown
{
    QString source;
    QString rhymeKind;
    QString word;
    QString ending;
    QString counter;
    QStringList found;
    int selected = -1;
    QStringList translations;

    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* out)
{
    *out << s.source.toStdString() << " | " << s.rhymeKind.toStdString() << " | word '"
         << s.word.toStdString() << "' ending '" << s.ending.toStdString() << "' "
         << s.counter.toStdString() << " [" << s.found.join(u',').toStdString() << "] #"
         << s.selected << " [" << s.translations.join(u',').toStdString() << "]";
}

class History : public AppFixture
{
protected:
    History()
    {
        // Two languages, words to rhyme and to look up.
        writeEncoded(lexicon::files::kDictionaryFile,
                     {"maan > moa.", "kraai, kraaien > kroa.", "kraan > kroan.", "baan > boan."});
        writeEncoded(lexicon::files::kRhymeFile, {"**", "oa", "oan"});
    }

    Shown shown() const
    {
        const TForm1& f = form();
        return {f.sourceLanguageSelector()->currentText(),
                f.rhymeKindSelector()->currentText(),
                f.wordField()->text(),
                f.endingField()->text(),
                f.counter()->text(),
                rows(f.searchList()),
                f.searchList()->selectedRow(),
                rows(f.resultList())};
    }

    // Clicks the row of the search list that shows `text`.
    void click(const QString& text)
    {
        toolkit::ListBox* list = form().searchList();
        const int row = static_cast<int>(rows(list).indexOf(text));
        ASSERT_GE(row, 0) << text.toStdString();
        const QRect item = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        ASSERT_EQ(list->selectedRow(), row);
    }

    // Alt+Left or Alt+Right where the focus is.
    static void step(Qt::Key arrow)
    {
        QTest::keyClick(QApplication::focusWidget(), arrow, Qt::AltModifier);
    }

    QString settingsFile() const { return config.path(u"tolvenaar/tolvenaar.conf"_s); }

    void writeSettings(const QByteArray& content)
    {
        QDir(config.dir()).mkpath(u"tolvenaar"_s);
        config.write(u"tolvenaar/tolvenaar.conf"_s, content);
    }

    // Ends the program as the user does, and starts it again on the same settings.
    TForm1& restart()
    {
        form().close();
        return start();
    }
};

TEST_F(History, StepsBackAndForthThroughLookUpsAndRhymesOfBothLanguages)
{
    start();
    lookUp(u"Nederlands"_s, u"kr"_s);
    click(u"kraaien"_s);
    const Shown lookUpKr = shown();
    ASSERT_FALSE(lookUpKr.translations.isEmpty());
    rhymeOn(u"Brammels Dialect"_s, u"Klank rijm"_s, u"oa"_s);
    click(u"kroan"_s);
    const Shown rhymes = shown();
    ASSERT_EQ(rhymes.source, u"Brammels Dialect"_s);
    lookUp(u"Brammels Dialect"_s, u"moa"_s);
    const Shown lookUpMoa = shown();
    ASSERT_EQ(lookUpMoa.selected, 0); // Enter on a word of the list chooses it

    step(Qt::Key_Left);
    EXPECT_EQ(shown(), rhymes);
    // Said: which search, its kind and language, what it found, the word chosen in it.
    EXPECT_EQ(announced(),
              u"Vorige zoekopdracht: rijmwoorden op oa, Klank rijm, Brammels "
              u"Dialect. %1 woorden gevonden. Gekozen: kroan"_s.arg(rhymes.found.size()));
    step(Qt::Key_Left);
    EXPECT_EQ(shown(), lookUpKr);
    step(Qt::Key_Left);
    EXPECT_EQ(shown(), lookUpKr);
    EXPECT_EQ(announced(), u"Geen vorige zoekopdracht"_s);
    step(Qt::Key_Right);
    EXPECT_EQ(shown(), rhymes);
    // The mouse's forward and back buttons, over the list or anywhere in the window.
    QTest::mouseClick(form().searchList()->viewport(), Qt::ForwardButton, {}, QPoint(5, 5));
    EXPECT_EQ(shown(), lookUpMoa);
    EXPECT_EQ(announced().left(23), u"Volgende zoekopdracht: "_s);
    step(Qt::Key_Right);
    EXPECT_EQ(announced(), u"Geen volgende zoekopdracht"_s);
    QTest::mouseClick(form().searchPanel(), Qt::BackButton, {}, QPoint(5, 5));
    EXPECT_EQ(shown(), rhymes);
    // The same steps from the lists' menu.
    QTest::keyClick(form().searchList(), Qt::Key_Menu);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // The history's steps stand before the last separator and its two items.
    QAction* back = menu->actions().at(menu->actions().size() - 5);
    ASSERT_EQ(back->text(), u"&Vorige zoekopdracht\tAlt+Links"_s);
    EXPECT_TRUE(back->isEnabled());
    QAction* forward = menu->actions().at(menu->actions().size() - 4);
    ASSERT_EQ(forward->text(), u"Vo&lgende zoekopdracht\tAlt+Rechts"_s);
    EXPECT_TRUE(forward->isEnabled());
    back->trigger();
    menu->close();
    EXPECT_EQ(shown(), lookUpKr);
}

TEST_F(History, ANewSearchAfterSteppingBackDropsTheSearchesAhead)
{
    start();
    for (const QString& word : {u"kr"_s, u"maan"_s, u"baan"_s})
        lookUp(u"Nederlands"_s, word);
    step(Qt::Key_Left);
    step(Qt::Key_Left);
    ASSERT_EQ(form().wordField()->text(), u"kr"_s);
    rhymeOn(u"Nederlands"_s, u"Exact rijm"_s, u"aan"_s);
    const Shown rhymes = shown();
    step(Qt::Key_Right);
    EXPECT_EQ(announced(), u"Geen volgende zoekopdracht"_s);
    EXPECT_EQ(shown(), rhymes);
    QStringList texts;
    for (const search::Search& s : form().history().searches())
        texts << s.text;
    EXPECT_EQ(texts, (QStringList{u"kr"_s, u"aan"_s}));
    // The same search again is no new step.
    rhymeOn(u"Nederlands"_s, u"Exact rijm"_s, u"aan"_s);
    EXPECT_EQ(form().history().searches().size(), 2U);
}

TEST_F(History, AChangeOfLanguageEmptiesTheListsAndBackBringsTheSearchAgain)
{
    start();
    lookUp(u"Nederlands"_s, u"kr"_s);
    click(u"kraai"_s);
    const Shown before = shown();
    QComboBox* source = form().sourceLanguageSelector();
    source->setCurrentIndex(1);
    form().ComboBox1Change();
    EXPECT_EQ(form().counter()->text(), u"[0]"_s);
    form().searchList()->setFocus();
    step(Qt::Key_Left);
    EXPECT_EQ(shown(), before);
}

TEST_F(History, ComesBackAfterARestartWithTheWindowsSize)
{
    start();
    lookUp(u"Nederlands"_s, u"kr"_s);
    rhymeOn(u"Brammels Dialect"_s, u"Klank rijm"_s, u"oa"_s);
    click(u"kroan"_s);
    const Shown rhymes = shown();
    form().resize(1000, 600);

    restart();
    EXPECT_TRUE(QFile::exists(settingsFile()));
    EXPECT_EQ(form().size(), QSize(1000, 600));
    EXPECT_EQ(shown().found, QStringList());
    step(Qt::Key_Left);
    EXPECT_EQ(shown(), rhymes);
    step(Qt::Key_Left);
    EXPECT_EQ(form().wordField()->text(), u"kr"_s);

    form().showMaximized();
    ASSERT_EVENTUALLY(form().isMaximized());
    restart();
    ASSERT_EVENTUALLY(form().isMaximized());
    // Made normal again, it takes its kept size.
    EXPECT_EQ(form().normalGeometry().size(), QSize(1000, 600));
}

TEST_F(History, CtrlQEndsTheProgramAsTheCloseBoxDoesAndKeepsWhatItKeeps)
{
    start();
    lookUp(u"Nederlands"_s, u"kr"_s);
    form().resize(1000, 600);
    ASSERT_FALSE(QFile::exists(settingsFile())); // not yet written
    // Ctrl+Q where the focus is (the word field), within the running program: it ends with
    // status 0.
    QTimer::singleShot(
        0, [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier); });
    QTimer tooLong; // gone with the test, so that it cannot end a later one's loop
    tooLong.setSingleShot(true);
    QObject::connect(&tooLong, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    tooLong.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(form().isVisible());
    EXPECT_TRUE(QFile::exists(settingsFile()));

    start();
    EXPECT_EQ(form().size(), QSize(1000, 600));
    step(Qt::Key_Left);
    EXPECT_EQ(form().wordField()->text(), u"kr"_s);
}

TEST_F(History, IsKeptAMomentAfterASearchEvenIfTheProgramNeverCloses)
{
    start();
    lookUp(u"Nederlands"_s, u"kr"_s);
    const auto kept = [this] {
        const QSettings settings(settingsFile(), search::plainSettingsFormat());
        return settings.value(u"history/1/text"_s).toString();
    };
    EXPECT_EQ(kept(), QString()); // not in the time of the search
    ASSERT_EVENTUALLY_EQ_WITHIN(kept(), u"kr"_s, 10'000);
    // The program ends without closing its window (killed, a session's end).
    windows = {};
    start();
    step(Qt::Key_Left);
    EXPECT_EQ(form().wordField()->text(), u"kr"_s);
}

TEST_F(History, ADamagedOrForeignSettingsFileStartsTheProgramWithWhatCanBeUsed)
{
    const QString longText(10'000, u'a');
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    QByteArray noise;
    for (int i = 0; i < 2000; ++i)
        noise.append(static_cast<char>((i * 131) % 256));
    struct Case
    {
        const char* what;
        QByteArray settings;
        QSize size;
        QStringList history;
    };
    const QByteArray goodEntry = "history/1/kind=opzoeken\nhistory/1/language=nederlands\n"
                                 "history/1/rhymeKind=exact\nhistory/1/text=kr\n";
    const Case cases[] = {
        {"a negative size", "window/width=-800\nwindow/height=-20\n", {807, 458}, {}},
        {"an enormous size", "window/width=99999999\nwindow/height=2147483647\n", room, {}},
        {"a size that is no number", "window/width=breed\nwindow/height=hoog\n", {807, 458}, {}},
        {"a search of an unknown language",
         goodEntry + "history/2/kind=opzoeken\nhistory/2/language=frans\n"
                     "history/2/rhymeKind=exact\nhistory/2/text=maan\nhistory/size=2\n",
         {807, 458},
         {u"kr"_s}},
        {"a text of 10,000 characters",
         goodEntry +
             "history/2/kind=rijm\nhistory/2/language=brammels\n"
             "history/2/rhymeKind=klank\nhistory/2/text=" +
             longText.toLatin1() + "\nhistory/size=2\n",
         {807, 458},
         {u"kr"_s}},
        // What QSettings' INI format would read as a stored string of gigabytes.
        {"a stored object",
         goodEntry + "history/1/selectedWord=@Variant(\\0\\0\\0\\n\\x7f\\xff\\xff\\xf0)\n"
                     "window/width=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x18)\n",
         {807, 458},
         {u"kr"_s}},
        {"an INI file of sections",
         "[window]\nwidth=1000\nheight=600\n[history]\n1\\text=kr\n",
         {807, 458},
         {}},
        {"a file of another kind", noise, {807, 458}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeSettings(c.settings);
        start();
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(form().size(), c.size);
        QStringList texts;
        for (const search::Search& s : form().history().searches())
            texts << s.text;
        EXPECT_EQ(texts, c.history);
        // And it works: a search, kept when the program ends.
        lookUp(u"Nederlands"_s, u"maan"_s);
        EXPECT_EQ(rows(form().searchList()), QStringList{u"maan"_s});
        restart();
        ASSERT_FALSE(form().history().searches().empty());
        EXPECT_EQ(form().history().searches().back().text, u"maan"_s);
        form().close();
    }
}

TEST_F(History, TheWordFieldHasTheFocusAtStartAndDownLeadsIntoTheList)
{
    start();
    EXPECT_EQ(QApplication::focusWidget(), form().wordField());
    // Typing goes to the word field at once.
    QTest::keyClicks(QApplication::focusWidget(), u"kr"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(rows(form().searchList()), (QStringList{u"kraai"_s, u"kraaien"_s, u"kraan"_s}));

    struct Case
    {
        const char* what;
        QLineEdit* field;
        int selected;
    };
    const Case cases[] = {
        {"the word field", form().wordField(), 0},
        {"the rhyme field", form().endingField(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form().searchList()->setCurrentIndex({});
        c.field->setFocus();
        QTest::keyClick(c.field, Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), form().searchList());
        EXPECT_EQ(form().searchList()->selectedRow(), c.selected);
        EXPECT_EQ(rows(form().resultList()).join(u'|').contains(u"kroa"_s), true);
    }

    // A list with an entry chosen keeps it; an empty list takes the focus only.
    click(u"kraan"_s);
    form().wordField()->setFocus();
    QTest::keyClick(form().wordField(), Qt::Key_Down);
    EXPECT_EQ(form().searchList()->selectedRow(), 2);
    lookUp(u"Nederlands"_s, u"zzz"_s);
    QTest::keyClick(form().wordField(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), form().searchList());
    EXPECT_EQ(form().searchList()->selectedRow(), -1);
    // Of near words the first, below their caption (once the words are ordered).
    form().waitUntilPrepared();
    lookUp(u"Nederlands"_s, u"kraaj"_s);
    ASSERT_EQ(rows(form().searchList()).value(0), u"Bedoelde u:"_s);
    QTest::keyClick(form().wordField(), Qt::Key_Down);
    EXPECT_EQ(form().searchList()->selectedRow(), 1);
}

TEST_F(History, AnotherRhymeKindMakesTheRhymeSearchOnScreenAgain)
{
    start();
    rhymeOn(u"Brammels Dialect"_s, u"Exact rijm"_s, u"oa"_s);
    const QStringList exact = rows(form().searchList());
    rhymeOn(u"Brammels Dialect"_s, u"Klank rijm"_s, u"oa"_s);
    const QStringList sound = rows(form().searchList());
    ASSERT_NE(exact, sound);

    QComboBox* kinds = form().rhymeKindSelector();
    const auto pick = [&](int row) {
        kinds->setCurrentIndex(row);
        Q_EMIT kinds->activated(row);
    };
    pick(0);
    EXPECT_EQ(rows(form().searchList()), exact);
    EXPECT_EQ(form().counter()->text(), u"["_s + QString::number(exact.size()) + u"]"_s);
    EXPECT_EQ(form().history().searches().size(), 3U);
    // The field asks something else now: nothing happens.
    form().endingField()->setText(u"aan"_s);
    pick(1);
    EXPECT_EQ(rows(form().searchList()), exact);
    // Nor after a lookup.
    lookUp(u"Nederlands"_s, u"kr"_s);
    const QStringList found = rows(form().searchList());
    form().endingField()->setText(u"oa"_s);
    pick(0);
    EXPECT_EQ(rows(form().searchList()), found);
}

} // namespace
