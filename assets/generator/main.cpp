// Build-time tool: draws every built-in picture of the program and writes
// them, with a Qt resource collection listing them, into one folder.
//
//   velmora_picture_generator <output folder>
//
// Writes pictures/<control>.gif for the 262 picture controls of the show
// window, icon.png (32 x 32), version.bmp (100 x 100, 24 bits),
// velmora_pictures.qrc and figure_fit.tsv, a report of how each
// constellation's painting was placed. The output is the same on every run.
// The figure pictures are drawn from the sky data installed with
// stellarium-data and xplanet.

#include "assets/generator/gif_writer.h"
#include "assets/generator/painters.h"
#include "assets/pictures.h"
#include "assets/generator/sky/figure.h"
#include "catalogue/catalogue.h"
#include "player/record.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// Pixels fainter than the threshold stay transparent; the rest are composed
// over the black of the show. Line drawings keep only their solid strokes;
// the glow of lettering and ornaments fades out in a dithered band.
picgen::Transparency transparency(const assets::PictureInfo& info)
{
    switch (info.kind) {
    case assets::PictureKind::Outline: return {info.twoColour ? 128 : 250, info.twoColour ? 255 : 40};
    case assets::PictureKind::Reduced: return {110, 255};
    case assets::PictureKind::Title:
    case assets::PictureKind::GroupTitle: return {110, 24};
    case assets::PictureKind::GroupPicture: return {160, 8};
    case assets::PictureKind::Ornament: return {100, 30};
    }
    return {};
}

void fail(const QString& message)
{
    std::fprintf(stderr, "velmora_picture_generator: %s\n", qPrintable(message));
}

// Failures reported from several threads; each is printed as it comes.
class Failures {
public:
    void add(const QString& message)
    {
        const std::lock_guard guard(lock_);
        fail(message);
        any_ = true;
    }
    bool any()
    {
        const std::lock_guard guard(lock_);
        return any_;
    }

private:
    std::mutex lock_;
    bool any_ = false;
};

// Runs work(0) to work(count - 1) on up to `threads` threads (at least
// one), each taking the next index as it comes free; join() waits for all.
class ParallelRun {
public:
    ParallelRun(std::size_t count, unsigned threads, std::function<void(std::size_t)> work)
        : count_(count), work_(std::move(work))
    {
        for (unsigned t = 0; t < std::max(1u, threads); ++t) {
            workers_.emplace_back([this] {
                for (std::size_t i = next_++; i < count_; i = next_++)
                    work_(i);
            });
        }
    }
    ~ParallelRun() { join(); }
    void join()
    {
        for (std::thread& worker : workers_) {
            if (worker.joinable())
                worker.join();
        }
    }

private:
    std::size_t count_;
    std::function<void(std::size_t)> work_;
    std::atomic<std::size_t> next_{0};
    std::vector<std::thread> workers_;
};

// One line a constellation: how its painting was placed and how well its
// targets stand on catalogue stars.
bool writeFitReport(const QString& path, const std::vector<picgen::sky::PlacedFigure>& figures)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        fail(QStringLiteral("cannot write %1").arg(path));
        return false;
    }
    QTextStream stream(&file);
    stream << "number\tname\ttargets\twithin 10 px\tmedian px\tscale px/deg\tturn deg\tshrink\tshift px\tinside\tneighbours drawn\tplaced by\tlaid again along the markers\n";
    for (const picgen::sky::PlacedFigure& figure : figures) {
        const player::ConstellationRecord* record = catalogue::findRecord(figure.number);
        std::string neighbours;
        for (const std::string& n : figure.neighbours)
            neighbours += (neighbours.empty() ? "" : " ") + n;
        stream << figure.number << '\t' << (record ? record->Name : "") << '\t' << figure.problem.targets.size()
               << '\t' << figure.fit.nearTargets << '\t' << QString::number(figure.fit.medianDistance, 'f', 1)
               << '\t' << QString::number(figure.toPicture.scale(), 'f', 1) << '\t'
               << QString::number(figure.toPicture.rotation(), 'f', 0) << '\t'
               << QString::number(figure.shrink, 'f', 2) << '\t' << QString::number(figure.shift.real(), 'f', 0) << ','
               << QString::number(figure.shift.imag(), 'f', 0) << '\t' << QString::number(figure.inside, 'f', 2) << '\t'
               << QString::fromStdString(neighbours) << '\t' << picgen::sky::placementName(figure.fit.placement)
               << '\t';
        if (const auto& again = figure.relaid) {
            stream << again->offBefore << " -> " << again->offAfter << " markers off, turn "
                   << QString::number(again->turn, 'f', 1) << ", stretch " << QString::number(again->stretchX, 'f', 2)
                   << " x " << QString::number(again->stretchY, 'f', 2) << ", shift "
                   << QString::number(again->shift.real(), 'f', 0) << ',' << QString::number(again->shift.imag(), 'f', 0);
        }
        stream << '\n';
    }
    stream.flush();
    if (!file.commit()) {
        fail(QStringLiteral("cannot write %1").arg(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        fail(QStringLiteral("usage: velmora_picture_generator <output folder>"));
        return 2;
    }
    const QDir out(args.at(1));
    if (!QDir().mkpath(out.filePath(QStringLiteral("pictures")))) {
        fail(QStringLiteral("cannot create %1").arg(out.filePath(QStringLiteral("pictures"))));
        return 1;
    }

    // Every constellation's painting, placed in its outline picture's frame.
    QString skyError;
    const auto sky = picgen::sky::Catalogue::load(
        {QStringLiteral(VELMORA_STELLARIUM_DATA), QStringLiteral(VELMORA_BRIGHT_STARS)}, &skyError);
    if (!sky) {
        fail(skyError);
        return 1;
    }
    const std::span<const assets::PictureInfo> pictures = assets::showPictures();
    Failures failures;
    std::vector<picgen::sky::PlacedFigure> figures(80);
    ParallelRun(figures.size(), std::thread::hardware_concurrency(), [&](std::size_t i) {
        const int number = int(i) + 1;
        const player::ConstellationRecord* record = catalogue::findRecord(number);
        const auto outline = std::find_if(pictures.begin(), pictures.end(), [&](const auto& info) {
            return info.kind == assets::PictureKind::Outline && info.number == number;
        });
        QString why = QStringLiteral("no record or outline picture of constellation %1").arg(number);
        std::optional<picgen::sky::PlacedFigure> figure;
        if (record && outline != pictures.end())
            figure = picgen::sky::placeFigure(*record, outline->width, outline->height, !outline->twoColour, *sky, &why);
        if (figure)
            figures[i] = std::move(*figure);
        else
            failures.add(why);
    }).join();
    if (failures.any())
        return 1;
    if (!writeFitReport(out.filePath(QStringLiteral("figure_fit.tsv")), figures))
        return 1;
    for (picgen::sky::PlacedFigure& figure : figures)
        figure.keepClear = picgen::captionAreas(*catalogue::findRecord(figure.number));

    // The outline sketches are the heavy part and use no fonts: they are
    // drawn on worker threads (QPainter on a QImage is safe there) while the
    // main thread letters and paints the rest.
    std::vector<const assets::PictureInfo*> sketches, others;
    for (const assets::PictureInfo& info : pictures)
        (info.kind == assets::PictureKind::Outline ? sketches : others).push_back(&info);
    auto draw = [&](const assets::PictureInfo& info) {
        const QImage image = picgen::paintPicture(info, figures);
        const QString path = out.filePath(QStringLiteral("pictures/") + assets::pictureFileName(info));
        QString error;
        if (image.width() != info.width || image.height() != info.height) {
            error = QStringLiteral("%1 drawn at the wrong size").arg(path);
        } else {
            picgen::writeGif(image, path,
                             info.twoColour ? picgen::GifColours::TwoColour : picgen::GifColours::Palette256,
                             transparency(info), &error);
        }
        if (!error.isEmpty())
            failures.add(error);
    };
    ParallelRun sketching(sketches.size(), std::min(6u, std::thread::hardware_concurrency()),
                          [&](std::size_t i) { draw(*sketches[i]); });
    for (const assets::PictureInfo* info : others)
        draw(*info);
    sketching.join();
    if (failures.any())
        return 1;

    const QString iconPath = out.filePath(QStringLiteral("icon.png"));
    if (!picgen::paintIcon().save(iconPath, "PNG")) {
        fail(QStringLiteral("cannot write %1").arg(iconPath));
        return 1;
    }
    const QString versionPath = out.filePath(QStringLiteral("version.bmp"));
    if (!picgen::paintVersionPicture().save(versionPath, "BMP")) {
        fail(QStringLiteral("cannot write %1").arg(versionPath));
        return 1;
    }

    QSaveFile qrc(out.filePath(QStringLiteral("velmora_pictures.qrc")));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Text)) {
        fail(QStringLiteral("cannot write %1").arg(qrc.fileName()));
        return 1;
    }
    QTextStream stream(&qrc);
    stream << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/velmora\">\n";
    for (const assets::PictureInfo& info : pictures)
        stream << "  <file>pictures/" << assets::pictureFileName(info) << "</file>\n";
    stream << "  <file>icon.png</file>\n  <file>version.bmp</file>\n</qresource>\n</RCC>\n";
    stream.flush();
    if (!qrc.commit()) {
        fail(QStringLiteral("cannot write %1").arg(qrc.fileName()));
        return 1;
    }
    return 0;
}
