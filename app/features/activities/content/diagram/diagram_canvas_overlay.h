#pragma once
// What the diagram games draw over the picture: answer outlines, a numbered tap path and
// numbered badges placed clear of each other and, where possible, off other parts. Placement is
// worked out once per set of inputs and kept, since the overlay repaints with every frame of a
// banner animating above it.
#include "app/data/catalogue/diagram.h"

#include <QRectF>
#include <optional>
#include <vector>

class QPainter;

namespace zirvel::biokit {

enum class RegionMarkStyle { selected, found, wrong };

struct RegionMark {
    QString region;
    RegionMarkStyle style = RegionMarkStyle::selected;
};

// A non-empty text is a numbered badge; an empty one only a pin dot.
struct DiagramBadge {
    QString region;
    QString text;
};

// The picture's place in a box: 10 of margin, the aspect kept, centred.
QRectF diagramImageRectIn(QSizeF size, double aspect);

class DiagramOverlay {
public:
    struct Inputs {
        QRectF imageRect;
        std::vector<RegionMark> marks;
        std::vector<DiagramBadge> badges;
        QStringList path;
        // The path's steps drawn red, with the arrows that lead to them.
        std::vector<int> wrongSteps;
        bool wide = true;
    };
    DiagramOverlay(const Diagram* diagram, Inputs inputs);

    double badgeRadius() const { return m_in.wide ? 15 : 12; }
    QPointF pin(const DiagramRegion& region) const;
    std::optional<QRectF> box(const DiagramRegion& region) const;
    bool inside(const DiagramRegion& region, QPointF p) const;

    // The default centre of a region's badge.
    QPointF badgeAnchor(const DiagramRegion& region) const;
    // One entry per badge: its centre, or none when it is no numbered badge.
    const std::vector<std::optional<QPointF>>& badgeAnchors() const;
    // A badge here covers another part and needs a leader line to its pin.
    bool sitsOnOtherPart(QPointF anchor, const DiagramRegion& region) const;
    // The path's points (none for a step whose region is missing): each part's first visit on
    // its pin, or the nearest spot of the part clear of the badges before it; revisits fan out.
    const std::vector<std::optional<QPointF>>& pathPoints() const;
    QPainterPath outline(const DiagramRegion& region) const;

    void paint(QPainter* painter) const;
    // How often the badge placement ran (once per overlay however often it paints).
    int placements() const { return m_placements; }

private:
    int clutter(QPointF spot, const DiagramRegion& region, bool badged) const;
    bool coversOtherBadgedPart(QPointF spot, int badge) const;
    void paintBadge(QPainter* painter, QPointF at, const QString& text, const QColor& colour) const;

    const Diagram* m_diagram;
    Inputs m_in;
    mutable std::optional<std::vector<std::optional<QPointF>>> m_anchors;
    mutable std::optional<std::vector<std::optional<QPointF>>> m_pathPoints;
    mutable int m_placements = 0;
};

}  // namespace zirvel::biokit
