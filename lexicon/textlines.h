#pragma once

#include <cstring>
#include <string>
#include <string_view>

namespace lexicon {

// Splits a text file's bytes into lines by the rules that the data files and their sources
// share:
// - a line ends at a line feed; every carriage return is dropped, the one before a line
//   feed and a lone one inside a line alike;
// - a Ctrl+Z (1A hex) ends the file;
// - an empty file is one empty line, and a line feed after the last line adds no line.
// The bytes may arrive in pieces of any size; a line may span pieces.
class LineSplitter
{
public:
    // Takes the next piece and calls onLine(std::string_view) for every line it completes;
    // a view is valid during that call only. Returns false once a Ctrl+Z has ended the
    // text: further pieces are ignored.
    template <typename OnLine>
    bool feed(std::string_view piece, OnLine&& onLine);

    // Ends the text: delivers its last line, if it has one.
    template <typename OnLine>
    void finish(OnLine&& onLine);

private:
    void appendWithoutReturns(std::string_view bytes)
    {
        for (const char c : bytes) {
            if (c != '\r')
                partial_.push_back(c);
        }
    }

    std::string partial_;   // the line begun in earlier pieces, carriage returns dropped
    bool lineOpen_ = false; // bytes have come since the last line feed
    bool anyLine_ = false;
    bool ended_ = false;
};

// Calls onLine for every line of a whole file's bytes.
template <typename OnLine>
void forEachLine(std::string_view data, OnLine&& onLine)
{
    LineSplitter lines;
    lines.feed(data, onLine);
    lines.finish(onLine);
}

template <typename OnLine>
bool LineSplitter::feed(std::string_view piece, OnLine&& onLine)
{
    if (ended_)
        return false;
    if (const auto eof = piece.find('\x1A'); eof != std::string_view::npos) {
        piece = piece.substr(0, eof);
        ended_ = true;
    }

    std::size_t pos = 0;
    while (pos < piece.size()) {
        const void* found = std::memchr(piece.data() + pos, '\n', piece.size() - pos);
        if (!found) {
            appendWithoutReturns(piece.substr(pos));
            lineOpen_ = true;
            break;
        }
        const auto end = static_cast<std::size_t>(static_cast<const char*>(found) - piece.data());
        const std::string_view line = piece.substr(pos, end - pos);
        if (partial_.empty() && line.find('\r') == std::string_view::npos) {
            onLine(line);
        } else {
            appendWithoutReturns(line);
            onLine(std::string_view(partial_));
            partial_.clear();
        }
        lineOpen_ = false;
        anyLine_ = true;
        pos = end + 1;
    }
    return !ended_;
}

template <typename OnLine>
void LineSplitter::finish(OnLine&& onLine)
{
    if (lineOpen_ || !anyLine_)
        onLine(std::string_view(partial_));
    partial_.clear();
    lineOpen_ = false;
    anyLine_ = true;
}

} // namespace lexicon
