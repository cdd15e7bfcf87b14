#include "app/features/simulators/sims/hormones/model/hm_layout.h"

#include <algorithm>
#include <cmath>

namespace zirvel::hormones {

bool hmCompact(double viewWidth)
{
    return viewWidth - 152 < 640;
}

bool hmTitleTwoLines(double viewWidth)
{
    return viewWidth - 152 < 700;
}

double hmBottomBarHeight(double columnHeight)
{
    return std::clamp(0.16 * columnHeight, 48.0, 58.0);
}

// ---- Organ tags ----

std::vector<HmOrganTag> hmOrganTags(const HmRelease* release, QSizeF canvas, bool compact)
{
    std::vector<HmOrganTag> tags;
    if (!release)
        return tags;
    const auto [scale, offset] = hmBodyFit(canvas);
    const double tagWidth = compact ? 84 : 72;
    const double h = compact ? 26 : 18;
    bool crowded = false;
    for (int o = 0; o < kHmOrgans; ++o) {
        const HmOrgan organ = HmOrgan(o);
        if (!release->reached(organ) || !hmResponds(release->hormone, organ))
            continue;
        // The thyroid's tag beside the neck has room to spare and the longest name, in two lines
        // in a compact tag («Щитовидная железа»), which a tag of the usual width cuts or breaks.
        const double w = organ == HmOrgan::thyroid ? 96 : tagWidth;
        const QPointF p = offset + hmOrganPos(organ).back() * scale;
        bool right = p.x() > canvas.width() / 2 || organ == HmOrgan::pituitary ||
                           organ == HmOrgan::thyroid;
        // A tag that would meet one placed before moves down a row at a time, then up, then to
        // the organ's other side; it never leaves the canvas, so in a short body card the tags
        // of a long release fill the rows above their organs instead of running past its foot.
        const double bottom = std::max(0.0, canvas.height() - h);
        const double top = std::clamp(p.y() - h / 2, 0.0, bottom);
        const auto leftFor = [&](bool onRight) {
            const double l = onRight ? p.x() + 12 : p.x() - 12 - w;
            return std::max(0.0, std::min(l, canvas.width() - w));
        };
        const auto freeAt = [&](const QRectF& box) {
            // Boxes that only touch do not overlap (QRectF::intersects treats touching as apart).
            return std::none_of(tags.begin(), tags.end(),
                                [&](const HmOrganTag& placed) { return placed.box.intersects(box); });
        };
        QRectF box(leftFor(right), top, w, h);
        bool found = false;
        for (const bool side : {right, !right}) {
            const double left = leftFor(side);
            for (int k = 0; !found && top + k * (h + 1) <= bottom; ++k) {
                const QRectF down(left, top + k * (h + 1), w, h);
                if (freeAt(down)) {
                    box = down;
                    right = side;
                    found = true;
                }
            }
            for (int k = 1; !found && top - k * (h + 1) >= 0; ++k) {
                const QRectF up(left, top - k * (h + 1), w, h);
                if (freeAt(up)) {
                    box = up;
                    right = side;
                    found = true;
                }
            }
            if (found)
                break;
        }
        crowded = crowded || !found;
        tags.push_back({organ, box, right});
    }
    if (!crowded)
        return tags;
    // No free place near some organ: the tags line up in a column at each edge, in organ order
    // (top to bottom), each on its organ's side while that column has a row left. A column runs
    // down from its tags' own heights and is pushed up from the canvas' foot where it would pass it.
    // A canvas too narrow for two tags side by side gives them one row each, at either edge.
    const int rows = std::max(1, int((canvas.height() + 1) / (h + 1)));
    double widest = 0;
    for (const HmOrganTag& tag : tags)
        widest = std::max(widest, tag.box.width());
    const bool sideBySide = canvas.width() >= 2 * widest + 1;
    std::vector<HmOrganTag*> column[2];
    for (HmOrganTag& tag : tags) {
        int side = tag.right ? 1 : 0;
        if (sideBySide && int(column[side].size()) >= rows)
            side = 1 - side;
        tag.right = side == 1;
        column[sideBySide ? side : 0].push_back(&tag);
    }
    const double bottom = std::max(0.0, canvas.height() - h);
    for (std::vector<HmOrganTag*>& col : column) {
        double next = 0;
        for (HmOrganTag* tag : col) {
            const double w = tag->box.width();
            const double top = std::max(next, std::min(tag->box.top(), bottom));
            tag->box = QRectF(tag->right ? std::max(0.0, canvas.width() - w) : 0, top, w, h);
            next = top + h + 1;
        }
        double below = canvas.height() + 1;
        for (auto it = col.rbegin(); it != col.rend(); ++it) {
            HmOrganTag* tag = *it;
            const double top = std::max(0.0, std::min(tag->box.top(), below - h - 1));
            tag->box.moveTop(top);
            below = top;
        }
    }
    return tags;
}

// ---- Gauges ----

std::vector<HmGaugeZone> hmGaugeZones(bool sizeScale)
{
    if (sizeScale)
        return {{0, 0.25, 0xFFDDEFE4}, {0.25, 1, 0xFFFAD7C8}};
    return {{0, 0.25, 0xFFBFD8EE}, {0.25, 0.43, 0xFFDDEFE4}, {0.43, 1, 0xFFFAD7C8}};
}

double hmGaugeMarkerLeft(double barWidth, double fraction)
{
    const double f = std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0, 1.0);
    const double hi = std::max(0.0, barWidth - 4);
    return std::max(0.0, std::min(f * barWidth - 2, hi));
}

// ---- Loop diagram ----

HmLoopGeom hmLoopGeom(bool compact)
{
    if (compact)
        return {{0.27, 0.13}, {0.27, 0.42}, {0.27, 0.76}, {0.78, 0.76}, 0.25, 0.19, 0.21};
    return {{0.28, 0.13}, {0.28, 0.42}, {0.28, 0.76}, {0.77, 0.76}, 0.21, 0.21, 0.21};
}

double hmArrowWidth(double level)
{
    return std::clamp(2.6 * level + 1.5, 1.5, 9.0);
}

double hmFeedbackWidth(double t4, bool feedback)
{
    return feedback ? std::clamp(1.6 * t4 + 1.2, 1.2, 5.0) : 1.4;
}

namespace {
QPointF unit(QPointF from, QPointF to, double* length)
{
    const QPointF d = to - from;
    *length = std::hypot(d.x(), d.y());
    return *length > 0 ? d / *length : QPointF(0, 0);
}
}  // namespace

HmArrowShape hmArrow(QPointF from, QPointF to, double width, bool dashed)
{
    HmArrowShape shape;
    double length = 0;
    const QPointF u = unit(from, to, &length);
    if (dashed) {
        for (double s = 0; s < length - 8; s += 9)
            shape.strokes.emplace_back(from + u * s, from + u * std::min(s + 5, length - 8));
    } else {
        shape.strokes.emplace_back(from, to - u * 6);
    }
    const QPointF n(-u.y(), u.x());
    const double h = std::max(5.0, 0.9 * width);
    shape.head[0] = to;
    shape.head[1] = to - u * (1.6 * h) + n * h;
    shape.head[2] = to - u * (1.6 * h) - n * h;
    return shape;
}

std::vector<QLineF> hmDashes(QPointF from, QPointF to)
{
    std::vector<QLineF> dashes;
    double length = 0;
    const QPointF u = unit(from, to, &length);
    for (double s = 0; s < length; s += 9)
        dashes.emplace_back(from + u * s, from + u * std::min(s + 5, length));
    return dashes;
}

// ---- Graph ----

double HmGraphFrame::y(double level) const
{
    const double v = std::isnan(level) ? 0 : std::clamp(level, 0.0, 3.2);
    return plot.bottom() - v / 3.2 * plot.height();
}

HmGraphFrame hmGraphFrame(QSizeF canvas, double fontSize)
{
    const double left = fontSize > 10 ? 4 * fontSize + 4 : 46;
    return {QRectF(QPointF(left, 4), QPointF(canvas.width() - 6, canvas.height() - 6))};
}

// ---- Timeline ----

double HmTimelineFrame::x(double seconds) const
{
    return left + hmTimeFrac(seconds) * (right - left);
}

HmTimelineFrame hmTimelineFrame(QSizeF canvas, double fontSize)
{
    HmTimelineFrame f{};
    f.large = fontSize > 10;
    f.left = f.large ? 4.6 * fontSize + 4 : 58;
    f.right = canvas.width() - (f.large ? 14 : 10);
    f.axisY = canvas.height() - (f.large ? 1.5 * fontSize + 6 : 18);
    f.top = 6;
    f.row = (f.axisY - 6) / 2;
    return f;
}

std::vector<double> hmTimelineTicks(bool large)
{
    if (large)
        return {600, 10, 0.1, 0.001};
    return {0.001, 0.1, 10, 600};
}

double hmTickLabelLeft(double x, double labelWidth, const HmTimelineFrame& frame, double canvasWidth,
                       std::optional<double> previousLeft)
{
    // The bounds cross on a canvas narrower than the axis' left end plus the label: std::clamp
    // would be undefined there, so the lower bound is taken last.
    const double lo = frame.left - 4;
    const double hi = canvasWidth - labelWidth;
    double left = std::max(lo, std::min(x - labelWidth / 2, hi));
    if (frame.large && previousLeft)
        left = std::min(left, *previousLeft - 5 - labelWidth);
    return left;
}

}  // namespace zirvel::hormones
