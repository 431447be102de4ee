#pragma once

#include <atomic>

namespace search {

// Holds work in the background while the user's searches run, so that a search has the
// processor and the memory to itself: the work calls pausePoint() now and then (every few
// thousand steps), which waits while a Hold lives.
class Pause
{
public:
    void pausePoint() const
    {
        for (int holds = holds_.load(std::memory_order_acquire); holds != 0;
             holds = holds_.load(std::memory_order_acquire))
            holds_.wait(holds, std::memory_order_acquire);
    }

    // Holds the work that calls pausePoint() while it lives.
    class Hold
    {
    public:
        explicit Hold(Pause& pause) : pause_(pause) { pause_.holds_.fetch_add(1); }
        ~Hold()
        {
            pause_.holds_.fetch_sub(1);
            pause_.holds_.notify_all();
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        Pause& pause_;
    };

private:
    mutable std::atomic<int> holds_{0};
};

// Calls pausePoint() of `pause`, if any, once every 4096 steps.
inline void pauseEvery4096(const Pause* pause, std::size_t step)
{
    if (pause && (step & 4095) == 0)
        pause->pausePoint();
}

} // namespace search
