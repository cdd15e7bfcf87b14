#include "app/features/activities/content/arrow_map/arrow_map_layout.h"

#include <QLineF>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace zirvel {

namespace {

struct Look {
    double knobGap, baseGap, maxW, maxHFigures, maxH, rowWFlat, rowWFigures, flowMargin, flowFree,
        rowsGapLabels, rowsGap, tagStep, head, knob;
};

constexpr Look kWide{88, 76, 230, 104, 76, 150, 110, 46, 40, 76, 64, 8, 18, 21};
constexpr Look kCompact{70, 46, 170, 74, 58, 96, 74, 38, 30, 62, 40, 6, 14, 17};

constexpr double kMinW = 60;
constexpr double kMinH = 34;

double norm(const QPointF& p)
{
    return std::hypot(p.x(), p.y());
}

double dot(const QPointF& a, const QPointF& b)
{
    return a.x() * b.x() + a.y() * b.y();
}

int longestWord(const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    int best = 0;
    for (const QString& w : text.split(blanks, Qt::SkipEmptyParts))
        best = std::max(best, int(w.size()));
    return best;
}

bool overlaps(const QRectF& a, const QRectF& b)
{
    return a.right() > b.left() && b.right() > a.left() && a.bottom() > b.top()
           && b.bottom() > a.top();
}

// Left and top edges count in, right and bottom edges out.
bool holds(const QRectF& r, const QPointF& p)
{
    return p.x() >= r.left() && p.x() < r.right() && p.y() >= r.top() && p.y() < r.bottom();
}

bool fitsIn(const QRectF& stage, const QRectF& box)
{
    return holds(stage, box.topLeft()) && holds(stage, box.bottomRight());
}

QRectF centred(const QPointF& c, const QSizeF& s)
{
    return {c.x() - s.width() / 2, c.y() - s.height() / 2, s.width(), s.height()};
}

}  // namespace

double AmEdgeGeo::length() const
{
    return norm(end - start);
}

bool amIsKnob(const AmEdge& edge)
{
    return edge.ask == AmAsk::dir || edge.ask == AmAsk::sign || !edge.sign.isEmpty();
}

double amFigureSide(double height, bool wide, double textScale)
{
    // Leaves a line of label text (1.25 × its size) and a small gap under the figure.
    const double text = (wide ? 15 : 12) * textScale;
    return std::clamp(height - 1.25 * text - (wide ? 8 : 6), 12.0, wide ? 44.0 : 30.0);
}

QSizeF amTagSize(int length, bool wide, int word)
{
    const double line = wide ? 8.6 * length + 24 : 7.0 * length + 18;
    const double wordWidth = wide ? 8.8 * word + 30 : 7.0 * word + 24;
    const double wrap = wide ? std::max(150.0, std::min(wordWidth, 190.0))
                             : std::max(118.0, std::min(wordWidth, 150.0));
    if (line > wrap)
        return {wrap, wide ? 48.0 : 34.0};
    return {std::max({wide ? 64.0 : 52.0, line, std::min(wordWidth, wrap)}), wide ? 40.0 : 28.0};
}

QPointF amExit(const QPointF& from, const QPointF& toward, const QRectF& box)
{
    const QPointF d = toward - from;
    if (norm(d) < 1e-9)
        return from;
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double sx = d.x() > 1e-9    ? (box.right() - from.x()) / d.x()
                      : d.x() < -1e-9 ? (box.left() - from.x()) / d.x()
                                      : inf;
    const double sy = d.y() > 1e-9    ? (box.bottom() - from.y()) / d.y()
                      : d.y() < -1e-9 ? (box.top() - from.y()) / d.y()
                                      : inf;
    const double s = std::clamp(std::min(sx, sy), 0.0, 1.0);
    return from + d * s;
}

std::vector<QPointF> amFlowGrid(const ArrowMapDef& def)
{
    const int n = int(def.nodes.size());
    std::vector<QPointF> out;
    const bool placed = std::all_of(def.nodes.begin(), def.nodes.end(),
                                    [](const AmNode& node) { return node.col && node.row; });
    if (placed) {
        for (const AmNode& node : def.nodes)
            out.emplace_back(*node.col, *node.row);
        return out;
    }
    std::vector<int> depth(n, 0);
    // A depth never reaches n, so a loop of arrows stops raising its nodes.
    for (int pass = 0; pass < n; ++pass) {
        bool changed = false;
        for (const AmEdge& e : def.edges) {
            const int from = def.nodeIndex(e.from), to = def.nodeIndex(e.to);
            if (from < 0 || to < 0)
                continue;
            const int d = depth[from] + 1;
            if (depth[to] < d && d < n) {
                depth[to] = d;
                changed = true;
            }
        }
        if (!changed)
            break;
    }
    std::map<int, std::vector<int>> groups;
    for (int i = 0; i < n; ++i)
        groups[depth[i]].push_back(i);
    size_t tallest = 0;
    for (const auto& [d, members] : groups)
        tallest = std::max(tallest, members.size());
    out.resize(n);
    for (const auto& [d, members] : groups)
        for (size_t k = 0; k < members.size(); ++k)
            out[members[k]] =
                QPointF(d, double(k) + (double(tallest) - double(members.size())) / 2);
    return out;
}

AmGeometry amLayout(const ArrowMapDef& def, const QSizeF& size, bool wide, double leastNodeWidth)
{
    const Look& lk = wide ? kWide : kCompact;
    const double W = size.width(), H = size.height();
    const int n = int(def.nodes.size());
    const bool labels = std::any_of(def.edges.begin(), def.edges.end(),
                                    [](const AmEdge& e) { return !e.label.isEmpty(); });
    const bool figures = std::any_of(def.nodes.begin(), def.nodes.end(),
                                     [](const AmNode& node) { return node.fig.has_value(); });
    const bool anyKnob = std::any_of(def.edges.begin(), def.edges.end(), amIsKnob);
    const double MW = lk.maxW, MH = figures ? lk.maxHFigures : lk.maxH;

    AmGeometry geo;
    geo.headSize = lk.head;
    geo.knobRadius = lk.knob;
    std::vector<QPointF> centres(n);
    double w = kMinW, h = kMinH;
    std::optional<QRectF> centerBox;

    auto twoRows = [&](int top) {
        const int bottom = n - top;
        const double tw = W / top, bw = W / std::max(bottom, 1);
        bool knobInRow = false, knobAcross = false;
        for (const AmEdge& e : def.edges) {
            if (!amIsKnob(e))
                continue;
            const int a = def.nodeIndex(e.from), b = def.nodeIndex(e.to);
            if (a < 0 || b < 0)
                continue;
            ((a < top) == (b < top) ? knobInRow : knobAcross) = true;
        }
        const double gap = knobInRow ? std::max(lk.baseGap, lk.knobGap) : lk.baseGap;
        w = std::min(MW, std::min(tw, bw) - gap);
        double vgap = labels ? lk.rowsGapLabels : lk.rowsGap;
        if (knobAcross)
            vgap = std::max(vgap, lk.knobGap);
        h = std::clamp(std::min(MH, (H - vgap) / 2), kMinH, MH);
        for (int i = 0; i < top; ++i)
            centres[i] = {(i + 0.5) * tw, 3 + h / 2};
        // The bottom row runs right to left, so the node order goes round clockwise.
        for (int j = 0; j < bottom; ++j)
            centres[top + j] = {W - (j + 0.5) * bw, H - h / 2 - 6};
        const double innerTop = h + 9, innerBottom = H - h - 12;
        if (innerBottom - innerTop >= 20)
            centerBox = QRectF(0.22 * W, innerTop, 0.56 * W, innerBottom - innerTop);
    };

    switch (def.layout) {
    case AmLayout::flow: {
        const std::vector<QPointF> grid = amFlowGrid(def);
        double C = 1, R = 1;
        for (const QPointF& g : grid) {
            C = std::max(C, g.x() + 1);
            R = std::max(R, g.y() + 1);
        }
        const double cw = W / C, rh = H / R;
        w = std::min(MW, cw - lk.baseGap);
        const double column = w;
        for (const AmEdge& e : def.edges) {
            const int a = def.nodeIndex(e.from), b = def.nodeIndex(e.to);
            if (e.label.isEmpty() || a < 0 || b < 0 || std::abs(grid[a].y() - grid[b].y()) > 1e-6)
                continue;
            const QSizeF t = amTagSize(int(e.label.size()), wide, longestWord(e.label));
            w = std::min(w, std::abs(grid[a].x() - grid[b].x()) * cw - t.width() - lk.flowMargin);
        }
        // A label's word stays whole where the node's column has the room: the tags between
        // the nodes give way first.
        w = std::max(w, std::min(leastNodeWidth, column));
        const double free = figures ? 12 : lk.flowFree;
        h = std::clamp(std::min(MH, labels ? 0.62 * rh : rh - free), kMinH, MH);
        for (int i = 0; i < n; ++i)
            centres[i] = {(grid[i].x() + 0.5) * cw, (grid[i].y() + 0.5) * rh};
        break;
    }
    case AmLayout::chain: {
        const double gap = anyKnob ? std::max(lk.baseGap, lk.knobGap) : lk.baseGap;
        const double rowW = figures ? lk.rowWFigures : lk.rowWFlat;
        const int perRow = std::max(1, int(std::floor((W + gap) / (rowW + gap))));
        if (perRow < n) {
            twoRows((n + 1) / 2);
            centerBox.reset();
        } else {
            w = std::min(MW, (W - (n - 1) * gap) / std::max(n, 1));
            h = std::clamp(std::min(MH, 0.7 * H), kMinH, MH);
            const double left = (W - (n * w + (n - 1) * gap)) / 2;
            for (int i = 0; i < n; ++i)
                centres[i] = {left + w / 2 + i * (w + gap), H / 2};
        }
        break;
    }
    case AmLayout::cycle:
        twoRows((n + 1) / 2);
        break;
    }
    w = std::max(w, kMinW);
    for (const QPointF& c : centres)
        geo.nodeRects.push_back(centred(c, {w, h}));

    for (const AmEdge& e : def.edges) {
        AmEdgeGeo g;
        const int ia = def.nodeIndex(e.from), ib = def.nodeIndex(e.to);
        if (ia < 0 || ib < 0) {
            g.dir = {1, 0};
            geo.edges.push_back(g);
            continue;
        }
        const QPointF a = centres[ia], b = centres[ib];
        const QPointF v = b - a;
        // Between coincident centres a bend has no side to go to; the arrow stays straight.
        if (e.bend != 0 && norm(v) > 1e-9)
            g.ctrl = (a + b) / 2 + QPointF(-v.y(), v.x()) * e.bend;
        const QRectF A = geo.nodeRects[ia].adjusted(-3, -3, 3, 3);
        const QRectF B = geo.nodeRects[ib].adjusted(-3, -3, 3, 3);
        g.start = amExit(a, g.ctrl.value_or(b), A);
        g.end = amExit(b, g.ctrl.value_or(a), B);
        g.mid = g.ctrl ? 0.25 * g.start + 0.5 * *g.ctrl + 0.25 * g.end : (g.start + g.end) / 2;
        const double len = g.length();
        g.dir = len > 1e-9 ? (g.end - g.start) / len : QPointF(1, 0);
        geo.edges.push_back(g);
    }

    const QPointF stageCentre(W / 2, H / 2);
    const QRectF knobStage = QRectF(0, 0, W, H).adjusted(-2, -2, 2, 2);
    const double knobSide = 2 * (geo.knobRadius + 2);
    auto knobBox = [&](const QPointF& p) { return centred(p, {knobSide, knobSide}); };
    auto clear = [&](const QPointF& p) {
        const QRectF box = knobBox(p);
        if (!fitsIn(knobStage, box))
            return false;
        return std::none_of(geo.nodeRects.begin(), geo.nodeRects.end(),
                            [&](const QRectF& r) { return overlaps(r, box); });
    };
    std::vector<QRectF> knobs;
    for (size_t i = 0; i < def.edges.size(); ++i) {
        if (!amIsKnob(def.edges[i]))
            continue;
        AmEdgeGeo& g = geo.edges[i];
        if (!g.ctrl && !clear(g.mid)) {
            const QPointF out = g.mid - stageCentre;
            bool found = false;
            for (int ring = 1; ring <= 30 && !found; ++ring) {
                std::array<QPointF, 24> points;
                for (int k = 0; k < 24; ++k) {
                    const double alpha = k * 15 * std::numbers::pi / 180;
                    points[k] = g.mid + 4.0 * ring * QPointF(std::cos(alpha), std::sin(alpha));
                }
                std::stable_sort(points.begin(), points.end(),
                                 [&](const QPointF& p, const QPointF& q) {
                                     return dot(p - g.mid, out) > dot(q - g.mid, out);
                                 });
                for (const QPointF& p : points) {
                    if (clear(p)) {
                        g.mid = p;
                        found = true;
                        break;
                    }
                }
            }
        }
        knobs.push_back(knobBox(g.mid));
    }

    int askedLen = 6, askedWord = 0;
    for (const AmEdge& e : def.edges) {
        if (e.ask != AmAsk::label)
            continue;
        askedLen = std::max(askedLen, int(e.label.size()));
        askedWord = std::max(askedWord, longestWord(e.label));
    }
    const QRectF tagStage = QRectF(0, 0, W, H).adjusted(-1, -1, 1, 1);
    for (size_t i = 0; i < def.edges.size(); ++i) {
        const AmEdge& e = def.edges[i];
        if (e.label.isEmpty())
            continue;
        const AmEdgeGeo& g = geo.edges[i];
        const QSizeF size = e.ask == AmAsk::label
                                ? amTagSize(askedLen, wide, askedWord)
                                : amTagSize(int(e.label.size()), wide, longestWord(e.label));
        const QPointF nrm(-g.dir.y(), g.dir.x());
        const QPointF shift = g.ctrl ? g.mid - (g.start + g.end) / 2 : QPointF();
        const bool guardEnds = g.length() > 2 * geo.headSize;
        const QPointF head = g.end - g.dir * (geo.headSize + 4), tail = g.start + g.dir * 6;
        auto accepted = [&](const QRectF& r) {
            if (!fitsIn(tagStage, r))
                return false;
            for (const QRectF& node : geo.nodeRects)
                if (overlaps(node.adjusted(-3, -3, 3, 3), r))
                    return false;
            for (const QRectF& k : knobs)
                if (overlaps(k, r))
                    return false;
            for (const auto& [j, tag] : geo.tagRects)
                if (overlaps(tag.adjusted(-3, -3, 3, 3), r))
                    return false;
            return !guardEnds || (!r.contains(head) && !r.contains(tail));
        };
        std::optional<QRectF> box;
        for (double f : {0.5, 0.42, 0.58, 0.34, 0.66}) {
            const QPointF P = g.start + (g.end - g.start) * f + shift;
            const double side = norm(P + nrm - stageCentre) >= norm(P - nrm - stageCentre) ? 1 : -1;
            for (int k = 0; k <= 24 && !box; ++k) {
                const double o = ((k + 1) / 2) * lk.tagStep * (k % 2 == 1 ? side : -side);
                const QRectF r = centred(P + nrm * o, size);
                if (accepted(r))
                    box = r;
            }
            if (box)
                break;
        }
        geo.tagRects[int(i)] = box.value_or(centred(g.mid, size));
    }
    if (def.layout == AmLayout::cycle && geo.tagRects.empty())
        geo.center = centerBox;
    return geo;
}

}  // namespace zirvel
