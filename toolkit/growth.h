#pragma once

#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

namespace toolkit {

// A window whose controls stand at fixed pixels at its smallest size, and follow its
// corners when it grows: the extra width is shared out among columns side by side (the
// window's panels), the extra height goes to every control that takes it.
class Growth
{
public:
    // How a control follows: `moveRight` and `widen` name the columns (a bit each, the
    // first column the lowest) whose extra width moves it right or widens it.
    struct Rule
    {
        unsigned moveRight = 0;
        unsigned widen = 0;
        bool moveDown = false;
        bool heighten = false;
    };

    Growth(QSize smallest, int columns);

    // The control follows `rule`; where it stands now is its place at the smallest size.
    void add(QWidget* control, Rule rule);
    // Places every control for a window of `size` (no smaller than the smallest).
    void fit(QSize size) const;
    // The place of a control at the smallest size, moved and grown for `size`.
    QRect placeFor(const QRect& smallestPlace, Rule rule, QSize size) const;

private:
    // The extra width of the named columns for `extra` pixels shared out among all.
    int share(unsigned columns, int extra) const;

    struct Follower
    {
        QWidget* control;
        QRect place;
        Rule rule;
    };
    QSize smallest_;
    int columns_;
    std::vector<Follower> followers_;
};

} // namespace toolkit
