/*
 * Underlines a document's unknown words and remembers them block by block. The highlighter base
 * class calls highlightBlock when a block changes; the words found there are stored with the
 * block, and count and unknownWordsOf read that store without checking again.
 */
#include "unknownwordmarks.h"

#include <QTextBlock>
#include <QTextBlockUserData>
#include <QTextCharFormat>
#include <QTextDocument>

namespace {

// The unknown words a block holds, kept with the block.
class UnknownWordsOfBlock : public QTextBlockUserData
{
public:
    // Starts count from the block's beginning, so edits in other blocks leave them right.
    std::vector<search::TextWord> words;
};

QTextCharFormat unknownWordFormat()
{
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    format.setUnderlineColor(Qt::red);
    return format;
}

} // namespace

UnknownWordMarks::UnknownWordMarks(QTextDocument* document, UnknownWords unknownWords)
    : QSyntaxHighlighter(document), unknownWords_(std::move(unknownWords))
{}

void UnknownWordMarks::recheck(UnknownWords unknownWords)
{
    // Replaced before the recheck, which calls it for the blocks at once.
    unknownWords_ = std::move(unknownWords);
    recheck();
}

void UnknownWordMarks::recheck()
{
    // Goes through the whole document before returning, so count() is up to date straight after.
    rehighlight();
}

const std::vector<search::TextWord>& UnknownWordMarks::unknownWordsOf(const QTextBlock& block)
{
    static const std::vector<search::TextWord> none;
    // The cast holds only while no other code sets user data on these blocks; a block not yet
    // highlighted has none.
    const auto* data = static_cast<const UnknownWordsOfBlock*>(block.userData());
    return data ? data->words : none;
}

int UnknownWordMarks::count() const
{
    int count = 0;
    const QTextDocument* text = document();
    if (!text)
        return 0;
    // A word unknown in two blocks counts twice.
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next())
        count += static_cast<int>(unknownWordsOf(block).size());
    return count;
}

void UnknownWordMarks::highlightBlock(const QString& text)
{
    auto* data = static_cast<UnknownWordsOfBlock*>(currentBlockUserData());
    if (!data) {
        data = new UnknownWordsOfBlock;
        setCurrentBlockUserData(data); // the block owns it
    }
    // Without a function the list is emptied, and nothing is underlined.
    data->words = unknownWords_ ? unknownWords_(text) : std::vector<search::TextWord>();
    static const QTextCharFormat format = unknownWordFormat();
    // The base class drops a block's earlier formats before each call, so words now known lose
    // their line.
    for (const search::TextWord& word : data->words)
        setFormat(static_cast<int>(word.start), static_cast<int>(word.length), format);
}
