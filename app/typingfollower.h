#pragma once

#include "search/history.h"

#include <QObject>

#include <functional>

class QTimer;

// The lists follow the typing: a change of the word or ending field's text shows its search
// as soon as the keys that came together have all reached the field (the newest text wins;
// a burst of keys costs one search), and once the typing pauses, or the field is left, the
// search is settled: said to a screen reader and kept in the history, once for a word typed
// (not "k", "kr", "kra").
class TypingFollower : public QObject
{
public:
    struct Commands
    {
        // Shows the search of the field of that kind, as typed (the field left as it is).
        std::function<void(search::Search::Kind)> show;
        // Keeps the search shown in the history and, when `say`, says it.
        std::function<void(bool say)> settle;
    };

    TypingFollower(QObject* parent, Commands commands);

    // The user changed the text of the field of `kind`.
    void edited(search::Search::Kind kind);
    // The field was left: a search shown and not settled is settled now.
    void settleNow();
    // A search shown and not settled is kept in the history now, not said: before a step
    // through the history (what that step brings back is said instead), as the program
    // ends.
    void keepNow();
    // A search made otherwise (Enter, a button, a word taken) replaces what was pending.
    void drop();

    // The pause after which a search typed is settled.
    static constexpr int kPauseMs = 700;

private:
    // Shows the search of the field's text, not yet settled.
    void show();
    void settle(bool say);

    Commands commands_;
    QTimer* soon_;  // the keys that came together, one search
    QTimer* pause_; // the typing paused
    search::Search::Kind kind_ = search::Search::Kind::LookUp;
    bool unsettled_ = false; // a search typed is shown and not yet settled
};
