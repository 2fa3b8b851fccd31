// What the user's inputs cost the show at 1920 x 1080: a 36-megapixel photo
// as the background (decoded only as far as the window shows it), and a ring
// tick with markers of 32767 points (painted without bitmaps of their size).

#include "support/full_hd_show.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// An 8000 x 4500 JPEG, written once for the whole run.
const QString& photoPath()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("photo.jpg"));
        QImage photo(8000, 4500, QImage::Format_RGB32);
        QPainter painter(&photo);
        for (int y = 0; y < photo.height(); y += 250)
            for (int x = 0; x < photo.width(); x += 250)
                painter.fillRect(x, y, 250, 250, QColor((x / 31) % 256, (y / 18) % 256, ((x + y) / 50) % 256));
        painter.end();
        photo.save(file, "JPG", 85);
        return file;
    }();
    return path;
}

void BM_BackgroundPhoto36MegapixelsForTheWindow(benchmark::State& state)
{
    const QString& path = photoPath();
    qint64 bytes = 0;
    for (auto _ : state) {
        const QImage part = shell::loadBackgroundPicture(path, QSize(1920, 1080));
        bytes = part.sizeInBytes();
        benchmark::DoNotOptimize(part.constBits());
    }
    state.counters["decoded_MB"] = static_cast<double>(bytes) / (1024 * 1024);
}
BENCHMARK(BM_BackgroundPhoto36MegapixelsForTheWindow)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_RingTickMarkersOf32767Points(benchmark::State& state)
{
    tk::Scheduler scheduler{tk::Scheduler::Mode::Virtual};
    shell::SaverSettings settings;
    settings.StarSize = 32767;
    auto frm = bench_support::loadFullHdShow(settings, scheduler);
    frm->Text1().setText(QStringLiteral("1"));  // Aries: 6 markers
    QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::black);
    const auto paintDirty = [&] {
        const QRegion dirty = frm->form().takeDirtyRegion();
        if (dirty.isEmpty())
            return;
        QPainter painter(&frame);
        tk::paintForm(painter, frm->form(), dirty);
    };
    for (int guard = 0; guard < 10000 && !frm->TimerN(1).armed(); ++guard)
        if (!scheduler.runNext())
            break;
    for (int k = 0; k < 6; ++k)
        frm->Timer1_Timer();
    paintDirty();
    shell::ShowState& s = frm->state();
    for (auto _ : state) {
        if (s.StepCount > 170)
            s.StepCount = 100;  // stay before the half turn
        frm->Timer1_Timer();
        paintDirty();
    }
}
BENCHMARK(BM_RingTickMarkersOf32767Points)->Unit(benchmark::kMillisecond)->MinTime(0.5);

} // namespace
