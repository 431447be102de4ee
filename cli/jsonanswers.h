#pragma once

#include "present/nearwordlines.h"
#include "search/choices.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace search {
class ListModel;
}

// The answers of tolvenaar-cli --json: one JSON object a question, on a line of its own
// (JSON Lines), in UTF-8, written by Qt's JSON writer.
namespace cli::json {

// An object as one line, its line end included.
QString line(const QJsonObject& object);

// What a JSON answer tells of a word of a list besides the word itself: whether it is a
// place's name ("plaatsnaam"), its language ("taal": "Nederlands" or "Brammels"; a Dutch
// lookup lists places' dialect names, which are Brammels), and its syllables
// ("lettergrepen").
struct Word
{
    bool placeName = false;
    search::Languages language;
    int syllables = 0;
};

// The words of a list, in its order, each as `describe` tells it.
QJsonArray words(const search::ListModel& list,
                 const std::function<Word(const QString&)>& describe);

// Near words, each with its language: [{"woord": …, "taal": …}, …].
QJsonArray nearWords(const std::vector<present::NearWordLine>& near);

// A result list's items as translations: each line's word and its kind ("Brammels",
// "Nederlands", "Plaatsnaam"); the empty items left out.
QJsonArray translations(const QStringList& items);

} // namespace cli::json
