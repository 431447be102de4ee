#pragma once

#include <QString>

#include <memory>

class QSettings;

// Where the program keeps its settings between runs: tolvenaar/tolvenaar.conf in the user's
// configuration folder ($XDG_CONFIG_HOME, or ~/.config when that is unset or not an
// absolute path). Looked up each time, so that tests can point it elsewhere.
QString userSettingsFile();

// The user's settings, in the plain format (search/plainsettings.h), which QSettings
// replaces whole when it writes them.
std::unique_ptr<QSettings> userSettings();
