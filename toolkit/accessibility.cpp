#include "accessibility.h"

#include "listbox.h"
#include "listboxaccessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

using namespace Qt::StringLiterals;

namespace toolkit {
namespace {

const char* const kGroupProperty = "toolkitGroup";

// A selector: its name is the one given to it, its value the item it shows, also as its
// (read-only) text, where a screen reader looks for the value of a selector that offers no
// selection interface (Qt's bridge offers none); its one child is the list it drops down.
class SelectorAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit SelectorAccessible(QComboBox* selector)
        : QAccessibleWidget(selector, QAccessible::ComboBox)
    {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return value();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = selector()->view()->isVisible();
        return s;
    }

    int childCount() const override { return 1; }

    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(selector()->view()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == selector()->view() ? 0 : -1;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString& actionName) override
    {
        if (actionName == showMenuAction() || actionName == pressAction())
            selector()->showPopup();
    }

    // The text: the value, read only, without a selection or a caret of its own.
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        return value().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(value().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        return {};
    }

private:
    QComboBox* selector() const { return static_cast<QComboBox*>(object()); }
    QString value() const { return selector()->currentText(); }
};

// A plain frame: a group of controls (with a name) or a pane (without) once makeGroup()
// has made it one, whenever that was; otherwise a border, as Qt has it.
class FrameAccessible : public QAccessibleWidget
{
public:
    explicit FrameAccessible(QWidget* frame) : QAccessibleWidget(frame, QAccessible::Border) {}

    QAccessible::Role role() const override
    {
        if (!widget()->property(kGroupProperty).toBool())
            return QAccessible::Border;
        return widget()->accessibleName().isEmpty() ? QAccessible::Pane : QAccessible::Grouping;
    }
};

// The announcer: a notification whose name is the message.
class AnnouncerAccessible : public QAccessibleWidget
{
public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<Announcer*>(object())->message();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* interfaceFor(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // Asked once for each class of the object's, its own first.
    if (className != QLatin1StringView(object->metaObject()->className()))
        return nullptr;
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return new AnnouncerAccessible(announcer);
    if (auto* selector = qobject_cast<QComboBox*>(object))
        return new SelectorAccessible(selector);
    if (auto* list = qobject_cast<ListBox*>(object))
        return accessibleList(list);
    if (className == u"QFrame"_s)
        return new FrameAccessible(widget);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    QAccessible::installFactory(interfaceFor);
    installed = true;
}

void tellValueChanges(QComboBox* selector, Announcer* announcer)
{
    // Qt tells a new value as a change of the selector's name, which stays the same here,
    // and a screen reader looks for the new item through a selection interface that Qt's
    // bridge (6.4) lacks. So the new value is told as a change of the selector's text, and
    // said through the announcer while the selector has the focus.
    QObject::connect(selector, &QComboBox::currentTextChanged, selector,
                     [selector, announcer, previous = selector->currentText(),
                      previousItem = selector->currentIndex()](const QString& now) mutable {
                         // The chosen item's own text changed (a note beside it, such
                         // as the progress of some work): read when asked, not told each
                         // time.
                         const bool newItem = selector->currentIndex() != previousItem;
                         if (QAccessible::isActive() && newItem) {
                             QAccessibleTextUpdateEvent event(selector, 0, previous, now);
                             QAccessible::updateAccessibility(&event);
                             if (selector->hasFocus() && !now.isEmpty())
                                 announcer->announce(now);
                         }
                         previous = now;
                         previousItem = selector->currentIndex();
                     });
}

void makeGroup(QWidget* panel, const QString& name)
{
    panel->setProperty(kGroupProperty, true);
    panel->setAccessibleName(name);
}

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"Announcer"_s);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(0, 0);
    hide();
}

void Announcer::announce(const QString& message)
{
    // A screen reader speaks a notification when it appears: hidden and shown again, the
    // same message is spoken again too.
    hide();
    message_ = message;
    show();
}

} // namespace toolkit
