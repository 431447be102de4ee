/*
 * Keeps the two language selectors opposite and ties each item of the rhyme selector to its
 * RhymeKind, stored as item data. The constructor fills the rhyme selector, fill() the two others.
 * A new choice of language, also one made by switchSourceTo(), goes through followPick(), which
 * rebuilds the other selector. No choice is stored here: source() and rhymeKind() read it back
 * from the widgets.
 */
#include "selectors.h"

#include "present/rhymeinfo.h"

#include <QComboBox>

using namespace Qt::StringLiterals;

namespace {

const QString kDutchCaption = u"Nederlands"_s;
const QString kDialectCaption = u"Brammels Dialect"_s;

// Empties a selector and gives it these items, the first selected.
void refill(QComboBox* selector, const QString& first, const QString& second)
{
    selector->clear();
    selector->addItem(first);
    selector->addItem(second);
    selector->setCurrentIndex(0);
}

// The order of the items on screen, the first being the one selected at the start. Each item
// carries its own enum value, so rhymeKind() does not depend on this order.
constexpr search::RhymeKind kRhymeKinds[] = {search::RhymeKind::Exact, search::RhymeKind::Sound,
                                             search::RhymeKind::Full, search::RhymeKind::Vowel};

} // namespace

Selectors::Selectors(QComboBox* source, QComboBox* target, QComboBox* rhymeKind)
    : source_(source), target_(target), rhymeKind_(rhymeKind)
{
    // The two kinds by letters first, as they were; the kinds by sound after them.
    rhymeKind_->clear();
    for (const search::RhymeKind kind : kRhymeKinds)
        rhymeKind_->addItem(present::rhymeKindName(kind), static_cast<int>(kind));
    rhymeKind_->setCurrentIndex(0);
}

void Selectors::fill()
{
    refill(source_, kDutchCaption, kDialectCaption);
    refill(target_, kDialectCaption, kDutchCaption);
}

void Selectors::followPick(const QComboBox* picked)
{
    QComboBox* other = picked == source_ ? target_ : source_;
    // Two separate tests, as each language name is looked for on its own.
    if (picked->currentText().contains(kDutchCaption))
        refill(other, kDialectCaption, kDutchCaption);
    // At most one of the tests refills: neither caption contains the other, and refilling `other`
    // leaves the text of `picked` alone.
    if (picked->currentText().contains(kDialectCaption))
        refill(other, kDutchCaption, kDialectCaption);
}

bool Selectors::switchSourceTo(search::Languages language)
{
    const search::Languages now = source();
    if (now.dutch == language.dutch && now.dialect == language.dialect)
        return false;
    // With Nederlands chosen and only `dialect` asked for, the flags differ, findText() gives the
    // dialect's row, and followPick() then puts Nederlands first in the target.
    source_->setCurrentIndex(source_->findText(language.dutch ? kDutchCaption : kDialectCaption));
    followPick(source_);
    return true;
}

void Selectors::setRhymeKind(search::RhymeKind kind)
{
    rhymeKind_->setCurrentIndex(rhymeKind_->findData(static_cast<int>(kind)));
}

void Selectors::showSoundProgress(const search::Searcher::SoundProgress& progress)
{
    for (int i = 0; i < rhymeKind_->count(); ++i) {
        const auto kind = static_cast<search::RhymeKind>(rhymeKind_->itemData(i).toInt());
        const QString item = present::rhymeKindItem(kind, progress);
        // This runs at each look of the progress watch, so only a changed text is set;
        // setItemText() keeps the selection and the item's kind.
        if (rhymeKind_->itemText(i) != item)
            rhymeKind_->setItemText(i, item);
    }
    const QString note = present::soundProgressNote(progress);
    rhymeKind_->setToolTip(note);
    rhymeKind_->setAccessibleDescription(note);
}

search::Languages Selectors::source() const
{
    const QString text = source_->currentText();
    return {.dutch = text.contains(u"Nederlands"_s), .dialect = text.contains(u"Brammels"_s)};
}

search::RhymeKind Selectors::rhymeKind() const
{
    return static_cast<search::RhymeKind>(rhymeKind_->currentData().toInt());
}
