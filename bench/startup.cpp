// Start-up to the first frame, and the memory the show's pictures hold.
//
// BM_StartupToFirstFrame: builds the show window, loads it, lays it out at
// 1920 x 1080 and renders the first frame offscreen, as the window's first
// paint does.
//
// BM_DecodedPicturesOverShow: runs the show on a virtual clock over whole
// constellations, repainting what each tick reports as a window would, and
// reports the largest number of bytes of decoded pictures held at once
// (counter peak_picture_bytes) and how often a picture was decoded.

#include "support/full_hd_show.h"
#include "shell/frm_star.h"
#include "shell/settings.h"
#include "toolkit/form.h"
#include "toolkit/random.h"
#include "toolkit/scheduler.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_StartupToFirstFrame(benchmark::State& state)
{
    for (auto _ : state) {
        tk::Scheduler scheduler{tk::Scheduler::Mode::Virtual};
        shell::SaverSettings settings;
        auto frm = bench_support::loadFullHdShow(settings, scheduler);
        QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
        {
            QPainter painter(&frame);
            tk::paintForm(painter, frm->form(), frm->form().takeDirtyRegion());
        }
        benchmark::DoNotOptimize(frame.constBits());
        state.PauseTiming();
        frm.reset();  // the tear-down is not part of the start
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->MinTime(0.5);

void BM_DecodedPicturesOverShow(benchmark::State& state)
{
    const std::int64_t showMs = state.range(0) * 1000;
    for (auto _ : state) {
        tk::Scheduler scheduler{tk::Scheduler::Mode::Virtual};
        shell::SaverSettings settings;
        auto show = bench_support::loadFullHdShow(settings, scheduler);
        shell::FrmStar& frm = *show;
        tk::Form& form = frm.form();
        std::vector<const tk::Image*> images;
        for (const auto& control : form.controls())
            if (control->kind() == tk::ControlKind::Image)
                images.push_back(static_cast<const tk::Image*>(control.get()));

        QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
        frame.fill(Qt::black);
        std::int64_t peak = 0;
        std::int64_t decodes = 0;
        std::vector<bool> wasDecoded(images.size(), false);
        for (std::int64_t now = 0; now < showMs; now += tk::Scheduler::FramePeriodMs) {
            scheduler.advanceBy(tk::Scheduler::FramePeriodMs);
            const QRegion dirty = form.takeDirtyRegion();
            if (!dirty.isEmpty()) {
                QPainter painter(&frame);
                tk::paintForm(painter, form, dirty);
            }
            std::int64_t held = 0;
            for (std::size_t i = 0; i < images.size(); ++i) {
                const bool decoded = images[i]->pictureDecoded();
                if (decoded) {
                    held += images[i]->picture().sizeInBytes();
                    if (!wasDecoded[i])
                        ++decodes;
                }
                wasDecoded[i] = decoded;
            }
            peak = std::max(peak, held);
        }
        state.counters["peak_picture_bytes"] = static_cast<double>(peak);
        state.counters["decodes"] = static_cast<double>(decodes);
    }
}
// Seconds of show: about three constellations of the first group at the
// default speed.
BENCHMARK(BM_DecodedPicturesOverShow)->Arg(120)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
