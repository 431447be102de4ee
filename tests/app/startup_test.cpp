/*
 * Starts the program on a temporary word list folder and checks what reaches the user: the loaded
 * tables, the message boxes and the main window. The word list is read during the start, so the
 * tests that need special files change the folder first. Boxes are recorded in `boxes` as caption
 * and text; only the notice test takes the handler away to get a real one.
 */
#include "app_fixture.h"
#include "lexicon/files.h"
#include "support/eventually.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace {

using Startup = AppFixture;

TEST_F(Startup, ConvertsThePlainSourcesBeforeLoading)
{
    folder.write(QString::fromLatin1(lexicon::files::kDictionarySource),
                 "een > ein.\ntwee > twie.\ndrie > drie.\n");
    TForm1& form = start();
    // One Dutch word on each of the three source lines makes index2 3.
    EXPECT_EQ(form.lexicon().index2(), 3);
    EXPECT_EQ(form.lexicon().index4(), 1);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(form.isVisible());
}

TEST_F(Startup, AnEncodedFileThatCannotBeWrittenIsConvertedInMemoryAndSaidOnce)
{
    // The dictionary's source says more than its encoded file, which may not be written
    // (no write permission: refused also when the tests run as root).
    const QString encoded = QString::fromLatin1(lexicon::files::kDictionaryFile);
    folder.write(QString::fromLatin1(lexicon::files::kDictionarySource),
                 "een > ein.\ntwee > twie.\ndrie > drie.\n");
    QFile::setPermissions(folder.path(encoded), QFile::ReadOwner | QFile::ReadGroup);
    const QByteArray before = folder.read(encoded);
    // Taken with the source already in the folder, so the comparison at the end also fails on an
    // extra file left behind by the attempt to write.
    const QStringList entries = folder.entries();

    TForm1& form = start();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.lexicon().index2(), 3);
    // Said once, after the window shows, in a box that does not keep the user waiting.
    ASSERT_EVENTUALLY_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].caption, u" Tolvenaar"_s);
    EXPECT_TRUE(boxes[0].text.contains(u"in het geheugen"_s)) << boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[0].text.contains(encoded));
    // The wait above ends at the first box; running the event loop a little longer gives a second
    // one time to arrive.
    QTest::qWait(50);
    EXPECT_EQ(boxes.size(), 1U);
    EXPECT_EQ(folder.read(encoded), before);
    EXPECT_EQ(folder.entries(), entries);
    // The words are there to look up.
    lookUp(u"Nederlands"_s, u"twee"_s);
    EXPECT_EQ(rows(form.searchList()), QStringList{u"twee"_s});
}

TEST_F(Startup, ANoticeDoesNotBlockAndEscapeClosesIt)
{
    // Without a handler showNotice makes a real QMessageBox, a child of `parent` that is found by
    // its object name.
    toolkit::setBoxHandlerForTesting({});
    QWidget parent;
    toolkit::showNotice(&parent, u"Let op"_s);
    auto* box = parent.findChild<QMessageBox*>(u"notice"_s);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(box));
    EXPECT_FALSE(box->isModal());
    EXPECT_EQ(box->text(), u"Let op"_s);
    EXPECT_EQ(QApplication::focusWidget(), box->button(QMessageBox::Ok));
    QTest::keyClick(box, Qt::Key_Escape);
    // Searched for anew, not through `box`: the closed notice is deleted, and the pointer is no
    // longer valid then.
    ASSERT_EVENTUALLY(parent.findChild<QMessageBox*>(u"notice"_s) == nullptr);
}

TEST_F(Startup, MissingDataFilesAreReportedInOneBoxWithTheFolderAndEndTheProgram)
{
    folder.dir().remove(QString::fromLatin1(lexicon::files::kRhymeFile));
    folder.dir().remove(QString::fromLatin1(lexicon::files::kPlacesFile));

    EXPECT_EQ(runTolvenaar(*qApp), 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, u" Tolvenaar"_s);
    const QStringList lines = boxes[0].text.split(u'\n');
    // Lines up to index 5 are read below, so a shorter text has to stop the test here.
    ASSERT_GE(lines.size(), 6);
    // The design's messages, then the folder looked in, then what to do.
    EXPECT_EQ(lines.mid(0, 3), (QStringList{u"Rijmwoorden niet gevonden !"_s,
                                            u"Plaatsnamen bestand niet gevonden !"_s, QString()}));
    EXPECT_EQ(lines[3],
              u"Gezocht in de map: "_s + QDir::toNativeSeparators(folder.dir().absolutePath()));
    EXPECT_EQ(lines[4], QString());
    EXPECT_TRUE(lines[5].contains(u"tolvenaar MAP"_s) && lines[5].contains(u"menu"_s));
}

TEST_F(Startup, AFailureWhileLoadingIsShownAndTheWindowStaysUsableOnAnEmptyList)
{
    folder.write(QString::fromLatin1(lexicon::files::kDictionaryFile),
                 testsupport::encodedFile({"maan > moa."}) + "6D6X\r\n");
    TForm1& form = start();

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, u" Tolvenaar"_s);
    EXPECT_THAT(boxes[0].text.toStdString(),
                ::testing::MatchesRegex("'\\$6X' is not a valid integer value\nBestand: "
                                        ".*brammelswdb.ger, regel 2\n\nDe woordenlijst is niet "
                                        "geopend: .* lege woordenlijst."));
    EXPECT_TRUE(form.isVisible());
    // No part of a word list: the tables are empty, and a search says it finds nothing.
    EXPECT_EQ(form.lexicon().index2(), 0);
    EXPECT_EQ(form.lexicon().index4(), 0);
    // The sound first line holds maan: finding nothing shows that entries read before the error
    // are dropped too.
    lookUp(u"Nederlands"_s, u"maan"_s);
    EXPECT_EQ(rows(form.searchList()), QStringList{u"Niets gevonden"_s});
    EXPECT_EQ(announced(), u"Niets gevonden"_s);

    // The window goes on answering the user.
    auto* source = form.sourceLanguageSelector();
    source->setFocus();
    // lookUp left Nederlands as the source language; one step down changes that, and the target
    // selector takes Nederlands in its place.
    QTest::keyClick(source, Qt::Key_Down);
    EXPECT_EQ(form.targetLanguageSelector()->currentText(), u"Nederlands"_s);
}

} // namespace
