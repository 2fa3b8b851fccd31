// The gentle bend that carries a figure's stars toward their markers.

#include "assets/generator/sky/placing.h"

#include <opencv2/core.hpp>

#include <cmath>

namespace picgen::sky::placing {

// The weights are solved so that, at every anchor, the kernel-weighted sum of weights plus that
// anchor's stiffness times its own weight equals its offset. A stiffer anchor is therefore pulled
// less exactly. SVD still gives a solution when the matrix is singular. With no anchors there are
// no weights, and the bend moves nothing.
Bend::Bend(const std::vector<Point>& at, const std::vector<Point>& offset, const std::vector<double>& stiffness,
           double reach)
    : at_(at), reach_(reach)
{
    const int n = int(at.size());
    if (n == 0)
        return;
    cv::Mat k(n, n, CV_64F), r(n, 2, CV_64F);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j)
            k.at<double>(i, j) = kernel(at[std::size_t(i)], at[std::size_t(j)]);
        k.at<double>(i, i) += stiffness[std::size_t(i)];
        r.at<double>(i, 0) = offset[std::size_t(i)].real();
        r.at<double>(i, 1) = offset[std::size_t(i)].imag();
    }
    cv::Mat c;
    cv::solve(k, r, c, cv::DECOMP_SVD);
    for (int i = 0; i < n; ++i)
        weights_.emplace_back(c.at<double>(i, 0), c.at<double>(i, 1));
}

Point Bend::operator()(Point p) const
{
    Point d;
    for (std::size_t i = 0; i < weights_.size(); ++i)
        d += weights_[i] * kernel(p, at_[i]);
    const double length = std::abs(d);
    // A displacement longer than kMaxNudge is shortened to that length in the same direction.
    return length > kMaxNudge ? d * (kMaxNudge / length) : d;
}

Bend Pulls::bend(int width, int height) const
{
    // reach scales with the picture's size: a 400 x 100 picture gives 0.12 * 200 = 24.
    return Bend(at, offset, stiffness, 0.12 * std::sqrt(double(width) * height));
}

Pulls starPulls(const FitProblem& problem, const std::vector<Match>& matches, const std::function<Point(Point)>& place,
                bool grown)
{
    Pulls pulls;
    for (const Match& m : matches) {
        if (!m.hip)
            continue;
        const Point star = place(m.sky);
        const Point off = problem.targets[std::size_t(m.marker)] - star;
        // Stars too far from their marker give no pull. Captioned matches, and identity matches
        // when grown is set, may move up to kMaxNudge, and all others only up to kMaxQuietNudge.
        if (std::abs(off) > (m.captioned || (grown && m.identity) ? kMaxNudge : kMaxQuietNudge))
            continue;
        pulls.at.push_back(star);
        pulls.offset.push_back(off);
        pulls.stiffness.push_back(m.identity ? kIdentityStiffness : kMatchStiffness);
        pulls.markers.push_back(m.marker);
    }
    return pulls;
}

} // namespace picgen::sky::placing
