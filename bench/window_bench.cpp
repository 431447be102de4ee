// The window's word lookup end to end on the full-size word list: from the Enter key in
// the word field to the filled search list, headless.

#include "app/startup.h"
#include "app/tform1.h"
#include "full_word_list.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

void BM_WindowWordLookup(benchmark::State& state, const QString& typed)
{
    QDir::setCurrent(bench::FullWordList::instance().dir().path());
    const Windows windows = createWindows();
    showMainWindow(*windows.form1);
    auto* field = windows.form1->findChild<QLineEdit*>(u"Edit3"_s);
    auto* list = windows.form1->findChild<QListView*>(u"ListBox1"_s);
    field->setFocus();
    const auto lookUp = [&] {
        field->setText(typed);
        QTest::keyClick(field, Qt::Key_Return);
        list->repaint();
        QCoreApplication::processEvents();
    };
    lookUp(); // the first lookup makes the indexes
    for (auto _ : state)
        lookUp();
    state.counters["found"] = list->model()->rowCount();
    state.SetLabel('"' + typed.toStdString() + '"');
}

BENCHMARK_CAPTURE(BM_WindowWordLookup, one_letter_largest, u"b"_s)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowWordLookup, three_letters, u"kra"_s)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
