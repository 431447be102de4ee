// "Spellingwoordenboek maken…": the folder asked, the dictionary written there, the note on
// installing it shown and said; from the shortcut and from the lists' menu.

#include "app/listmenu.h"
#include "main_window_fixture.h"
#include "menu_item.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace {

class SpellingDictionary : public AppFixture
{
protected:
    // The window with a chooser that answers `answer` and counts how often it was asked.
    TForm1& startChoosing(const QString& answer)
    {
        TForm1& window = start();
        // `answer` is captured by value, because the chooser runs long after startChoosing has
        // returned and its reference parameter is gone. `this` is needed for the count and for
        // comparing the parent.
        window.setFolderChooser([this, answer](QWidget* parent, const QString& caption) {
            ++asked;
            EXPECT_EQ(parent, &form());
            EXPECT_EQ(caption, u"Map voor het spellingwoordenboek kiezen"_s);
            return answer;
        });
        return window;
    }

    // Fits only the tests that choose `woordenboek` under `target`; the name is appended to that
    // path.
    QString fileIn(const QString& name) const { return target.path(u"woordenboek/"_s + name); }

    testsupport::TempFolder target;
    int asked = 0;
};

TEST_F(SpellingDictionary, TheShortcutWritesIntoTheFolderChosenAndSaysHowToInstallIt)
{
    TForm1& window = startChoosing(target.path(u"woordenboek"_s));
    QTest::keyClick(window.wordField(), Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(asked, 1);
    for (const QString& name : {u"brammels.dic"_s, u"brammels.aff"_s, u"brammels.oxt"_s})
        EXPECT_TRUE(QFileInfo(fileIn(name)).isFile()) << name.toStdString();
    QFile dic(fileIn(u"brammels.dic"_s));
    ASSERT_TRUE(dic.open(QIODevice::ReadOnly));
    // The first line is the number of words, 3, and the words follow one per line. The whole file
    // is compared in bytes, which also fixes the line ends and the newline after the last word.
    EXPECT_EQ(dic.readAll(), QByteArray("3\nmoa\nkroa\nZullemoar\n"));

    // An ASSERT, because boxes[0] is read next.
    ASSERT_EQ(boxes.size(), 1u);
    const QString note = boxes[0].text;
    EXPECT_TRUE(note.startsWith(
        u"Spellingwoordenboek gemaakt met 3 Brammelse woorden in "_s +
        QDir::toNativeSeparators(QDir(target.path(u"woordenboek"_s)).absolutePath())))
        << note.toStdString();
    EXPECT_TRUE(note.contains(u"Extra > Extensiebeheer > Toevoegen…, kies brammels.oxt"_s));
    EXPECT_TRUE(note.contains(u"brammels.dic en brammels.aff"_s));
    // An empty announcement would pass this line, since any text starts with an empty one; the
    // next check rules that out.
    EXPECT_TRUE(note.startsWith(announced())) << announced().toStdString();
    EXPECT_TRUE(announced().startsWith(u"Spellingwoordenboek gemaakt"_s));
}

TEST_F(SpellingDictionary, TheListsMenuShowsTheCommandWithItsShortcut)
{
    TForm1& window = startChoosing(target.path(u"woordenboek"_s));
    window.searchList()->setFocus();
    QTest::keyClick(window.searchList(), Qt::Key_Menu);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // The match includes the tab and the shortcut text after it, so a change of the shortcut has
    // to be made here too.
    QAction* item = menuItem(menu, u"&Spellingwoordenboek maken…	Ctrl+Shift+W"_s);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    // Its access letter, S, runs it.
    QTest::keyClick(menu, Qt::Key_S);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(QFileInfo(fileIn(u"brammels.oxt"_s)).isFile());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(window.spellingDictionaryCommand()->shortcut(), spellingDictionaryShortcut());
}

TEST_F(SpellingDictionary, NoFolderChosenWritesNothingAndAFolderThatCannotBeMadeIsAnError)
{
    // A null string is what the chooser gives when no folder is picked.
    TForm1& window = startChoosing(QString());
    QTest::keyClick(window.wordField(), Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(target.entries(), QStringList());

    // A plain file takes the folder's name, so the folder cannot be made.
    target.write(u"woordenboek"_s, "een bestand");
    // This chooser does not count; `asked` stays 1 from the first half.
    window.setFolderChooser(
        [this](QWidget*, const QString&) { return target.path(u"woordenboek"_s); });
    QTest::keyClick(window.wordField(), Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    // The first half left no box, so this one comes from the second attempt.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith(u"Het spellingwoordenboek kon niet geschreven worden"_s))
        << boxes[0].text.toStdString();
    // Only the file put there by the test remains.
    EXPECT_EQ(target.entries(), QStringList{u"woordenboek"_s});
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr); // the wait cursor gone
}

} // namespace
