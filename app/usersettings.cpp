#include "usersettings.h"

#include "search/plainsettings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

QString userSettingsFile()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // A relative path is to be ignored: it would name a folder in the word list's folder.
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        folder = QDir::homePath() + u"/.config"_s;
    return folder + u"/tolvenaar/tolvenaar.conf"_s;
}

std::unique_ptr<QSettings> userSettings()
{
    return std::make_unique<QSettings>(userSettingsFile(), search::plainSettingsFormat());
}
