// The large working arrays' memory: blocks of any size hold what is written into them,
// through a vector's growth across the size from which a block is mapped on its own.

#include "search/hugepages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

namespace search {
namespace {

TEST(HugePages, AVectorKeepsItsValuesWhileItGrowsFromSmallToLargeBlocks)
{
    // 24-byte elements, as the sorter's: 2 MiB is about 87,000 of them.
    struct Element
    {
        std::uint64_t a, b, c;
    };
    std::vector<Element, HugePageAllocator<Element>> values;
    for (std::uint64_t i = 0; i < 300'000; ++i)
        values.push_back({i, ~i, i * 3});
    for (std::uint64_t i = 0; i < values.size(); ++i) {
        ASSERT_EQ(values[i].a, i);
        ASSERT_EQ(values[i].b, ~i);
        ASSERT_EQ(values[i].c, i * 3);
    }
    values.clear();
    values.shrink_to_fit();
    EXPECT_EQ(values.capacity(), 0u);
}

TEST(HugePages, ABlockIsAlignedAndWholeWhateverItsSize)
{
    HugePageAllocator<std::uint32_t> allocator;
    const std::size_t page = hugepages::kHugePage / sizeof(std::uint32_t);
    for (const std::size_t count :
         {std::size_t{1}, std::size_t{1000}, page - 1, page, page + 1, 3 * page + 17}) {
        SCOPED_TRACE(count);
        std::uint32_t* block = allocator.allocate(count);
        if (hugepages::mapsOnItsOwn(count * sizeof(std::uint32_t))) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % hugepages::kHugePage, 0u);
        }
        // Every element can be written and read back, the last one included.
        std::iota(block, block + count, std::uint32_t{7});
        EXPECT_EQ(block[0], 7u);
        EXPECT_EQ(block[count - 1], static_cast<std::uint32_t>(count + 6));
        allocator.deallocate(block, count);
    }
}

TEST(HugePages, OnlyBlocksOfAHugePageOrMoreAreMappedOnTheirOwn)
{
    EXPECT_FALSE(hugepages::mapsOnItsOwn(hugepages::kHugePage - 1));
    EXPECT_EQ(hugepages::mapsOnItsOwn(hugepages::kHugePage), !hugepages::kUnderAddressSanitizer);
}

} // namespace
} // namespace search
