#pragma once

#include "lexicon/tables.h"
#include "pause.h"
#include "pronouncer.h"
#include "soundindex.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace search {

// The pronunciations of a word list's Dutch words through their life: read from the file
// an earlier start kept (soundcache.h), the words missing from it (all at a first start,
// one after it was added) worked out by a Pronouncer, kept again, and indexed
// (SoundIndex). A window has them worked out on a thread of its own at the lowest
// priority, held while a search runs, and the searches use what is there meanwhile (an
// index of the words done so far, made anew now and then); a program that answers
// questions and ends works them out when a question needs them.
class SoundsOfWords
{
public:
    SoundsOfWords(const lexicon::Lexicon& lexicon, Pause& pause) : lexicon_(lexicon), pause_(pause)
    {}
    // Stops the work in the background (what it did is kept) and waits for it.
    ~SoundsOfWords();
    SoundsOfWords(const SoundsOfWords&) = delete;
    SoundsOfWords& operator=(const SoundsOfWords&) = delete;

    // Stops the work and forgets the pronunciations: for when the lexicon is loaded anew.
    void forget();

    // From now on the pronunciations come from `pronouncer` (none when null) and are kept in
    // `file` (not when empty). In the background, they are started on at once.
    void use(std::shared_ptr<Pronouncer> pronouncer, const QString& file, bool inBackground);

    struct Progress
    {
        std::size_t done = 0;
        std::size_t total = 0;
        bool ready = false;     // all there and indexed
        bool available = false; // a pronouncer is in use
    };
    Progress progress() const;

    // The index of the pronunciations there are; null before the first is made.
    std::shared_ptr<const SoundIndex> index() const;
    // The index with whether it is the whole (read together).
    struct Snapshot
    {
        std::shared_ptr<const SoundIndex> index;
        bool ready = false;
        bool available = false;
    };
    Snapshot snapshot() const;

    // Has every Dutch word's pronunciation (waiting for the work in the background, or
    // doing it here), calling `onProgress` now and then.
    void complete(const std::function<void(const Progress&)>& onProgress);

    // The pronouncer in use, for a text that is no word of the list; null when none.
    Pronouncer* pronouncer() const { return pronouncer_.get(); }

private:
    // Does the work: reads the file, works out what is missing, keeps it, and indexes it.
    // `background`: at the lowest priority, held by the pause, with an index of what is done
    // made now and then.
    void work(bool background, const std::function<void(const Progress&)>& onProgress);
    void publish(std::shared_ptr<const SoundIndex> index, bool ready);
    void stop();

    const lexicon::Lexicon& lexicon_;
    Pause& pause_;
    std::shared_ptr<Pronouncer> pronouncer_;
    QString file_;

    mutable std::mutex mutex_;
    std::condition_variable finished_;
    std::shared_ptr<const SoundIndex> index_;
    bool ready_ = false;
    bool working_ = false; // the thread runs work()
    std::atomic<std::size_t> done_{0};
    std::atomic<std::size_t> total_{0};
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

} // namespace search
