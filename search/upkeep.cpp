#include "upkeep.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace search {

void ontdubbelen(ListModel& list)
{
    list.setSorted(true);
    // Equal texts stand next to each other in sorted mode; of each run the first stays.
    list.removeDoublesOfNeighbours();
}

void omkeren(ListModel& list)
{
    list.replaceAll([](const QString& text) {
        QString reversed = text;
        std::reverse(reversed.begin(), reversed.end());
        return reversed;
    });
}

void putInRhymeOrder(ListModel& list)
{
    list.setSorted(true);
    omkeren(list);
    list.setSorted(false);
    list.setSorted(true);
    omkeren(list);
    list.setSorted(false);
}

QString counterText(const ListModel& list)
{
    return u"["_s + QString::number(list.count()) + u"]"_s;
}

} // namespace search
