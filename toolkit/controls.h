#pragma once

#include <QRect>
#include <QString>

class QAbstractItemModel;
class QComboBox;
class QFont;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// Controls of the program's windows made and placed the same way in every window.
namespace toolkit {

class ListBox;

// The height of a list's items, as the window's design draws them.
inline constexpr int kListItemHeight = 15;

// A control of type `Widget` at `place`, named for tests (`name`) and for a screen reader
// (`accessibleName`).
template <typename Widget>
Widget* make(QWidget* parent, const QString& name, const QString& accessibleName, QRect place)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(name);
    widget->setAccessibleName(accessibleName);
    widget->setGeometry(place);
    return widget;
}

// A panel at `place`: pale grey, with a grey border of one pixel.
QFrame* makePanel(QWidget* parent, const QString& name, QRect place);

// A pick-only selector, white like the lists (its face is drawn in the button colour).
QComboBox* makeSelector(QWidget* parent, const QString& name, const QString& accessibleName,
                        QRect place);

// A list over `items` (which it does not own): white, grey text, items kListItemHeight
// high.
ListBox* makeList(QWidget* parent, const QString& name, const QString& accessibleName, QRect place,
                  QAbstractItemModel* items);

// A push button at `place`. Enter and keypad Enter click it while it has the focus, as
// Space does.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QString& accessibleName, QRect place);

// A label showing `text` at `place` in `font`, in the grey of captions, as large as its
// text.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, QPoint place,
                  const QFont& font);

// The flags of the program's windows: a title bar with the window menu and the close box
// only.
Qt::WindowFlags windowFlags();

// Moves `window` so that it stands (with its frame) in the middle of the primary screen's
// work area.
void centreOnScreen(QWidget* window);

// Moves `label` up or down so that its text stands on the line of the text that
// `selector`, its neighbour in the same parent, shows.
void alignWithTextOf(QLabel* label, const QComboBox* selector);

// The text selected in `widget` when it is an entry field (not one for a password) or a
// text view, as their own copy would take it; empty for any other widget.
QString selectedText(const QWidget* widget);

} // namespace toolkit
