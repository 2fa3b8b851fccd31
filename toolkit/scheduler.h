#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tk {

class Scheduler;

// A form timer: ticks every Interval milliseconds while Interval is above 0.
// Setting a new non-zero Interval restarts the count from now; setting the
// same value again changes nothing; 0 stops it. Ticks are delivered one at a
// time, each handler running to its end before the next tick of any timer.
class Timer {
public:
    Timer(Scheduler& scheduler, QString name);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const QString& Name() const { return name_; }
    int Interval() const { return interval_; }
    void setInterval(int milliseconds);
    bool armed() const { return interval_ > 0; }

    // The tick handler.
    std::function<void()> onTick;

private:
    friend class Scheduler;
    Scheduler& scheduler_;
    QString name_;
    int interval_ = 0;
    std::int64_t due_ = 0;
    std::uint64_t armSequence_ = 0;
};

// Delivers timer ticks on the GUI thread. An interval shorter than one display
// frame ticks once per frame (FramePeriodMs), so a 1 ms timer paces the show
// at the display's rate. In virtual mode time stands still until a test
// advances it, and ticks fire deterministically with no event loop.
class Scheduler {
public:
    enum class Mode { Real, Virtual };
    static constexpr int FramePeriodMs = 16;
    static constexpr int effectivePeriod(int interval)
    {
        return interval < FramePeriodMs ? FramePeriodMs : interval;
    }

    explicit Scheduler(Mode mode);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    Mode mode() const { return mode_; }
    // Milliseconds on this scheduler's clock (virtual: starts at 0).
    std::int64_t nowMs() const;

    // Virtual mode: advance the clock to the earliest due tick and fire it.
    // Returns false (and does nothing) when no timer is armed.
    bool runNext();
    // Virtual mode: fire, in order, every tick due within the next `ms`
    // milliseconds, then leave the clock at now + ms.
    void advanceBy(std::int64_t ms);
    // Ticks fired so far, all timers together.
    std::uint64_t ticksFired() const { return ticksFired_; }

    // Called after every tick handler returns (the view flushes repaints here).
    std::function<void()> afterTick;

private:
    friend class Timer;
    void arm(Timer& timer);
    void disarm(Timer& timer);
    void remove(Timer& timer);
    Timer* nextDue() const;
    void fire(Timer& timer);
    void reschedule();

    Mode mode_;
    std::int64_t virtualNow_ = 0;
    std::uint64_t sequence_ = 0;
    std::uint64_t ticksFired_ = 0;
    std::vector<Timer*> timers_;
    struct RealDriver;
    std::unique_ptr<RealDriver> real_;
};

} // namespace tk
