// Timers on the virtual clock: order, counts, frame pacing and re-arming.
#include "toolkit/scheduler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

using Mode = tk::Scheduler::Mode;

// Records "name@time" for every tick.
struct Log {
    tk::Scheduler& scheduler;
    QStringList entries;
    void attach(tk::Timer& timer)
    {
        timer.onTick = [this, &timer] {
            entries << QStringLiteral("%1@%2").arg(timer.Name()).arg(scheduler.nowMs());
        };
    }
};

TEST(Scheduler, NothingHappensUntilTheVirtualClockIsAdvanced)
{
    tk::Scheduler scheduler(Mode::Virtual);
    tk::Timer t(scheduler, "T");
    int ticks = 0;
    t.onTick = [&] { ++ticks; };
    EXPECT_FALSE(scheduler.runNext());  // nothing armed
    t.setInterval(100);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(scheduler.nowMs(), 0);
    scheduler.advanceBy(99);
    EXPECT_EQ(ticks, 0);
    scheduler.advanceBy(1);
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(scheduler.runNext());
    EXPECT_EQ(scheduler.nowMs(), 200);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(scheduler.ticksFired(), 2u);
}

TEST(Scheduler, FiresTheEarliestFirstAndTiesInArmingOrder)
{
    tk::Scheduler scheduler(Mode::Virtual);
    Log log{scheduler, {}};
    tk::Timer a(scheduler, "A");
    tk::Timer b(scheduler, "B");
    tk::Timer c(scheduler, "C");
    log.attach(a);
    log.attach(b);
    log.attach(c);
    c.setInterval(50);   // armed first
    a.setInterval(50);
    b.setInterval(30);
    scheduler.advanceBy(100);
    EXPECT_EQ(log.entries, QStringList({"B@30", "C@50", "A@50", "B@60", "B@90", "C@100", "A@100"}));
    EXPECT_EQ(scheduler.nowMs(), 100);
}

TEST(Scheduler, IntervalsBelowOneFrameTickOncePerFrame)
{
    struct Case {
        int interval;
        int ticksIn1000ms;
    };
    const Case cases[] = {{1, 62}, {10, 62}, {15, 62}, {16, 62}, {17, 58}, {200, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        tk::Scheduler scheduler(Mode::Virtual);
        tk::Timer t(scheduler, "T");
        int ticks = 0;
        t.onTick = [&] { ++ticks; };
        t.setInterval(c.interval);
        scheduler.advanceBy(1000);
        EXPECT_EQ(ticks, c.ticksIn1000ms);
    }
}

TEST(Scheduler, SettingIntervalRestartsOnlyOnAChange)
{
    tk::Scheduler scheduler(Mode::Virtual);
    Log log{scheduler, {}};
    tk::Timer t(scheduler, "T");
    log.attach(t);
    t.setInterval(100);
    scheduler.advanceBy(70);
    t.setInterval(100);  // the same value: the count goes on
    scheduler.advanceBy(40);
    t.setInterval(50);   // a new value: counts from now (110)
    scheduler.advanceBy(100);
    t.setInterval(0);    // stops
    scheduler.advanceBy(1000);
    EXPECT_FALSE(t.armed());
    EXPECT_EQ(log.entries, QStringList({"T@100", "T@160", "T@210"}));
}

TEST(Scheduler, HandlersMayRearmTheirOwnTimerAndOthers)
{
    // A chain as the show runs it: each phase stops its timer and starts the next.
    tk::Scheduler scheduler(Mode::Virtual);
    Log log{scheduler, {}};
    tk::Timer first(scheduler, "first");
    tk::Timer second(scheduler, "second");
    int firstTicks = 0;
    first.onTick = [&] {
        log.entries << QStringLiteral("first@%1").arg(scheduler.nowMs());
        if (++firstTicks == 3) {
            first.setInterval(0);
            second.setInterval(200);
        }
    };
    second.onTick = [&] {
        log.entries << QStringLiteral("second@%1").arg(scheduler.nowMs());
        second.setInterval(0);
        first.setInterval(100);
        first.setInterval(40);  // changed again within the tick: counts from now
    };
    int afterTicks = 0;
    scheduler.afterTick = [&] { ++afterTicks; };
    first.setInterval(100);
    scheduler.advanceBy(600);
    EXPECT_EQ(log.entries, QStringList({"first@100", "first@200", "first@300", "second@500", "first@540",
                                        "first@580"}));
    EXPECT_EQ(afterTicks, 6);
    EXPECT_EQ(scheduler.ticksFired(), 6u);
}

TEST(Scheduler, ADestroyedTimerNoLongerTicks)
{
    tk::Scheduler scheduler(Mode::Virtual);
    int ticks = 0;
    {
        tk::Timer t(scheduler, "T");
        t.onTick = [&] { ++ticks; };
        t.setInterval(10);
    }
    EXPECT_FALSE(scheduler.runNext());
    scheduler.advanceBy(100);
    EXPECT_EQ(ticks, 0);
}

TEST(Scheduler, RealModeTicksThroughTheEventLoop)
{
    tk::Scheduler scheduler(Mode::Real);
    tk::Timer fast(scheduler, "fast");
    tk::Timer stop(scheduler, "stop");
    QStringList order;
    QElapsedTimer sinceArmed;
    qint64 stoppedAt = 0;
    fast.onTick = [&] { order << "fast"; };
    stop.onTick = [&] {
        order << "stop";
        stoppedAt = sinceArmed.elapsed();
        fast.setInterval(0);
        stop.setInterval(0);
    };
    sinceArmed.start();
    fast.setInterval(1);
    stop.setInterval(120);
    QElapsedTimer guard;
    guard.start();
    while (stop.armed() && guard.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_FALSE(stop.armed());
    ASSERT_FALSE(order.isEmpty());
    EXPECT_EQ(order.back(), "stop");
    // A 1 ms timer is paced at one tick per 16 ms frame: however late the
    // stop comes on a busy machine, at most one fast tick per frame passed.
    EXPECT_GE(order.size(), 2);
    EXPECT_LE(order.size() - 1, 1 + stoppedAt / tk::Scheduler::FramePeriodMs);
}

} // namespace
