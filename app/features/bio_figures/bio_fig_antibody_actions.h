#pragma once
// What antibodies do, in two square figures: three antibodies hold a virus by its antigens so it
// cannot reach the receptors of a body cell ("bio-ab-block"), and three antibodies on a
// bacterium turn their stems to a phagocyte's receptors ("bio-ab-mark"). Laid out in the size
// they are painted at; no text.
#include "app/features/bio_figures/bio_fig_f1_kit.h"
#include "app/features/bio_figures/bio_figure.h"

namespace zirvel {

// A Y-shaped antibody whose two arm tips rest on a circle around a particle. Angles in radians,
// clockwise on screen.
struct BoundAntibody {
    QPointF center;
    double reach = 0;      // from the centre to both tips
    double angle = 0;      // the axis, pointing away from the centre
    double spread = 0;     // half the angle between the tips, seen from the centre
    double armLength = 0;  // tip to hinge
    double stemLength = 0;

    QPointF tip1() const;
    QPointF tip2() const;
    std::vector<QPointF> tips() const { return {tip1(), tip2()}; }
    // On the axis where both arms are armLength long; on the chord between the tips when the
    // arms are too short to reach them.
    QPointF hinge() const;
    QPointF stemEnd() const;
    // A quadrilateral round the antibody, grown by `pad`.
    std::vector<QPointF> regionPoly(double pad) const;

    void paint(QPainter& painter, double thickness, double ink) const;
};

class AbBlockLayout {
public:
    explicit AbBlockLayout(QSizeF size)
        : m_size(size)
    {
    }
    double s() const { return std::min(m_size.width(), m_size.height()); }
    // Off the left edge.
    QPointF cellCenter() const { return {-0.62 * s(), 0.5 * m_size.height()}; }
    double cellR() const { return 0.74 * s(); }
    double membraneX() const { return cellCenter().x() + 0.74 * s(); }
    // The circle's x at `dy` from the cell's centre line; the membrane's left end when the
    // figure is so tall that the circle does not reach that far.
    double membraneAt(double dy) const;
    std::vector<QPointF> receptors() const;
    double receptorR() const { return 0.035 * s(); }
    QPointF virus() const { return {0.62 * m_size.width(), 0.5 * m_size.height()}; }
    double capsidR() const { return 0.135 * s(); }
    static std::vector<double> spikeAngles();
    std::vector<QPointF> spikeTips() const;
    double antigenSize() const { return 0.032 * s(); }
    std::vector<BoundAntibody> antibodies() const;

private:
    QSizeF m_size;
};

class AbMarkLayout {
public:
    struct Antigen {
        QPointF tip;
        QPointF base;
    };
    struct Pseudopod {
        QPointF base;
        QPointF tip;
    };

    explicit AbMarkLayout(QSizeF size)
        : m_size(size)
    {
    }
    double s() const { return std::min(m_size.width(), m_size.height()); }
    QPointF rodLeft() const { return {0.24 * m_size.width(), 0.5 * m_size.height()}; }
    QPointF rodRight() const { return {0.48 * m_size.width(), 0.5 * m_size.height()}; }
    double rodR() const { return 0.11 * s(); }
    std::vector<BoundAntibody> antibodies() const;
    // Off the right edge.
    QPointF phagoCenter() const { return {m_size.width() + 0.06 * s(), 0.5 * m_size.height()}; }
    double phagoR() const;
    std::vector<QPointF> receptors() const;
    double receptorR() const { return 0.03 * s(); }
    double antigenSize() const { return 0.026 * s(); }
    std::vector<Antigen> freeAntigens() const;
    std::vector<Pseudopod> pseudopods() const;
    std::vector<QPointF> phagocytePoly() const;

private:
    QSizeF m_size;
};

class AbBlockFigure final : public BioFigureBase {
public:
    QString id() const override { return QStringLiteral("bio-ab-block"); }
    std::vector<DiagramRegion> regions(QSizeF size,
                                       const std::optional<QString>& variant) const override;
    void paint(QPainter& painter, QSizeF size,
               const std::optional<QString>& variant) const override;
};

class AbMarkFigure final : public BioFigureBase {
public:
    QString id() const override { return QStringLiteral("bio-ab-mark"); }
    std::vector<DiagramRegion> regions(QSizeF size,
                                       const std::optional<QString>& variant) const override;
    void paint(QPainter& painter, QSizeF size,
               const std::optional<QString>& variant) const override;

private:
    F1SizeCache<QPainterPath> m_phagocyte;  // the cell and its pseudopods as one, for a hairline
};

// A stadium from `a` to `b` of radius r; empty when the points coincide.
QPainterPath abCapsule(QPointF a, QPointF b, double r);

}  // namespace zirvel
