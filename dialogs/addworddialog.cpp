/*
 * Builds a dialog of fixed size with three text fields, a line for a refusal and two buttons, and
 * leaves the adding itself to a callback. The constructor places the controls, fills in the two
 * words it is given and picks the field to start in. After that, each click on the add button
 * hands the three texts to the callback, whose answer either closes the dialog or is shown in it
 * for another try.
 */
#include "addworddialog.h"

#include "toolkit/accessibility.h"
#include "toolkit/controls.h"
#include "toolkit/look.h"
#include "toolkit/messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

AddWordDialog::AddWordDialog(const QString& dutch, const QString& brammels, Add add,
                             QWidget* parent)
    : QDialog(parent, toolkit::windowFlags()), onAdd_(std::move(add))
{
    setObjectName(u"AddWordDialog"_s);
    setWindowTitle(u"Woord toevoegen"_s);
    setFixedSize(372, 248);
    setFont(toolkit::tahoma(11));
    toolkit::fillGround(this, Qt::white);
    announcer_ = new toolkit::Announcer(this);

    QLabel* dutchCaption = toolkit::makeLabel(this, u"Label1"_s, u"&Nederlands woord"_s, {12, 12},
                                              toolkit::segoeUi(12));
    dutch_ = toolkit::make<QLineEdit>(this, u"Edit1"_s, u"Nederlands woord"_s, {12, 32, 348, 23});
    QLabel* brammelsCaption =
        toolkit::makeLabel(this, u"Label2"_s, u"&Brammels woord"_s, {12, 64}, toolkit::segoeUi(12));
    brammels_ = toolkit::make<QLineEdit>(this, u"Edit2"_s, u"Brammels woord"_s, {12, 84, 348, 23});
    // Not needed: the meaning of the Dutch word that the Brammels one translates.
    QLabel* meaningCaption = toolkit::makeLabel(this, u"Label4"_s, u"Be&tekenis (niet verplicht)"_s,
                                                {12, 116}, toolkit::segoeUi(12));
    meaning_ = toolkit::make<QLineEdit>(this, u"Edit3"_s, u"Betekenis"_s, {12, 136, 348, 23});
    meaning_->setAccessibleDescription(
        u"Niet verplicht: de betekenis van het Nederlandse woord die het Brammelse vertaalt"_s);
    // The first entry spells out std::pair, which gives the list its type; the two braced entries
    // after it are converted to that.
    for (auto [caption, field] : {std::pair{dutchCaption, dutch_},
                                  {brammelsCaption, brammels_},
                                  {meaningCaption, meaning_}}) {
        // The buddy makes the letter marked with & in a caption lead to its field: Alt+N, Alt+B
        // and Alt+T.
        caption->setBuddy(field);
        toolkit::whiteWithGreyText(field);
    }
    dutch_->setText(dutch);
    brammels_->setText(brammels);

    // Why the pair cannot be added, when it cannot: read with the dialog, and said.
    reason_ = toolkit::makeLabel(this, u"Label3"_s, QString(), {12, 166}, toolkit::segoeUi(11));
    // The dialog cannot grow, so a long reason wraps inside 348 by 40 pixels: from y 166 down to
    // 206, just above the buttons at 212.
    reason_->setWordWrap(true);
    reason_->resize(348, 40);
    reason_->setAccessibleName(u"Melding"_s);
    QPalette p = reason_->palette();
    p.setColor(QPalette::WindowText, QColor(0xA0, 0x10, 0x10));
    reason_->setPalette(p);

    add_ =
        toolkit::makeButton(this, u"Button1"_s, u"Toevoegen"_s, u"Toevoegen"_s, {198, 212, 78, 25});
    cancel_ =
        toolkit::makeButton(this, u"Button2"_s, u"Annuleren"_s, u"Annuleren"_s, {282, 212, 78, 25});
    add_->setDefault(true);
    connect(add_, &QPushButton::clicked, this, toolkit::guarded([this] { addClicked(); }));
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    // Typing comes first: the first field still to fill in has the focus.
    QWidget::setTabOrder(dutch_, brammels_);
    QWidget::setTabOrder(brammels_, meaning_);
    QWidget::setTabOrder(meaning_, add_);
    QWidget::setTabOrder(add_, cancel_);
    // With both words given the focus goes to the Dutch field; only a Dutch word without a
    // Brammels one puts it in the second field.
    if (dutch.isEmpty() || !brammels.isEmpty())
        dutch_->setFocus();
    else
        brammels_->setFocus();
}

void AddWordDialog::addClicked()
{
    // No value means the pair was added. The texts go over exactly as typed, so trimming or
    // refusing empty ones is up to the callback.
    const std::optional<QString> why = onAdd_(dutch_->text(), brammels_->text(), meaning_->text());
    if (!why) {
        accept();
        return;
    }
    reason_->setText(*why);
    setAccessibleDescription(*why);
    announcer_->announce(*why);
}
