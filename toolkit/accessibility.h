#pragma once

#include <QString>
#include <QWidget>

class QComboBox;

// What the program's windows tell a screen reader beyond what Qt's widgets tell by
// themselves (over AT-SPI on Linux).
namespace toolkit {

// Installs the accessibility interfaces of this layer: the groups and the announcer
// below, a list that leaves its blank lines unread (ListBox::leaveBlankLinesUnread), and for every
// selector (QComboBox) one that is named by the accessible name it was given, whatever item it
// shows, with that item as its value (Qt's own names a selector by its current item on Linux, so a
// screen reader cannot tell two selectors apart). Call once the application object exists; calling
// again does nothing.
void installAccessibility();

class Announcer;

// Tells a screen reader each new value of `selector` as it changes (the arrow keys change
// it without opening its list), through `announcer`. A new text of the item chosen (a
// program's note beside it) is not told: it is read when the selector is asked.
void tellValueChanges(QComboBox* selector, Announcer* announcer);

// `panel` is read as a group of controls called `name`, or, without a name, as a plain
// pane: not as a frame, which a screen reader takes for a window of its own.
void makeGroup(QWidget* panel, const QString& name = {});

// Speaks short messages through a screen reader, as a notification that appears; it
// draws nothing and takes no room.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& message);
    QString message() const { return message_; }

private:
    QString message_;
};

} // namespace toolkit
