#pragma once

#include "search/pronouncer.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <map>
#include <string>
#include <utility>

namespace testsupport {

// A pronouncer that knows the words it is given, in the form the program keeps; a text of
// several words gets theirs one after the other, an unknown word nothing. It counts the
// words it was asked for.
class FakePronouncer : public search::Pronouncer
{
public:
    explicit FakePronouncer(std::map<QString, std::string> words, std::string signature = "fake 1")
        : words_(std::move(words)), signature_(std::move(signature))
    {}

    std::string signature() const override { return signature_; }
    std::string pronounce(const QString& text) override
    {
        std::string kept;
        for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
            ++asked_;
            const auto known = words_.find(word.toLower());
            if (known == words_.end())
                return {};
            if (!kept.empty())
                kept += ' ';
            kept += known->second;
        }
        return kept;
    }
    int asked() const { return asked_; }

private:
    std::map<QString, std::string> words_;
    std::string signature_;
    std::atomic<int> asked_{0};
};

// Dutch words as the engine's Dutch voice says them (its phonemes, marked as kept).
inline std::map<QString, std::string> dutchSounds()
{
    return {
        {QStringLiteral("vlinder"), "v l 'I n d .@ r"},
        {QStringLiteral("ginder"), "Q 'I n d .@ r"},
        {QStringLiteral("kinder"), "k 'I n d .@ r"},
        {QStringLiteral("kelder"), "k 'E l d .@ r"},
        {QStringLiteral("vader"), "v 'a: d .@ r"},
        {QStringLiteral("tijd"), "t 'EI t"},
        {QStringLiteral("feit"), "f 'EI t"},
        {QStringLiteral("wijd"), "v# 'EI t"},
        {QStringLiteral("kou"), "k 'VU"},
        {QStringLiteral("vrouw"), "v r 'VU"},
        {QStringLiteral("hart"), "h 'A r t"},
        {QStringLiteral("zwart"), "z v# 'A r t"},
        {QStringLiteral("geleden"), "Q .@ l 'e: d .@ n"},
        {QStringLiteral("beneden"), "b .@ n 'e: d .@ n"},
        {QStringLiteral("koning"), "k 'o: n .I N"},
        {QStringLiteral("woning"), "v# 'o: n .I N"},
        {QStringLiteral("ring"), "r 'I N"},
        {QStringLiteral("bomen"), "b 'o: m .@ n"},
        {QStringLiteral("rozen"), "r 'o: z .@ n"},
        {QStringLiteral("rokken"), "r 'O k .@ n"},
        {QStringLiteral("lief"), "l 'i f"},
        {QStringLiteral("diep"), "d 'i p"},
        {QStringLiteral("melodie"), "m ,e: l .o: d 'i"},
        {QStringLiteral("bioscoop"), "b ,i .O s k 'o: p"},
        {QStringLiteral("zwolle"), "z v# 'O l .@"},
        {QStringLiteral("bolle"), "b 'O l .@"},
        {QStringLiteral("koeien"), "k 'u j .@ n"},
        // Words the lists below do not hold.
        {QStringLiteral("spinder"), "s p 'I n d .@ r"},
        {QStringLiteral("sproken"), "s p r 'o: k .@ n"},
        {QStringLiteral("sleip"), "s l 'EI p"},
    };
}

} // namespace testsupport
