/*
 * Turns lists of words, near words and result items into Qt JSON arrays, and an object into one
 * line of text. The functions keep no state between calls. words() takes what it tells of each
 * word from the caller's callback, while translations() depends on the order of its items, since a
 * word to see as well joins the entry built before it.
 */
#include "jsonanswers.h"

#include "present/copy.h"
#include "present/nearwordlines.h"
#include "present/translation.h"
#include "search/listmodel.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace cli::json {

QString line(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) + u'\n';
}

QJsonArray words(const search::ListModel& list, const std::function<Word(const QString&)>& describe)
{
    QJsonArray array;
    for (int i = 0; i < list.count(); ++i) {
        const QString word = list.item(i);
        const Word described = describe(word);
        array.append(QJsonObject{{u"woord"_s, word},
                                 {u"plaatsnaam"_s, described.placeName},
                                 {u"taal"_s, present::languageName(described.language)},
                                 {u"lettergrepen"_s, described.syllables}});
    }
    return array;
}

QJsonArray nearWords(const std::vector<present::NearWordLine>& near)
{
    QJsonArray array;
    for (const present::NearWordLine& s : near)
        array.append(
            QJsonObject{{u"woord"_s, s.word}, {u"taal"_s, present::languageName(s.language)}});
    return array;
}

QJsonArray translations(const QStringList& items)
{
    QJsonArray array;
    // The translation above was left out (it has no word): so are the words it refers to.
    bool leftOut = false;
    // For example, a word A, a see-also B, an item with a kind but no word, and a see-also C give
    // one object: A with "zie_ook" [B]. C is dropped rather than added to A.
    for (const QString& item : items) {
        const present::LineParts parts = present::partsOf(item);
        // A word to see as well belongs to the translation above it.
        if (!parts.seeAlso.isEmpty()) {
            if (array.isEmpty() || leftOut)
                continue;
            // toObject() and toArray() give copies, so the changed object has to be put back into
            // the array. The first see-also word starts from an empty array, as the key is not
            // there yet.
            QJsonObject translation = array.last().toObject();
            QJsonArray seeAlso = translation.value(u"zie_ook"_s).toArray();
            seeAlso.append(parts.seeAlso);
            translation.insert(u"zie_ook"_s, seeAlso);
            array.replace(array.size() - 1, translation);
            continue;
        }
        const QString word = present::bareWord(item);
        if (word.isEmpty()) {
            leftOut = leftOut || !parts.kind.isEmpty(); // an empty item changes nothing
            continue;
        }
        leftOut = false;
        QJsonObject translation{{u"woord"_s, word}, {u"soort"_s, parts.kind}};
        if (!parts.meaning.isEmpty())
            translation.insert(u"betekenis"_s, parts.meaning);
        array.append(translation);
    }
    return array;
}

} // namespace cli::json
