// The built-in pictures: the control table, the files in the resource (one
// GIF89a frame with colour index 0 transparent, at the control's exact
// size), the icon, the version picture, and the agreement of each outline
// drawing with the markers that land on it.

#include "assets/generator/sky/drawing.h"
#include "assets/generator/sky/fit.h"
#include "assets/pictures.h"
#include "catalogue/catalogue.h"

#include <QFile>
#include <QImageReader>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <map>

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

// An outline picture is a clean line drawing of its figure: thin white
// strokes (no blobs, no specks) in some quantity, lying about the markers;
// the five of 256 colours carry grey shading under their lines.
TEST(BuiltInPictures, OutlinePicturesAreCleanLineDrawingsAboutTheirMarkers)
{
    for (const player::ConstellationRecord* record : catalogue::allRecords()) {
        const PictureInfo* info =
            assets::findPicture(QLatin1String(record->FigurePicture.name), record->FigurePicture.index);
        ASSERT_NE(info, nullptr);
        SCOPED_TRACE(qPrintable(describe(*info)));
        const QImage image = assets::loadPicture(*info).convertToFormat(QImage::Format_ARGB32);
        const int w = image.width(), h = image.height();
        auto lit = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= w || y >= h)
                return false;
            const QRgb p = image.pixel(x, y);
            return qAlpha(p) == 255 && qGray(p) > 160;
        };
        int strokes = 0, solid = 0, alone = 0, shade = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const QRgb p = image.pixel(x, y);
                if (!lit(x, y)) {
                    shade += qAlpha(p) == 255 ? 1 : 0;
                    continue;
                }
                ++strokes;
                int neighbours = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx)
                        neighbours += (dx || dy) && lit(x + dx, y + dy) ? 1 : 0;
                }
                solid += neighbours == 8 ? 1 : 0;
                alone += neighbours == 0 ? 1 : 0;
            }
        }
        EXPECT_GT(strokes, w * h / 300) << "too little drawing";
        EXPECT_LT(solid, strokes / 50) << "strokes wider than two pixels";
        EXPECT_EQ(alone, 0) << "specks";
        if (info->twoColour)
            EXPECT_EQ(shade, 0);
        else
            EXPECT_GT(shade, w * h / 50) << "no shading";

        // Many markers inside the picture have the drawing close by (some
        // figures were drawn wider than their painting).
        int inside = 0, nearDrawing = 0;
        for (const player::StarTarget& target : record->Targets) {
            const int cx = int(target.Dx / 15.0 + 8), cy = int(target.Dy / 15.0 + 8);
            if (cx < 0 || cy < 0 || cx >= w || cy >= h)
                continue;
            ++inside;
            bool found = false;
            for (int y = cy - 40; y <= cy + 40 && !found; ++y) {
                for (int x = cx - 40; x <= cx + 40 && !found; ++x)
                    found = lit(x, y);
            }
            nearDrawing += found ? 1 : 0;
        }
        EXPECT_GE(nearDrawing * 5, inside * 2);
    }
}

const QImage& outlinePictureOf(const player::ConstellationRecord& record)
{
    static std::map<int, QImage> pictures;
    auto& picture = pictures[record.Number];
    if (picture.isNull()) {
        const PictureInfo* info =
            assets::findPicture(QLatin1String(record.FigurePicture.name), record.FigurePicture.index);
        picture = assets::loadPicture(*info).convertToFormat(QImage::Format_ARGB32);
    }
    return picture;
}

// What an outline picture draws, as a mask: its white strokes, or every
// pixel it shows (the shading of the five pictures of 256 colours too).
cv::Mat drawnIn(const QImage& picture, bool strokesOnly)
{
    cv::Mat drawn = cv::Mat::zeros(picture.height(), picture.width(), CV_8U);
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            drawn.at<unsigned char>(y, x) = qAlpha(row[x]) == 255 && (!strokesOnly || qGray(row[x]) > 160) ? 255 : 0;
    }
    return drawn;
}

// The markers the show shows (one that flies in blank shows nothing) that
// stand off the strokes of their outline picture: further than a short
// reach from every stroke and outside what the strokes enclose.
std::vector<int> markersOffItsDrawing(const player::ConstellationRecord& record)
{
    std::vector<int> shown;
    std::vector<std::complex<double>> centres;
    for (std::size_t i = 0; i < record.Targets.size(); ++i) {
        if (record.Targets[i].ShowBlank)
            continue;
        shown.push_back(int(i));
        centres.push_back(picgen::sky::markerCentre(record.Targets[i]));
    }
    const std::vector<bool> off = picgen::sky::markersOffDrawing(drawnIn(outlinePictureOf(record), true), centres);
    std::vector<int> markers;
    for (std::size_t i = 0; i < off.size(); ++i) {
        if (off[i])
            markers.push_back(shown[i]);
    }
    return markers;
}

// The figures lie along their records' own stars: few markers stand off
// their drawings over all the pages, and few on the swan, the peacock, the
// hero and the northern crown, whose wings, tail, head and rim once ran
// apart from them. Prints the markers off each page.
TEST(BuiltInPictures, MarkersStandOnTheirDrawings)
{
    int markers = 0, off = 0, pagesWithThree = 0;
    std::map<int, std::size_t> offOf;
    for (const player::ConstellationRecord* record : catalogue::allRecords()) {
        const std::vector<int> away = markersOffItsDrawing(*record);
        markers += int(std::count_if(record->Targets.begin(), record->Targets.end(),
                                     [](const player::StarTarget& t) { return !t.ShowBlank; }));
        off += int(away.size());
        pagesWithThree += away.size() >= 3 ? 1 : 0;
        offOf[record->Number] = away.size();
        if (!away.empty()) {
            std::cout << record->Number << ' ' << record->Name << ": " << away.size() << " of "
                      << record->Targets.size() << " off (";
            for (std::size_t i = 0; i < away.size(); ++i)
                std::cout << (i ? " " : "") << away[i];
            std::cout << ")\n";
        }
    }
    std::cout << "markers off their drawings: " << off << " of " << markers << "; pages with three or more: "
              << pagesWithThree << "\n";
    EXPECT_LE(offOf.at(49), 4u) << "Cygnus";
    EXPECT_LE(offOf.at(43), 2u) << "Pavo";
    EXPECT_LE(offOf.at(13), 2u) << "Hercules";
    EXPECT_LE(offOf.at(66), 1u) << "Corona Borealis";
    EXPECT_LE(off, 120);
    EXPECT_LE(pagesWithThree, 19);
}

// No figure runs along an edge of its picture (the clock face of
// Horologium once sat on its bottom edge).
TEST(BuiltInPictures, DrawingsKeepOffTheirPicturesEdges)
{
    for (const player::ConstellationRecord* record : catalogue::allRecords())
        EXPECT_LE(picgen::sky::edgeRun(drawnIn(outlinePictureOf(*record), false)), 0.08) << record->Name;
}

// No figure is cut by a straight edge of its picture: nothing it shows (its
// strokes, or the shading of a picture of 256 colours) lies within two
// pixels of an edge; a figure that cannot lie whole fades out before it.
// Prints the pixels at the edges of each picture that has any.
TEST(BuiltInPictures, DrawingsEndInsideTheirPictures)
{
    constexpr int kNear = 2;  // pixels: the first two rows and columns along every edge
    int pictures = 0;
    for (const player::ConstellationRecord* record : catalogue::allRecords()) {
        const cv::Mat drawn = drawnIn(outlinePictureOf(*record), false);
        const int w = drawn.cols, h = drawn.rows;
        int atEdge = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (std::min({x, y, w - 1 - x, h - 1 - y}) < kNear && drawn.at<unsigned char>(y, x))
                    ++atEdge;
            }
        }
        if (atEdge > 0) {
            ++pictures;
            std::cout << record->Number << ' ' << record->Name << ": " << atEdge << " px at the edges\n";
        }
        EXPECT_EQ(atEdge, 0) << record->Name;
    }
    std::cout << "outline pictures drawn at their edges: " << pictures << "\n";
}

} // namespace
