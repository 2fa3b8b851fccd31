/*
 * Works out how far a line drawing shows near its picture's edges and turns that into lit pixels.
 * edgeFade runs a shortest-path search along the drawing's own 8-connected pixels, starting at its
 * pixels in the edge band, so a level grows with distance along a stroke rather than in a straight
 * line. endsInside tells whether any ink lies in that band at all. ditheredOn turns a level into
 * lit or dark pixels.
 */
#include "assets/generator/sky/fade.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <queue>
#include <utility>
#include <vector>

namespace picgen::sky {

cv::Mat edgeFade(const cv::Mat& drawing)
{
    const int w = drawing.cols, h = drawing.rows;
    // Starts at 1, so pixels off the drawing, and drawing pixels more than kFadeLength from the
    // band, stay fully shown.
    cv::Mat level(h, w, CV_32F, cv::Scalar(1.0f));
    // The distance along the drawing from its pixels in the band by the
    // edges, out to kFadeLength: shortest paths over neighbouring pixels.
    cv::Mat along(h, w, CV_64F, cv::Scalar(kFadeLength));
    using Step = std::pair<double, int>;  // distance, pixel (y * w + x)
    std::priority_queue<Step, std::vector<Step>, std::greater<>> next;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Seeds are drawing pixels fewer than kEdgeClear pixels from any edge, e.g. x = 2 in a
            // picture 100 wide.
            if (drawing.at<unsigned char>(y, x) && std::min({x, y, w - 1 - x, h - 1 - y}) < kEdgeClear) {
                along.at<double>(y, x) = 0.0;
                next.emplace(0.0, y * w + x);
            }
        }
    }
    while (!next.empty()) {
        const auto [d, at] = next.top();
        next.pop();
        const int x = at % w, y = at / w;
        // A stale queue entry, superseded by a shorter path found later, is skipped.
        if (d > along.at<double>(y, x))
            continue;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if ((!dx && !dy) || nx < 0 || ny < 0 || nx >= w || ny >= h || !drawing.at<unsigned char>(ny, nx))
                    continue;
                // A diagonal step costs √2 and a straight step 1.
                const double further = d + (dx && dy ? std::numbers::sqrt2 : 1.0);
                // Distances start at kFadeLength, so nothing at or beyond it is pushed and the
                // search stops there.
                if (further < along.at<double>(ny, nx)) {
                    along.at<double>(ny, nx) = further;
                    next.emplace(further, ny * w + nx);
                }
            }
        }
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (drawing.at<unsigned char>(y, x))
                level.at<float>(y, x) = float(along.at<double>(y, x) / kFadeLength);
        }
    }
    return level;
}

bool endsInside(const cv::Mat& drawing)
{
    const int w = drawing.cols, h = drawing.rows;
    // A picture too small to hold an inner rectangle counts as ending inside only when it is
    // empty.
    if (w <= 2 * kEdgeClear || h <= 2 * kEdgeClear)
        return cv::countNonZero(drawing) == 0;
    const cv::Rect inner(kEdgeClear, kEdgeClear, w - 2 * kEdgeClear, h - 2 * kEdgeClear);
    return cv::countNonZero(drawing) == cv::countNonZero(drawing(inner));
}

bool ditheredOn(double level, int x, int y)
{
    // 4 x 4 ordered-dither thresholds, 0-15.
    static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // Level 0 is never lit and level 1 always is (16 > 15.5). Level 0.5 lights the cells whose
    // thresholds are 0 to 7, half of them. Halving x and y makes each threshold cover a 2×2 block,
    // so the pattern repeats every 8 pixels.
    return level * 16.0 > kBayer[(y >> 1) & 3][(x >> 1) & 3] + 0.5;
}

} // namespace picgen::sky
