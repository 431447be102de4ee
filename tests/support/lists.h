#pragma once

#include "search/listmodel.h"

#include <QAbstractItemModel>
#include <QStringList>

namespace testsupport {

// The texts of a word list, in order.
inline QStringList itemsOf(const search::ListModel& list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items.append(list.item(i));
    return items;
}

// The rows of any item model (a view's, a selector's) as they are shown.
inline QStringList itemsOf(const QAbstractItemModel& model)
{
    QStringList items;
    for (int row = 0; row < model.rowCount(); ++row)
        items.append(model.index(row, 0).data().toString());
    return items;
}

} // namespace testsupport
