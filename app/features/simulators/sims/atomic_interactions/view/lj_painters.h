#pragma once
// The atomic-interactions drawings: the two atoms on their line with the force arrow, the
// potential-energy graph with its σ and ε marks and the current point, and the catalogue card.
#include "app/features/simulators/sims/atomic_interactions/model/lj_pair.h"
#include "platform/ui/paint/painter_view.h"

#include <QColor>

class QPainter;

namespace zirvel::ai {

// A shaded atom: a soft glow 1.32 r wide, the body lit from the upper left, an ink rim.
void paintAtomSphere(QPainter& painter, QPointF centre, const QColor& colour, double radius);
// A straight arrow with its tip at `to`; one shorter than a pixel is a bare shaft.
void paintLjArrow(QPainter& painter, QPointF from, QPointF to, const QColor& colour, double width);

class LjScenePainter final : public platform::ui::Painter {
public:
    LjScenePainter(const LjPair& pair, double distance, bool showForce)
        : m_pair(pair), m_distance(distance), m_showForce(showForce)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    LjPair m_pair;
    double m_distance;
    bool m_showForce;
};

class LjGraphPainter final : public platform::ui::Painter {
public:
    LjGraphPainter(const LjPair& pair, double distance, double zoom)
        : m_pair(pair), m_distance(distance), m_zoom(zoom)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    LjPair m_pair;
    double m_distance;
    double m_zoom;
};

// The catalogue card: the argon curve with σ and ε, and two argon atoms under it.
class LjPreviewPainter final : public platform::ui::Painter {
public:
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return false; }
};

}  // namespace zirvel::ai
