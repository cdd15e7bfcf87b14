#include "platform/ui/paint/path_measure.h"

#include <cmath>
#include <numeric>

namespace platform::ui {

namespace {

double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

QPointF cubicPoint(const QPointF* p, double t)
{
    const double u = 1 - t;
    return u * u * u * p[0] + 3 * u * u * t * p[1] + 3 * u * t * t * p[2] + t * t * t * p[3];
}

QPointF cubicDerivative(const QPointF* p, double t)
{
    const double u = 1 - t;
    return 3 * u * u * (p[1] - p[0]) + 6 * u * t * (p[2] - p[1]) + 3 * t * t * (p[3] - p[2]);
}

// The part of a cubic between parameters t0 and t1 (de Casteljau, twice).
void cubicPiece(const QPointF* p, double t0, double t1, QPointF* out)
{
    auto splitRight = [](const QPointF* q, double t, QPointF* r) { // piece from t to 1
        const QPointF a = q[0] + (q[1] - q[0]) * t, b = q[1] + (q[2] - q[1]) * t,
                      c = q[2] + (q[3] - q[2]) * t;
        const QPointF d = a + (b - a) * t, e = b + (c - b) * t;
        r[0] = d + (e - d) * t;
        r[1] = e;
        r[2] = c;
        r[3] = q[3];
    };
    auto splitLeft = [](const QPointF* q, double t, QPointF* r) { // piece from 0 to t
        const QPointF a = q[0] + (q[1] - q[0]) * t, b = q[1] + (q[2] - q[1]) * t,
                      c = q[2] + (q[3] - q[2]) * t;
        const QPointF d = a + (b - a) * t, e = b + (c - b) * t;
        r[0] = q[0];
        r[1] = a;
        r[2] = d;
        r[3] = d + (e - d) * t;
    };
    QPointF right[4];
    splitRight(p, t0, right);
    const double s = t0 >= 1 ? 0 : (t1 - t0) / (1 - t0);
    splitLeft(right, s, out);
}

QPointF unit(QPointF v)
{
    const double n = std::hypot(v.x(), v.y());
    return n > 0 ? v / n : QPointF(1, 0);
}

} // namespace

PathMeasure::PathMeasure(const QPainterPath& path)
{
    Contour* contour = nullptr;
    QPointF current;
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            m_contours.emplace_back();
            contour = &m_contours.back();
            contour->m_start = current = QPointF(e.x, e.y);
            continue;
        }
        if (!contour) {
            m_contours.emplace_back();
            contour = &m_contours.back();
        }
        Contour::Segment s;
        s.start = contour->m_length;
        s.p[0] = current;
        if (e.isLineTo()) {
            s.p[3] = QPointF(e.x, e.y);
            s.length = distance(s.p[0], s.p[3]);
        } else if (e.isCurveTo() && i + 2 < count) {
            s.cubic = true;
            s.p[1] = QPointF(e.x, e.y);
            s.p[2] = QPointF(path.elementAt(i + 1).x, path.elementAt(i + 1).y);
            s.p[3] = QPointF(path.elementAt(i + 2).x, path.elementAt(i + 2).y);
            i += 2;
            // Samples grow with the hull's size so long curves stay within a small error.
            const double hull =
                distance(s.p[0], s.p[1]) + distance(s.p[1], s.p[2]) + distance(s.p[2], s.p[3]);
            const int samples = std::clamp(int(hull / 2), 16, 256) + 1;
            s.table.resize(size_t(samples));
            QPointF previous = s.p[0];
            double total = 0;
            for (int k = 1; k < samples; ++k) {
                const QPointF q = cubicPoint(s.p, double(k) / (samples - 1));
                total += distance(previous, q);
                s.table[size_t(k)] = total;
                previous = q;
            }
            s.length = total;
        } else {
            continue;
        }
        current = s.p[3];
        contour->m_length += s.length;
        contour->m_segments.push_back(std::move(s));
    }
    std::erase_if(m_contours, [](const Contour& c) { return c.m_segments.empty(); });
    for (auto& c : m_contours)
        c.m_closed = distance(c.m_segments.back().p[3], c.m_start) < 1e-9;
}

double PathMeasure::length() const
{
    return std::accumulate(m_contours.begin(), m_contours.end(), 0.0,
                           [](double sum, const Contour& c) { return sum + c.length(); });
}

const PathMeasure::Contour::Segment* PathMeasure::Contour::segmentAt(double d, double& t) const
{
    d = std::clamp(d, 0.0, m_length);
    const Segment* segment = &m_segments.back();
    for (const auto& s : m_segments) {
        if (d <= s.start + s.length) {
            segment = &s;
            break;
        }
    }
    const double local = std::clamp(d - segment->start, 0.0, segment->length);
    if (segment->length <= 0) {
        t = 0;
    } else if (!segment->cubic) {
        t = local / segment->length;
    } else {
        const auto& table = segment->table;
        const auto it = std::lower_bound(table.begin(), table.end(), local);
        const auto k = size_t(std::max<std::ptrdiff_t>(1, it - table.begin()));
        const double span = table[k] - table[k - 1];
        const double f = span > 0 ? (local - table[k - 1]) / span : 0;
        t = (double(k - 1) + f) / double(table.size() - 1);
    }
    return segment;
}

QPointF PathMeasure::Contour::pointAt(double d) const
{
    double t = 0;
    const Segment* s = segmentAt(d, t);
    return s->cubic ? cubicPoint(s->p, t) : s->p[0] + (s->p[3] - s->p[0]) * t;
}

QPointF PathMeasure::Contour::tangentAt(double d) const
{
    double t = 0;
    const Segment* s = segmentAt(d, t);
    return unit(s->cubic ? cubicDerivative(s->p, t) : s->p[3] - s->p[0]);
}

void PathMeasure::Contour::extract(double a, double b, QPainterPath& into,
                                   bool startWithMoveTo) const
{
    a = std::clamp(a, 0.0, m_length);
    b = std::clamp(b, 0.0, m_length);
    if (a >= b)
        return;
    const QPointF first = pointAt(a);
    if (startWithMoveTo)
        into.moveTo(first);
    else
        into.lineTo(first);
    for (const auto& s : m_segments) {
        const double s0 = s.start, s1 = s.start + s.length;
        if (s1 <= a || s0 >= b || s.length <= 0)
            continue;
        double t0 = 0, t1 = 1;
        if (a > s0)
            segmentAt(a, t0);
        if (b < s1)
            segmentAt(b, t1);
        if (!s.cubic) {
            into.lineTo(s.p[0] + (s.p[3] - s.p[0]) * t1);
        } else {
            QPointF piece[4];
            cubicPiece(s.p, t0, t1, piece);
            into.cubicTo(piece[1], piece[2], piece[3]);
        }
    }
}

QPainterPath PathMeasure::Contour::extract(double a, double b) const
{
    QPainterPath path;
    extract(a, b, path, true);
    return path;
}

QPainterPath dashPath(const QPainterPath& path, const std::vector<double>& pattern, double phase)
{
    const double period = std::accumulate(pattern.begin(), pattern.end(), 0.0);
    if (pattern.empty() || !(period > 0))
        return path;
    QPainterPath result;
    const PathMeasure measure(path);
    for (const auto& contour : measure.contours()) {
        // Start inside the pattern at the phase, as if the contour began that far along it.
        double into = std::fmod(phase, period);
        if (into < 0)
            into += period;
        size_t index = 0;
        while (into >= pattern[index % pattern.size()] && pattern[index % pattern.size()] >= 0) {
            into -= pattern[index % pattern.size()];
            ++index;
            if (index > 4 * pattern.size() + 4)
                break;
        }
        double d = -into;
        while (d < contour.length()) {
            const double seg = pattern[index % pattern.size()];
            if (index % 2 == 0 && seg > 0)
                contour.extract(std::max(0.0, d), std::min(d + seg, contour.length()), result);
            d += std::max(0.0, seg);
            ++index;
        }
    }
    return result;
}

} // namespace platform::ui
