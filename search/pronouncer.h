#pragma once

#include <QString>

#include <string>

namespace search {

// What works out how a Dutch text sounds: a speech engine's Dutch rules behind this face
// (speech/espeakpronouncer.h), so that the searches need no engine of their own.
class Pronouncer
{
public:
    virtual ~Pronouncer() = default;

    // Names the engine, its version and its voice: pronunciations kept by another are not
    // used (soundsofwords.h).
    virtual std::string signature() const = 0;

    // How `text` (a word, or a few) sounds, in the form the program keeps
    // (pronunciation.h); empty when the engine gives nothing. May be called from any
    // thread; the calls wait for each other where the engine needs that.
    virtual std::string pronounce(const QString& text) = 0;
};

} // namespace search
