// The two language selectors: a choice in one makes the other show the other language, and
// empties both lists (the counter shows "[0]").

#include "main_window_fixture.h"
#include "search/listmodel.h"
#include "support/lists.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>

#include <string>

using namespace Qt::StringLiterals;

namespace {

using testsupport::itemsOf;

TEST_F(MainWindow, SelectorsStayOppositeAndEmptyBothLists)
{
    // Each pick, in this order, and what both selectors hold afterwards.
    struct Case
    {
        QComboBox* picked;
        int row;
        QStringList sourceItems;
        int sourceRow;
        QStringList targetItems;
        int targetRow;
    };
    const QStringList nlFirst = {u"Nederlands"_s, u"Brammels Dialect"_s};
    const QStringList brFirst = {u"Brammels Dialect"_s, u"Nederlands"_s};
    auto* source = form().sourceLanguageSelector();
    auto* target = form().targetLanguageSelector();
    const Case cases[] = {
        {source, 1, nlFirst, 1, nlFirst, 0}, // source Brammels: target Nederlands
        {source, 0, nlFirst, 0, brFirst, 0},
        {source, 0, nlFirst, 0, brFirst, 0}, // the same language: refilled all the same
        {target, 1, brFirst, 0, brFirst, 1}, // target Nederlands: source Brammels
        {target, 1, brFirst, 0, brFirst, 1},
        {target, 0, nlFirst, 0, brFirst, 0},
    };
    QSignalSpy sourcePicks(source, &QComboBox::activated);
    QSignalSpy targetPicks(target, &QComboBox::activated);
    int picks = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picked->accessibleName().toStdString() + " row " + std::to_string(c.row));
        form().wordField()->setText(u"zul"_s);
        form().endingField()->setText(u"oa"_s);
        form().counter()->setText(u"[7]"_s);
        form().rhymeKindSelector()->setCurrentIndex(1);
        for (const QAbstractItemView* list : {form().searchList(), form().resultList()})
            qobject_cast<search::ListModel*>(list->model())->add(u"kroa"_s);

        pickWithMouse(c.picked, c.row);
        ++picks;

        EXPECT_EQ(itemsOf(*source->model()), c.sourceItems);
        EXPECT_EQ(source->currentIndex(), c.sourceRow);
        EXPECT_EQ(itemsOf(*target->model()), c.targetItems);
        EXPECT_EQ(target->currentIndex(), c.targetRow);
        EXPECT_NE(source->currentText(), target->currentText());
        EXPECT_EQ(form().searchList()->model()->rowCount(), 0);
        EXPECT_EQ(form().resultList()->model()->rowCount(), 0);
        EXPECT_EQ(form().wordField()->text(), u"zul"_s);
        EXPECT_EQ(form().endingField()->text(), u"oa"_s);
        // The emptied list counts nothing.
        EXPECT_EQ(form().counter()->text(), u"[0]"_s);
        EXPECT_EQ(form().rhymeKindSelector()->currentIndex(), 1);
        // Refilling the other selector from code does not run its handler.
        EXPECT_EQ(sourcePicks.count() + targetPicks.count(), picks);
    }
}

} // namespace
