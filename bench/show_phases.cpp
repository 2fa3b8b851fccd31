// One tick of each phase of the show at 1920 x 1080, each with the repaint of
// the area it changed, for the heaviest constellations: the ring and the
// flight of Argo's 71 markers, the 48 figure lines of Centaurus, the story
// pages of Aries and of Argo, and one stardust field.

#include "support/full_hd_show.h"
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

// A loaded show window at full-HD size on a virtual clock, with a frame to
// repaint into as the window would.
struct Show {
    tk::Scheduler scheduler{tk::Scheduler::Mode::Virtual};
    shell::SaverSettings settings;
    std::unique_ptr<shell::FrmStar> frm;
    QImage frame{1920, 1080, QImage::Format_ARGB32_Premultiplied};

    explicit Show(const char* number)
        : frm(bench_support::loadFullHdShow(settings, scheduler))
    {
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

void BM_FlightTick71Markers(benchmark::State& state)
{
    Show show("65");  // Argo: 71 markers fly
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
BENCHMARK(BM_FlightTick71Markers)->Unit(benchmark::kMicrosecond)->MinTime(0.2);

void BM_FigureLines48Segments(benchmark::State& state)
{
    Show show("19");  // Centaurus: 48 figure lines
    show.runUntilArmed(3);
    for (auto _ : state) {
        show.frm->state().StepCount = 0;
        show.frm->Timer3_Timer();
        show.paintDirty();
    }
}
BENCHMARK(BM_FigureLines48Segments)->Unit(benchmark::kMicrosecond)->MinTime(0.2);

void storyPage(benchmark::State& state, const char* number)
{
    Show show(number);
    show.runUntilArmed(4);
    for (auto _ : state) {
        show.frm->state().StepCount = 9;  // the tenth pause tick shows the page
        show.frm->Timer4_Timer();
        show.paintDirty();
    }
}
BENCHMARK_CAPTURE(storyPage, Aries, "1")->Unit(benchmark::kMicrosecond)->MinTime(0.2);
BENCHMARK_CAPTURE(storyPage, Argo, "65")->Unit(benchmark::kMicrosecond)->MinTime(0.2);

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
