#pragma once

#include "lexicon/codepage.h"
#include "search/collation.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace testsupport {

// The order of code-page texts as ICU gives it: each text widened (and reversed, for the
// rhyme order) and compared through ICU only.
inline std::vector<std::string_view> sortedThroughIcu(std::vector<std::string_view> texts,
                                                      search::Collation::Reading reading)
{
    const search::Collation collation;
    const auto wide = [&](std::string_view t) {
        QString w = lexicon::codepage::widen(t);
        if (reading == search::Collation::Reading::Backward)
            std::reverse(w.begin(), w.end());
        return w;
    };
    std::stable_sort(texts.begin(), texts.end(), [&](std::string_view a, std::string_view b) {
        return collation.compareThroughIcu(wide(a), wide(b)) < 0;
    });
    return texts;
}

} // namespace testsupport
