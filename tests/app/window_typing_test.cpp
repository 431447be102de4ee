// The lists follow the typing: each change of a field's text shows its search without Enter,
// the newest text wins, the count is said and the history records the search once the
// typing pauses or the field is left; Enter on a word of the list chooses it.

#include "app/typingfollower.h"
#include "app_fixture.h"
#include "search/listmodel.h"

#include <QDeadlineTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Calls onPaint at each paint of a widget.
class PaintWatch : public QObject
{
public:
    PaintWatch(QWidget* widget, std::function<void()> onPaint) : onPaint_(std::move(onPaint))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            onPaint_();
        return false;
    }

private:
    std::function<void()> onPaint_;
};

class Typing : public AppFixture
{
protected:
    Typing()
    {
        writeEncoded(lexicon::files::kDictionaryFile,
                     {"maan > moa.", "kraai, kraaien > kroa.", "kraam > kroam.", "kras > kros.",
                      "zee > z\xE9."});
        writeEncoded(lexicon::files::kRhymeFile, {"**", "oa"});
        writeEncoded(lexicon::files::kPlacesFile, {"Zulmaar;Zullemoar", "Kraandorp;Kroam"});
        start();
    }

    // The field of a kind, emptied, with the focus, in a language.
    QLineEdit* fieldFor(bool rhyme, const QString& language)
    {
        chooseSource(language);
        QLineEdit* field = rhyme ? form().endingField() : form().wordField();
        field->setFocus();
        field->clear();
        return field;
    }

    // Lets the searches that the keys typed asked for run (they wait for the keys that came
    // together), without waiting for the pause.
    static void keysReached() { QCoreApplication::processEvents(); }
};

TEST_F(Typing, TheListAfterEachKeyIsTheSearchOfTheTextSoFar)
{
    const struct
    {
        bool rhyme;
        QString language;
        QString typed;
    } cases[] = {
        {false, u"Nederlands"_s, u"kraai"_s},
        {false, u"Brammels Dialect"_s, u"kroam"_s},
        {true, u"Brammels Dialect"_s, u"oam"_s},
        {true, u"Nederlands"_s, u"aai"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString(c.language + u' ' + c.typed).toStdString());
        // What each text so far shows as typed...
        QLineEdit* field = fieldFor(c.rhyme, c.language);
        std::vector<QStringList> typed;
        for (const QChar key : c.typed) {
            QTest::keyClicks(field, QString(key));
            keysReached();
            typed.push_back(rows(form().searchList()));
            EXPECT_EQ(field->text(), c.typed.left(static_cast<qsizetype>(typed.size())));
        }
        // ... is what Enter shows for it.
        for (qsizetype n = 1; n <= c.typed.size(); ++n) {
            field = fieldFor(c.rhyme, c.language);
            QTest::keyClicks(field, c.typed.left(n));
            QTest::keyClick(field, Qt::Key_Return);
            EXPECT_EQ(typed[static_cast<std::size_t>(n - 1)], rows(form().searchList()))
                << c.typed.left(n).toStdString();
        }
    }
    // Nothing typed: what Enter on an empty field shows.
    QLineEdit* field = fieldFor(false, u"Nederlands"_s);
    QTest::keyClicks(field, u"k"_s);
    keysReached();
    QTest::keyClick(field, Qt::Key_Backspace);
    keysReached();
    const QStringList emptied = rows(form().searchList());
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(emptied, rows(form().searchList()));
}

TEST_F(Typing, ABurstOfKeysEndsOnTheLastTextAndTheFieldKeepsWhatWasTyped)
{
    QLineEdit* field = fieldFor(false, u"Nederlands"_s);
    // All keys reach the field before any search runs: one search, of the whole text; a
    // blank typed at the end stays in the field.
    QTest::keyClicks(field, u"kraa "_s);
    keysReached();
    EXPECT_EQ(field->text(), u"kraa "_s);
    EXPECT_EQ(field->cursorPosition(), 5);
    EXPECT_EQ(rows(form().searchList()),
              (QStringList{u"kraai"_s, u"kraaien"_s, u"kraam"_s, u"Kraandorp"_s}));
}

TEST_F(Typing, TheCountIsSaidAndTheSearchKeptOnceTheTypingPauses)
{
    QLineEdit* field = fieldFor(false, u"Nederlands"_s);
    const QString before = announced();
    for (const QChar key : u"kraa"_s) {
        QTest::keyClicks(field, QString(key));
        keysReached();
        EXPECT_EQ(announced(), before) << "said at a key";
    }
    // Said once the typing pauses.
    const QDeadlineTimer deadline(10 * TypingFollower::kPauseMs);
    while (announced() == before && !deadline.hasExpired())
        QTest::qWait(10);
    EXPECT_EQ(announced(), u"4 woorden gevonden"_s);
    // One step in the history for the word typed, not one a key.
    QTest::keyClick(form().searchList(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(announced(), u"Geen vorige zoekopdracht"_s);
    EXPECT_EQ(field->text(), u"kraa"_s);

    // Leaving the field settles at once: a second step, said.
    QTest::keyClicks(field, u"m"_s);
    keysReached();
    form().searchList()->setFocus();
    EXPECT_EQ(announced(), u"1 woord gevonden"_s);
    QTest::keyClick(form().searchList(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(field->text(), u"kraa"_s);
}

TEST_F(Typing, AFieldEmptiedIsNoSearchToSayOrKeep)
{
    for (const bool rhyme : {false, true}) {
        SCOPED_TRACE(rhyme ? "ending field" : "word field");
        QLineEdit* field = fieldFor(rhyme, rhyme ? u"Brammels Dialect"_s : u"Nederlands"_s);
        QTest::keyClicks(field, rhyme ? u"oa"_s : u"kraa"_s);
        QTest::keyClick(field, Qt::Key_Return);
        const QString said = announced();
        const std::size_t searches = form().history().searches().size();
        // Erased to type something else, and left (or paused) before that.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        keysReached();
        EXPECT_EQ(rows(form().searchList()), QStringList());
        form().searchList()->setFocus();
        EXPECT_EQ(announced(), said) << "not \"Niets gevonden\" for an empty field";
        EXPECT_EQ(form().history().searches().size(), searches);
    }
}

TEST_F(Typing, ASearchTypedIsAStepOfTheHistoryWhenTheUserStepsBackBeforeThePause)
{
    lookUp(u"Nederlands"_s, u"maan"_s);
    QLineEdit* field = fieldFor(false, u"Nederlands"_s);
    QTest::keyClicks(field, u"kraa"_s);
    keysReached();
    const QStringList typed = rows(form().searchList());
    ASSERT_EQ(typed.size(), 4) << typed.join(u'|').toStdString();
    // Back, and forward again to the search typed.
    QTest::keyClick(field, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(form().wordField()->text(), u"maan"_s);
    EXPECT_TRUE(announced().startsWith(u"Vorige zoekopdracht: "_s)) << announced().toStdString();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(form().wordField()->text(), u"kraa"_s);
    EXPECT_EQ(rows(form().searchList()), typed);
}

TEST_F(Typing, ASearchTypedIsKeptForTheNextRunWhenTheProgramEndsBeforeThePause)
{
    lookUp(u"Nederlands"_s, u"maan"_s);
    QLineEdit* field = fieldFor(false, u"Nederlands"_s);
    QTest::keyClicks(field, u"zee"_s);
    keysReached();
    form().close(); // as Ctrl+Q and the close box do
    start();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(form().wordField()->text(), u"zee"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(form().wordField()->text(), u"maan"_s);
}

TEST_F(Typing, EnterOnAWordOfTheListChoosesItAndShowsItsTranslations)
{
    const struct
    {
        QString language;
        QString typed;
        QString chosen; // none: a beginning, no word
        QStringList translations;
    } cases[] = {
        {u"Nederlands"_s, u"kraai"_s, u"kraai"_s, {u""_s, u"    kroa\t(Brammels)"_s}},
        {u"Nederlands"_s, u"kraa"_s, QString(), {}},
        {u"Brammels Dialect"_s, u"kroam"_s, u"kroam"_s, {}}, // a word and a place's name
        {u"Nederlands"_s, u"zulmaar"_s, u"Zulmaar"_s, {}},   // a place keeps its capital
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        QLineEdit* field = fieldFor(false, c.language);
        QTest::keyClicks(field, c.typed);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(item(form().searchList()), c.chosen);
        EXPECT_EQ(form().searchList()->selectedRow() >= 0, !c.chosen.isEmpty());
        if (!c.translations.isEmpty()) {
            EXPECT_EQ(rows(form().resultList()).mid(0, c.translations.size()), c.translations);
        }
        EXPECT_EQ(rows(form().resultList()).isEmpty(), c.chosen.isEmpty());
        EXPECT_TRUE(field->hasFocus());
    }
}

// A long list found before the order of all words is ready shows its top at once and is
// put in order wholly only after that top is painted (or when a row below is read): the
// rest is taken when the events waiting, the painting among them, have been handled.
TEST_F(Typing, ALongListIsPaintedWithItsTopBeforeItsRestIsPutInOrder)
{
    toolkit::ListBox* list = form().searchList();
    auto* model = qobject_cast<search::ListModel*>(list->model());
    ASSERT_NE(model, nullptr);
    model->clear();
    model->setSorted(false);
    std::vector<std::string> texts;
    for (int i = 0; i < 5000; ++i)
        texts.push_back("woord" + std::to_string(10000 + i));
    const std::vector<std::string_view> top(texts.begin(), texts.begin() + 100);
    int handedOver = 0;
    const auto rest = [&](const auto& add) {
        ++handedOver;
        for (std::size_t i = top.size(); i < texts.size(); ++i)
            add(texts[i]);
    };
    bool paintedWithTopAlone = false;
    bool paintedAfter = false;
    PaintWatch watch(list->viewport(),
                     [&] { (model->waitsForRest() ? paintedWithTopAlone : paintedAfter) = true; });
    const auto alive = std::make_shared<int>();
    model->addAllInOrderLater(top, texts.size(), rest, alive);
    EXPECT_EQ(list->model()->rowCount(), 5000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !model->waitsForRest(); }));
    EXPECT_TRUE(paintedWithTopAlone) << "the top painted before the rest was taken";
    EXPECT_EQ(handedOver, 1);
    QStringList all;
    for (const std::string& t : texts)
        all.append(QString::fromStdString(t));
    EXPECT_EQ(rows(list), all);
    model->clear();
}

} // namespace
