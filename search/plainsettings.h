#pragma once

#include <QSettings>

// The format of the user's settings file: one `key=value` line a setting, every value
// text (a backslash escapes a backslash, a line feed and a carriage return). Unlike
// QSettings' INI format it never turns a value into a stored object (`@Variant(…)`), which a
// damaged or foreign file could make ask for any amount of memory: whatever the file holds,
// it reads as text, and lines it cannot read are left out.
namespace search {

// Registered with QSettings on first use.
QSettings::Format plainSettingsFormat();

} // namespace search
