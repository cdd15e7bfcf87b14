#pragma once
// Chromosomes drawn as tubes: one chromatid is a centre line with a half-width at each point,
// pinched at the centromere and round at both ends; a replicated chromosome is two of them
// touching at the centromere and spreading towards their tips. The parts figure labels an
// unreplicated and a replicated chromosome. Design units, y down.
#include "app/features/bio_figures/bio_figure.h"

#include <QPointF>
#include <QRectF>
#include <functional>

class QPainterPath;

namespace zirvel {

class F1Tube {
public:
    F1Tube(std::vector<QPointF> spine, std::vector<double> radii, int centromereIndex);
    // 49 points from `top` down over `length`; `c` is the centromere's share of the length.
    static F1Tube vertical(const std::function<double(double y)>& xOf, double c, double length,
                           double top, double width, double pinch = 0.36);

    const std::vector<QPointF>& spine() const { return m_spine; }
    const std::vector<double>& radii() const { return m_radii; }
    int centromereIndex() const { return m_ci; }

    QPointF at(double t) const;
    double width() const;
    QPointF bottom() const { return m_spine.back(); }
    double pLength() const { return len(0, m_ci); }
    double qLength() const { return len(m_ci, int(m_spine.size()) - 1); }
    QPointF normal(int i) const;
    std::vector<QPointF> edge(int side, double pad = 0) const;
    // A hit polygon between two fractions of the index range, grown by `pad`; only the tube's
    // own ends get a cap point.
    std::vector<QPointF> outline(double pad, double from = 0, double to = 1) const;
    QPainterPath path() const;

private:
    double len(int from, int to) const;
    std::vector<QPointF> m_spine;
    std::vector<double> m_radii;
    int m_ci;
};

class F1XChromosome {
public:
    static F1XChromosome at(double c, double x, double length, double top, double width,
                            double splay = 0.5);
    const F1Tube& left() const { return m_left; }
    const F1Tube& right() const { return m_right; }
    QPointF centromere() const;
    QRectF centromereRect() const;
    // Side 0 the left chromatid, 1 the right.
    QRectF kinetochore(int side) const;
    void paint(QPainter& painter, double ink, bool kinetochores = false,
               bool telomeres = false) const;

private:
    F1XChromosome(F1Tube left, F1Tube right)
        : m_left(std::move(left))
        , m_right(std::move(right))
    {
    }
    F1Tube m_left;
    F1Tube m_right;
};

struct F1TubeStyle {
    bool centromere = true;
    bool highlight = true;
    bool telomeres = false;
};
void f1PaintTube(QPainter& painter, const F1Tube& tube, const QColor& colour, double ink,
                 F1TubeStyle style = {});

class ChromosomePartsFigure final : public BioFigureBase {
public:
    QString id() const override { return QStringLiteral("bio-chromosome-parts"); }
    double aspect() const override { return 1264.0 / 848.0; }
    static F1Tube unreplicated();
    static F1XChromosome replicated();
    std::vector<DiagramRegion> regions(QSizeF size,
                                       const std::optional<QString>& variant) const override;
    void paint(QPainter& painter, QSizeF size,
               const std::optional<QString>& variant) const override;
};

}  // namespace zirvel
