#include "remarks.h"

#include <array>

namespace lexicon {
namespace {

constexpr std::string_view kMeaningMarker = ": ";
// A reference's markers, longest first: each ends on "ook:".
constexpr std::array<std::string_view, 3> kReferenceMarkers = {" z. ook:", "z. ook:", " ook:"};

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

} // namespace

Remark readRemark(std::string_view remark)
{
    // The loading cuts a reference first and a meaning after it, each from its first
    // occurrence: a remark is a meaning, a reference, or a meaning with a reference after
    // it.
    Remark read;
    std::string_view meaning;
    bool hasMeaning = false;
    if (remark.starts_with(kMeaningMarker)) {
        hasMeaning = true;
        meaning = remark.substr(kMeaningMarker.size());
        remark = {};
        // A reference after the meaning.
        for (const std::string_view marker : kReferenceMarkers) {
            if (const auto at = meaning.find(marker); at != std::string_view::npos) {
                remark = meaning.substr(at);
                meaning = meaning.substr(0, at);
                break;
            }
        }
    }
    for (const std::string_view marker : kReferenceMarkers) {
        if (remark.starts_with(marker)) {
            read.seeAlso = trimmed(remark.substr(marker.size()));
            read.emptySeeAlso = read.seeAlso.empty();
            break;
        }
    }
    if (hasMeaning) {
        read.meaning = trimmed(meaning);
        read.emptyMeaning = read.meaning.empty();
    }
    return read;
}

} // namespace lexicon
