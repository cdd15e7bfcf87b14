#pragma once
// The view down a microscope for measuring with an eyepiece graticule: a ruler of 50 divisions
// over either a stage micrometer of 10 divisions ("calibrate") or a cell ("cell"), with red
// dashed lines where the scales match or where the cell begins and ends. Laid out in the size it
// is painted at.
#include "app/features/bio_figures/bio_figure.h"

namespace zirvel {

class GraticuleLayout {
public:
    explicit GraticuleLayout(QSizeF size)
        : m_size(size)
    {
    }
    double s() const { return std::min(m_size.width(), m_size.height()); }
    QPointF center() const { return {m_size.width() / 2, m_size.height() / 2}; }
    double fieldR() const { return 0.47 * s(); }
    double x0() const { return center().x() - 0.4 * s(); }
    double x1() const { return center().x() + 0.4 * s(); }
    double graticuleX(int i) const { return x0() + (x1() - x0()) * i / 50; }
    double micrometerX(int i) const { return x0() + (x1() - x0()) * i / 10; }
    double graticuleBase() const { return center().y() - 0.1 * s(); }
    double micrometerBase() const { return center().y() + 0.1 * s(); }
    std::vector<double> matches() const { return {x0(), x1()}; }
    // The cell spans 18 graticule divisions.
    QRectF cellRect() const
    {
        return QRectF(QPointF(graticuleX(0), center().y() + 0.03 * s()),
                      QPointF(graticuleX(18), center().y() + 0.17 * s()));
    }

private:
    QSizeF m_size;
};

class GraticuleFigure final : public BioFigureBase {
public:
    QString id() const override { return QStringLiteral("bio-graticule"); }
    QStringList variants() const override;
    std::vector<DiagramRegion> regions(QSizeF size,
                                       const std::optional<QString>& variant) const override;
    void paint(QPainter& painter, QSizeF size,
               const std::optional<QString>& variant) const override;
};

}  // namespace zirvel
