/*
 * Moves and enlarges registered controls as their window grows: fit() sends each stored place
 * through placeFor(), starting from the smallest-size geometry every time, so rounding does not
 * build up over repeated resizes.
 */
#include "growth.h"

#include <QWidget>

#include <algorithm>

namespace toolkit {

Growth::Growth(QSize smallest, int columns) : smallest_(smallest), columns_(std::max(columns, 1)) {}

void Growth::add(QWidget* control, Rule rule)
{
    // The pointer is kept without ownership, so the control must outlive later calls of fit().
    followers_.push_back({control, control->geometry(), rule});
}

int Growth::share(unsigned columns, int extra) const
{
    // Column i takes the pixels from extra·i/n to extra·(i+1)/n: together exactly all.
    int width = 0;
    for (int i = 0; i < columns_; ++i) {
        // With 3 columns and 10 extra pixels, the columns get 3, 3 and 4.
        if (columns & (1U << i))
            width += extra * (i + 1) / columns_ - extra * i / columns_;
    }
    return width;
}

QRect Growth::placeFor(const QRect& smallestPlace, Rule rule, QSize size) const
{
    // Below the smallest size the extra is 0, so the stored place stands.
    const int extraWidth = std::max(size.width() - smallest_.width(), 0);
    const int extraHeight = std::max(size.height() - smallest_.height(), 0);
    QRect place = smallestPlace;
    place.translate(share(rule.moveRight, extraWidth), rule.moveDown ? extraHeight : 0);
    place.setWidth(place.width() + share(rule.widen, extraWidth));
    place.setHeight(place.height() + (rule.heighten ? extraHeight : 0));
    return place;
}

void Growth::fit(QSize size) const
{
    for (const Follower& f : followers_) {
        const QRect place = placeFor(f.place, f.rule, size);
        if (f.control->geometry() != place)
            f.control->setGeometry(place);
    }
}

} // namespace toolkit
