#include "soundsofwords.h"

#include "lexicon/codepage.h"
#include "soundcache.h"

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
#include <exception>

namespace search {
namespace {

using Clock = std::chrono::steady_clock;

// The lowest priority for the calling thread.
void yieldToEveryThread()
{
#ifdef __linux__
    // On Linux the nice value belongs to each thread.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 19);
#endif
}

} // namespace

SoundsOfWords::~SoundsOfWords()
{
    stop();
}

void SoundsOfWords::stop()
{
    stopping_ = true;
    if (thread_.joinable())
        thread_.join();
    stopping_ = false;
}

void SoundsOfWords::forget()
{
    stop();
    const std::lock_guard lock(mutex_);
    index_.reset();
    ready_ = false;
    done_ = 0;
    total_ = 0;
}

void SoundsOfWords::use(std::shared_ptr<Pronouncer> pronouncer, const QString& file,
                        bool inBackground)
{
    forget();
    pronouncer_ = std::move(pronouncer);
    file_ = file;
    if (!pronouncer_ || !inBackground)
        return;
    {
        const std::lock_guard lock(mutex_);
        working_ = true;
    }
    try {
        thread_ = std::thread([this] {
            yieldToEveryThread();
            try {
                work(true, {});
            } catch (const std::exception&) {
                // Stopped, or memory ran short: the kinds by sound go without what was not
                // done.
            }
            const std::lock_guard lock(mutex_);
            working_ = false;
            finished_.notify_all();
        });
    } catch (const std::exception&) {
        const std::lock_guard lock(mutex_); // no thread to be had: worked out when asked
        working_ = false;
    }
}

SoundsOfWords::Progress SoundsOfWords::progress() const
{
    const std::lock_guard lock(mutex_);
    return Progress{done_, total_, ready_, pronouncer_ != nullptr};
}

std::shared_ptr<const SoundIndex> SoundsOfWords::index() const
{
    const std::lock_guard lock(mutex_);
    return index_;
}

SoundsOfWords::Snapshot SoundsOfWords::snapshot() const
{
    const std::lock_guard lock(mutex_);
    return Snapshot{index_, ready_, pronouncer_ != nullptr};
}

void SoundsOfWords::publish(std::shared_ptr<const SoundIndex> index, bool ready)
{
    const std::lock_guard lock(mutex_);
    index_ = std::move(index);
    ready_ = ready;
}

void SoundsOfWords::complete(const std::function<void(const Progress&)>& onProgress)
{
    if (!pronouncer_)
        return;
    {
        std::unique_lock lock(mutex_);
        if (ready_)
            return;
        // The work in the background: waited for, told now and then.
        while (working_) {
            finished_.wait_for(lock, std::chrono::milliseconds(500));
            if (onProgress && working_) {
                const Progress now{done_, total_, ready_, true};
                lock.unlock();
                onProgress(now);
                lock.lock();
            }
        }
        if (ready_)
            return;
    }
    if (thread_.joinable())
        thread_.join();
    work(false, onProgress);
}

void SoundsOfWords::work(bool background, const std::function<void(const Progress&)>& onProgress)
{
    // In the background the work waits while a search runs, and ends when it is stopped.
    const SoundIndex::Breaks breaks{background ? &pause_ : nullptr, &stopping_};
    const std::string signature = pronouncer_->signature();
    soundcache::Sounds sounds = soundcache::read(file_, signature).value_or(soundcache::Sounds());
    const std::vector<std::string_view> texts = SoundIndex::dutchTexts(lexicon_, breaks);
    const std::size_t kept = sounds.size();
    sounds.keepOnly(texts);
    // Words no longer in the list are dropped from the file with the next words worked out
    // (or at once, when none are missing).
    bool changed = sounds.size() != kept;

    std::vector<std::string_view> missing;
    for (const std::string_view text : texts) {
        if (!sounds.find(text))
            missing.push_back(text);
    }
    total_ = texts.size();
    done_ = texts.size() - missing.size();
    const auto tell = [&] {
        if (onProgress)
            onProgress(Progress{done_, total_, false, true});
    };
    tell();

    // What is done is kept now and then, so that a window closed halfway loses little;
    // meanwhile the searches use an index of it, made again when it has grown.
    auto lastKept = Clock::now();
    auto lastTold = Clock::now();
    Clock::duration indexing{};
    if (background && !missing.empty()) {
        const auto began = Clock::now();
        publish(std::make_shared<SoundIndex>(lexicon_, sounds, breaks), false);
        indexing = Clock::now() - began;
    }
    std::vector<soundcache::Sounds::Record> added;
    for (const std::string_view text : missing) {
        if (stopping_)
            break;
        if (background)
            pause_.pausePoint();
        added.emplace_back(std::string(text),
                           pronouncer_->pronounce(lexicon::codepage::widen(text)));
        ++done_;
        const auto now = Clock::now();
        if (onProgress && now - lastTold > std::chrono::milliseconds(250)) {
            tell();
            lastTold = now;
        }
        // Kept and indexed every ten seconds, or less often where indexing takes long.
        if (background &&
            now - lastKept > std::max<Clock::duration>(std::chrono::seconds(10), 10 * indexing)) {
            sounds.add(std::move(added));
            added.clear();
            soundcache::write(file_, signature, sounds);
            changed = false;
            const auto began = Clock::now();
            publish(std::make_shared<SoundIndex>(lexicon_, sounds, breaks), false);
            indexing = Clock::now() - began;
            lastKept = Clock::now();
        }
    }
    // Stopped: what was worked out is kept, nothing more is done.
    if (!added.empty()) {
        sounds.add(std::move(added));
        changed = true;
    }
    if (changed)
        soundcache::write(file_, signature, sounds);
    if (stopping_)
        return;
    publish(std::make_shared<SoundIndex>(lexicon_, sounds, breaks), true);
    if (onProgress)
        onProgress(progress());
}

} // namespace search
