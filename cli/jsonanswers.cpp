#include "jsonanswers.h"

#include "present/copy.h"
#include "present/nearwordlines.h"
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
    for (const QString& item : items) {
        const QString word = present::bareWord(item);
        if (word.isEmpty())
            continue;
        // The kind stands after the tab, in parentheses.
        QString kind = item.section(u'\t', -1).trimmed();
        if (kind.startsWith(u'(') && kind.endsWith(u')'))
            kind = kind.mid(1, kind.size() - 2);
        array.append(QJsonObject{{u"woord"_s, word}, {u"soort"_s, kind}});
    }
    return array;
}

} // namespace cli::json
