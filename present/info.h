#pragma once

#include <QString>

namespace present {

// The info window's two count lines: "- N Brammelse woorden" and
// "- N Brammelse namen van steden, dorpen en wijken".
QString woordenRegel(int aantalwoorden);
QString plaatsnamenRegel(int index4);

} // namespace present
