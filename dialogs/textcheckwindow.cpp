#include "textcheckwindow.h"

#include "checkedtextedit.h"
#include "present/info.h"
#include "toolkit/accessibility.h"
#include "toolkit/controls.h"
#include "toolkit/look.h"
#include "toolkit/messages.h"
#include "unknownwordmarks.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextBlock>
#include <QTimer>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The languages in the selector's order.
constexpr search::Languages kLanguages[] = {search::kDialect, search::kDutch};

} // namespace

TextCheckWindow::TextCheckWindow(Services services, const QString& text, search::Languages language,
                                 QWidget* parent)
    : SecondaryWindow(u":: Tekst nakijken"_s, QSize(560, 461), parent),
      services_(std::move(services))
{
    setObjectName(u"TextCheckWindow"_s);
    announcer_ = new toolkit::Announcer(this);

    languageCaption_ =
        toolkit::makeLabel(this, u"Label1"_s, u"&Taal"_s, {8, 12}, toolkit::segoeUi(12));
    language_ = toolkit::makeSelector(this, u"ComboBox1"_s, u"Taal"_s, {48, 8, 150, 23});
    language_->addItems({u"Brammels"_s, u"Nederlands"_s});
    language_->setCurrentIndex(language.dutch ? 1 : 0);
    languageCaption_->setBuddy(language_);
    toolkit::alignWithTextOf(languageCaption_, language_);

    // The count, at the right above the text, on the line of the selector's text.
    count_ = toolkit::makeLabel(this, u"Label2"_s, present::unknownWordsMessage(0), {210, 12},
                                toolkit::segoeUi(12));
    toolkit::alignWithTextOf(count_, language_);
    count_->setGeometry(210, count_->y(), 342, count_->height());
    count_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    text_ = new CheckedTextEdit(this);
    text_->setObjectName(u"Memo1"_s);
    text_->setAccessibleName(u"Tekst om na te kijken"_s);
    text_->setGeometry(8, 40, 544, 380);
    text_->setFont(toolkit::segoeUi(13));
    toolkit::whiteWithGreyText(text_);
    QPalette p = text_->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Text, Qt::black); // the user's own text, to read well
    text_->setPalette(p);
    text_->setPlainText(text);

    copy_ = addButton(u"Button2"_s, u"Tekst &kopiëren"_s, {8, 428, 110, 25});
    copy_->setAccessibleName(u"Tekst kopiëren"_s);
    ok_ = addButton(u"Button1"_s, u"Ok"_s, {477, 428, 75, 25});

    setTabOrder(ok_, language_);
    setTabOrder(language_, text_);
    setTabOrder(text_, copy_);

    marks_ = new UnknownWordMarks(text_->document(), unknownWordsOfLanguage());
    marks_->recheck(); // at once, not after the event loop's next turn
    showCount();
    said_ = count_->text();
    describeText(said_);

    sayTimer_ = new QTimer(this);
    sayTimer_->setSingleShot(true);
    sayTimer_->setInterval(kSayAfterMs);
    keepTimer_ = new QTimer(this);
    keepTimer_->setSingleShot(true);
    keepTimer_->setInterval(kKeepAfterMs);

    connect(text_->document(), &QTextDocument::contentsChanged, this, toolkit::guarded([this] {
                showCount();
                sayTimer_->start();
                changed_ = true;
                keepTimer_->start();
            }));
    connect(sayTimer_, &QTimer::timeout, this, toolkit::guarded([this] { sayCount(); }));
    connect(keepTimer_, &QTimer::timeout, this, toolkit::guarded([this] { keepNow(); }));
    connect(language_, &QComboBox::activated, this, toolkit::guarded([this] { languageChosen(); }));
    connect(text_, &CheckedTextEdit::menuWanted, this, [this](QPoint globalPos, int position) {
        toolkit::runGuarded([this, globalPos, position] { showWordMenu(globalPos, position); });
    });
    connect(copy_, &QPushButton::clicked, this, toolkit::guarded([this] { copyWholeText(); }));
    connect(ok_, &QPushButton::clicked, this, toolkit::guarded([this] { Button1Click(); }));
}

TextCheckWindow::~TextCheckWindow() = default;

search::Languages TextCheckWindow::language() const
{
    return kLanguages[language_->currentIndex() == 1 ? 1 : 0];
}

std::function<std::vector<search::TextWord>(QStringView)>
TextCheckWindow::unknownWordsOfLanguage() const
{
    return [unknownWords = services_.unknownWords, language = language()](QStringView line) {
        return unknownWords(language, line);
    };
}

void TextCheckWindow::recheck()
{
    // Hidden, it waits until it is shown again: a word list opened again after each word
    // added would otherwise have every language's words gathered at once.
    if (!isVisible()) {
        recheckWhenShown_ = true;
        return;
    }
    recheckWhenShown_ = false;
    marks_->recheck(unknownWordsOfLanguage());
    showCount();
    describeText(count_->text());
}

int TextCheckWindow::unknownCount() const
{
    return marks_->count();
}

void TextCheckWindow::showCount()
{
    const QString count = present::unknownWordsMessage(marks_->count());
    if (count == count_->accessibleName())
        return;
    count_->setText(count);
    count_->setAccessibleName(count);
}

void TextCheckWindow::describeText(const QString& count)
{
    // Each new description is an event a screen reader may read out on the field that has
    // the focus: it changes with the count said, or checked again, not at every key.
    if (text_->accessibleDescription() != count)
        text_->setAccessibleDescription(count);
}

void TextCheckWindow::sayCount()
{
    // Said when it changed since it was last said: typing within a known word says nothing.
    if (count_->text() == said_)
        return;
    said_ = count_->text();
    describeText(said_);
    announcer_->announce(said_);
}

void TextCheckWindow::languageChosen()
{
    recheck();
    // The new language said with its count (the arrow keys choose without opening the list).
    sayTimer_->stop();
    said_ = count_->text();
    describeText(said_);
    announcer_->announce(language_->currentText() + u". "_s + said_);
    changed_ = true;
    keepNow();
}

void TextCheckWindow::keepNow()
{
    keepTimer_->stop();
    if (!changed_ || !services_.keep)
        return;
    changed_ = false;
    services_.keep(text_->toPlainText(), language());
}

void TextCheckWindow::showWordMenu(QPoint globalPos, int position)
{
    if (position < 0) {
        showEditMenu(globalPos);
        return;
    }
    const QTextBlock block = text_->document()->findBlock(position);
    const qsizetype at = position - block.position();
    const auto contains = [at](const search::TextWord& word) {
        return word.start <= at && at <= word.start + word.length;
    };
    std::optional<search::TextWord> unknown;
    for (const search::TextWord& word : UnknownWordMarks::unknownWordsOf(block)) {
        if (contains(word))
            unknown = word;
    }
    std::optional<search::TextWord> known;
    if (!unknown) {
        for (const search::TextWord& word : search::wordsOfLine(block.text())) {
            if (contains(word))
                known = word;
        }
    }
    if (!unknown && !known) {
        showEditMenu(globalPos);
        return;
    }

    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setFont(font()); // a popup takes no font from its parent
    menu->setObjectName(u"wordMenu"_s);
    const search::Languages language = this->language();
    const search::TextWord word = unknown ? *unknown : *known;
    const int blockPosition = block.position();
    if (unknown) {
        const QStringList suggestions = services_.suggestions(language, word.text);
        for (const QString& suggestion : suggestions) {
            QAction* item = menu->addAction(QString(suggestion).replace(u'&', u"&&"_s));
            connect(item, &QAction::triggered, this,
                    toolkit::guarded([this, blockPosition, word, suggestion] {
                        replaceWord(blockPosition, word, suggestion);
                    }));
        }
        if (suggestions.isEmpty())
            menu->addAction(u"Geen suggesties"_s)->setEnabled(false);
        menu->addSeparator();
    }
    QAction* lookUp = menu->addAction(u"&Opzoeken"_s);
    connect(lookUp, &QAction::triggered, this,
            toolkit::guarded([this, language, word] { services_.lookUp(language, word.text); }));
    menu->popup(globalPos);
}

void TextCheckWindow::showEditMenu(QPoint globalPos)
{
    // Off a word, the field's own menu: undo, cut, copy, paste, select all (in Dutch where
    // Qt's translations are installed).
    QMenu* menu = text_->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setFont(font());
    menu->setObjectName(u"editMenu"_s);
    menu->popup(globalPos);
}

void TextCheckWindow::replaceWord(int blockPosition, const search::TextWord& word,
                                  const QString& by)
{
    QTextCursor cursor(text_->document());
    cursor.setPosition(blockPosition + static_cast<int>(word.start));
    cursor.setPosition(blockPosition + static_cast<int>(word.start + word.length),
                       QTextCursor::KeepAnchor);
    cursor.beginEditBlock(); // one step to undo
    cursor.insertText(by);
    cursor.endEditBlock();
    text_->setTextCursor(cursor);
}

void TextCheckWindow::copyWholeText()
{
    // An empty text would only take away what the clipboard held.
    const QString text = text_->toPlainText();
    if (text.isEmpty()) {
        announcer_->announce(u"Er is geen tekst om te kopiëren"_s);
        return;
    }
    QGuiApplication::clipboard()->setText(text);
    announcer_->announce(u"De hele tekst is gekopieerd"_s);
}

void TextCheckWindow::Button1Click()
{
    close();
}

void TextCheckWindow::showEvent(QShowEvent* event)
{
    SecondaryWindow::showEvent(event);
    if (recheckWhenShown_)
        recheck();
    // Opened, "Ok" first; brought back from the task bar (a show from the window system),
    // the cursor stays in the text being written.
    if (!event->spontaneous())
        ok_->setFocus();
}

void TextCheckWindow::hideEvent(QHideEvent* event)
{
    // Gone, it says no more: the count would be heard over the window the user went to.
    sayTimer_->stop();
    keepNow();
    SecondaryWindow::hideEvent(event);
}
