#include "toolkit/scheduler.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

namespace tk {

// The real clock and the one Qt timer that wakes the scheduler when the
// earliest tick is due.
struct Scheduler::RealDriver {
    QElapsedTimer clock;
    QTimer wake;
};

Timer::Timer(Scheduler& scheduler, QString name)
    : scheduler_(scheduler), name_(std::move(name))
{
    scheduler_.timers_.push_back(this);
}

Timer::~Timer() { scheduler_.remove(*this); }

void Timer::setInterval(int milliseconds)
{
    if (milliseconds < 0)
        milliseconds = 0;
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    if (interval_ > 0)
        scheduler_.arm(*this);
    else
        scheduler_.disarm(*this);
}

Scheduler::Scheduler(Mode mode) : mode_(mode)
{
    if (mode_ == Mode::Real) {
        real_ = std::make_unique<RealDriver>();
        real_->clock.start();
        real_->wake.setSingleShot(true);
        real_->wake.setTimerType(Qt::PreciseTimer);
        QObject::connect(&real_->wake, &QTimer::timeout, [this] {
            Timer* due = nextDue();
            if (due && due->due_ <= nowMs())
                fire(*due);
            reschedule();
        });
    }
}

// Timers must not outlive their scheduler: a form and its timers go first.
Scheduler::~Scheduler() = default;

std::int64_t Scheduler::nowMs() const
{
    return mode_ == Mode::Virtual ? virtualNow_ : real_->clock.elapsed();
}

void Scheduler::arm(Timer& timer)
{
    timer.due_ = nowMs() + effectivePeriod(timer.interval_);
    timer.armSequence_ = ++sequence_;
    reschedule();
}

void Scheduler::disarm(Timer&) { reschedule(); }

void Scheduler::remove(Timer& timer)
{
    timers_.erase(std::remove(timers_.begin(), timers_.end(), &timer), timers_.end());
    reschedule();
}

Timer* Scheduler::nextDue() const
{
    Timer* best = nullptr;
    for (Timer* t : timers_) {
        if (!t->armed())
            continue;
        if (!best || t->due_ < best->due_
            || (t->due_ == best->due_ && t->armSequence_ < best->armSequence_))
            best = t;
    }
    return best;
}

void Scheduler::fire(Timer& timer)
{
    // The next tick of this timer counts from this one; a late tick in real
    // mode does not bring a burst of catch-up ticks.
    const std::int64_t now = nowMs();
    std::int64_t next = timer.due_ + effectivePeriod(timer.interval_);
    if (next < now)
        next = now;
    timer.due_ = next;
    ++ticksFired_;
    // A copy, so that the handler may replace its own onTick safely.
    if (std::function<void()> handler = timer.onTick)
        handler();
    if (afterTick)
        afterTick();
}

void Scheduler::reschedule()
{
    if (mode_ != Mode::Real)
        return;
    Timer* due = nextDue();
    if (!due) {
        real_->wake.stop();
        return;
    }
    const std::int64_t wait = std::max<std::int64_t>(0, due->due_ - nowMs());
    real_->wake.start(static_cast<int>(std::min<std::int64_t>(wait, 1 << 30)));
}

bool Scheduler::runNext()
{
    Timer* due = mode_ == Mode::Virtual ? nextDue() : nullptr;
    if (!due)
        return false;
    virtualNow_ = std::max(virtualNow_, due->due_);
    fire(*due);
    return true;
}

void Scheduler::advanceBy(std::int64_t ms)
{
    if (mode_ != Mode::Virtual)
        return;
    const std::int64_t end = virtualNow_ + std::max<std::int64_t>(0, ms);
    for (Timer* due = nextDue(); due && due->due_ <= end; due = nextDue()) {
        virtualNow_ = std::max(virtualNow_, due->due_);
        fire(*due);
    }
    virtualNow_ = end;
}

} // namespace tk
