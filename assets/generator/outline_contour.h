#pragma once

// Geometry of the outline sketches: a soft body grown around the figure's
// limbs, its level lines traced as closed curves, and those curves smoothed
// into densely sampled strokes that know their own outward side.

#include <QPointF>

#include <vector>

namespace picgen::outline {

// One limb of the body: a ridge along a -> b whose half-width runs from
// `radiusA` and `radiusB` at its ends to `midRadius` at `peak` (0-1 along it),
// whose middle is bowed `bow` pixels to the limb's left, and whose half-width
// ripples slowly along it. A limb with
// a == b is a round blob.
struct Limb {
    QPointF a;
    QPointF b;
    double radiusA = 10.0;
    double radiusB = 10.0;
    double midRadius = 12.0;
    double peak = 0.5;
    double bow = 0.0;
    double ripple = 0.0;       // a slow wave in the half-width, as a fraction of it
    double ripplePhase = 0.0;
    double rippleCount = 1.5;  // waves along the limb
};

// The body as a scalar field on a grid that reaches `pad` pixels beyond the
// picture on every side, so that every level line closes on itself.
class BodyField {
public:
    BodyField(int width, int height, int pad, const std::vector<Limb>& limbs);

    // Value and gradient at a picture point (bilinear).
    double value(const QPointF& p) const;
    QPointF gradient(const QPointF& p) const;

    // Closed level lines of `level`, as raw polygons in picture pixels.
    std::vector<std::vector<QPointF>> levelLoops(double level) const;

    // The value at which a lone limb's level line lies `radius` * reach from
    // its axis; the field's own unit.
    static double levelForReach(double reach);

private:
    float grid(int i, int j) const;

    int width_ = 0;   // of the grid
    int height_ = 0;
    int pad_ = 0;
    std::vector<float> value_;
};

// A smooth closed stroke: points about one pixel apart with the arc length
// at each point and the unit normal pointing out of the body.
struct Stroke {
    std::vector<QPointF> point;
    std::vector<QPointF> normal;
    std::vector<double> arc;
    double length = 0.0;
    double area = 0.0;   // enclosed area, always positive
    bool hole = false;   // the body lies outside this loop
};

// A raw loop resampled every `spacing` pixels and passed through a closed
// Catmull-Rom spline; its outside is found from the field.
Stroke smoothLoop(const std::vector<QPointF>& loop, const BodyField& field, double spacing);

} // namespace picgen::outline
