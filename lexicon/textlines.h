#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace lexicon {

// Calls onLine(std::string_view) for every line of a text file's bytes, by the rules that
// the data files and their sources share:
// - a line ends at a line feed; every carriage return is dropped, the one before a line
//   feed and a lone one inside a line alike;
// - a Ctrl+Z (1A hex) ends the file;
// - an empty file is one empty line, and a line feed after the last line adds no line.
// A view passed to onLine is valid during that call only.
template <typename OnLine> void forEachLine(std::string_view data, OnLine&& onLine)
{
    if (const auto eof = data.find('\x1A'); eof != std::string_view::npos)
        data = data.substr(0, eof);

    std::string withoutReturns;
    const auto deliver = [&](std::string_view line) {
        if (line.find('\r') == std::string_view::npos) {
            onLine(line);
            return;
        }
        withoutReturns.clear();
        for (const char c : line) {
            if (c != '\r')
                withoutReturns.push_back(c);
        }
        onLine(std::string_view(withoutReturns));
    };

    if (data.empty()) {
        onLine(std::string_view());
        return;
    }
    std::size_t pos = 0;
    do {
        const void* found = std::memchr(data.data() + pos, '\n', data.size() - pos);
        if (!found) {
            deliver(data.substr(pos));
            return;
        }
        const auto end = static_cast<std::size_t>(static_cast<const char*>(found) - data.data());
        deliver(data.substr(pos, end - pos));
        pos = end + 1;
    } while (pos < data.size());
}

// At least the number of lines forEachLine finds in `data`; for reserving room.
inline std::size_t countLinesUpperBound(std::string_view data)
{
    return static_cast<std::size_t>(std::count(data.begin(), data.end(), '\n')) + 1;
}

} // namespace lexicon
