#pragma once

#include "search/history.h"
#include "toolkit/windowsize.h"

#include <QObject>
#include <QSize>

#include <memory>

class QSettings;
class QTimer;
class QWidget;

// What the main window keeps between runs, in the user's settings (usersettings.h): the
// searches made (the history), the window's size and whether the rhyme lists leave the
// place names out. A search is kept a moment after it is made (a timer restarted by each, so
// that no search waits for the file and an end without closing the window loses little),
// a choice of the user's at once, everything when the window closes.
class KeptState : public QObject
{
public:
    // Reads the history; `window` is the one whose size is kept.
    explicit KeptState(QWidget& window);
    ~KeptState() override;

    const search::SearchHistory& history() const { return history_; }
    search::SearchHistory& history() { return history_; }
    // A search made, now on screen: in the history, kept a moment later.
    void record(const search::Search& search);

    // "Zonder plaatsnamen": the rhyme lists leave the place names out.
    bool withoutPlaces() const { return withoutPlaces_; }
    void setWithoutPlaces(bool without);

    // The window's size as kept, within the screen's `room` and never below `smallest`.
    toolkit::WindowSize windowSize(QSize smallest, QSize room) const;

    // Keeps the history and the window's size now.
    void keep();

private:
    QWidget& window_;
    std::unique_ptr<QSettings> settings_;
    search::SearchHistory history_;
    bool withoutPlaces_ = false;
    QTimer* timer_;
};
