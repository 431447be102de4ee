// The window end to end on the full-size word list, headless: from the key press in an
// entry field to the painted search list, and from an arrow key in a search list of
// hundreds of thousands of words to the painted translations.

#include "app/startup.h"
#include "app/tform1.h"
#include "full_word_list.h"
#include "toolkit/keypressedit.h"
#include "toolkit/listbox.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The windows on the full word list, the work after loading done, as a user meets them a
// moment after start-up; closed by main() while the application still exists.
std::optional<Windows>& openWindows()
{
    static std::optional<Windows> windows;
    return windows;
}

TForm1& mainWindow()
{
    std::optional<Windows>& windows = openWindows();
    if (!windows) {
        QDir::setCurrent(bench::FullWordList::instance().dir().path());
        windows = createWindows();
        showMainWindow(*windows->form1);
        QTest::qWait(3000); // the work after loading, in the background
    }
    return *windows->form1;
}

void search(QLineEdit* field, const QString& typed, QListView* list)
{
    field->setText(typed);
    QTest::keyClick(field, Qt::Key_Return);
    list->repaint();
    QCoreApplication::processEvents();
}

void BM_WindowWordLookup(benchmark::State& state, const QString& typed)
{
    TForm1& form = mainWindow();
    form.sourceLanguageSelector()->setCurrentIndex(0);
    search(form.wordField(), typed, form.searchList());
    for (auto _ : state)
        search(form.wordField(), typed, form.searchList());
    state.counters["found"] = form.searchList()->model()->rowCount();
    state.SetLabel('"' + typed.toStdString() + '"');
}

void BM_WindowRhymeSearch(benchmark::State& state, int language, const QString& typed)
{
    TForm1& form = mainWindow();
    form.sourceLanguageSelector()->setCurrentIndex(language);
    form.rhymeKindSelector()->setCurrentIndex(1); // by sound: the most words
    search(form.endingField(), typed, form.searchList());
    for (auto _ : state)
        search(form.endingField(), typed, form.searchList());
    state.counters["found"] = form.searchList()->model()->rowCount();
    state.SetLabel('"' + typed.toStdString() + '"');
    form.sourceLanguageSelector()->setCurrentIndex(0);
}

// Down and Up in turn in a search list of every dialect word ending on "e" by sound,
// each to the painted translations.
void BM_WindowArrowKeyInALongList(benchmark::State& state)
{
    TForm1& form = mainWindow();
    form.sourceLanguageSelector()->setCurrentIndex(1);
    form.rhymeKindSelector()->setCurrentIndex(1);
    search(form.endingField(), u"e"_s, form.searchList());
    toolkit::ListBox* list = form.searchList();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    bool down = true;
    for (auto _ : state) {
        QTest::keyClick(list, down ? Qt::Key_Down : Qt::Key_Up);
        form.resultList()->repaint();
        list->repaint();
        QCoreApplication::processEvents();
        down = !down;
    }
    state.counters["list"] = list->model()->rowCount();
    state.counters["translations"] = form.resultList()->model()->rowCount();
    form.sourceLanguageSelector()->setCurrentIndex(0);
}

BENCHMARK_CAPTURE(BM_WindowWordLookup, one_letter_largest, u"b"_s)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowWordLookup, three_letters, u"kra"_s)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowRhymeSearch, dutch_n, 0, u"n"_s)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowRhymeSearch, dialect_e, 1, u"e"_s)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowArrowKeyInALongList)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // What the window keeps between runs (the order of the words) stays with this run.
    const QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    openWindows().reset();
    return 0;
}
