#pragma once

#include "lexicon/tables.h"
#include "search/listmodel.h"
#include "search/searcher.h"

#include <QWidget>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class TForm2;
class TForm4;

namespace toolkit {
class Announcer;
class KeyPressEdit;
class ListBox;
class MenuShortcuts;
} // namespace toolkit

// The main window: the search panel on the left, the result panel on the right. It owns
// the lexicon tables, filled when the window is first shown.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The windows "Info" and "?" show; they are created after this one.
    void setSecondaryWindows(TForm2* info, TForm4* help);

    const lexicon::Lexicon& lexicon() const { return lexicon_; }

    // The handlers.
    void FormCreate();
    // The show handler, run by start-up before the window is shown: converts and loads the
    // word list of the current folder; shows the message of each missing data file and
    // returns false then (the window is not to be shown).
    bool FormShow();
    void ComboBox1Change();
    void ComboBox2Change();
    void Button3Click();
    void Button11Click();
    void Edit3KeyPress(QChar& key);
    void Edit4KeyPress(QChar& key);
    void Button9Click();
    void Button2Click();
    void Button10Click();
    void ListBox1Click();
    void Rechts1Click();
    void Button4Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    // Empties both lists and refills `other` with the language `picked` does not show
    // first.
    void showOtherLanguage(const QComboBox* picked, QComboBox* other);
    void setTabOrder();
    void connectHandlers();
    // The choices of the selectors, as the core takes them: the source language (the
    // selector's text holding "Nederlands", "Brammels") and the rhyme kind ("Exact" or not).
    search::Languages sourceLanguage() const;
    search::RhymeKind rhymeKind() const;
    // Tells a screen reader how many words the search found.
    void tellWhatWasFound();

    lexicon::Lexicon lexicon_;
    int aantalwoorden_ = 0; // counted afresh by "Info"
    search::Searcher searcher_{lexicon_};

    search::ListModel listBox1Items_;
    search::ListModel listBox2Items_;

    QFrame* Panel2 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Button11 = nullptr;
    QFrame* Panel4 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    toolkit::ListBox* ListBox1 = nullptr;
    QLabel* Label1 = nullptr;
    toolkit::KeyPressEdit* Edit3 = nullptr;
    QPushButton* Button9 = nullptr;
    QLabel* Label8 = nullptr;
    toolkit::KeyPressEdit* Edit4 = nullptr;
    QPushButton* Button2 = nullptr;
    QLabel* Label11 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Label10 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    toolkit::ListBox* ListBox2 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button10 = nullptr;
    QAction* Rechts1 = nullptr;
    toolkit::MenuShortcuts* MainMenu1 = nullptr;
    toolkit::Announcer* announcer_ = nullptr;

    TForm2* form2_ = nullptr;
    TForm4* form4_ = nullptr;
};
