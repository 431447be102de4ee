/*
 * Checks how command-line arguments and the environment turn into a start: a folder to open, or a
 * text with an exit status. The environment is built by hand, so that the settings of whoever runs
 * the tests play no part. The first test takes a table of argument lists through
 * readStartArguments; the second follows the menu's own folder from missing, to empty, to holding
 * a source.
 */
#include "app/arguments.h"
#include "support/fixture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QProcessEnvironment environment(const QString& home, const QString& dataHome = {})
{
    QProcessEnvironment env;
    env.insert(u"HOME"_s, home);
    // A null `dataHome` leaves XDG_DATA_HOME unset, which is not the same as setting it to an
    // empty string.
    if (!dataHome.isNull())
        env.insert(u"XDG_DATA_HOME"_s, dataHome);
    return env;
}

TEST(StartArguments, HelpVersionAFolderOrAMistake)
{
    testsupport::TempFolder folder;
    const QString map = folder.dir().path();
    struct Case
    {
        QStringList arguments;
        // -1 when there is no exit status and the program goes on; 0 after help or version, 2 for
        // a mistake.
        int status;
        QString folder;
        // Only the beginning is compared, and an empty one matches whatever the text is.
        QString textStart;
    };
    const Case cases[] = {
        {{}, -1, {}, {}},
        {{map}, -1, map, {}},
        {{u"--help"_s}, 0, {}, u"Tolvenaar: woordenlijst"_s},
        {{u"--version"_s}, 0, {}, u"tolvenaar "_s},
        {{map + u"/niet-er"_s}, 2, {}, u"tolvenaar: de map bestaat niet: "_s},
        {{u"--onbekend"_s}, 2, {}, u"tolvenaar: onbekende optie: --onbekend"_s},
        {{map, map}, 2, {}, u"tolvenaar: te veel argumenten"_s},
        {{u"--help"_s, u"--version"_s}, 2, {}, u"tolvenaar: te veel argumenten"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const StartArguments start = readStartArguments(c.arguments, environment(map));
        EXPECT_EQ(start.exitStatus, c.status);
        EXPECT_EQ(start.folder, c.folder);
        EXPECT_TRUE(start.text.startsWith(c.textStart)) << start.text.toStdString();
    }
    // The table checks only the name before the version; here the whole line has to fit, as
    // "tolvenaar 1.2.3" and a line feed would.
    EXPECT_TRUE(
        readStartArguments({u"--version"_s}, environment(map))
            .text.contains(QRegularExpression(u"^tolvenaar [0-9]+\\.[0-9]+\\.[0-9]+\n$"_s)));
}

TEST(StartArguments, TheMenusOwnWordListWhenThereIsOneElseTheCurrentFolder)
{
    testsupport::TempFolder home;
    testsupport::TempFolder data;
    const QString own = data.dir().filePath(u"tolvenaar"_s);
    EXPECT_EQ(ownWordListFolder(environment(home.dir().path(), data.dir().path())), own);
    EXPECT_EQ(ownWordListFolder(environment(home.dir().path())),
              home.dir().filePath(u".local/share/tolvenaar"_s));
    // A relative XDG_DATA_HOME is to be ignored.
    EXPECT_EQ(ownWordListFolder(environment(home.dir().path(), u"relatief"_s)),
              home.dir().filePath(u".local/share/tolvenaar"_s));

    // Reads the arguments anew at each call, because the steps below change the data folder in
    // between and build on one another.
    const auto startedFromTheMenu = [&] {
        return readStartArguments({u"--eigen"_s},
                                  environment(home.dir().path(), data.dir().path()));
    };
    EXPECT_EQ(startedFromTheMenu().folder, QString()); // no such folder: the sample
    data.dir().mkdir(u"tolvenaar"_s);
    EXPECT_EQ(startedFromTheMenu().folder, QString()); // an empty folder: the sample
    data.write(u"tolvenaar/plaatsnamen.csv"_s, "Zulmaar;Zullemoar\n");
    EXPECT_EQ(startedFromTheMenu().folder, own); // a plain source of one's own
    EXPECT_EQ(startedFromTheMenu().exitStatus, -1);
}

} // namespace
