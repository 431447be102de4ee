#pragma once

#include "search/pronouncer.h"

#include <QString>

#include <string>

namespace speech {

// espeak-ng's Dutch voice as the program's pronouncer. espeak-ng keeps its state in the
// process and is not safe on two threads at once: every object of this class uses the one
// engine of the process, one call at a time. The engine starts at the first call of any
// of them (it reads its data then, some milliseconds), never for audio.
class EspeakPronouncer final : public search::Pronouncer
{
public:
    // Whether the engine could start with its Dutch voice (when its data is missing it
    // cannot); starts it when no call has yet.
    bool available() const;

    // "espeak-ng", its version, the voice "nl", a hash of the voice's data files (its
    // phoneme table and Dutch dictionary) and the version of the kept form:
    // "espeak-ng 1.51 nl, data 0123456789abcdef, form 1". "espeak-ng unavailable" when
    // the engine cannot start.
    std::string signature() const override;

    // The kept form of how espeak-ng's Dutch voice says `text` (search/pronunciation.h),
    // all its words and clauses in their order; empty when the engine is unavailable or
    // finds nothing to say.
    std::string pronounce(const QString& text) override;
};

} // namespace speech
