// The spelling variants a spelling checker is given are those the near words' costs know.

#include "search/nearwordcosts.h"
#include "search/spellingvariants.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace search {
namespace {

// What making the text "-" + meant + "-" costs from "-" + written + "-": the whole word, as
// a spelling checker replaces a part of one (a bare "a" would cost only the tail for the
// beginning "a" of "aa").
int costInAWord(std::string_view written, std::string_view meant)
{
    return nearness("-" + std::string(written) + "-", "-" + std::string(meant) + "-").cost;
}

TEST(SpellingVariants, EachPairIsAVariantForTheNearWords)
{
    for (const SpellingVariant& variant : kSpellingVariants)
        EXPECT_EQ(costInAWord(variant.written, variant.meant), nearcosts::kVariant)
            << variant.written << " for " << variant.meant;
    for (const SpellingVariant& variant : doubledLetterVariants())
        EXPECT_EQ(costInAWord(variant.written, variant.meant), nearcosts::kVariant)
            << variant.written << " for " << variant.meant;
}

TEST(SpellingVariants, AnyOtherChangeIsAFullStep)
{
    // Pairs like the variants that the costs do not count as one: the table must not hold
    // them, and the check above tells them apart.
    for (const auto& [written, meant] :
         {std::pair{"oe", "oa"}, {"ij", "ie"}, {"g", "k"}, {"u", "v"}, {"oj", "ij"}})
        EXPECT_EQ(costInAWord(written, meant), nearcosts::kStep) << written << " for " << meant;
}

} // namespace
} // namespace search
