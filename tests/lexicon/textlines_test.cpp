/*
 * Checks how bytes are cut into lines, both in one call and in small pieces. Every row of one
 * table goes through forEachLine and then through LineSplitter, where the feed calls are followed
 * by one finish. Both must give the same lines, wherever a piece happens to end.
 */
#include "lexicon/textlines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lexicon {
namespace {

// The lines of `data`, fed to the splitter in pieces of `pieceSize` bytes.
std::vector<std::string> linesOf(std::string_view data, std::size_t pieceSize)
{
    std::vector<std::string> lines;
    const auto collect = [&](std::string_view line) { lines.emplace_back(line); };
    LineSplitter splitter;
    // pieceSize must not be zero, or `at` never advances. Pieces of 2 cut "a\r\nb\r\n" into "a\r",
    // "\nb" and "\r\n", so a carriage return and its line feed arrive apart.
    for (std::size_t at = 0; at < data.size(); at += pieceSize)
        splitter.feed(data.substr(at, pieceSize), collect);
    // Needed for a last line without a line feed. With empty data the loop never runs, so the one
    // empty line expected comes from this call.
    splitter.finish(collect);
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
    // Literals are split after \x1A because a hex escape takes in every hex digit that follows,
    // such as the c of the next line.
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
        {"a line feed and a lone carriage return", "a\n\r", {"a", ""}},
        {"NUL is an ordinary byte", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> whole;
        forEachLine(c.data, [&](std::string_view line) { whole.emplace_back(line); });
        EXPECT_EQ(whole, c.lines);
        // The same lines whatever pieces the bytes arrive in.
        for (std::size_t pieceSize = 1; pieceSize <= 3; ++pieceSize)
            EXPECT_EQ(linesOf(c.data, pieceSize), c.lines) << "pieces of " << pieceSize;
    }
}

} // namespace
} // namespace lexicon
