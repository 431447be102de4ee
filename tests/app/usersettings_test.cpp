// Where the user's settings are kept, and the plain format they are kept in.

#include "app/usersettings.h"
#include "search/plainsettings.h"
#include "support/fixture.h"

#include <QDir>
#include <QSettings>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(UserSettings, LiveInTheConfigurationFolderWhichMustBeAnAbsolutePath)
{
    const QString home = QDir::homePath() + u"/.config/tolvenaar/tolvenaar.conf"_s;
    struct Case
    {
        const char* what;
        QString value;
        QString file;
    };
    const Case cases[] = {
        {"an absolute folder", u"/tmp/instellingen"_s,
         u"/tmp/instellingen/tolvenaar/tolvenaar.conf"_s},
        {"a relative folder, ignored", u"relatief"_s, home},
        {"none", QString(), home},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made before userSettingsFile() reads the variable, and anew in each turn, so one case's
        // value does not carry over to the next.
        const testsupport::ScopedEnvironment config("XDG_CONFIG_HOME", c.value);
        EXPECT_EQ(userSettingsFile(), c.file);
    }
}

TEST(PlainSettings, KeepEveryTextAndReadAnyFileAsText)
{
    const testsupport::TempFolder folder;
    const QString file = folder.path(u"tolvenaar.conf"_s);
    // Each text could be mistaken for syntax: the separator '=', a backslash followed by n beside
    // a real line feed, blanks at the ends, and the @Variant prefix with which QSettings' INI
    // format marks a stored object.
    const QString texts[] = {u"kraai"_s,
                             u"a=b"_s,
                             u"tab\there"_s,
                             u"back\\slash\\n"_s,
                             u"line\nfeed\r\n"_s,
                             u"  blanks  "_s,
                             u"@Variant(\\0)"_s,
                             u"bloêm ĳ 🙂"_s,
                             QString()};
    {
        // The block ends before the file is read: QSettings writes its pending changes at the
        // latest in its destructor.
        QSettings out(file, search::plainSettingsFormat());
        for (int i = 0; i < static_cast<int>(std::size(texts)); ++i)
            out.setValue(u"texts/"_s + QString::number(i), texts[i]);
        out.setValue(u"number"_s, 42);
        out.setValue(u"yes"_s, true);
    }
    {
        const QSettings in(file, search::plainSettingsFormat());
        for (int i = 0; i < static_cast<int>(std::size(texts)); ++i)
            EXPECT_EQ(in.value(u"texts/"_s + QString::number(i)).toString(), texts[i]) << i;
        EXPECT_EQ(in.value(u"number"_s).toInt(), 42);
        // Values come back as text, so the bool is compared as "true"; the number above is
        // converted by toInt().
        EXPECT_EQ(in.value(u"yes"_s).toString(), u"true"_s);
    }

    // A file as QSettings' INI format writes it, with a stored object that would ask for
    // gigabytes: read as text, the lines without '=' left out.
    folder.write(u"tolvenaar.conf"_s, "[window]\nwidth=@Variant(\\0\\0\\0\\x7f\\xff\\xff"
                                      "\\xff\\xff)\nnoise without equals\n=no key\r\n"
                                      "window/height=600\r\n");
    const QSettings in(file, search::plainSettingsFormat());
    // The line [window] has no '=' and opens no section, so the key is "width" and not
    // "window/width". The line "=no key" has an empty key and is left out too, which leaves two of
    // the five lines.
    EXPECT_EQ(in.allKeys(), (QStringList{u"width"_s, u"window/height"_s}));
    // The backslash sequences come back character for character, because an escape the format does
    // not write itself stays as it stands.
    EXPECT_EQ(in.value(u"width"_s).toString(), u"@Variant(\\0\\0\\0\\x7f\\xff\\xff\\xff\\xff)"_s);
    EXPECT_EQ(in.value(u"window/height"_s).toInt(), 600);
}

} // namespace
