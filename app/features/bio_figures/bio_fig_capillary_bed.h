#pragma once
// A capillary bed: blood enters by an arteriole at the left, passes a precapillary sphincter,
// spreads into four capillary channels with cross-links and leaves by a venule at the right;
// tissue fluid and cells around it, and a blind-ended lymph capillary above that leaves through
// the top edge. Arrows show the flows. Laid out in the size it is painted at; no text.
#include "app/features/bio_figures/bio_fig_f1_kit.h"
#include "app/features/bio_figures/bio_figure.h"

#include <memory>

namespace zirvel {

class CapillaryBedLayout {
public:
    struct Arrow {
        QPointF from;
        QPointF to;  // the tip
    };

    explicit CapillaryBedLayout(QSizeF size)
        : m_size(size)
    {
    }
    QPointF at(double fx, double fy) const { return {fx * w(), fy * h()}; }

    double vesselHalf() const { return 0.05 * h(); }
    double capWidth() const { return 0.032 * h(); }
    double lymphHalf() const { return 0.04 * h(); }
    QRectF slab() const;
    QRectF arterioleRect() const;
    QRectF venuleRect() const;
    QRectF sphincterRect() const;
    QRectF bigCell() const;

    // How far the channels spread at fraction x of the width: 0 at the vessels, 1 in the middle.
    static double fan(double x);
    static double smooth(double t);
    // Fraction of the height of channel i (0 to 3) at x.
    static double channelV(int i, double x);
    QPointF channelAt(int i, double x) const { return at(x, channelV(i, x)); }
    double netTop() const;
    double netBottom() const;
    std::vector<QPointF> band(double a, double b) const;

    std::vector<std::vector<QPointF>> channels() const;
    std::vector<QLineF> linkSegments() const;
    std::vector<QPointF> lymphLine() const;
    double lymphBottomWall() const { return 0.16 * h() + 0.04 * h(); }
    // The closed outline of a band of half-width `half` around a polyline.
    static std::vector<QPointF> ribbon(const std::vector<QPointF>& line, double half);
    // The ovals' bounding rectangles: 22 small cells, then the big one.
    std::vector<QRectF> cells() const;

    Arrow arterioleFlow() const { return {at(0.035, 0.5), at(0.105, 0.5)}; }
    Arrow venuleFlow() const { return {at(0.895, 0.5), at(0.965, 0.5)}; }
    Arrow lymphFlow() const { return {at(0.62, 0.16), at(0.7, 0.16)}; }
    std::vector<Arrow> outArrows() const;
    std::vector<Arrow> inArrows() const;
    std::vector<Arrow> lymphInArrows() const;

    std::vector<DiagramRegion> regions() const;

private:
    double w() const { return m_size.width(); }
    double h() const { return m_size.height(); }
    QSizeF m_size;
};

class CapillaryBedFigure final : public BioFigureBase {
public:
    QString id() const override { return QStringLiteral("bio-capillary-bed"); }
    double aspect() const override { return 43.0 / 24.0; }
    std::vector<DiagramRegion> regions(QSizeF size,
                                       const std::optional<QString>& variant) const override;
    void paint(QPainter& painter, QSizeF size,
               const std::optional<QString>& variant) const override;

private:
    // The figure's clipped layer keeps the view from holding it as an image, so every repaint
    // draws it; its cells, repeated arrows and network are kept as images for the last size.
    struct Stamps;
    void paintHere(QPainter& painter, QSizeF size) const;
    F1SizeCache<std::shared_ptr<const Stamps>, F1StampKey> m_stamps;
};

}  // namespace zirvel
