// A window's kept size read back, and the controls' places as a window grows.

#include "support/fixture.h"
#include "toolkit/growth.h"
#include "toolkit/windowsize.h"

#include <QSettings>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Both tests walk a table of cases, and SCOPED_TRACE names the case in a failure. The first writes
// the width, height and maximised keys to an ini file in a temporary folder and checks what
// readWindowSize makes of them. The second gives Growth a smallest size and two columns, and
// checks where placeFor puts one and the same rectangle under different rules and window sizes.
TEST(WindowSize, IsReadBackWithinTheSmallestSizeAndTheScreensRoom)
{
    const testsupport::TempFolder folder;
    const QSize smallest(807, 458);
    const QSize room(1600, 900);
    struct Case
    {
        const char* what;
        QVariant width;
        QVariant height;
        QVariant maximised;
        QSize size;
        bool isMaximised;
    };
    // Each side is held to its own bounds, so 1000 by 5000 becomes 1000 by 900; but a missing
    // height drops the width too, giving 807 by 458 and not 1000 by 458.
    const Case cases[] = {
        {"none kept", {}, {}, {}, smallest, false},
        {"a size within bounds", 1000, 600, false, {1000, 600}, false},
        {"maximised", 1000, 600, true, {1000, 600}, true},
        {"smaller than the smallest", 300, 200, {}, smallest, false},
        {"negative", -1000, -5, {}, smallest, false},
        {"larger than the screen", 99'999'999, 2'147'483'647, {}, room, false},
        {"too high only", 1000, 5000, {}, {1000, 900}, false},
        {"not numbers", u"breed"_s, u"hoog"_s, u"ja"_s, smallest, false},
        {"one side missing", 1000, {}, {}, smallest, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QSettings settings(folder.path(u"s.conf"_s), QSettings::IniFormat);
        // The cases share one file, so keys left by the case before would otherwise be read as
        // this one's.
        settings.clear();
        if (c.width.isValid())
            settings.setValue(u"window/width"_s, c.width);
        if (c.height.isValid())
            settings.setValue(u"window/height"_s, c.height);
        if (c.maximised.isValid())
            settings.setValue(u"window/maximised"_s, c.maximised);
        const toolkit::WindowSize kept = toolkit::readWindowSize(settings, smallest, room);
        EXPECT_EQ(kept.size, c.size);
        EXPECT_EQ(kept.maximised, c.isMaximised);
    }
}

TEST(Growth, SharesTheExtraWidthAmongTheColumnsToThePixel)
{
    using Rule = toolkit::Growth::Rule;
    const toolkit::Growth growth({800, 400}, 2);
    const QRect place(10, 20, 100, 50);
    struct Case
    {
        const char* what;
        Rule rule;
        QSize size;
        QRect placed;
    };
    // At a width of 805 the extra is 5: the first column gets 2, the second 3. In moveRight and
    // widen, 1 stands for the first column, 2 for the second and 3 for both, so moveRight 1 with
    // widen 2 gives x 10 + 2 and width 100 + 3.
    const Case cases[] = {
        {"at the smallest size", {.widen = 3, .heighten = true}, {800, 400}, place},
        {"smaller still: as at the smallest", {.widen = 3}, {700, 300}, place},
        {"the first column's half, rounded down", {.widen = 1}, {805, 400}, {10, 20, 102, 50}},
        {"the second column's, the rest",
         {.moveRight = 1, .widen = 2},
         {805, 400},
         {12, 20, 103, 50}},
        {"both columns: all", {.moveRight = 3}, {805, 400}, {15, 20, 100, 50}},
        {"down and higher", {.moveDown = true, .heighten = true}, {800, 470}, {10, 90, 100, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(growth.placeFor(place, c.rule, c.size), c.placed);
    }
}

} // namespace
