#include "app_fixture.h"
#include "lexicon/files.h"

#include <QApplication>
#include <QComboBox>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace {

using Startup = AppFixture;

TEST_F(Startup, ConvertsThePlainSourcesBeforeLoading)
{
    folder.write(QString::fromLatin1(lexicon::files::kDictionarySource),
                 "een > ein.\ntwee > twie.\ndrie > drie.\n");
    TForm1& form = start();
    EXPECT_EQ(form.lexicon().index2(), 3);
    EXPECT_EQ(form.lexicon().index4(), 1);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(form.isVisible());
}

TEST_F(Startup, AMissingDataFileIsReportedAndEndsTheProgramWithStatusOne)
{
    folder.dir().remove(QString::fromLatin1(lexicon::files::kRhymeFile));
    folder.dir().remove(QString::fromLatin1(lexicon::files::kPlacesFile));

    EXPECT_EQ(runTolvenaar(*qApp), 1);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, u" Tolvenaar"_s);
    EXPECT_EQ(boxes[0].text, u"Rijmwoorden niet gevonden !"_s);
    EXPECT_EQ(boxes[1].text, u"Plaatsnamen bestand niet gevonden !"_s);
}

TEST_F(Startup, AFailureWhileLoadingIsShownAndTheWindowStaysUsable)
{
    folder.write(QString::fromLatin1(lexicon::files::kDictionaryFile),
                 testsupport::encodedFile({"maan > moa."}) + "6D6X\r\n");
    TForm1& form = start();

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, u" Tolvenaar"_s);
    EXPECT_THAT(boxes[0].text.toStdString(),
                ::testing::MatchesRegex("'\\$6X' is not a valid integer value\nBestand: "
                                        ".*brammelswdb.ger, regel 2"));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.lexicon().index2(), 1);
    EXPECT_EQ(form.lexicon().index4(), 1);

    // The window goes on answering the user.
    auto* source = form.sourceLanguageSelector();
    source->setFocus();
    QTest::keyClick(source, Qt::Key_Down);
    EXPECT_EQ(form.targetLanguageSelector()->currentText(), u"Nederlands"_s);
}

} // namespace
