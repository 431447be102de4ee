#pragma once

#include "search/choices.h"
#include "search/textwords.h"
#include "secondarywindow.h"

#include <QStringList>
#include <QStringView>

#include <functional>
#include <vector>

class CheckedTextEdit;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class UnknownWordMarks;

namespace toolkit {
class Announcer;
}

// "Tekst nakijken": a text pasted or typed, its words checked against the word list of the
// language chosen (Brammels or Nederlands) as it is typed. The unknown words are underlined,
// their number shown and, once typing pauses, said; the context menu of an unknown word
// offers its near words (one taken replaces it) and looks the word up in the main window.
// The whole text can be copied at once. The window that opens it says where the words come
// from and keeps the text between runs.
class TextCheckWindow : public SecondaryWindow
{
    Q_OBJECT

public:
    struct Services
    {
        // The words of a line that the list of a language does not know.
        std::function<std::vector<search::TextWord>(search::Languages, QStringView line)>
            unknownWords;
        // What an unknown word may have been meant as, best first.
        std::function<QStringList(search::Languages, const QString& word)> suggestions;
        // The word looked up in the main window, in that language.
        std::function<void(search::Languages, const QString& word)> lookUp;
        // Keeps the text and the language between runs.
        std::function<void(const QString& text, search::Languages)> keep;
    };

    // How long typing pauses before the count is said, and before the text is kept.
    static constexpr int kSayAfterMs = 1000;
    static constexpr int kKeepAfterMs = 2000;

    // The window on `text` in `language` (Brammels unless Dutch).
    TextCheckWindow(Services services, const QString& text, search::Languages language,
                    QWidget* parent);
    ~TextCheckWindow() override;

    search::Languages language() const;
    // Every word checked again (the word list was opened again), or, while the window is
    // hidden, when it is shown again.
    void recheck();
    // Keeps the text now when it changed since it was last kept.
    void keepNow();

    // The number of unknown words, as shown.
    int unknownCount() const;

    void Button1Click();  // "Ok": closes the window
    void copyWholeText(); // "Tekst kopiëren": the whole text on the clipboard (none: kept), said

    // The controls by their role, for tests and tools that drive the window.
    QComboBox* languageSelector() const { return language_; }
    CheckedTextEdit* textField() const { return text_; }
    QLabel* countLine() const { return count_; }
    QPushButton* copyButton() const { return copy_; }
    QPushButton* okButton() const { return ok_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void languageChosen();
    // The count shown above the text.
    void showCount();
    // The count said once typing pauses.
    void sayCount();
    // The text field's description, read with it: the count as last said or checked again
    // (a word added, another language), not as typed.
    void describeText(const QString& count);
    // The context menu of the word at `position` in the text: its near words and "Opzoeken"
    // for an unknown word, "Opzoeken" for a known one; none off the words.
    void showWordMenu(QPoint globalPos, int position);
    // The field's own menu of editing, where the menu is asked for off a word.
    void showEditMenu(QPoint globalPos);
    void replaceWord(int blockPosition, const search::TextWord& word, const QString& by);
    std::function<std::vector<search::TextWord>(QStringView)> unknownWordsOfLanguage() const;

    Services services_;
    QLabel* languageCaption_ = nullptr;
    QComboBox* language_ = nullptr;
    QLabel* count_ = nullptr;
    CheckedTextEdit* text_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* ok_ = nullptr;
    UnknownWordMarks* marks_ = nullptr;
    toolkit::Announcer* announcer_ = nullptr;
    QTimer* sayTimer_ = nullptr;
    QTimer* keepTimer_ = nullptr;
    QString said_;                  // the count last said, the text field's description
    bool changed_ = false;          // since the text was last kept
    bool recheckWhenShown_ = false; // the word list was opened again while hidden
};
