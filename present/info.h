#pragma once

#include <QString>

namespace present {

// The info window's two count lines: "- N Brammelse woorden" and
// "- N Brammelse namen van steden, dorpen en wijken".
QString wordCountLine(int aantalwoorden);
QString placeCountLine(int index4);

// What a search found, in words, for a screen reader to say: "Niets gevonden",
// "1 woord gevonden", "N woorden gevonden".
QString foundMessage(int count);

// How many translation lines the result list holds, in words: "Geen vertalingen",
// "1 vertaling", "N vertalingen".
QString translationsMessage(int lines);

} // namespace present
