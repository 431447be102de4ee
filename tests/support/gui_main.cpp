// The main of the tests that need a QApplication: windows run headless (offscreen)
// unless the environment says otherwise, and what the program keeps between runs (the
// order of the words, the settings) goes to folders of the run's own, not the user's.

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    const QTemporaryDir cache;
    const QTemporaryDir config;
    if (!cache.isValid() || !config.isValid())
        return 1;
    // Headless, on a screen of a usual size: the platform's own is smaller than a maximised
    // main window may be.
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == u"offscreen"_s) {
        QFile screens(config.filePath(u"screens.json"_s));
        if (!screens.open(QIODevice::WriteOnly) ||
            screens.write(R"({"screens": [{"name": "Scherm", "x": 0, "y": 0, "width": 1920,
                "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0)
            return 1;
        screens.close();
        qputenv("QT_QPA_PLATFORM",
                QFile::encodeName(u"offscreen:configfile="_s + screens.fileName()));
    }
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
