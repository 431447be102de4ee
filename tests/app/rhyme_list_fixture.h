#pragma once

#include "app_fixture.h"
#include "support/fakepronouncer.h"

#include <map>
#include <memory>
#include <string>

// A word list for the rhymes by sound, with a pronouncer that knows its Dutch words: words
// that rhyme on "inder" of two and three syllables, one that does not (kelder), a place
// whose Dutch name rhymes (Blinder), and a dialect word.
class RhymeListFixture : public AppFixture
{
public:
    // The Dutch words of the list as the engine says them.
    static std::map<QString, std::string> soundsOfTheList()
    {
        std::map<QString, std::string> sounds = testsupport::dutchSounds();
        sounds.emplace(QStringLiteral("verhinder"), "v .@ r h 'I n d .@ r");
        sounds.emplace(QStringLiteral("blinder"), "b l 'I n d .@ r");
        sounds.emplace(QStringLiteral("maan"), "m 'a: n");
        return sounds;
    }

protected:
    RhymeListFixture()
    {
        writeEncoded(lexicon::files::kDictionaryFile,
                     {"vlinder > vliender.", "ginder > gunder.", "verhinder > verhinder.",
                      "kelder > keller.", "maan > moa.", "kraai, kraaien > kroa."});
        writeEncoded(lexicon::files::kPlacesFile, {"Blinder;Blinda", "Zulmaar;Zullemoar"});
        pronouncer = std::make_shared<testsupport::FakePronouncer>(soundsOfTheList());
    }
};
