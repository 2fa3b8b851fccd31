/*
 * Tests run the star-show window through its timers on the fixture's scheduler and check each
 * phase: the start on Timer0, the ring on Timer1, the flight on Timer2, the lines on Timer3, the
 * pause on Timer4 and the held page on Timer5. TickLog wraps every timer's handler, so each tick
 * records which timer fired, when, and how many timers were still armed afterwards. Tests compare
 * runs of ticks, the calls collected in the fixture's log, and the window's state and controls
 * against expected values. ringPlace recomputes the ring formula so that marker places can be
 * compared exactly.
 */
#include "catalogue/catalogue.h"
#include "show_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace showtest;

namespace {

// One recorded tick: the timer's index, the scheduler time and the count of armed timers after the
// handler.
struct Tick {
    int timer;
    // Scheduler time read before the wrapped handler runs, so it is the moment the tick fired.
    std::int64_t at;
    int armedAfter;  // timers of the show armed when the handler returned
};

// Logs every tick of Timer0..Timer5 of the window.
class TickLog {
public:
    // Must be built after open(), because it copies each timer's current handler. The lambdas
    // capture this, so the log must outlive every scheduler step that fires a wrapped timer.
    TickLog(shell::FrmStar& w, tk::Scheduler& scheduler)
    {
        for (int n = 0; n < 6; ++n) {
            tk::Timer& timer = w.TimerN(n);
            // The copy is called from the wrapper. Assigning onTick without keeping it would drop
            // the window's own handler.
            auto handler = timer.onTick;
            timer.onTick = [this, &w, &scheduler, n, handler] {
                const std::int64_t at = scheduler.nowMs();
                handler();
                // Armed timers are counted after the handler returns. A value of 1 shows that the
                // phase handed control to exactly one timer.
                int armed = 0;
                for (int k = 0; k < 6; ++k)
                    armed += w.TimerN(k).armed() ? 1 : 0;
                ticks.push_back({n, at, armed});
            };
        }
    }
    int count(int timer) const
    {
        int c = 0;
        for (const Tick& t : ticks)
            c += t.timer == timer ? 1 : 0;
        return c;
    }
    // Runs until `timer` has ticked `times` times in all (or nothing is armed).
    void runUntil(tk::Scheduler& scheduler, int timer, int times)
    {
        // The guard caps the loop at 100000 steps, so a count that is never reached cannot hang
        // the test. runNext returning false means nothing is left to fire.
        for (int guard = 0; guard < 100000 && count(timer) < times; ++guard)
            if (!scheduler.runNext())
                return;
    }
    // The ticks as runs of one timer: {timer, length}.
    std::vector<std::pair<int, int>> runs() const
    {
        std::vector<std::pair<int, int>> out;
        // Consecutive ticks of one timer merge. For example, ticks 0,1,1,2 give {0,1},{1,2},{2,1}.
        for (const Tick& t : ticks) {
            if (!out.empty() && out.back().first == t.timer)
                ++out.back().second;
            else
                out.push_back({t.timer, 1});
        }
        return out;
    }
    const Tick& last(int timer) const
    {
        // Searches from the newest tick. If the timer never ticked, logic_error is thrown and
        // gtest reports it as a failure.
        for (auto it = ticks.rbegin(); it != ticks.rend(); ++it)
            if (it->timer == timer)
                return *it;
        throw std::logic_error("no tick");
    }
    std::vector<Tick> ticks;
};

// The default index of -1 reaches a single image. An image array such as T_et_cetera needs an
// explicit index.
tk::Image& img(shell::FrmStar& w, const char* name, int index = -1)
{
    return w.form().image(QString::fromLatin1(name), index);
}

// Where marker i of the ring stands, by the ring's formula in double
// precision, assigned as single precision.
QPointF ringPlace(const shell::FrmStar& w, int i, int step, double spacing)
{
    const tk::Label& m = w.Label1(i);
    const double W = w.form().Width(), H = w.form().Height(), mw = m.Width(), mh = m.Height();
    // Later markers trail by i*spacing steps. For marker 0 at step 2, a = 2/57.
    const double a = (step - i * spacing) / 57.0;
    // Markers move on an ellipse centred in the free area of the form, with radii of a third of
    // it. Top subtracts the sine term, so a growing angle moves markers upward first.
    const float top = static_cast<float>((H - mh) / 2 - ((H - mh) / 3) * std::sin(a));
    const float left = static_cast<float>(((W - mw) / 3) * std::cos(a) + (W - mw) / 2);
    return {left, top};
}

void expectMarkerAt(const shell::FrmStar& w, int i, QPointF place)
{
    // Exact equality is intended: the window's single-precision place must match the double
    // formula rounded to float.
    EXPECT_EQ(w.Label1(i).Left(), static_cast<float>(place.x())) << "marker " << i;
    EXPECT_EQ(w.Label1(i).Top(), static_cast<float>(place.y())) << "marker " << i;
}

} // namespace

using SequencerTest = ShowWindowTest;

// One constellation from its Timer0 to the next Timer0, at every speed.
TEST_F(SequencerTest, OneWholeConstellationAtEachSpeed)
{
    // Each speed gets a fresh log and a fresh window. frm.reset at the end of the loop closes the
    // window before the next speed.
    for (int speed : {1, 2, 3}) {
        SCOPED_TRACE(speed);
        log = {};
        settings.StarSpeed = static_cast<std::int16_t>(speed);
        settings.GroupCode = player::Group_All;
        useUnreadableBackgrounds();
        shell::FrmStar& w = open();
        TickLog ticks(w, scheduler);
        const std::int64_t start = scheduler.nowMs();
        ticks.runUntil(scheduler, 0, 2);

        const std::vector<std::pair<int, int>> expected = {
            {0, 1}, {1, 360 / speed}, {2, 180 / speed}, {3, 1}, {4, 10}, {5, 10}, {0, 1}};
        EXPECT_EQ(ticks.runs(), expected);
        // Every handler, Timer0 included, leaves exactly one timer armed.
        for (const Tick& t : ticks.ticks)
            EXPECT_EQ(t.armedAfter, 1) << "after a tick of Timer" << t.timer;
        EXPECT_EQ(ticks.ticks.front().at - start, 100);  // the first start waits 100 ms

        // The flight receives every step from StarSpeed up to exactly 180.
        ASSERT_EQ(log.moves.size(), static_cast<std::size_t>(180 / speed));
        for (std::size_t k = 0; k < log.moves.size(); ++k) {
            EXPECT_EQ(log.moves[k].number, 1);
            // The flight step grows by the speed on each call. Speed 3 gives 3, 6, … 180 over 60
            // calls.
            EXPECT_EQ(log.moves[k].step, speed * static_cast<int>(k + 1));
        }
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].number, 1);
        EXPECT_EQ(log.lines[0].step, 1);
        EXPECT_EQ(log.sets, std::vector<int>{1});

        // Two seconds of pause, then the page held for ten DrawTime intervals.
        EXPECT_EQ(ticks.last(4).at - ticks.last(3).at, 2000);
        EXPECT_EQ(ticks.last(5).at - ticks.last(4).at, 10 * 700);

        // The second Timer0 tick has already started constellation 2. It has 25 markers, and its
        // ring timer is armed.
        EXPECT_EQ(w.Text1().Text(), QStringLiteral("2"));
        EXPECT_EQ(w.state().ConstellationNo, 2);
        EXPECT_EQ(w.state().StarCount, 25);
        EXPECT_EQ(w.state().StepCount, 0);
        EXPECT_EQ(w.state().PhaseCount, 0);
        EXPECT_TRUE(w.TimerN(1).armed());
        frm.reset();
    }
}

TEST_F(SequencerTest, RingPlacesTheMarkersAndShowsTheTitleAtTheHalfTurn)
{
    settings.GroupCode = player::Group_All;  // Text1 "1": Aries, 6 markers
    useUnreadableBackgrounds();
    shell::FrmStar& w = open(12000, 9000);
    // The screen is wider than the 12000-wide form, so the name line is centred by the screen's
    // width.
    tk::Screen::setSize(15360, 11520);  // the name line centres on the screen
    TickLog ticks(w, scheduler);
    // Aries spreads its 6 markers over 357 steps, giving 59.5 steps apart.
    const double spacing = 357.0 / 6;

    ticks.runUntil(scheduler, 0, 1);
    EXPECT_TRUE(img(w, "T_Zodiac").Visible());
    ticks.runUntil(scheduler, 1, 1);
    // Each ring tick advances the step by 2 here and brings in one more marker. Tick 1 is step 2
    // with marker 0 only, and tick 3 is step 6 with markers 0 to 2.
    expectMarkerAt(w, 0, ringPlace(w, 0, 2, spacing));
    EXPECT_TRUE(w.Label1(0).Visible());
    EXPECT_FALSE(w.Label1(1).Visible());
    EXPECT_TRUE(img(w, "zodiac").Visible());

    ticks.runUntil(scheduler, 1, 3);
    for (int i = 0; i < 3; ++i)
        expectMarkerAt(w, i, ringPlace(w, i, 6, spacing));
    EXPECT_FALSE(w.Label1(3).Visible());
    EXPECT_EQ(w.state().RingSpacing, spacing);

    // The half turn comes on tick 90, at step 180. Tick 89 still shows neither the title nor the
    // name.
    ticks.runUntil(scheduler, 1, 89);
    EXPECT_EQ(w.state().PhaseCount, 0);
    EXPECT_FALSE(img(w, "T_Aries").Visible());
    EXPECT_FALSE(w.Lbl_Yaku().Visible());
    ticks.runUntil(scheduler, 1, 90);
    EXPECT_EQ(w.state().PhaseCount, 1);
    EXPECT_TRUE(img(w, "T_Aries").Visible());
    EXPECT_FALSE(img(w, "T_Zodiac").Visible());
    EXPECT_TRUE(w.Lbl_Yaku().Visible());
    EXPECT_EQ(w.Lbl_Yaku().Caption(), QStringLiteral("牡羊座『白羊宮』(Aries)"));
    EXPECT_EQ(w.Lbl_Yaku().Top(), 3682.5f + 1635 + 20);
    // The name label is centred on the 15360-wide screen, not on the form.
    EXPECT_EQ(w.Lbl_Yaku().Left(), (15360 - 3555) / 2.0f);

    // The full turn: places recorded, the flight armed, the group picture gone.
    ticks.runUntil(scheduler, 1, 180);
    const shell::ShowState& s = w.state();
    // Tick 180 reaches step 360, the full turn, so the phase becomes 2 and the step count
    // restarts.
    EXPECT_EQ(s.PhaseCount, 2);
    EXPECT_EQ(s.StepCount, 0);
    EXPECT_EQ(s.ShownCount, 6);
    for (int i = 0; i < 6; ++i)
        expectMarkerAt(w, i, ringPlace(w, i, 360, spacing));
    // Places are recorded for all 72 markers, hidden ones included, as the current Left and Top
    // widened to double.
    for (int i = 0; i < 72; ++i) {
        EXPECT_EQ(s.StarPos[static_cast<std::size_t>(i)][1], static_cast<double>(w.Label1(i).Left()));
        EXPECT_EQ(s.StarPos[static_cast<std::size_t>(i)][2], static_cast<double>(w.Label1(i).Top()));
    }
    EXPECT_FALSE(w.TimerN(1).armed());
    // The flight timer is armed with an interval of 1, and the ring timer stops.
    EXPECT_EQ(w.TimerN(2).Interval(), 1);
    EXPECT_FALSE(img(w, "zodiac").Visible());
    EXPECT_TRUE(img(w, "T_Aries").Visible());
    EXPECT_TRUE(w.Lbl_Yaku().Visible());

    // The first flight tick takes the title and the name away.
    ticks.runUntil(scheduler, 2, 1);
    EXPECT_FALSE(img(w, "T_Aries").Visible());
    EXPECT_FALSE(w.Lbl_Yaku().Visible());
    EXPECT_TRUE(w.Lbl_Yaku().Caption().isEmpty());
}

TEST_F(SequencerTest, RingOfOneAndOfSeventyOneMarkers)
{
    settings.GroupCode = player::Group_All;
    // With ListOn off, no group picture is shown during the ring.
    settings.ListOn = false;
    settings.StarSpeed = 3;
    useUnreadableBackgrounds();
    shell::FrmStar& w = open(12000, 9000);
    TickLog ticks(w, scheduler);

    // A single marker gets spacing 357/1.
    w.Text1().setText(QStringLiteral("55"));  // Norma: a single marker
    ticks.runUntil(scheduler, 1, 1);
    for (const char* name : {"zodiac", "tool", "Hero"})
        EXPECT_FALSE(img(w, name).Visible());  // no group picture without ListOn
    // The first flight tick means the ring has finished, so marker 0 stands at step 360.
    ticks.runUntil(scheduler, 2, 1);
    EXPECT_EQ(w.state().RingSpacing, 357.0);
    expectMarkerAt(w, 0, ringPlace(w, 0, 360, 357.0));
    EXPECT_FALSE(w.Label1(1).Visible());

    // Argo: marker 70 joins on tick 71; marker 71 never comes onto the ring
    // but its place is recorded all the same.
    ticks.runUntil(scheduler, 0, 2);
    w.Text1().setText(QStringLiteral("65"));
    // The handlers are called directly, outside the scheduler, so each call is exactly one ring
    // tick.
    w.Command1_Click();
    // Marker i joins on tick i+1, so marker 70 is still hidden after 70 ticks.
    for (int k = 0; k < 70; ++k)
        w.Timer1_Timer();
    EXPECT_FALSE(w.Label1(70).Visible());
    w.Timer1_Timer();
    EXPECT_TRUE(w.Label1(70).Visible());
    while (w.state().PhaseCount < 2)
        w.Timer1_Timer();
    EXPECT_FALSE(w.Label1(71).Visible());
    EXPECT_EQ(w.state().StarPos[71][1], static_cast<double>(w.Label1(71).Left()));
    EXPECT_EQ(w.state().StarPos[71][2], static_cast<double>(w.Label1(71).Top()));
    // Argo's ring divides 357 by 71, not by 72.
    expectMarkerAt(w, 70, ringPlace(w, 70, 360, 357.0 / 71));
}

TEST_F(SequencerTest, StartColoursTheMarkersAndShowsTheGroupTitle)
{
    useUnreadableBackgrounds();
    settings.StarColor = tk::RGB(10, 20, 30);
    // Every marker gets a sentinel colour before the start. Any marker that keeps it was not
    // recoloured.
    const tk::OleColor untouched = tk::RGB(1, 2, 3);

    struct Case {
        int group;
        const char* text;
        const char* title;
        int starCount;
        std::vector<std::pair<int, tk::OleColor>> colours;  // marker, colour
    };
    const tk::OleColor star = settings.StarColor;
    const tk::OleColor white = tk::RGB(255, 255, 255);
    const tk::OleColor rust = tk::RGB(192, 64, 0);
    const Case cases[] = {
        {0, "34", "T_Hero", 25,
         {{0, star}, {3, star}, {4, white}, {5, white}, {6, star}, {7, white}, {11, white},
          {19, rust}, {20, star}, {21, rust}, {25, star}, {26, untouched}}},
        {1, "13", "T_Zodiac", 24, {{24, star}, {25, untouched}}},
        {1, "4", "T_Zodiac", 8, {{8, star}, {9, untouched}}},
        {7, "65", "T_tools", 71, {{30, star}, {31, white}, {71, star}}},
        {8, "70", "T_et_cetera", 3, {{0, star}, {3, star}, {4, untouched}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        settings.GroupCode = static_cast<std::int16_t>(c.group);
        shell::FrmStar& w = open();
        for (int i = 0; i < 72; ++i)
            w.Label1(i).setForeColor(untouched);
        w.Text1().setText(QString::fromLatin1(c.text));
        w.Timer0_Timer();

        EXPECT_EQ(w.state().ConstellationNo, QString::fromLatin1(c.text).toInt());
        EXPECT_EQ(w.state().StarCount, c.starCount);
        EXPECT_EQ(w.state().PhaseCount, 0);
        EXPECT_EQ(w.state().ShownCount, 0);
        for (const auto& [marker, colour] : c.colours)
            EXPECT_EQ(w.Label1(marker).ForeColor(), colour) << "marker " << marker;
        // T_et_cetera is an image array, so element 0 is checked.
        const int index = QByteArray(c.title) == "T_et_cetera" ? 0 : -1;
        EXPECT_TRUE(img(w, c.title, index).Visible());
        // After the start only the ring timer is armed, with an interval of 1.
        EXPECT_EQ(w.TimerN(0).Interval(), 0);
        EXPECT_EQ(w.TimerN(1).Interval(), 1);
        for (int n = 2; n <= 5; ++n)
            EXPECT_EQ(w.TimerN(n).Interval(), 0);
        frm.reset();
    }
}

TEST_F(SequencerTest, RandomGroupPicksByTheSharedSequence)
{
    useUnreadableBackgrounds();  // no star field draws from the sequence
    settings.GroupCode = player::Group_Random;
    int drawn = 0;
    // The scripted draws are 0.5 and then 0.0, and 0.0 is repeated after that. drawn counts each
    // value taken.
    ScopedRandom random(std::make_unique<ScriptedRandom>(std::vector<float>{0.5f, 0.0f}, 0.0f, &drawn));
    shell::FrmStar& w = open();
    EXPECT_EQ(w.Text1().Text(), QStringLiteral("21"));

    w.Timer0_Timer();
    // The random group picks the constellation without rewriting Text1.
    EXPECT_EQ(w.state().ConstellationNo, 41);
    EXPECT_EQ(w.state().StarCount, 36);
    EXPECT_TRUE(img(w, "T_Hero").Visible());
    EXPECT_EQ(w.Text1().Text(), QStringLiteral("21"));
    w.Timer0_Timer();
    EXPECT_EQ(w.state().ConstellationNo, 1);
    // One draw per start: two starts, two draws.
    EXPECT_EQ(drawn, 2);
}

// Text1 holds text that is no 16-bit whole number: nothing is played, the
// cycle still runs its course and the walk restarts from 1.
TEST_F(SequencerTest, UnreadableNumberPlaysNothing)
{
    useUnreadableBackgrounds();
    settings.GroupCode = player::Group_All;
    // These cover text that is not a number, empty text, "40000" (beyond the 16-bit range) and a
    // fraction.
    for (const char* text : {"abc", "", "40000", "12.5"}) {
        SCOPED_TRACE(text);
        log = {};
        shell::FrmStar& w = open();
        // StarCount is set so the test can show that a start with no number leaves it alone.
        w.state().StarCount = 7;
        w.Text1().setText(QString::fromLatin1(text));
        TickLog ticks(w, scheduler);
        ticks.runUntil(scheduler, 0, 1);
        EXPECT_EQ(w.state().ConstellationNo, 0);
        EXPECT_EQ(w.state().StarCount, 7);
        EXPECT_FALSE(img(w, "T_Zodiac").Visible());
        ticks.runUntil(scheduler, 0, 2);
        // With nothing played, the cycle still runs 90 flight ticks (180 at speed 2), 10 pause
        // ticks and 10 hold ticks.
        EXPECT_EQ(ticks.count(2), 90);
        EXPECT_EQ(ticks.count(4), 10);
        EXPECT_EQ(ticks.count(5), 10);
        EXPECT_EQ(log.moves.size(), 90u);
        for (const MoveCall& call : log.moves)
            EXPECT_EQ(call.number, 0);
        // The calls receive number 0, and the next walk restarts at "1".
        EXPECT_EQ(log.sets, std::vector<int>{0});
        EXPECT_EQ(w.Text1().Text(), QStringLiteral("1"));
        frm.reset();
    }
}

TEST_F(SequencerTest, FrameAndHoldSettings)
{
    useUnreadableBackgrounds();
    settings.GroupCode = player::Group_Zodiac;
    today = QDate(2024, 3, 1);  // Pisces, 12
    settings.HeroFixed = true;

    // The frame shows after the page only when asked for.
    for (bool frame : {true, false}) {
        settings.FrameOn = frame;
        shell::FrmStar& w = open();
        TickLog ticks(w, scheduler);
        ticks.runUntil(scheduler, 4, 10);
        // Image13 to Image16 are shown after the page only when FrameOn is set.
        for (int k = 13; k <= 16; ++k)
            EXPECT_EQ(img(w, QStringLiteral("Image%1").arg(k).toLatin1().constData()).Visible(), frame);
        ticks.runUntil(scheduler, 5, 9);
        EXPECT_EQ(w.Text1().Text(), QStringLiteral("12"));
        ticks.runUntil(scheduler, 5, 10);
        EXPECT_EQ(w.Text1().Text(), QStringLiteral("13"));  // the hero closes the zodiac
        frm.reset();
    }

    // A hold time of 0, or a negative one from a hand-edited file, keeps the
    // page on the screen.
    for (int drawTime : {0, -700}) {
        // A zero or negative hold leaves nothing armed after the pause, so runNext returns false
        // and Text1 stays on "12".
        settings.DrawTime = static_cast<std::int16_t>(drawTime);
        shell::FrmStar& w = open();
        TickLog ticks(w, scheduler);
        ticks.runUntil(scheduler, 4, 10);
        EXPECT_EQ(log.sets.back(), 12);
        EXPECT_FALSE(scheduler.runNext());
        EXPECT_EQ(w.Text1().Text(), QStringLiteral("12"));
        frm.reset();
    }
}

// A resize in any phase makes the rest of the constellation play nothing;
// the cycle runs on and the next number is taken from 0.
TEST_F(SequencerTest, ResizeInAnyPhase)
{
    useUnreadableBackgrounds();
    settings.GroupCode = player::Group_Tools;  // starts at 53
    struct Case { const char* phase; int timer; int ticksIntoIt; };
    const Case cases[] = {
        {"ring", 1, 50}, {"ring after the half turn", 1, 120}, {"flight", 2, 30},
        {"lines", 3, 1}, {"pause", 4, 5}, {"hold", 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        log = {};
        shell::FrmStar& w = open(12000, 9000);
        TickLog ticks(w, scheduler);
        ticks.runUntil(scheduler, c.timer, c.ticksIntoIt);
        const std::size_t movesBefore = log.moves.size();
        const std::size_t linesBefore = log.lines.size();
        const std::size_t setsBefore = log.sets.size();
        // The form is resized in mid-phase. The number drops to 0 at once, and Image1 is
        // recentred: (15360 - 8670) / 2.
        tk::Screen::setSize(15360, 11520);
        w.form().setSize(15360, 11520);
        EXPECT_EQ(w.state().ConstellationNo, 0);
        EXPECT_EQ(img(w, "Image1").Left(), (15360 - 8670) / 2.0f);

        ticks.runUntil(scheduler, 0, 2);
        for (std::size_t k = movesBefore; k < log.moves.size(); ++k)
            EXPECT_EQ(log.moves[k].number, 0);
        for (std::size_t k = linesBefore; k < log.lines.size(); ++k)
            EXPECT_EQ(log.lines[k].number, 0);
        for (std::size_t k = setsBefore; k < log.sets.size(); ++k)
            EXPECT_EQ(log.sets[k], 0);
        // Even when the resize comes during the lines or later, the cycle makes exactly one lines
        // call and one sets call.
        EXPECT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.sets.size(), 1u);
        EXPECT_EQ(ticks.count(2), 90);
        EXPECT_EQ(ticks.count(3), 1);
        EXPECT_EQ(ticks.count(4), 10);
        EXPECT_EQ(ticks.count(5), 10);
        // The next number counts from 0, so it is 1.
        EXPECT_EQ(w.Text1().Text(), QStringLiteral("1"));
        EXPECT_EQ(w.state().ConstellationNo, 1);
        frm.reset();
    }
}

// The built-in dispatch plays the constellation's own record: after the
// flight every marker of Aries stands on its target.
TEST_F(SequencerTest, BuiltInDispatchFliesTheMarkersOntoTheFigure)
{
    useUnreadableBackgrounds();
    settings.GroupCode = player::Group_All;
    // With record false, the window's built-in dispatch plays the catalogue record instead of
    // logging calls.
    shell::FrmStar& w = open(12000, 9000, /*record=*/false);
    TickLog ticks(w, scheduler);
    ticks.runUntil(scheduler, 3, 1);

    const player::ConstellationRecord* aries = catalogue::findRecord(1);
    ASSERT_NE(aries, nullptr);
    ASSERT_EQ(aries->Targets.size(), 6u);
    for (std::size_t i = 0; i < aries->Targets.size(); ++i) {
        const tk::Label& marker = w.Label1(static_cast<int>(i));
        // 1665 is (12000 - 8670) / 2: Image1 centred in the 12000-wide form. Each target is an
        // offset from that corner.
        EXPECT_EQ(marker.Left(), 1665.0f + aries->Targets[i].Dx) << i;  // Image1 is 8670 wide
        EXPECT_EQ(marker.Top(), 0.0f + aries->Targets[i].Dy) << i;
        EXPECT_TRUE(marker.Visible());
    }
}
