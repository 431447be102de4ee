// The window end to end on the full-size word list, headless: from the key press in an
// entry field to the painted search list, and from an arrow key in a search list of
// hundreds of thousands of words to the painted translations.

#include "app/startup.h"
#include "app/tform1.h"
#include "dialogs/checkedtextedit.h"
#include "dialogs/textcheckwindow.h"
#include "full_word_list.h"
#include "lexicon/codepage.h"
#include "page_faults.h"
#include "search/knownwords.h"
#include "search/ordercache.h"
#include "toolkit/keypressedit.h"
#include "toolkit/listbox.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <benchmark/benchmark.h>

#include <algorithm>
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
        windows->form1->activateWindow(); // its shortcuts (Alt+Left) need it active
        QTest::qWait(3000);               // the work after loading, in the background
    }
    return *windows->form1;
}

// The text typed and Enter pressed, the list painted.
void searchAndPaint(QLineEdit* field, const QString& typed, QAbstractItemView* list)
{
    field->setText(typed);
    QTest::keyClick(field, Qt::Key_Return);
    list->repaint();
}

// The same, and the events that follow handled.
void search(QLineEdit* field, const QString& typed, QAbstractItemView* list)
{
    searchAndPaint(field, typed, list);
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

// "kraai" typed one key at a time in the word field, the list following each key: from the
// key press to the list of the text so far painted, for each key; the worst key reported.
// Typed at ten keys a second, a key waits for the one before it only where that one took
// longer than 100 ms.
void BM_WindowTypingFollowed(benchmark::State& state)
{
    TForm1& form = mainWindow();
    form.sourceLanguageSelector()->setCurrentIndex(0);
    QLineEdit* field = form.wordField();
    field->setFocus();
    double worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        field->clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        for (const QChar key : u"kraai"_s) {
            QElapsedTimer clock;
            clock.start();
            QTest::keyClicks(field, QString(key));
            QCoreApplication::processEvents(); // the search the key asked for
            form.searchList()->repaint();
            worst = std::max(worst, static_cast<double>(clock.nsecsElapsed()) / 1e6);
        }
    }
    state.counters["worst_key_ms"] = worst;
    state.counters["found"] = form.searchList()->model()->rowCount();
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

// What the user does in the window before the search measured: a search (in the source
// language `language`, 0 Nederlands, 1 Brammels; a lookup, or a sound rhyme search), and
// maybe a switch of the source language afterwards.
struct Before
{
    int language;
    bool rhyme;
    QString typed;
    bool switchLanguage = false;
};

const Before kSmallList{0, false, u"kraai"_s};               // a word or two
const Before kLargestRhymeList{0, true, u"n"_s};             // 527,282 words
const Before kLargestLookup{0, false, u"b"_s};               // 130,470 words
const Before kFullListThenNederlands{1, true, u"e"_s, true}; // 342,157 words, then Nederlands

// The selectors as a user leaves them: the source language, the rhyme kind by sound.
void choose(TForm1& form, int language)
{
    form.sourceLanguageSelector()->setCurrentIndex(language);
    form.rhymeKindSelector()->setCurrentIndex(1);
}

// The Nederlands/Brammels source selector switched by the user with the keyboard: its
// handler empties both lists and turns the target selector round.
void switchLanguage(TForm1& form)
{
    QComboBox* source = form.sourceLanguageSelector();
    source->setFocus();
    QTest::keyClick(source, source->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
    form.searchList()->repaint();
    form.resultList()->repaint();
    QCoreApplication::processEvents();
}

void setUp(TForm1& form, const Before& before)
{
    choose(form, before.language);
    search(before.rhyme ? form.endingField() : form.wordField(), before.typed, form.searchList());
    if (before.switchLanguage)
        switchLanguage(form);
}

// Key press → painted list of a lookup (or, with `rhyme`, a Dutch sound rhyme search) right
// after what the user did before: the previous list's size must not show in its time.
void BM_WindowSearchAfter(benchmark::State& state, const Before& before, bool rhyme,
                          const QString& typed)
{
    TForm1& form = mainWindow();
    for (auto _ : state) {
        state.PauseTiming();
        setUp(form, before);
        choose(form, 0);
        state.ResumeTiming();
        search(rhyme ? form.endingField() : form.wordField(), typed, form.searchList());
    }
    state.counters["found"] = form.searchList()->model()->rowCount();
    state.SetLabel('"' + typed.toStdString() + '"');
}

// Key press in the source selector → both lists painted empty, with a search list of
// 342,157 words before.
void BM_WindowLanguageSwitchWithAFullList(benchmark::State& state)
{
    TForm1& form = mainWindow();
    for (auto _ : state) {
        state.PauseTiming();
        choose(form, 1);
        search(form.endingField(), u"e"_s, form.searchList());
        state.ResumeTiming();
        switchLanguage(form);
    }
    state.counters["list"] = form.searchList()->model()->rowCount();
}

// Alt+Left → the search before brought back from the history and painted: its list, its
// chosen entry (half-way down the list) and that entry's translations; a small lookup was
// made after it. The history must not make the search slower than the search itself.
void BM_WindowHistoryBack(benchmark::State& state, const Before& before)
{
    TForm1& form = mainWindow();
    toolkit::ListBox* list = form.searchList();
    setUp(form, before);
    const int found = list->model()->rowCount();
    list->setCurrentIndex(list->model()->index(found / 2, 0));
    form.ListBox1Click();
    choose(form, 0);
    search(form.wordField(), u"kraai"_s, list);
    list->setFocus();
    int translations = 0;
    for (auto _ : state) {
        QTest::keyClick(list, Qt::Key_Left, Qt::AltModifier);
        form.resultList()->repaint();
        list->repaint();
        QCoreApplication::processEvents();
        state.PauseTiming();
        translations = form.resultList()->model()->rowCount();
        if (list->model()->rowCount() != found || list->selectedRow() != found / 2 ||
            translations == 0)
            state.SkipWithError("the search before did not come back");
        QTest::keyClick(list, Qt::Key_Right, Qt::AltModifier);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["found"] = found;
    state.counters["translations"] = translations;
    state.SetLabel('"' + before.typed.toStdString() + '"');
}

// The first search at the first start with a word list: the windows made and shown as
// start-up does, with no order of all words kept from an earlier start, and the key pressed
// the moment the window shows (the order is still being worked out in the background).
// Timed to the list painted; the events handled after it, which put the rest of a long list
// in order, are timed apart ("after_ms", the longest a key pressed then waits).
void BM_WindowFirstSearchAtFirstStart(benchmark::State& state, bool rhyme, const QString& typed)
{
    QDir::setCurrent(bench::FullWordList::instance().dir().path());
    int found = 0;
    long faults = 0;
    double after = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(search::ordercache::fileFor(QDir::current()));
        std::optional<Windows> windows = createWindows();
        TForm1& form = *windows->form1;
        choose(form, 0);
        showMainWindow(form);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        const long faultsBefore = bench::minorPageFaults();
        searchAndPaint(rhyme ? form.endingField() : form.wordField(), typed, form.searchList());
        faults += bench::minorPageFaults() - faultsBefore;
        state.PauseTiming();
        QElapsedTimer clock;
        clock.start();
        QCoreApplication::processEvents();
        after = std::max(after, static_cast<double>(clock.nsecsElapsed()) / 1e6);
        found = form.searchList()->model()->rowCount();
        windows.reset(); // waits for the work in the background
        state.ResumeTiming();
    }
    state.counters["found"] = found;
    state.counters["page_faults"] =
        benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
    state.counters["after_ms"] = after;
    state.SetLabel('"' + typed.toStdString() + '"');
}

// A poem of `lines` lines of ten Brammels words of the full list each (every hundred and
// first word of the list in turn), one of them misspelt (a letter doubled), as a user pastes
// it into "Tekst nakijken".
QString poemOf(int lines)
{
    static const search::KnownWords known(bench::FullWordList::instance().lexicon(),
                                          search::kDialect);
    QString text;
    std::size_t next = 0;
    for (int line = 0; line < lines; ++line) {
        for (int w = 0; w < 10; ++w) {
            next = (next + 101) % known.words().size();
            QString word = lexicon::codepage::widen(known.words()[next]);
            if (w == 3)
                word.insert(1, word.at(1));
            text += word + (w == 9 ? u"\n"_s : u" "_s);
        }
    }
    return text;
}

// The text window of the main window, open, on an empty text.
TextCheckWindow& textCheckWindow()
{
    TForm1& form = mainWindow();
    form.checkText();
    TextCheckWindow& window = *form.textCheckWindow();
    window.textField()->clear();
    return window;
}

void paint(TextCheckWindow& window)
{
    window.textField()->viewport()->repaint();
    window.countLine()->repaint();
    QCoreApplication::processEvents();
}

// The words each language knows gathered from the full list: what the first check of a text
// after each opening of the list waits for.
void BM_TextCheckKnownWords(benchmark::State& state, search::Languages language)
{
    std::size_t words = 0;
    for (auto _ : state) {
        const search::KnownWords known(bench::FullWordList::instance().lexicon(), language);
        words = known.words().size();
    }
    state.counters["words"] = static_cast<double>(words);
}

// Ctrl+V of a poem of 500 lines in place of the text → every line checked, the count
// shown, the field painted.
void BM_TextCheckPaste(benchmark::State& state)
{
    TextCheckWindow& window = textCheckWindow();
    const QString poem = poemOf(500);
    QGuiApplication::clipboard()->setText(poem);
    CheckedTextEdit* field = window.textField();
    field->setFocus();
    for (auto _ : state) {
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        paint(window);
    }
    state.counters["lines"] = field->document()->blockCount();
    state.counters["unknown"] = window.unknownCount();
}

// A letter typed (and taken back with Backspace, in turn) in the middle of the 500 lines →
// its line checked again, the count shown, the field painted.
void BM_TextCheckKeystroke(benchmark::State& state)
{
    TextCheckWindow& window = textCheckWindow();
    CheckedTextEdit* field = window.textField();
    field->setPlainText(poemOf(500));
    QTextCursor middle(field->document()->findBlockByNumber(250));
    middle.movePosition(QTextCursor::EndOfWord);
    field->setTextCursor(middle);
    field->setFocus();
    bool typing = true;
    for (auto _ : state) {
        QTest::keyClick(field, typing ? Qt::Key_E : Qt::Key_Backspace);
        paint(window);
        typing = !typing;
    }
    state.counters["lines"] = field->document()->blockCount();
}

BENCHMARK_CAPTURE(BM_TextCheckKnownWords, brammels, search::kDialect)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TextCheckKnownWords, nederlands, search::kDutch)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextCheckPaste)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextCheckKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowWordLookup, one_letter_largest, u"b"_s)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowWordLookup, three_letters, u"kra"_s)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowRhymeSearch, dutch_n, 0, u"n"_s)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowRhymeSearch, dialect_e, 1, u"e"_s)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowArrowKeyInALongList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowTypingFollowed)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowSearchAfter, lookup_kra_after_small_list, kSmallList, false, u"kra"_s)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowSearchAfter, lookup_kra_after_largest_rhyme_list, kLargestRhymeList,
                  false, u"kra"_s)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowSearchAfter, lookup_b_after_largest_rhyme_list, kLargestRhymeList, false,
                  u"b"_s)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowSearchAfter, sound_rhyme_en_after_largest_lookup, kLargestLookup, true,
                  u"en"_s)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowSearchAfter, lookup_kra_after_language_switch_with_full_list,
                  kFullListThenNederlands, false, u"kra"_s)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowLanguageSwitchWithAFullList)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowHistoryBack, largest_rhyme_list, kLargestRhymeList)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowHistoryBack, largest_lookup, kLargestLookup)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowFirstSearchAtFirstStart, lookup_b, false, u"b"_s)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_WindowFirstSearchAtFirstStart, dutch_sound_rhyme_n, true, u"n"_s)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // What the window keeps between runs (the order of the words, the history, its size, the
    // text checked) stays with this run.
    const QTemporaryDir cache;
    const QTemporaryDir config;
    const QTemporaryDir state;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    openWindows().reset();
    return 0;
}
