// One tick of each phase of the show at 1920 x 1080, each with the repaint of
// the area it changed: the ring with 71 markers, a flight tick, the figure
// lines of Taurus, the story page of Aries and one stardust field.

#include "shell/frm_star.h"
#include "shell/settings.h"
#include "shell/stardust.h"
#include "toolkit/form.h"
#include "toolkit/random.h"
#include "toolkit/scheduler.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr float ScreenW = 1920 * 15.0f;
constexpr float ScreenH = 1080 * 15.0f;

// A loaded show window at full-HD size on a virtual clock, with a frame to
// repaint into as the window would.
struct Show {
    tk::Scheduler scheduler{tk::Scheduler::Mode::Virtual};
    shell::SaverSettings settings;
    std::unique_ptr<shell::FrmStar> frm;
    QImage frame{1920, 1080, QImage::Format_ARGB32_Premultiplied};

    explicit Show(const char* number)
    {
        settings.GroupCode = player::Group_All;
        tk::setRandomSource(nullptr);
        tk::Screen::setSize(ScreenW, ScreenH);
        frm = std::make_unique<shell::FrmStar>(settings, scheduler);
        frm->Form_Load();
        frm->form().setSize(ScreenW, ScreenH);
        frm->Text1().setText(QString::fromLatin1(number));
        frame.fill(Qt::black);
        paintDirty();
    }

    // Runs the show until `timer` is armed.
    void runUntilArmed(int timer)
    {
        for (int guard = 0; guard < 10000 && !frm->TimerN(timer).armed(); ++guard)
            if (!scheduler.runNext())
                break;
        paintDirty();
    }

    // Repaints what the model reports as changed.
    void paintDirty()
    {
        const QRegion dirty = frm->form().takeDirtyRegion();
        if (dirty.isEmpty())
            return;
        QPainter painter(&frame);
        tk::paintForm(painter, frm->form(), dirty);
    }
};

void BM_RingTick71Markers(benchmark::State& state)
{
    Show show("65");  // Argo: 71 markers on the ring
    show.runUntilArmed(1);
    for (int k = 0; k < 71; ++k)
        show.frm->Timer1_Timer();
    show.paintDirty();
    shell::ShowState& s = show.frm->state();
    for (auto _ : state) {
        if (s.StepCount > 170)
            s.StepCount = 100;  // stay before the half turn
        show.frm->Timer1_Timer();
        show.paintDirty();
    }
}
BENCHMARK(BM_RingTick71Markers)->Unit(benchmark::kMicrosecond)->MinTime(0.2);

void BM_FlightTick(benchmark::State& state)
{
    Show show("2");  // Taurus: 25 markers
    show.runUntilArmed(2);
    shell::ShowState& s = show.frm->state();
    std::int16_t step = 0;
    for (auto _ : state) {
        step = static_cast<std::int16_t>(step >= 176 ? 0 : step + 2);
        s.StepCount = step;
        show.frm->Timer2_Timer();
        show.paintDirty();
    }
}
BENCHMARK(BM_FlightTick)->Unit(benchmark::kMicrosecond)->MinTime(0.2);

void BM_FigureLinesTaurus(benchmark::State& state)
{
    Show show("2");
    show.runUntilArmed(3);
    for (auto _ : state) {
        show.frm->state().StepCount = 0;
        show.frm->Timer3_Timer();
        show.paintDirty();
    }
}
BENCHMARK(BM_FigureLinesTaurus)->Unit(benchmark::kMicrosecond)->MinTime(0.2);

void BM_StoryPageAries(benchmark::State& state)
{
    Show show("1");
    show.runUntilArmed(4);
    for (auto _ : state) {
        show.frm->state().StepCount = 9;  // the tenth pause tick shows the page
        show.frm->Timer4_Timer();
        show.paintDirty();
    }
}
BENCHMARK(BM_StoryPageAries)->Unit(benchmark::kMicrosecond)->MinTime(0.2);

void BM_StardustField(benchmark::State& state)
{
    Show show("1");
    tk::Form& form = show.frm->form();
    form.setAutoRedraw(true);
    for (auto _ : state) {
        form.Cls();
        shell::DrawStardust(form, tk::randomSource());
        show.paintDirty();
    }
}
BENCHMARK(BM_StardustField)->Unit(benchmark::kMillisecond)->MinTime(0.2);

} // namespace
