#pragma once
// Measuring and cutting a path contour by contour: the length of each contour, the point and
// direction at a distance, the piece between two distances (curves stay curves), and dashes.
#include <QPainterPath>
#include <QPointF>
#include <vector>

namespace platform::ui {

class PathMeasure {
public:
    class Contour {
    public:
        double length() const { return m_length; }
        // Ended by closeSubpath (or ends where it began).
        bool isClosed() const { return m_closed; }
        // Point at distance d along the contour, d clamped to [0, length].
        QPointF pointAt(double d) const;
        // Unit direction of travel at distance d.
        QPointF tangentAt(double d) const;
        // The piece from distance a to b (clamped; empty when a >= b), starting with a move when
        // startWithMoveTo, else joined to the path's current point by a line.
        void extract(double a, double b, QPainterPath& into, bool startWithMoveTo = true) const;
        QPainterPath extract(double a, double b) const;

    private:
        friend class PathMeasure;
        struct Segment {
            QPointF p[4]; // a line uses p[0] and p[3]
            bool cubic = false;
            double start = 0; // distance along the contour where it begins
            double length = 0;
            // Cumulative arc length at parameters i / (samples - 1), for curves.
            std::vector<double> table;
        };
        const Segment* segmentAt(double d, double& t) const;

        std::vector<Segment> m_segments;
        QPointF m_start;
        double m_length = 0;
        bool m_closed = false;
    };

    explicit PathMeasure(const QPainterPath& path);

    const std::vector<Contour>& contours() const { return m_contours; }
    // The sum of all contours' lengths.
    double length() const;

private:
    std::vector<Contour> m_contours;
};

// The "on" pieces of a dash pattern (alternating on and off lengths) along every contour; the
// pattern starts afresh on each contour, advanced by `phase`. An empty pattern or one whose sum
// is not positive returns the path unchanged.
QPainterPath dashPath(const QPainterPath& path, const std::vector<double>& pattern,
                      double phase = 0);

} // namespace platform::ui
