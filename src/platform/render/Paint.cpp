/*
 * Checks paints before use and works out gradient colours from their stops. The checks return the
 * first problem found as a sentence, or nothing. premultipliedColorAt() does not repeat them, and
 * its search relies on the stop order they establish.
 */
#include "platform/render/Paint.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

bool unitRange(float v) {
    return std::isfinite(v) && v >= 0.0f && v <= 1.0f;
}

bool finite(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

std::optional<std::string> colorProblem(const Color& c) {
    if (unitRange(c.r) && unitRange(c.g) && unitRange(c.b) && unitRange(c.a)) return std::nullopt;
    return "colour channels must lie in 0..1";
}

std::optional<std::string> stopsProblem(const std::vector<ColorStop>& stops) {
    if (stops.empty()) return "a gradient needs at least one colour stop";
    // Offsets may repeat but not fall: 0.2, 0.5, 0.5 passes, while 0.5, 0.2 is refused. They need
    // not start at 0 or end at 1.
    float previous = 0.0f;
    for (const ColorStop& stop : stops) {
        if (!unitRange(stop.offset)) return "colour stop offsets must lie in 0..1";
        if (stop.offset < previous) return "colour stops must come in increasing offset order";
        previous = stop.offset;
        if (auto problem = colorProblem(stop.color)) return problem;
    }
    return std::nullopt;
}

// One overload for each alternative of Paint, picked by std::visit.
struct ProblemFinder {
    std::optional<std::string> operator()(const Color& c) const { return colorProblem(c); }
    std::optional<std::string> operator()(const LinearGradient& g) const {
        if (!finite(g.start) || !finite(g.end)) return "gradient points must be finite";
        // PaintSampler divides by the squared distance between these points, and by the radius
        // checked below.
        if (g.start == g.end) return "a linear gradient needs distinct start and end points";
        return stopsProblem(g.stops);
    }
    std::optional<std::string> operator()(const RadialGradient& g) const {
        if (!finite(g.center)) return "gradient centre must be finite";
        if (!std::isfinite(g.radius) || g.radius <= 0.0f)
            return "a radial gradient needs a positive radius";
        return stopsProblem(g.stops);
    }
};

}  // namespace

std::optional<std::string> paintProblem(const Paint& paint) {
    return std::visit(ProblemFinder{}, paint);
}

Color premultipliedColorAt(const std::vector<ColorStop>& stops, float t) {
    if (stops.empty()) return Color::transparent();
    t = std::clamp(t, 0.0f, 1.0f);
    // These two returns leave t strictly between the first and last offsets, so the search below
    // finds neither begin() nor end() and both neighbours exist.
    if (t <= stops.front().offset) return stops.front().color.premultiplied();
    if (t >= stops.back().offset) return stops.back().color.premultiplied();
    // The first stop beyond t; the one before it is at or below t.
    const auto after =
        std::upper_bound(stops.begin(), stops.end(), t,
                         [](float value, const ColorStop& stop) { return value < stop.offset; });
    const ColorStop& from = *(after - 1);
    const ColorStop& to = *after;
    const float span = to.offset - from.offset;
    // With stops at 0.2 and 0.6, t = 0.3 gives 0.25, a quarter of the way. At a hard edge inside
    // the gradient, t equal to the shared offset takes the later stop's colour, as the search
    // skips past both.
    const float local = span > 0.0f ? (t - from.offset) / span : 1.0f;
    return Color::lerp(from.color.premultiplied(), to.color.premultiplied(), local);
}

}  // namespace platform
