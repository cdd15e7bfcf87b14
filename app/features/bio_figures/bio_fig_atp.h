#pragma once
// The energy carrier ATP drawn in code: adenine as a fused six- and five-membered ring, the
// ribose pentagon and a chain of phosphates; and the reaction ATP + water → ADP + phosphate.
// Both lay themselves out in the size they are painted at and draw no text.
#include "app/features/bio_figures/bio_figure.h"

namespace zirvel {

// One molecule placed in molecule units from `origin`; a value built anew for every layout.
struct AtpMolecule {
    QPointF origin;
    double unit = 1;
    int phosphates = 3;  // 3 for ATP, 2 for ADP; at most 3

    QPointF p(double a, double b) const { return origin + QPointF(a * unit, b * unit); }
    QPointF hexCenter() const { return p(0.33, 0.4); }
    std::vector<QPointF> hexagon() const;
    double pentR() const;
    QPointF pentCenter() const;
    // Shares the hexagon's right edge: its vertices 2 and 3 are the hexagon's 2 and 1.
    std::vector<QPointF> pentagon() const;
    QPointF riboseCenter() const { return p(1.08, 0.7); }
    std::vector<QPointF> ribose() const;
    std::vector<QPointF> phosphateCenters() const;
    QLineF adenineRiboseBond() const;
    std::vector<QLineF> phosphateBonds() const;
    // The bond between the second and third phosphate places, whatever the count.
    QPointF lastBondMid() const;
    QRectF adenineRect() const;
    QRectF bounds() const;

    void paint(QPainter& painter, double ink) const;
};

class AtpFigure final : public BioFigureBase {
public:
    // "bio-atp" and "bio-atp-molecule" are the same drawing under two tokens.
    explicit AtpFigure(QString id)
        : m_id(std::move(id))
    {
    }
    QString id() const override { return m_id; }
    double aspect() const override { return 128.0 / 53.0; }
    static AtpMolecule layout(QSizeF size);
    std::vector<DiagramRegion> regions(QSizeF size,
                                       const std::optional<QString>& variant) const override;
    void paint(QPainter& painter, QSizeF size,
               const std::optional<QString>& variant) const override;

private:
    QString m_id;
};

class AtpHydrolysisLayout {
public:
    explicit AtpHydrolysisLayout(QSizeF size)
        : m_size(size)
    {
    }
    double unit() const { return 0.35 * m_size.height(); }
    // Centres an ATP molecule 128/53 units wide; negative on a narrow size.
    double x0() const;
    AtpMolecule atp() const;
    AtpMolecule adp() const;
    QPointF freePhosphate() const { return adp().p(2.34, 0.55); }
    QPointF waterCenter() const { return {0.4 * m_size.width(), 0.53 * m_size.height()}; }
    double waterR() const { return 0.045 * m_size.height(); }
    QPainterPath waterDrop() const;
    QLineF arrow() const;

private:
    QSizeF m_size;
};

class AtpHydrolysisFigure final : public BioFigureBase {
public:
    QString id() const override { return QStringLiteral("bio-atp-hydrolysis"); }
    std::vector<DiagramRegion> regions(QSizeF size,
                                       const std::optional<QString>& variant) const override;
    void paint(QPainter& painter, QSizeF size,
               const std::optional<QString>& variant) const override;
};

}  // namespace zirvel
