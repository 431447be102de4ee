#include "tform4.h"

#include "helptext.h"
#include "toolkit/look.h"
#include "toolkit/messages.h"

#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

TForm4::TForm4(QWidget* parent) : SecondaryWindow(u":: Toelichting"_s, QSize(482, 545), parent)
{
    setObjectName(u"Form4"_s);

    // A text to read, not to edit: read-only, so it takes no input; it takes the focus
    // (after "Ok"), so that a screen reader can read it line by line with the arrow keys.
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(u"Memo1"_s);
    Memo1->setAccessibleName(u"Toelichting"_s);
    Memo1->setGeometry(8, 8, 466, 498);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setFont(toolkit::segoeUi(11));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setPlainText(helpText());
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    QPalette p = Memo1->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, Qt::white);
        p.setColor(group, QPalette::Text, toolkit::grayText());
    }
    Memo1->setPalette(p);

    Button1 = addButton(u"Button1"_s, u"Ok"_s, {399, 512, 75, 25});
    setTabOrder(Button1, Memo1);
    connect(Button1, &QPushButton::clicked, this, toolkit::guarded([this] { Button1Click(); }));
}

void TForm4::showEvent(QShowEvent* event)
{
    SecondaryWindow::showEvent(event);
    Button1->setFocus();
}

void TForm4::Button1Click()
{
    close();
}
