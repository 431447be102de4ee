#pragma once

#include "listmodel.h"

#include <QString>

// What the searches do to the search list once it is filled.
namespace search {

// Switches sorted mode on and removes every entry exactly equal to the one before it, so
// that no two entries are equal.
void ontdubbelen(ListModel& list);

// Replaces every entry by its reversal (last character first), at its own position.
void omkeren(ListModel& list);

// The rhyme order: sorted mode on, omkeren, sorted mode off, sorted mode on, omkeren,
// sorted mode off. The entries end up ordered by their spelling read backwards, so that
// words that end alike stand together; sorted mode is left off.
void putInRhymeOrder(ListModel& list);

// The counter's text: "[", the number of entries, "]".
QString counterText(const ListModel& list);

} // namespace search
