/*
 * Builds the three text files of a made-up word list (dictionary, places and rhyme endings) from a
 * file of Dutch words, one word to a line. One source hands out the words to the three builders in
 * turn, so each goes on where the one before stopped, and a change in the size or order of one
 * changes the words of the later ones. The dialect side comes from fixed letter replacements, and
 * nothing is random: the same words and sizes give the same files.
 */
#include "wordlist_generator.h"

#include "lexicon/codepage.h"
#include "lexicon/files.h"

#include <QDir>
#include <QFile>

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bench {
namespace {

// Dutch words in the code page, without the ones it cannot carry.
std::vector<std::string> readWords(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString() +
                                 " (install Debian's wdutch package)");
    std::vector<std::string> words;
    while (!file.atEnd()) {
        const QString word = QString::fromUtf8(file.readLine()).trimmed();
        const std::string bytes = lexicon::codepage::narrow(word);
        // A word that itself holds a question mark is dropped too.
        if (!word.isEmpty() && bytes.find('?') == std::string::npos)
            words.push_back(bytes);
    }
    // WordSource divides by the number of words, so an empty list must not get past here.
    if (words.empty())
        throw std::runtime_error("no words in " + path.toStdString());
    return words;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to)
{
    // The search goes on behind the text put in, so a replacement is never itself replaced and the
    // loop ends even where `to` contains `from`.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

void replaceEnd(std::string& text, std::string_view from, std::string_view to)
{
    if (text.ends_with(from))
        text.replace(text.size() - from.size(), from.size(), to);
}

// An invented dialect form: long vowels and diphthongs shift, final -en loses its n.
std::string dialectOf(std::string word)
{
    // The endings go first, and in this order: "steen" becomes "stee", then "sté". Were the
    // general "ee" rule earlier, the final "ee" would already be "ei".
    replaceEnd(word, "en", "e");
    replaceEnd(word, "ee", "\xE9"); // é
    replaceAll(word, "sch", "sk");
    replaceAll(word, "aa", "oa");
    replaceAll(word, "ij", "ie");
    replaceAll(word, "ui", "o\xEA"); // oê
    replaceAll(word, "ou", "ao");
    replaceAll(word, "oo", "\xF4"); // ô
    replaceAll(word, "ee", "ei");
    replaceAll(word, "erk", "\xE8rk"); // èrk
    return word;
}

std::string capitalized(std::string word)
{
    // Only a to z change; a word starting with an accented letter stays as it is.
    if (!word.empty() && word[0] >= 'a' && word[0] <= 'z')
        word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return word;
}

// Walks through the word list, varying the words of every later round.
class WordSource
{
public:
    // Keeps a reference: the vector must outlive the source and not be empty.
    explicit WordSource(const std::vector<std::string>& words) : words_(words) {}

    std::string next()
    {
        static constexpr std::array<std::string_view, 6> kRoundSuffix = {"",  "en", "je",
                                                                         "s", "er", "heid"};
        // With 3 words, calls 0 to 2 give them plain, 3 to 5 with "en", and from call 18 on the
        // plain ones come again.
        const std::size_t round = next_ / words_.size();
        std::string word = words_[next_ % words_.size()];
        word += kRoundSuffix[round % kRoundSuffix.size()];
        ++next_;
        return word;
    }

private:
    const std::vector<std::string>& words_;
    std::size_t next_ = 0;
};

void writeFile(const QString& path, const std::string& content)
{
    lexicon::files::AtomicWriter writer(path);
    writer.write(content);
    writer.commit();
}

std::string dictionary(WordSource& source, int entries)
{
    std::string text;
    int made = 0;
    for (int line = 0; made < entries; ++line) {
        const std::string first = source.next();
        std::string dutch = first;
        ++made;
        // Every fourth line lists a second Dutch word, every tenth a third.
        if (line % 4 == 1 && made < entries) {
            dutch += ", " + source.next();
            ++made;
        }
        if (line % 10 == 3 && made < entries) {
            dutch += ", " + source.next();
            ++made;
        }
        // The words after "z. ook:" and "fr." use up the source but do not count as entries.
        if (line % 25 == 7)
            dutch += " z. ook: " + source.next();
        if (line % 40 == 11)
            dutch += ", fr. " + source.next();
        text += dutch + " > " + dialectOf(first) + ".\n";
    }
    return text;
}

std::string placeNames(WordSource& source, int count)
{
    static constexpr std::array<std::string_view, 8> kPlaceSuffix = {
        "dorp", "veen", "hoven", "broek", "kerk", "wijk", "dijk", "rode"};
    std::string text;
    for (int i = 0; i < count; ++i) {
        const std::string name =
            capitalized(source.next()) + std::string(kPlaceSuffix[static_cast<std::size_t>(i) % 8]);
        // The replacements look for small letters, so the capital shields the start of a name:
        // "Schooldorp" becomes "Schôldorp", its "Sch" kept.
        text += name + ';' + dialectOf(name) + '\n';
    }
    return text;
}

std::string rhymeGroups(WordSource& source, const WordListSize& size)
{
    std::string text;
    for (int g = 1; g <= size.rhymeGroups; ++g) {
        text += "** groep " + std::to_string(g) + '\n';
        for (int s = 0; s < size.endingsPerGroup; ++s) {
            const std::string form = dialectOf(source.next());
            // The last 2, 3 or 4 bytes in turn: "skape" would give "pe", "ape" or "kape". A form
            // no longer than that is kept whole.
            const std::size_t length = 2 + static_cast<std::size_t>(s % 3);
            text += form.substr(form.size() > length ? form.size() - length : 0) + '\n';
        }
    }
    return text;
}

} // namespace

void writePlainWordList(const QString& dir, const QString& dutchWords, const WordListSize& size)
{
    // Read before anything is written, so an unreadable or empty word file throws with the folder
    // untouched.
    const std::vector<std::string> words = readWords(dutchWords);
    WordSource source(words);
    const QDir folder(dir);
    writeFile(folder.filePath(QString::fromLatin1(lexicon::files::kDictionarySource)),
              dictionary(source, size.dictionaryEntries));
    writeFile(folder.filePath(QString::fromLatin1(lexicon::files::kPlacesSource)),
              placeNames(source, size.placeNames));
    writeFile(folder.filePath(QString::fromLatin1(lexicon::files::kRhymeSource)),
              rhymeGroups(source, size));
}

} // namespace bench
