#pragma once

#include <QRect>
#include <QString>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

// Controls of the program's windows made and placed the same way in every window.
namespace toolkit {

// A push button at `place`. Enter and keypad Enter click it while it has the focus, as
// Space does.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QString& accessibleName, QRect place);

// Moves `label` up or down so that its text stands on the line of the text that
// `selector`, its neighbour in the same parent, shows.
void alignWithTextOf(QLabel* label, const QComboBox* selector);

} // namespace toolkit
