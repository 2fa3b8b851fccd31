// What the largest background picture the program takes, a GIF of 16384 x
// 4096 pixels (64 megapixels), costs the show at 1920 x 1080, the settings
// dialog with such a picture in each of its six slots, and the chooser's
// preview of it, alone and after stepping over six others.

#include "settings_dialog/frm_prop.h"
#include "support/full_hd_show.h"
#include "tests/support/gif_file.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int kSkyCopies = 7;

// The night sky of testsupport::writeNightSkyGif. Seven copies under their
// own names, written once for the whole run.
const QString& skyGif(int copy)
{
    static QTemporaryDir dir;
    static const QStringList paths = [] {
        const QString first = dir.filePath(QStringLiteral("sky0.gif"));
        const bool written = testsupport::writeNightSkyGif(first, 16384, 4096);
        QStringList all{first};
        for (int k = 1; k < kSkyCopies; ++k) {
            all << dir.filePath(QStringLiteral("sky%1.gif").arg(k));
            QFile::copy(first, all.last());
        }
        return written ? all : QStringList();
    }();
    return paths.at(copy);
}

double msSince(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// A new window whose six slots hold the sky: the first scene, timing the
// longest tick on the event thread until it is laid (as long as a key may wait
// then), and the scenes after it, which show the same picture again.
void BM_ShowSceneWithGif16384x4096(benchmark::State& state)
{
    double longestTick = 0;
    double firstScene = 0;
    double laterScene = 0;
    for (auto _ : state) {
        tk::Scheduler scheduler{tk::Scheduler::Mode::Virtual};
        shell::SaverSettings settings;
        settings.BackgroundFile.fill(skyGif(0));
        auto frm = bench_support::loadFullHdShow(settings, scheduler);

        QElapsedTimer first;
        first.start();
        longestTick = 0;
        while (!frm->TimerN(1).armed()) {
            QElapsedTimer tick;
            tick.start();
            if (!scheduler.runNext())
                break;
            longestTick = std::max(longestTick, msSince(tick));
            QThread::msleep(1);  // the real clock ticks no faster than the display
        }
        firstScene = msSince(first);

        QElapsedTimer later;
        later.start();
        for (int k = 0; k < 6; ++k)
            frm->Scene_Setting();
        laterScene = msSince(later) / 6;
    }
    state.counters["longest_tick_ms"] = longestTick;
    state.counters["first_scene_ms"] = firstScene;
    state.counters["later_scene_ms"] = laterScene;
}
BENCHMARK(BM_ShowSceneWithGif16384x4096)->Unit(benchmark::kMillisecond)->Iterations(2);

// A key while the first scene's sky is decoded aside, a few tenths of a
// second into the decode: how long from the key until the show window and
// everything it owns have gone, all the program does before it ends (the
// end-to-end test sees the whole process go).
void BM_KeyDuringGifDecode(benchmark::State& state)
{
    double gone = 0;
    bool decoding = true;
    for (auto _ : state) {
        tk::Scheduler scheduler{tk::Scheduler::Mode::Virtual};
        shell::SaverSettings settings;
        settings.BackgroundFile.fill(skyGif(0));
        auto frm = bench_support::loadFullHdShow(settings, scheduler);
        scheduler.runNext();  // Timer0: the decode starts, the scene waits for it
        QThread::msleep(300);
        decoding = decoding && !frm->TimerN(1).armed();

        QElapsedTimer timer;
        timer.start();
        frm->Form_KeyPress('a');
        frm.reset();
        gone = msSince(timer);
    }
    state.counters["key_to_window_gone_ms"] = gone;
    if (!decoding)
        state.SkipWithError("the decode was over before the key");
}
BENCHMARK(BM_KeyDuringGifDecode)->Unit(benchmark::kMillisecond)->Iterations(3);

// The dialog with the sky in its six slots, each slot under its own name:
// how long it takes to open (its load, thumbnails included when they are
// made there), and how long until every thumbnail is in.
void BM_DialogOpenWithSixGifSlots(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString settingsPath = dir.filePath(QStringLiteral("Velmora.vyk"));
    {
        QStringList paths;
        for (int k = 0; k < 6; ++k)
            paths << skyGif(k);
        QFile file(settingsPath);
        file.open(QIODevice::WriteOnly);
        file.write("2\r\nTrue\r\n7\r\n 49344 \r\nTrue\r\n12\r\nFalse\r\nTrue\r\nTrue\r\nTrue\r\n1\r\nTrue\r\n");
        file.write(paths.join(QLatin1Char('\t')).toUtf8() + "\r\n");
    }
    double opened = 0;
    double thumbnails = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        settings_dialog::frmProp dialog(settingsPath);
        opened = msSince(timer);
        const auto allIn = [&dialog] {
            for (int k = 0; k < 6; ++k)
                if (!dialog.Image2[static_cast<std::size_t>(k)]->hasPicture())
                    return false;
            return true;
        };
        while (!allIn() && timer.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        thumbnails = msSince(timer);
    }
    state.counters["open_ms"] = opened;
    state.counters["all_thumbnails_ms"] = thumbnails;
}
BENCHMARK(BM_DialogOpenWithSixGifSlots)->Unit(benchmark::kMillisecond)->Iterations(2);

// Stepping onto the sky in the chooser's file list: how long the step holds
// the dialog's thread (as long as the next arrow key waits), how long until
// the preview is in, and how long the chooser's OK then holds the thread.
void BM_ChooserStepOntoGif16384x4096(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString folder = QFileInfo(skyGif(0)).absolutePath();
    double step = 0;
    double preview = 0;
    double ok = 0;
    for (auto _ : state) {
        settings_dialog::frmProp dialog(dir.filePath(QStringLiteral("Velmora.vyk")));
        dialog.Image2_DblClick(0);
        dialog.Dir1->setPath(folder);
        QElapsedTimer timer;
        timer.start();
        dialog.File1->setCurrentRow(0);
        step = msSince(timer);
        while (!dialog.Image2[6]->hasPicture() && timer.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        preview = msSince(timer);
        QElapsedTimer okTimer;
        okTimer.start();
        dialog.Command6->click();
        ok = msSince(okTimer);
    }
    state.counters["step_ms"] = step;
    state.counters["preview_ms"] = preview;
    state.counters["ok_ms"] = ok;
}
BENCHMARK(BM_ChooserStepOntoGif16384x4096)->Unit(benchmark::kMillisecond)->Iterations(2);

// Stepping down the chooser's file list over seven copies of the sky, a key
// every tenth of a second, and stopping on the last: how long from the last
// key until its preview is in.
void BM_ChooserStepOverSevenGifs16384x4096(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString folder = QFileInfo(skyGif(0)).absolutePath();
    double preview = 0;
    for (auto _ : state) {
        settings_dialog::frmProp dialog(dir.filePath(QStringLiteral("Velmora.vyk")));
        dialog.Image2_DblClick(0);
        dialog.Dir1->setPath(folder);
        for (int row = 0; row < kSkyCopies - 1; ++row) {
            dialog.File1->setCurrentRow(row);
            QElapsedTimer pause;
            pause.start();
            while (pause.elapsed() < 100)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        QElapsedTimer timer;
        timer.start();
        dialog.File1->setCurrentRow(kSkyCopies - 1);
        while (!dialog.Image2[6]->hasPicture() && timer.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        preview = msSince(timer);
    }
    state.counters["last_key_to_preview_ms"] = preview;
}
BENCHMARK(BM_ChooserStepOverSevenGifs16384x4096)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
