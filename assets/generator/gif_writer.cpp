/*
 * Turns a QImage into a one-frame GIF through giflib. compose first reduces each pixel to a colour
 * over black plus a one-bit opaque flag, following the Transparency rule and a 4 x 4 ordered
 * dither in the soft band. writeGif then either thresholds brightness to a black/white pair or
 * runs medianCut over a 6-bit histogram of the opaque pixels, and streams the index rows. Index 0
 * of every colour table is the transparent slot, so palette colours sit one position up.
 */
#include "assets/generator/gif_writer.h"

#include <QFile>

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace picgen {

namespace {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

// The picture composed over black: a colour for every pixel, or -1 where it
// stays transparent.
struct Composed {
    int width = 0;
    int height = 0;
    // colours and opaque run in parallel, row-major, with width * height entries each.
    std::vector<Rgb> colours;
    std::vector<bool> opaque;
};

// 4 x 4 ordered-dither thresholds, 0-15.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Converting to premultiplied ARGB lets the colour components be used as they are. The result
// always has the picture's own size, whatever its input format.
Composed compose(const QImage& picture, const Transparency& rule)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Composed out;
    out.width = argb.width();
    out.height = argb.height();
    out.colours.resize(static_cast<std::size_t>(out.width) * out.height);
    out.opaque.resize(out.colours.size());
    for (int y = 0; y < out.height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < out.width; ++x) {
            const QRgb p = line[x];
            const std::size_t i = static_cast<std::size_t>(y) * out.width + x;
            // Premultiplied components are already the colour over black.
            out.colours[i] = {qRed(p), qGreen(p), qBlue(p)};
            const int a = qAlpha(p);
            bool opaque = a >= rule.threshold;
            // The band is entered only when alpha exceeds the floor, so threshold - ditherFloor is
            // positive here. Example with threshold 128 and floor 40: alpha 84 gives level 0.5,
            // and 8 > cell + 0.5 holds for cells 0 to 7, so half of each 4 x 4 block stays opaque.
            if (!opaque && a > rule.ditherFloor) {
                const double level = double(a - rule.ditherFloor) / (rule.threshold - rule.ditherFloor);
                opaque = level * 16.0 > kBayer[y & 3][x & 3] + 0.5;
            }
            out.opaque[i] = opaque;
        }
    }
    return out;
}

// ---------------------------------------------------------------------------
// Median cut over a 6-bit-per-channel histogram.

constexpr int kBits = 6;
constexpr int kLevels = 1 << kBits;

// Packs the top 6 bits of red, green and blue into an 18-bit key, with red highest. Example: (255,
// 128, 0) gives levels 63, 32, 0 and key 63 * 4096 + 32 * 64 = 260096.
int binKey(const Rgb& c)
{
    return ((c.r >> (8 - kBits)) << (2 * kBits)) | ((c.g >> (8 - kBits)) << kBits) | (c.b >> (8 - kBits));
}

// For each histogram key, this holds the number of opaque pixels and the sums of their full 8-bit
// components, so a mean colour can be taken later.
struct Bin {
    std::uint32_t count = 0;
    std::uint64_t r = 0;
    std::uint64_t g = 0;
    std::uint64_t b = 0;
};

// Reverses binKey for one channel: channel 0 is red (shift 12), 1 is green and 2 is blue. The
// result is a level from 0 to 63.
int channelOf(int key, int channel)
{
    return (key >> (kBits * (2 - channel))) & (kLevels - 1);
}

// A set of occupied histogram keys with its total pixel count and per-channel level bounds. lo and
// hi mean something only after measure; an empty box would leave lo at 64 and hi at -1.
struct Box {
    std::vector<int> keys;
    std::uint64_t count = 0;
    int lo[3] = {kLevels, kLevels, kLevels};
    int hi[3] = {-1, -1, -1};

    void measure(const std::vector<Bin>& bins)
    {
        count = 0;
        for (int c = 0; c < 3; ++c) {
            lo[c] = kLevels;
            hi[c] = -1;
        }
        for (int key : keys) {
            count += bins[static_cast<std::size_t>(key)].count;
            for (int c = 0; c < 3; ++c) {
                lo[c] = std::min(lo[c], channelOf(key, c));
                hi[c] = std::max(hi[c], channelOf(key, c));
            }
        }
    }
    // Ties keep the earlier channel, so red wins over green and green over blue.
    int longestChannel() const
    {
        int best = 0;
        for (int c = 1; c < 3; ++c) {
            if (hi[c] - lo[c] > hi[best] - lo[best])
                best = c;
        }
        return best;
    }
    int range() const { return hi[longestChannel()] - lo[longestChannel()]; }
    // Levels are counted inclusively, so a box holding a single key has volume 1.
    double volume() const
    {
        return double(hi[0] - lo[0] + 1) * (hi[1] - lo[1] + 1) * (hi[2] - lo[2] + 1);
    }
};

// Chooses up to `maxColours` colours for the opaque pixels and maps every
// opaque pixel to one of them; returns the palette and fills `indexOf` (by
// histogram key) with palette positions.
std::vector<Rgb> medianCut(const Composed& image, int maxColours, std::vector<int>& indexOf)
{
    // 262144 bins, one per key; only opaque pixels add to them.
    std::vector<Bin> bins(static_cast<std::size_t>(kLevels) * kLevels * kLevels);
    for (std::size_t i = 0; i < image.colours.size(); ++i) {
        if (!image.opaque[i])
            continue;
        const Rgb& c = image.colours[i];
        Bin& bin = bins[static_cast<std::size_t>(binKey(c))];
        ++bin.count;
        bin.r += static_cast<std::uint64_t>(c.r);
        bin.g += static_cast<std::uint64_t>(c.g);
        bin.b += static_cast<std::uint64_t>(c.b);
    }
    Box all;
    for (int key = 0; key < static_cast<int>(bins.size()); ++key) {
        if (bins[static_cast<std::size_t>(key)].count > 0)
            all.keys.push_back(key);
    }
    // indexOf covers every key, so any opaque pixel's key can be looked up. With no opaque pixels
    // the palette is empty and every entry stays 0.
    indexOf.assign(bins.size(), 0);
    if (all.keys.empty())
        return {};
    all.measure(bins);

    std::vector<Box> boxes{std::move(all)};
    // The first splits go by population, the later ones by population times
    // volume, so that small bright details (stars) keep their own colours.
    const int byCount = maxColours * 3 / 4;
    while (static_cast<int>(boxes.size()) < maxColours) {
        int pick = -1;
        double best = 0.0;
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
            const Box& box = boxes[static_cast<std::size_t>(i)];
            // A box with one key, or with no spread along its longest channel, cannot be split.
            // When no box can be split the loop ends early with fewer colours.
            if (box.keys.size() < 2 || box.range() == 0)
                continue;
            const double score = static_cast<int>(boxes.size()) < byCount
                ? double(box.count)
                : double(box.count) * box.volume();
            if (score > best) {
                best = score;
                pick = i;
            }
        }
        if (pick < 0)
            break;
        Box& box = boxes[static_cast<std::size_t>(pick)];
        const int channel = box.longestChannel();
        std::sort(box.keys.begin(), box.keys.end(), [channel](int a, int b) {
            return channelOf(a, channel) < channelOf(b, channel);
        });
        // The cut is the first position where the keys before it hold at least half the box's
        // pixels. It never passes size - 1, so both halves keep at least one key. Example: counts
        // 5, 1, 1, 1 give running 5 at i = 0 and 10 >= 8, so cut is 1.
        std::uint64_t running = 0;
        std::size_t cut = 1;
        for (std::size_t i = 0; i + 1 < box.keys.size(); ++i) {
            running += bins[static_cast<std::size_t>(box.keys[i])].count;
            cut = i + 1;
            if (running * 2 >= box.count)
                break;
        }
        Box upper;
        upper.keys.assign(box.keys.begin() + static_cast<std::ptrdiff_t>(cut), box.keys.end());
        box.keys.resize(cut);
        box.measure(bins);
        upper.measure(bins);
        boxes.push_back(std::move(upper));
    }

    std::vector<Rgb> palette;
    palette.reserve(boxes.size());
    // Each palette entry is the pixel-weighted mean of its box. n is positive because every key
    // came from a bin with pixels.
    for (const Box& box : boxes) {
        std::uint64_t r = 0, g = 0, b = 0, n = 0;
        for (int key : box.keys) {
            const Bin& bin = bins[static_cast<std::size_t>(key)];
            r += bin.r;
            g += bin.g;
            b += bin.b;
            n += bin.count;
        }
        palette.push_back({int(r / n), int(g / n), int(b / n)});
    }
    // Map every occupied bin to its nearest palette colour.
    for (const Box& box : boxes) {
        for (int key : box.keys) {
            const Bin& bin = bins[static_cast<std::size_t>(key)];
            // A bin is matched by its own mean colour, so it can land on another box's entry. The
            // weights 2, 4, 3 count green most, then blue. The largest possible distance, 9 * 255
            // * 255, stays below the starting 1 << 30.
            const int r = int(bin.r / bin.count), g = int(bin.g / bin.count), b = int(bin.b / bin.count);
            int bestIndex = 0;
            int bestDistance = 1 << 30;
            for (int i = 0; i < static_cast<int>(palette.size()); ++i) {
                const Rgb& p = palette[static_cast<std::size_t>(i)];
                const int d = 2 * (p.r - r) * (p.r - r) + 4 * (p.g - g) * (p.g - g) + 3 * (p.b - b) * (p.b - b);
                if (d < bestDistance) {
                    bestDistance = d;
                    bestIndex = i;
                }
            }
            indexOf[static_cast<std::size_t>(key)] = bestIndex;
        }
    }
    return palette;
}

} // namespace

bool writeGif(const QImage& picture, const QString& path, GifColours colours, Transparency transparency,
              QString* error)
{
    const Composed image = compose(picture, transparency);
    const int width = image.width;
    const int height = image.height;

    // Colour table and the index of every pixel.
    std::vector<GifColorType> table;
    std::vector<GifPixelType> pixels(image.colours.size(), 0);
    if (colours == GifColours::TwoColour) {
        table = {GifColorType{0, 0, 0}, GifColorType{255, 255, 255}};
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            const Rgb& c = image.colours[i];
            // Brightness uses 30/59/11 percent weights: (200, 100, 50) gives 124 and becomes index
            // 0. Dark opaque pixels therefore share index 0 with transparent ones.
            const int brightness = (c.r * 30 + c.g * 59 + c.b * 11) / 100;
            pixels[i] = (image.opaque[i] && brightness >= 128) ? 1 : 0;
        }
    } else {
        std::vector<int> indexOf;
        // medianCut is asked for 255 colours so that, with the transparent slot at 0, the table
        // never exceeds 256 entries. The table is always filled to 256, and unused entries stay
        // black.
        const std::vector<Rgb> palette = medianCut(image, 255, indexOf);
        table.assign(256, GifColorType{0, 0, 0});
        for (std::size_t i = 0; i < palette.size(); ++i) {
            table[i + 1] = GifColorType{static_cast<GifByteType>(palette[i].r),
                                        static_cast<GifByteType>(palette[i].g),
                                        static_cast<GifByteType>(palette[i].b)};
        }
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            // Transparent pixels keep the 0 they were initialised with.
            if (image.opaque[i])
                pixels[i] = static_cast<GifPixelType>(indexOf[static_cast<std::size_t>(binKey(image.colours[i]))] + 1);
        }
    }

    int status = 0;
    const QByteArray fileName = QFile::encodeName(path);
    // Passing false for the existence test lets an existing file be overwritten rather than
    // refused.
    GifFileType* gif = EGifOpenFileName(fileName.constData(), false, &status);
    if (!gif) {
        if (error)
            *error = QStringLiteral("cannot create %1: %2").arg(path, QString::fromUtf8(GifErrorString(status)));
        return false;
    }
    auto fail = [&](const char* step) {
        // The error code is read before EGifCloseFile releases gif. Every failure after the open
        // goes through this lambda, so the handle is closed exactly once.
        const int code = gif->Error;
        int closeStatus = 0;
        EGifCloseFile(gif, &closeStatus);
        if (error)
            *error = QStringLiteral("%1 failed for %2: %3")
                         .arg(QLatin1String(step), path, QString::fromUtf8(GifErrorString(code)));
        return false;
    };

    ColorMapObject* map = GifMakeMapObject(static_cast<int>(table.size()), table.data());
    if (!map)
        return fail("GifMakeMapObject");
    EGifSetGifVersion(gif, true);  // GIF89a
    const int screenStatus = EGifPutScreenDesc(gif, width, height, 8, 0, map);
    GifFreeMapObject(map);
    if (screenStatus == GIF_ERROR)
        return fail("EGifPutScreenDesc");

    // Graphic control extension: no disposal, no delay, index 0 transparent.
    const GifByteType control[4] = {0x01, 0x00, 0x00, 0x00};
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control) == GIF_ERROR)
        return fail("EGifPutExtension");
    // Interlace is off and there is no local map, so the rows use the global table from the screen
    // descriptor and go out top to bottom.
    if (EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_ERROR)
        return fail("EGifPutImageDesc");
    for (int y = 0; y < height; ++y) {
        if (EGifPutLine(gif, pixels.data() + static_cast<std::size_t>(y) * width, width) == GIF_ERROR)
            return fail("EGifPutLine");
    }
    // A failed close still ends the write with false; status receives the close's own error code.
    if (EGifCloseFile(gif, &status) == GIF_ERROR) {
        if (error)
            *error = QStringLiteral("closing %1 failed: %2").arg(path, QString::fromUtf8(GifErrorString(status)));
        return false;
    }
    return true;
}

} // namespace picgen
