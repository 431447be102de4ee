/*
 * Builds the toolkit's controls with their names, places and colours, and holds a few helpers for
 * windows and text. The make functions return a control already owned by the parent passed in, so
 * the caller need not delete it. Besides these, there are the flags and centring of a window, the
 * lining up of a label with a selector, and the reading of a widget's selected text.
 */
#include "controls.h"

#include "listbox.h"
#include "look.h"

#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextDocumentFragment>

namespace toolkit {

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QString& accessibleName, QRect place)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAccessibleName(accessibleName);
    button->setGeometry(place);
    // An "auto default" button clicks on Enter while it has the focus; outside a dialog
    // that is all the property does (no window here has a default button).
    button->setAutoDefault(true);
    return button;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, QPoint place,
                  const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, grayText());
    label->setPalette(p);
    label->move(place);
    // Comes after setFont, as the size is measured in the label's font.
    label->adjustSize();
    return label;
}

QFrame* makePanel(QWidget* parent, const QString& name, QRect place)
{
    auto* panel = make<QFrame>(parent, name, QString(), place);
    // A plain frame is drawn in the palette's WindowText colour, which is why the border's grey is
    // set under that role.
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    panel->setLineWidth(1);
    QPalette p = panel->palette();
    p.setColor(QPalette::WindowText, QColor(0xA0, 0xA0, 0xA0)); // the border
    panel->setPalette(p);
    fillGround(panel, panelGrey());
    return panel;
}

QComboBox* makeSelector(QWidget* parent, const QString& name, const QString& accessibleName,
                        QRect place)
{
    auto* selector = make<QComboBox>(parent, name, accessibleName, place);
    whiteWithGreyText(selector);
    // Read after whiteWithGreyText, so that a palette set there is added to and not overwritten.
    QPalette p = selector->palette();
    p.setColor(QPalette::Button, Qt::white);
    selector->setPalette(p);
    return selector;
}

ListBox* makeList(QWidget* parent, const QString& name, const QString& accessibleName, QRect place,
                  QAbstractItemModel* items)
{
    auto* list = new ListBox(kListItemHeight, parent);
    list->setObjectName(name);
    list->setAccessibleName(accessibleName);
    list->setGeometry(place);
    list->setModel(items);
    whiteWithGreyText(list);
    return list;
}

Qt::WindowFlags windowFlags()
{
    // CustomizeWindowHint turns off the default title bar hints, so only those listed here apply:
    // there is no minimise or maximise button.
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

void centreOnScreen(QWidget* window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The frame, title bar included, is what gets centred, and move() takes the frame's corner
        // too. Without a screen the window stays where it is.
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

// Moves the label up or down only, keeping its x. Both widgets need the same parent, as the
// selector's y is used as the label's.
void alignWithTextOf(QLabel* label, const QComboBox* selector)
{
    QStyleOptionComboBox option;
    option.initFrom(selector);
    // initFrom fills in only what all widgets share; the style also needs these two to place the
    // edit field.
    option.editable = selector->isEditable();
    option.frame = selector->hasFrame();
    const QRect field = selector->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, selector);
    label->adjustSize();
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // With the selector at y 100, the field's centre at 12 and a label 17 high, y is 100 + 12 - 8
    // = 104, so the label's middle row is 112, level with the field's.
    label->move(label->x(), selector->y() + field.center().y() - (label->height() - 1) / 2);
}

QString selectedText(const QWidget* widget)
{
    // A field that masks its input, such as one for a password, fails this test and ends at the
    // empty result below.
    if (const auto* field = qobject_cast<const QLineEdit*>(widget);
        field && field->echoMode() == QLineEdit::Normal)
        return field->selectedText();
    // Going through the fragment gives line breaks as newlines, where the cursor's own
    // selectedText() would give Unicode paragraph separators.
    if (const auto* view = qobject_cast<const QPlainTextEdit*>(widget))
        return view->textCursor().selection().toPlainText();
    return {};
}

} // namespace toolkit
