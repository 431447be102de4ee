// espeak-ng's phonemes of a clause in the form the program keeps, on phonemes as espeak-ng
// writes them (no engine needed).

#include "speech/espeakphonemes.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace speech::espeak {
namespace {

// keptForm rewrites the phoneme names of a whole clause, while isVowel and isBoundary judge a
// single name. The first test compares whole strings, so names, marks, order and single spaces all
// count. In the kept form each vowel carries one mark, ' for primary stress, a comma for secondary
// and a dot for none; consonants carry no mark, and pauses and language switches are gone. The
// second test gives the other two functions bare names, without stress marks.
TEST(EspeakPhonemes, KeepTheSoundsWithEachVowelsStressMark)
{
    struct Case
    {
        const char* what;
        std::string_view espeak;
        std::string_view kept;
    };
    // Stress is settled over the whole clause: where no vowel has ', the last one with a comma is
    // raised and earlier ones stay. So in "v# ,a: t @ r k ,A n @ n" only ,A becomes 'A, while "b
    // ,i O s k 'o: p" keeps ,i because 'o: is already primary. With neither mark, as in "v @ r h
    // a: r", both vowels just get a dot.
    const Case cases[] = {
        {"vlinder: the unstressed schwa marked", "v l 'I n d @ r", "v l 'I n d .@ r"},
        {"secondary stress kept beside the primary", "b ,i O s k 'o: p", "b ,i .O s k 'o: p"},
        {"museum: 8 is a vowel", "m 'y z ,e: 8 m", "m 'y z ,e: .8 m"},
        {"pauses and the boundary within a compound left out", "_! 'Wy t _| ,EI n d @ l @ k",
         "'Wy t ,EI n d .@ l .@ k"},
        {"diphthongs and long vowels one vowel each", "k r 'a: j  h 'VU t  _| eU",
         "k r 'a: j h 'VU t .eU"},
        {"words apart by two spaces", "d @  v l 'I n d @ r  v l 'i x t",
         "d .@ v l 'I n d .@ r v l 'i x t"},
        {"the Dutch voice's pause between words", "_| ,i t a: l i 'a: n !  s x 'i r EI l ,A n t",
         ",i t .a: l .i 'a: n s x 'i r .EI l ,A n t"},
        {"a length espeak-ng adds keeps a vowel a vowel",
         "b @ h 'I: * r @ Q ,I s t @ r  u::", "b .@ h 'I: * r .@ Q ,I s t .@ r .u::"},
        {"the Dutch consonants: n^, the palatal mark, v#, Q",
         "b 'E s @ n^ ,A m  k r 'a: l t ; @ s  v# 'EI t  Q 'I n d @ r",
         "b 'E s .@ n^ ,A m k r 'a: l t ; .@ s v# 'EI t Q 'I n d .@ r"},
        {"nasal vowels and the variant of E before r", "S A~ Z 'I r d @  d r '8 k v# E2 r k @ n",
         "S .A~ Z 'I r d .@ d r '8 k v# .E2 r k .@ n"},
        {"an English word: the switches left out, its vowels known",
         "(en) s '0 f t w e@ (nl)  h 'oU m p eI dZ I2 z", "s '0 f t w .e@ h 'oU m p .eI dZ .I2 z"},
        {"a French name", "(fr) s 'E~ (nl) p 'i * r @", "s 'E~ p 'i * r .@"},
        {"the long pauses of a sign", "p l '8 s _: _:  _| @ r s", "p l '8 s .@ r s"},
        {"without a primary stress the last secondary takes it", "v# ,a: t @ r k ,A n @ n",
         "v# ,a: t .@ r k 'A n .@ n"},
        {"... a lone one too", "O n v# ,I l @ x", ".O n v# 'I l .@ x"},
        {"without any stress nothing is raised", "v @ r h a: r", "v .@ r h .a: r"},
        {"a name that is not printable ASCII left out", "v l '\xc9\xaa n d @ r", "v l n d .@ r"},
        {"nothing said", "", ""},
        {"pauses only", "_!  _: _|", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(keptForm(c.espeak), c.kept);
    }
}

TEST(EspeakPhonemes, TellVowelsFromConsonantsAndBoundaries)
{
    // Length marks and variant digits leave a vowel a vowel, as in a:: and E2. A hyphen is a
    // boundary when it stands alone, but not at the end of @- or l-.
    for (const std::string_view vowel :
         {"@",  "@-", "a:", "A",   "E2",  "EI", "Wy", "VU", "eU", "yU", "Y:", "8",
          "O:", "A~", "I:", "a::", "u::", "i:", "oU", "aI", "E~", "W",  "l-"}) {
        SCOPED_TRACE(vowel);
        EXPECT_TRUE(isVowel(vowel));
        EXPECT_FALSE(isBoundary(vowel));
    }
    // A colon, alone or after a consonant, makes no vowel, and the empty name is none either.
    for (const std::string_view consonant : {"v", "v#", "Q", "x", "N", "n^", ";", "*", "j", "w",
                                             "r", "dZ", "tS", "D", "s:", ":", ""}) {
        SCOPED_TRACE(consonant);
        EXPECT_FALSE(isVowel(consonant));
    }
    for (const std::string_view boundary :
         {"_", "_:", "_!", "_|", "_::", "_^_", "|", "||", "!", "-", "(en)", "(nl)"}) {
        SCOPED_TRACE(boundary);
        EXPECT_TRUE(isBoundary(boundary));
        EXPECT_FALSE(isVowel(boundary));
    }
    // The caret in n^ must not make it a boundary like _^_.
    for (const std::string_view sound : {"v", "@", "n^", "tS"})
        EXPECT_FALSE(isBoundary(sound)) << sound;
}

} // namespace
} // namespace speech::espeak
