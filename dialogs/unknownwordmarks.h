#pragma once

#include "search/textwords.h"

#include <QStringView>
#include <QSyntaxHighlighter>

#include <functional>
#include <vector>

class QTextBlock;
class QTextDocument;

// Underlines the words of a text that the word list does not know, red and wavy, as a word
// processor marks them while the user types. Each paragraph (block) is checked alone when
// it changes, so that a keystroke rechecks one line, and keeps its unknown words for the
// count and the near words offered on one of them.
class UnknownWordMarks : public QSyntaxHighlighter
{
public:
    // The unknown words of a line, in their order.
    using UnknownWords = std::function<std::vector<search::TextWord>(QStringView line)>;

    UnknownWordMarks(QTextDocument* document, UnknownWords unknownWords);

    // Another way of telling the unknown words (another language, a word list opened
    // again): every block checked again at once.
    void recheck(UnknownWords unknownWords);
    // Every block checked again with the same words.
    void recheck();

    // The unknown words of `block` as last checked (none for a block not yet checked).
    static const std::vector<search::TextWord>& unknownWordsOf(const QTextBlock& block);
    // How many there are in the whole text.
    int count() const;

protected:
    void highlightBlock(const QString& text) override;

private:
    UnknownWords unknownWords_;
};
