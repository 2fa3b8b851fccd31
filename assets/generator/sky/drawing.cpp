#include "assets/generator/sky/drawing.h"

#include <QRect>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace picgen::sky {

namespace {

// The painting's edges are found after a light blur, which keeps the
// contour and the inner strokes (folds, feathers, faces) and drops the
// painting's grain; specks too small to be a stroke are dropped too.
constexpr double kBlur = 1.0;        // pixels
constexpr double kEdgeLow = 35.0;    // hysteresis thresholds of the edge finder
constexpr double kEdgeHigh = 90.0;
constexpr int kSmallestStroke = 12;  // pixels of a connected stroke worth keeping

constexpr double kClearMargin = 2.0;

// An area to keep clear, with its margin, in whole pixels of a picture.
cv::Rect clearRect(const QRectF& area, cv::Size picture)
{
    const QRect r = area.adjusted(-kClearMargin, -kClearMargin, kClearMargin, kClearMargin).toAlignedRect();
    return cv::Rect(r.x(), r.y(), r.width(), r.height()) & cv::Rect(0, 0, picture.width, picture.height);
}

} // namespace

cv::Mat lineDrawing(const cv::Mat& painting, const std::vector<QRectF>& keepClear)
{
    cv::Mat soft, edges;
    cv::GaussianBlur(painting, soft, cv::Size(), kBlur);
    cv::Canny(soft, edges, kEdgeLow, kEdgeHigh, 3, true);
    for (const QRectF& area : keepClear)
        edges(clearRect(area, edges.size())).setTo(0);
    cv::Mat labels, stats, centres;
    const int count = cv::connectedComponentsWithStats(edges, labels, stats, centres, 8, CV_32S);
    std::vector<unsigned char> keep(std::size_t(count), 0);
    for (int i = 1; i < count; ++i)
        keep[std::size_t(i)] = stats.at<int>(i, cv::CC_STAT_AREA) >= kSmallestStroke ? 255 : 0;
    cv::Mat lines(edges.size(), CV_8UC1);
    for (int y = 0; y < lines.rows; ++y) {
        const int* label = labels.ptr<int>(y);
        unsigned char* out = lines.ptr<unsigned char>(y);
        for (int x = 0; x < lines.cols; ++x)
            out[x] = keep[std::size_t(label[x])];
    }
    return lines;
}

DrawingCover::DrawingCover(const cv::Mat& drawing, int beyond)
{
    // Room around the picture for the markers just beyond its edges.
    const int pad = int(kOffDrawing) + 2;
    origin_ = pad + beyond;
    cv::Mat strokes;
    cv::copyMakeBorder(drawing != 0, strokes, pad, pad, pad, pad, cv::BORDER_CONSTANT, cv::Scalar(0));
    cv::Mat widened;
    cv::dilate(strokes, widened, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(7, 7)));
    // The sky outside is what a flood from a frame of empty sky reaches.
    cv::Mat framed;
    cv::copyMakeBorder(widened, framed, 1, 1, 1, 1, cv::BORDER_CONSTANT, cv::Scalar(0));
    cv::floodFill(framed, cv::Point(0, 0), cv::Scalar(128));
    closed_ = framed(cv::Rect(1, 1, strokes.cols, strokes.rows)) != 128;
    cv::distanceTransform(~strokes, distance_, cv::DIST_L2, cv::DIST_MASK_PRECISE);
}

bool DrawingCover::reaches(std::complex<double> at, double scale) const
{
    const int x = int(std::floor(at.real())) + origin_, y = int(std::floor(at.imag())) + origin_;
    if (x < 0 || y < 0 || x >= closed_.cols || y >= closed_.rows)
        return false;
    return closed_.at<unsigned char>(y, x) || distance_.at<float>(y, x) * scale <= kOffDrawing;
}

bool DrawingCover::encloses(std::complex<double> at) const
{
    const int x = int(std::floor(at.real())) + origin_, y = int(std::floor(at.imag())) + origin_;
    return x >= 0 && y >= 0 && x < closed_.cols && y < closed_.rows && closed_.at<unsigned char>(y, x);
}

std::vector<bool> markersOffDrawing(const cv::Mat& drawing, const std::vector<std::complex<double>>& centres)
{
    const DrawingCover cover(drawing);
    std::vector<bool> off;
    for (const std::complex<double>& c : centres)
        off.push_back(!cover.reaches(c));
    return off;
}

double edgeRun(const cv::Mat& drawing)
{
    constexpr int kNear = 3;
    const int w = drawing.cols, h = drawing.rows;
    double most = 0.0;
    for (int side = 0; side < 4; ++side) {
        const bool across = side < 2;  // the top and bottom edges run across the picture
        const int length = across ? w : h;
        int along = 0;
        for (int i = 0; i < length; ++i) {
            bool ink = false;
            for (int d = 0; d < kNear && !ink; ++d) {
                const int x = across ? i : (side == 2 ? d : w - 1 - d);
                const int y = across ? (side == 0 ? d : h - 1 - d) : i;
                ink = drawing.at<unsigned char>(y, x) != 0;
            }
            along += ink ? 1 : 0;
        }
        most = std::max(most, double(along) / std::max(1, length));
    }
    return most;
}

} // namespace picgen::sky
