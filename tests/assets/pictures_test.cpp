// The built-in pictures: the control table, the files in the resource (one
// GIF89a frame with colour index 0 transparent, at the control's exact
// size), the icon, the version picture, and the agreement of each outline
// sketch with the stars that land on it.

#include "assets/pictures.h"
#include "catalogue/catalogue.h"

#include <QFile>
#include <QImageReader>
#include <QSet>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

using assets::PictureKind;
using assets::PictureInfo;

QByteArray resourceBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// What the test needs to know of a GIF file's structure.
struct GifLayout {
    QString error;                  // empty when the file parsed
    QByteArray signature;
    int width = 0;
    int height = 0;
    QList<QRgb> globalColours;
    int frames = 0;
    bool everyFrameIndex0Transparent = true;
};

GifLayout parseGif(const QByteArray& data)
{
    GifLayout gif;
    const auto* d = reinterpret_cast<const unsigned char*>(data.constData());
    const qsizetype size = data.size();
    qsizetype pos = 0;
    auto need = [&](qsizetype n) {
        if (pos + n > size) {
            gif.error = QStringLiteral("truncated at %1").arg(pos);
            return false;
        }
        return true;
    };
    auto word = [&](qsizetype at) { return int(d[at]) | (int(d[at + 1]) << 8); };
    auto skipSubBlocks = [&] {
        while (need(1)) {
            const int n = d[pos++];
            if (n == 0)
                return true;
            if (!need(n))
                return false;
            pos += n;
        }
        return false;
    };
    if (!need(13))
        return gif;
    gif.signature = data.left(6);
    gif.width = word(6);
    gif.height = word(8);
    const int packed = d[10];
    pos = 13;
    if (packed & 0x80) {
        const int count = 1 << ((packed & 7) + 1);
        if (!need(3 * count))
            return gif;
        for (int i = 0; i < count; ++i, pos += 3)
            gif.globalColours.append(qRgb(d[pos], d[pos + 1], d[pos + 2]));
    }
    bool transparentPending = false;
    while (need(1)) {
        const int block = d[pos++];
        if (block == 0x3B)
            return gif;
        if (block == 0x21) {
            if (!need(1))
                return gif;
            const int label = d[pos++];
            if (label == 0xF9) {
                if (!need(6))
                    return gif;
                transparentPending = d[pos] == 4 && (d[pos + 1] & 1) && d[pos + 4] == 0;
            }
            if (!skipSubBlocks())
                return gif;
        } else if (block == 0x2C) {
            if (!need(10))
                return gif;
            const int imagePacked = d[pos + 8];
            pos += 9;
            if (imagePacked & 0x80)
                pos += 3 * (1 << ((imagePacked & 7) + 1));
            pos += 1;  // LZW minimum code size
            if (!skipSubBlocks())
                return gif;
            ++gif.frames;
            gif.everyFrameIndex0Transparent = gif.everyFrameIndex0Transparent && transparentPending;
            transparentPending = false;
        } else {
            gif.error = QStringLiteral("unknown block 0x%1 at %2").arg(block, 0, 16).arg(pos - 1);
            return gif;
        }
    }
    return gif;
}

QString describe(const PictureInfo& info)
{
    return info.index >= 0 ? QStringLiteral("%1(%2)").arg(QLatin1String(info.name)).arg(info.index)
                           : QString::fromLatin1(info.name);
}

// ---------------------------------------------------------------------------

TEST(PictureTable, HoldsEveryControlOnceWithItsFamily)
{
    const auto pictures = assets::showPictures();
    ASSERT_EQ(pictures.size(), 262u);
    QSet<QString> names;
    int outline = 0, reduced = 0, title = 0, group = 0, groupTitle = 0, ornament = 0;
    QSet<int> outlineNumbers, reducedNumbers, titleNumbers, colourOutlines;
    for (const PictureInfo& info : pictures) {
        EXPECT_FALSE(names.contains(describe(info))) << qPrintable(describe(info));
        names.insert(describe(info));
        EXPECT_EQ(assets::findPicture(QLatin1String(info.name), info.index), &info) << qPrintable(describe(info));
        switch (info.kind) {
        case PictureKind::Outline:
            ++outline;
            outlineNumbers.insert(info.number);
            if (!info.twoColour)
                colourOutlines.insert(info.number);
            break;
        case PictureKind::Reduced: ++reduced; reducedNumbers.insert(info.number); break;
        case PictureKind::Title: ++title; titleNumbers.insert(info.number); break;
        case PictureKind::GroupPicture: ++group; break;
        case PictureKind::GroupTitle: ++groupTitle; break;
        case PictureKind::Ornament: ++ornament; break;
        }
        if (info.kind != PictureKind::Outline) {
            EXPECT_FALSE(info.twoColour) << qPrintable(describe(info));
        }
    }
    EXPECT_EQ(outline, 80);
    EXPECT_EQ(reduced, 80);
    EXPECT_EQ(title, 80);
    EXPECT_EQ(group, 9);
    EXPECT_EQ(groupTitle, 9);
    EXPECT_EQ(ornament, 4);
    for (int n = 1; n <= 80; ++n) {
        EXPECT_TRUE(outlineNumbers.contains(n) && reducedNumbers.contains(n) && titleNumbers.contains(n)) << n;
    }
    EXPECT_EQ(colourOutlines, (QSet<int>{17, 18, 27, 34, 63}));
}

TEST(PictureTable, FindsTheControlsOthersCountOn)
{
    struct Case {
        const char* name;
        int index;
        PictureKind kind;
        int number;
        int width;
        int height;
    };
    const Case cases[] = {
        {"Image3", -1, PictureKind::Outline, 3, 615, 600},
        {"Image18", -1, PictureKind::Outline, 13, 572, 558},
        {"Image13", -1, PictureKind::Ornament, 0, 104, 104},
        {"Image16", -1, PictureKind::Ornament, 3, 104, 104},
        {"T_Aries", -1, PictureKind::Title, 1, 163, 109},
        {"Drado", -1, PictureKind::Outline, 52, 630, 522},
        {"hercules", -1, PictureKind::Reduced, 13, 186, 234},
        {"Coma_BerenicesC", -1, PictureKind::Reduced, 80, 191, 143},
        {"et_cetera", 0, PictureKind::GroupPicture, 8, 800, 600},
        {"et_cetera", 15, PictureKind::Outline, 80, 760, 567},
        {"T_et_cetera", 0, PictureKind::GroupTitle, 8, 218, 63},
        {"T_et_cetera", 1, PictureKind::Title, 66, 429, 98},
        {"Hero", -1, PictureKind::GroupPicture, 10, 800, 600},
        {"T_Hero", -1, PictureKind::GroupTitle, 10, 141, 100},
    };
    for (const Case& c : cases) {
        const PictureInfo* info = assets::findPicture(QLatin1String(c.name), c.index);
        ASSERT_NE(info, nullptr) << c.name << ' ' << c.index;
        EXPECT_EQ(info->kind, c.kind) << c.name;
        EXPECT_EQ(info->number, c.number) << c.name;
        EXPECT_EQ(info->width, c.width) << c.name;
        EXPECT_EQ(info->height, c.height) << c.name;
    }
    EXPECT_EQ(assets::findPicture(QStringLiteral("Image17")), nullptr);
    EXPECT_EQ(assets::findPicture(QStringLiteral("et_cetera")), nullptr);   // an array needs its index
    EXPECT_EQ(assets::findPicture(QStringLiteral("et_cetera"), 16), nullptr);
    EXPECT_EQ(assets::findPicture(QStringLiteral("image1")), nullptr);      // names are exact
}

TEST(PictureTable, RecordsNameTheirOwnPictures)
{
    for (const player::ConstellationRecord* record : catalogue::allRecords()) {
        const struct {
            player::PictureRef ref;
            PictureKind kind;
        } refs[] = {{record->FigurePicture, PictureKind::Outline},
                    {record->TitleImage, PictureKind::Title},
                    {record->ReducedPicture, PictureKind::Reduced}};
        for (const auto& r : refs) {
            const PictureInfo* info = assets::findPicture(QLatin1String(r.ref.name), r.ref.index);
            ASSERT_NE(info, nullptr) << record->Number << ' ' << r.ref.name;
            EXPECT_EQ(info->kind, r.kind) << record->Number << ' ' << r.ref.name;
            EXPECT_EQ(info->number, record->Number) << r.ref.name;
        }
    }
}

// ---------------------------------------------------------------------------

TEST(BuiltInPictures, EveryPictureIsOneTransparentGifFrameOfItsSize)
{
    for (const PictureInfo& info : assets::showPictures()) {
        SCOPED_TRACE(qPrintable(describe(info)));
        const QString path = assets::pictureResourcePath(info);
        const GifLayout gif = parseGif(resourceBytes(path));
        ASSERT_TRUE(gif.error.isEmpty()) << qPrintable(gif.error);
        EXPECT_EQ(gif.signature, QByteArray("GIF89a"));
        EXPECT_EQ(gif.width, info.width);
        EXPECT_EQ(gif.height, info.height);
        EXPECT_EQ(gif.frames, 1);
        EXPECT_TRUE(gif.everyFrameIndex0Transparent);
        if (info.twoColour) {
            EXPECT_EQ(gif.globalColours, (QList<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));
        } else {
            EXPECT_EQ(gif.globalColours.size(), 256);
        }

        QImageReader reader(path);
        EXPECT_EQ(reader.format(), QByteArray("gif"));
        EXPECT_EQ(reader.size(), QSize(info.width, info.height));
        EXPECT_EQ(reader.imageCount(), 1);
        const QImage image = assets::loadPicture(info);
        ASSERT_EQ(image.size(), QSize(info.width, info.height));
        EXPECT_TRUE(image.hasAlphaChannel());
    }
}

TEST(BuiltInPictures, IconAndVersionPicture)
{
    const QImage icon = assets::programIconImage();
    EXPECT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(QImage(assets::programIconResourcePath()).size(), QSize(32, 32));
    EXPECT_FALSE(assets::programIcon().isNull());

    const QByteArray bmp = resourceBytes(assets::versionPictureResourcePath());
    ASSERT_GE(bmp.size(), 54);
    EXPECT_TRUE(bmp.startsWith("BM"));
    const auto* d = reinterpret_cast<const unsigned char*>(bmp.constData());
    auto word32 = [d](int at) { return qint32(d[at] | (d[at + 1] << 8) | (d[at + 2] << 16) | (d[at + 3] << 24)); };
    EXPECT_EQ(word32(18), 100);                 // width
    EXPECT_EQ(std::abs(word32(22)), 100);       // height (bottom-up or top-down)
    EXPECT_EQ(d[28] | (d[29] << 8), 24);        // bits per pixel
    EXPECT_EQ(assets::versionPicture().size(), QSize(100, 100));
}

// An outline sketch is drawn from its record: rings of white lines stand
// where the markers land, and nothing is drawn far from the figure.
TEST(BuiltInPictures, OutlineSketchAgreesWithItsStars)
{
    int checked = 0;
    for (const player::ConstellationRecord* record : catalogue::allRecords()) {
        if (record->Segments.empty())
            continue;
        const PictureInfo* info =
            assets::findPicture(QLatin1String(record->FigurePicture.name), record->FigurePicture.index);
        ASSERT_NE(info, nullptr);
        SCOPED_TRACE(qPrintable(describe(*info)));
        const QImage image = assets::loadPicture(*info).convertToFormat(QImage::Format_ARGB32);
        auto lit = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
                return false;
            const QRgb p = image.pixel(x, y);
            return qAlpha(p) == 255 && qGray(p) > 160;
        };
        std::vector<QPointF> centres;
        for (const player::StarTarget& target : record->Targets)
            centres.emplace_back(target.Dx / 15.0 + 8, target.Dy / 15.0 + 8);

        for (std::size_t i = 0; i < centres.size(); ++i) {
            const QPointF c = centres[i];
            if (c.x() < 16 || c.y() < 16 || c.x() > image.width() - 16 || c.y() > image.height() - 16)
                continue;  // a star at or beyond the edge of its picture
            int near = 0;
            for (int y = int(c.y()) - 14; y <= int(c.y()) + 14; ++y) {
                for (int x = int(c.x()) - 14; x <= int(c.x()) + 14; ++x)
                    near += lit(x, y) ? 1 : 0;
            }
            EXPECT_GE(near, 8) << "no sketch around marker " << i;
        }

        // Far from every star and segment the picture stays transparent.
        auto distanceToFigure = [&](double x, double y) {
            double best = 1e9;
            for (const QPointF& c : centres)
                best = std::min(best, std::hypot(x - c.x(), y - c.y()));
            for (const player::FigureSegment& s : record->Segments) {
                const QPointF a = centres[static_cast<std::size_t>(s.MarkerA)];
                const QPointF b = centres[static_cast<std::size_t>(s.MarkerB)];
                const double vx = b.x() - a.x(), vy = b.y() - a.y();
                const double t = std::clamp(((x - a.x()) * vx + (y - a.y()) * vy) / std::max(1e-9, vx * vx + vy * vy),
                                            0.0, 1.0);
                best = std::min(best, std::hypot(x - a.x() - t * vx, y - a.y() - t * vy));
            }
            return best;
        };
        int stray = 0;
        for (int y = 0; y < image.height(); y += 3) {
            for (int x = 0; x < image.width(); x += 3) {
                if (qAlpha(image.pixel(x, y)) > 0 && distanceToFigure(x, y) > 110)
                    ++stray;
            }
        }
        EXPECT_EQ(stray, 0);
        ++checked;
    }
    if (checked == 0)
        GTEST_SKIP() << "no constellation record with figure lines is built in yet";
}

} // namespace
