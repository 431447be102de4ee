#include "lexicon/textlines.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace lexicon {
namespace {

std::vector<std::string> linesOf(std::string_view data)
{
    std::vector<std::string> lines;
    forEachLine(data, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

TEST(TextLines, SplitsByTheDataFileRules)
{
    using Lines = std::vector<std::string>;
    struct Case
    {
        const char* name;
        std::string data;
        Lines lines;
    };
    const Case cases[] = {
        {"empty file is one empty line", "", {""}},
        {"a lone line feed is one empty line", "\n", {""}},
        {"no line break at the end", "a\nb", {"a", "b"}},
        {"line break at the end adds no line", "a\nb\n", {"a", "b"}},
        {"an empty last line", "a\nb\n\n", {"a", "b", ""}},
        {"carriage return before line feed", "a\r\nb\r\n", {"a", "b"}},
        {"lone carriage return dropped", "a\rb\r\nc\r", {"ab", "c"}},
        {"only carriage returns", "\r\r", {""}},
        {"Ctrl+Z ends the file",
         "a\nb\x1A"
         "c\nd\n",
         {"a", "b"}},
        {"Ctrl+Z after a line break", "a\n\x1A", {"a"}},
        {"Ctrl+Z first",
         "\x1A"
         "abc",
         {""}},
        {"NUL is an ordinary byte", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(linesOf(c.data), c.lines);
        EXPECT_GE(countLinesUpperBound(c.data), c.lines.size());
    }
}

} // namespace
} // namespace lexicon
