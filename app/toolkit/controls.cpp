#include "controls.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>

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

void alignWithTextOf(QLabel* label, const QComboBox* selector)
{
    QStyleOptionComboBox option;
    option.initFrom(selector);
    option.editable = selector->isEditable();
    option.frame = selector->hasFrame();
    const QRect field = selector->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, selector);
    label->adjustSize();
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->move(label->x(), selector->y() + field.center().y() - (label->height() - 1) / 2);
}

} // namespace toolkit
