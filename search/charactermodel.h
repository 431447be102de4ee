#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// How ICU's Dutch order treats the characters of the code page that words are made of:
// letters with or without one accent, digits, the blank, the hyphen, the apostrophe and
// the full stop. Each of them has one primary weight (the letter it is a form of), and
// texts of such characters compare as ICU compares them when read this way: first the
// primary classes position by position (a shorter text first when it is the beginning of
// the other), then the accents position by position, then the letter case, and last the
// 16-bit code units. The classes and ranks are learned from the collator itself, once, so
// they are those of the ICU the program runs with. Any other character (æ, ß, ligatures,
// signs, control characters) leaves the comparison to ICU.
namespace search {

struct CharacterModel
{
    std::array<std::uint8_t, 256> primary{}; // 0: not modelled
    std::array<std::uint8_t, 256> secondary{};
    std::array<std::uint8_t, 256> tertiary{};
    std::array<char16_t, 256> unit{};
    // Where each character stands among all 256 on their own in ICU's order (equal ones
    // share a place), modelled or not: part of what the order of code-page texts rests on.
    std::array<std::uint16_t, 256> place{};
};

// The model of the collator for Dutch, learned at the first call.
const CharacterModel& characterModel();

// A code-page text read from its first character, or from its last (the rhyme order).
struct ForwardCharacters
{
    std::string_view text;
    std::size_t size() const { return text.size(); }
    unsigned char operator[](std::size_t i) const { return static_cast<unsigned char>(text[i]); }
};
struct BackwardCharacters
{
    std::string_view text;
    std::size_t size() const { return text.size(); }
    unsigned char operator[](std::size_t i) const
    {
        return static_cast<unsigned char>(text[text.size() - 1 - i]);
    }
};

// The order of two texts by the model; nothing when a character that decides is not
// modelled.
template <typename Characters>
std::optional<int> compareModelled(Characters a, Characters b)
{
    const CharacterModel& model = characterModel();
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const int pa = model.primary[a[i]];
        const int pb = model.primary[b[i]];
        if (pa == 0 || pb == 0)
            return std::nullopt;
        if (pa != pb)
            return pa < pb ? -1 : 1;
    }
    if (a.size() != b.size()) {
        // The longer text goes on with characters of weight: it sorts after the shorter.
        const bool aLonger = a.size() > b.size();
        for (std::size_t i = common; i < std::max(a.size(), b.size()); ++i) {
            if (model.primary[aLonger ? a[i] : b[i]] == 0)
                return std::nullopt;
        }
        return aLonger ? 1 : -1;
    }
    for (const auto* level : {&model.secondary, &model.tertiary}) {
        for (std::size_t i = 0; i < common; ++i) {
            if ((*level)[a[i]] != (*level)[b[i]])
                return (*level)[a[i]] < (*level)[b[i]] ? -1 : 1;
        }
    }
    for (std::size_t i = 0; i < common; ++i) {
        if (a[i] != b[i])
            return model.unit[a[i]] < model.unit[b[i]] ? -1 : 1;
    }
    return 0;
}

// Ten primary classes of a text from position `from` on, six bits each, so that comparing
// keys compares those classes (a text that ends before gives zeros, which sort first).
template <typename Characters>
std::uint64_t classesKey(Characters text, std::size_t from)
{
    const CharacterModel& model = characterModel();
    std::uint64_t key = 0;
    const std::size_t end = std::min(text.size(), from + 10);
    for (std::size_t i = from; i < end; ++i)
        key |= static_cast<std::uint64_t>(model.primary[text[i]]) << (54 - 6 * (i - from));
    return key;
}

// Whether the model covers every character of the text.
template <typename Characters>
bool isModelled(Characters text)
{
    const CharacterModel& model = characterModel();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (model.primary[text[i]] == 0)
            return false;
    }
    return true;
}

// Whether the first `count` characters of two texts are of the same primary classes;
// nothing when the model does not cover one of them.
template <typename Characters>
std::optional<bool> sameClasses(Characters a, Characters b, std::size_t count)
{
    const CharacterModel& model = characterModel();
    const std::size_t common = std::min({a.size(), b.size(), count});
    for (std::size_t i = 0; i < common; ++i) {
        if (model.primary[a[i]] == 0 || model.primary[b[i]] == 0)
            return std::nullopt;
        if (model.primary[a[i]] != model.primary[b[i]])
            return false;
    }
    return common == count;
}

} // namespace search
