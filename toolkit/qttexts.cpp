/*
 * Loads and installs Qt's Dutch translation at the first call and keeps the outcome, a failure
 * included, for later ones.
 */
#include "qttexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace toolkit {

bool useDutchQtTexts()
{
    // Lives as long as the program; loaded and installed once.
    static QTranslator* const translator = [] {
        auto* loaded = new QTranslator(QCoreApplication::instance());
        if (!loaded->load(u"qtbase_nl"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
            !QCoreApplication::installTranslator(loaded)) {
            delete loaded;
            // The cast gives both returns of the lambda the same type.
            return static_cast<QTranslator*>(nullptr);
        }
        return loaded;
    }();
    return translator != nullptr;
}

} // namespace toolkit
