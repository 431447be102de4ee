#include "tables.h"

#include "error.h"

#include <QString>

#include <cassert>
#include <limits>

using namespace Qt::StringLiterals;

namespace lexicon {
namespace {

[[noreturn]] void throwTooLarge()
{
    throw Error(u"De woordenlijst is te groot om te laden."_s);
}

} // namespace

void WoordLijst::clear()
{
    text_.clear();
    entries_.clear();
}

std::uint32_t WoordLijst::store(std::string_view text)
{
    if (text_.size() + text.size() > std::numeric_limits<std::uint32_t>::max())
        throwTooLarge();
    const auto begin = static_cast<std::uint32_t>(text_.size());
    text_.append(text);
    return begin;
}

void WoordLijst::append(std::string_view nederlands, std::string_view dialect)
{
    if (entries_.size() >= static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throwTooLarge();
    nederlands = nederlands.substr(0, kWoordBreedte);
    dialect = dialect.substr(0, kWoordBreedte);

    Entry e{};
    e.nederlandsBegin = store(nederlands);
    e.nederlandsLength = static_cast<std::uint8_t>(nederlands.size());
    e.dialectLength = static_cast<std::uint8_t>(dialect.size());
    // The Dutch words of one dictionary line share its dialect side: keep that text once.
    if (!entries_.empty() &&
        text(entries_.back().dialectBegin, entries_.back().dialectLength) == dialect) {
        e.dialectBegin = entries_.back().dialectBegin;
    } else {
        e.dialectBegin = store(dialect);
    }
    entries_.push_back(e);
}

std::size_t WoordLijst::memoryUsage() const
{
    return sizeof(*this) + text_.capacity() + entries_.capacity() * sizeof(Entry);
}

int RijmGroepen::slotCount(int groep) const
{
    assert(groep >= 1 && groep <= count());
    return static_cast<int>(groups_[static_cast<std::size_t>(groep - 1)].size());
}

std::string_view RijmGroepen::einde(int groep, int slot) const
{
    assert(groep >= 1 && groep <= count() && slot >= 1);
    const auto& slots = groups_[static_cast<std::size_t>(groep - 1)];
    if (static_cast<std::size_t>(slot) > slots.size())
        return {};
    return slots[static_cast<std::size_t>(slot - 1)];
}

void RijmGroepen::appendEinde(std::string_view einde)
{
    assert(!groups_.empty());
    groups_.back().emplace_back(einde.substr(0, kEindeBreedte));
}

std::size_t RijmGroepen::memoryUsage() const
{
    std::size_t bytes = sizeof(*this) + groups_.capacity() * sizeof(std::vector<std::string>);
    for (const auto& slots : groups_) {
        bytes += slots.capacity() * sizeof(std::string);
        for (const auto& s : slots) {
            if (s.capacity() > std::string().capacity())
                bytes += s.capacity() + 1;
        }
    }
    return bytes;
}

int Lexicon::aantalwoorden() const
{
    int count = 0;
    for (int k = 1; k <= index2(); ++k) {
        if (!lijst2[k].dialect.empty())
            ++count;
    }
    return count;
}

std::size_t Lexicon::memoryUsage() const
{
    return lijst2.memoryUsage() + lijst4.memoryUsage() + rijmgroepen.memoryUsage();
}

} // namespace lexicon
