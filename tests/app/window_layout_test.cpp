// The main window as it looks: its size, every control at its place and how they follow
// when the window grows, the kind labels in one column, the counter's width and the
// selectors' look. The growth, the kind labels, the counter and the selectors are checked
// again at the other usual scales (tests/app/CMakeLists.txt).

#include "main_window_fixture.h"
#include "search/listmodel.h"
#include "support/eventually.h"
#include "support/lists.h"
#include "support/pixels.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

using testsupport::itemsOf;

TEST_F(MainWindow, StartsAtTheDesignsSizeWithTheControlsOfTheDesign)
{
    // The design's size is the default and the smallest; the window may grow.
    EXPECT_EQ(form().size(), QSize(807, 458));
    EXPECT_EQ(form().minimumSize(), QSize(807, 458));
    EXPECT_GT(form().maximumWidth(), 807);
    EXPECT_GT(form().maximumHeight(), 458);
    EXPECT_FALSE(form().windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(form().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form().windowFlags() & Qt::WindowCloseButtonHint);

    struct Place
    {
        const QWidget* control;
        QRect geometry;
    };
    const TForm1& f = form();
    const Place places[] = {
        {f.searchPanel(), {8, 49, 356, 400}},
        {f.resultPanel(), {370, 49, 428, 400}},
        {f.sourceLanguageSelector(), {18, 84, 336, 23}},
        {f.searchList(), {18, 111, 336, 197}},
        {f.wordField(), {8, 289, 255, 23}},
        {f.lookUpButton(), {269, 288, 75, 24}},
        {f.endingField(), {8, 340, 255, 23}},
        {f.rhymeButton(), {269, 339, 75, 24}},
        {f.rhymeKindSelector(), {120, 367, 143, 23}},
        {f.targetLanguageSelector(), {380, 84, 407, 23}},
        {f.resultList(), {380, 111, 407, 267}},
        {f.infoButton(), {697, 415, 42, 25}},
        {f.quitButton(), {745, 415, 42, 25}},
        {f.helpButton(), {782, 22, 16, 23}},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.control->objectName().toStdString());
        EXPECT_EQ(p.control->geometry(), p.geometry);
        EXPECT_FALSE(p.control->accessibleName().isEmpty() &&
                     !qobject_cast<const QFrame*>(p.control));
    }
    EXPECT_EQ(f.searchPanelCaption()->text(), u"Zoekscherm"_s);
    EXPECT_EQ(f.resultPanelCaption()->text(), u"Resultaten"_s);
    EXPECT_EQ(f.wordFieldCaption()->text(), u" U zoekt het woord ..."_s);
    EXPECT_EQ(f.endingFieldCaption()->text(), u" U zoekt een woord rijmend op ..."_s);
    EXPECT_EQ(f.rhymeKindCaption()->text(), u"Soort rijm"_s);
    EXPECT_EQ(form().quitButton()->text(), u"Einde"_s);
    EXPECT_EQ(form().infoButton()->text(), u"Info"_s);
    EXPECT_EQ(form().helpButton()->text(), u"?"_s);
    EXPECT_FALSE(form().rhymeOrderButton()->isVisible());
    // The two kinds of rhyme by letters as they were, then the kinds by sound.
    EXPECT_EQ(itemsOf(*form().rhymeKindSelector()->model()),
              (QStringList{u"Exact rijm"_s, u"Klank rijm"_s, u"Volrijm"_s, u"Klinkerrijm"_s}));
    EXPECT_EQ(form().rhymeKindSelector()->currentText(), u"Exact rijm"_s);
    // The counter keeps its right edge, grown to the left for long counts.
    const QRect counter = form().counter()->geometry();
    EXPECT_EQ(counter.right(), 312 + 42 - 1);
    EXPECT_EQ(counter.top(), 60);
    EXPECT_EQ(counter.height(), 21);
    EXPECT_GE(counter.width(), 42);
    EXPECT_EQ(form().counter()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(form().copyCommand()->text(), u"CTRLC"_s);
}

// Where each control stands, in the window's coordinates.
std::vector<std::pair<const QWidget*, QRect>> placesIn(const QWidget& window)
{
    std::vector<std::pair<const QWidget*, QRect>> places;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const QWidget* parent = control->parentWidget();
        const bool onWindowOrPanel = parent == &window || parent->parentWidget() == &window;
        if (onWindowOrPanel && control->isVisible() && !control->isWindow())
            places.emplace_back(control, QRect(control->mapTo(&window, QPoint()), control->size()));
    }
    return places;
}

TEST_F(MainWindow, GrowsItsListsAndFieldsAndKeepsTheButtonsAtTheirCorners)
{
    const auto design = placesIn(form());
    const QSize designSize = form().size();
    ASSERT_EQ(designSize, QSize(807, 458));
    const auto placeOf = [](const auto& places, const QWidget* control) {
        for (const auto& [c, place] : places) {
            if (c == control)
                return place;
        }
        return QRect();
    };
    const auto checkGrown = [&](const char* what) {
        SCOPED_TRACE(what);
        const QSize size = form().size();
        const int dx = size.width() - designSize.width();
        const int dy = size.height() - designSize.height();
        ASSERT_GT(dx, 0);
        ASSERT_GT(dy, 0);
        const auto grown = placesIn(form());
        ASSERT_EQ(grown.size(), design.size());
        const TForm1& f = form();
        // The panels share the width; the lists take the height.
        const int left = f.searchList()->width() - 336;
        const int right = f.resultList()->width() - 407;
        EXPECT_EQ(left + right, dx);
        EXPECT_LE(std::abs(left - right), 1);
        EXPECT_EQ(f.searchList()->height(), 197 + dy);
        EXPECT_EQ(f.resultList()->height(), 267 + dy);
        EXPECT_EQ(f.searchPanel()->size(), QSize(356 + left, 400 + dy));
        EXPECT_EQ(f.resultPanel()->size(), QSize(428 + right, 400 + dy));
        for (const QWidget* field : {static_cast<const QWidget*>(f.wordField()),
                                     static_cast<const QWidget*>(f.endingField()),
                                     static_cast<const QWidget*>(f.rhymeKindSelector()),
                                     static_cast<const QWidget*>(f.sourceLanguageSelector())})
            EXPECT_EQ(field->width(), placeOf(design, field).width() + left);
        EXPECT_EQ(f.targetLanguageSelector()->width(), 407 + right);
        // The buttons keep their size and their distance from their corner.
        const QPoint bottomRight(dx, dy);
        for (const QWidget* button : {static_cast<const QWidget*>(f.infoButton()),
                                      static_cast<const QWidget*>(f.quitButton())})
            EXPECT_EQ(placeOf(grown, button), placeOf(design, button).translated(bottomRight));
        EXPECT_EQ(placeOf(grown, f.helpButton()),
                  placeOf(design, f.helpButton()).translated(dx, 0));
        for (const QWidget* button : {static_cast<const QWidget*>(f.lookUpButton()),
                                      static_cast<const QWidget*>(f.rhymeButton())}) {
            EXPECT_EQ(placeOf(grown, button).size(), placeOf(design, button).size());
            EXPECT_EQ(placeOf(grown, button).right(),
                      placeOf(grown, f.searchPanel()).right() - (356 - 344));
        }
        // Nothing leaves the window or its panel, nothing comes to overlap.
        for (std::size_t i = 0; i < grown.size(); ++i) {
            const auto& [control, place] = grown[i];
            SCOPED_TRACE(control->objectName().toStdString());
            // (The line along the top reaches past the window's edge in the design.)
            if (QRect(QPoint(), designSize).contains(design[i].second)) {
                EXPECT_TRUE(f.rect().contains(place));
            }
            const QWidget* panel = control->parentWidget();
            if (panel != &f) {
                EXPECT_TRUE(placeOf(grown, panel).contains(place));
            }
            for (std::size_t j = i + 1; j < grown.size(); ++j) {
                if (!design[i].second.intersects(design[j].second)) {
                    EXPECT_FALSE(place.intersects(grown[j].second))
                        << grown[j].first->objectName().toStdString();
                }
            }
        }
    };

    form().resize(1200, 800);
    checkGrown("1200 × 800");
    form().showMaximized();
    ASSERT_EVENTUALLY(form().isMaximized() && form().width() > 807);
    checkGrown("maximised");

    // Back at the design's size, every control where it stood.
    form().showNormal();
    form().resize(807, 458);
    ASSERT_EVENTUALLY_EQ(form().size(), designSize);
    EXPECT_EQ(placesIn(form()), design);
}

TEST_F(MainWindow, TheKindLabelsStandWholeInOneColumn)
{
    // Translation lines of words of up to 30 characters, more than the list shows.
    auto* results = form().resultList();
    auto* items = qobject_cast<search::ListModel*>(results->model());
    const QStringList labels = {u"(Brammels)"_s, u"(Nederlands)"_s, u"(Plaatsnaam)"_s};
    QStringList lines;
    for (int i = 0; i < 40; ++i) {
        lines.append(QString());
        lines.append(u"    "_s + QString(30 - i % 30, u'm') + u'\t' + labels[i % 3]);
    }
    items->addAll(lines);
    QCoreApplication::processEvents(); // the view lays its items out
    EXPECT_FALSE(results->horizontalScrollBar()->isVisible());

    const QImage image = testsupport::picture(results->viewport());
    const QFontMetrics metrics(results->font());
    std::optional<int> column;
    for (int row = 1; row < items->count(); row += 2) {
        const QRect item = results->visualRect(items->index(row));
        if (!results->viewport()->rect().contains(item))
            break;
        const int pastWord =
            metrics.horizontalAdvance(lines[row].section(u'\t', 0, 0)) + metrics.averageCharWidth();
        const auto label = testsupport::inkBounds(
            image, QRect(QPoint(pastWord, item.top()), item.bottomRight()), 160);
        ASSERT_TRUE(label) << row;
        column = column.value_or(label->left());
        EXPECT_NEAR(label->left(), *column, 1) << row;
        EXPECT_GE(label->width(), metrics.horizontalAdvance(labels[row / 2 % 3]) - 6) << row;
        EXPECT_LT(label->right(), image.width() - 1) << row;
    }
}

TEST_F(MainWindow, TheCounterShowsSevenDigitsWhole)
{
    auto* counter = form().counter();
    const QString count = u"[9999999]"_s;
    counter->setText(count);
    const auto ink = testsupport::inkBounds(testsupport::picture(counter), counter->rect());
    ASSERT_TRUE(ink);
    EXPECT_GT(ink->left(), 0);
    EXPECT_GE(ink->width(), counter->fontMetrics().horizontalAdvance(count) - 3);
}

TEST_F(MainWindow, SelectorsAreWhiteAndTheRhymeKindCaptionStandsOnTheirLine)
{
    for (QComboBox* selector : {form().sourceLanguageSelector(), form().targetLanguageSelector(),
                                form().rhymeKindSelector()}) {
        SCOPED_TRACE(selector->accessibleName().toStdString());
        const QImage image = testsupport::picture(selector);
        // The face between the text and the arrow.
        EXPECT_TRUE(testsupport::looksLike(
            image.pixelColor(selector->width() * 2 / 3, selector->height() / 2), Qt::white, 4));
    }
    // The ink of "Soort rijm" and of "Exact rijm" beside it reach from the same top (the
    // capitals) to the same bottom (the j).
    const QImage image = testsupport::picture(form().searchPanel());
    const auto caption = testsupport::inkBounds(image, form().rhymeKindCaption()->geometry(), 160);
    const auto value = testsupport::inkBounds(
        image, form().rhymeKindSelector()->geometry().adjusted(3, 3, -24, -3), 160);
    ASSERT_TRUE(caption && value);
    EXPECT_NEAR(caption->top(), value->top(), 1);
    EXPECT_NEAR(caption->bottom(), value->bottom(), 1);
}

} // namespace
