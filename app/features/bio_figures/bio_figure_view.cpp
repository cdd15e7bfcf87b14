#include "app/features/bio_figures/bio_figure_view.h"

#include "app/features/bio_figures/bio_figure.h"

#include <QPainter>

namespace zirvel {

QRectF BioFigurePainter::figureBox(QSizeF size, double aspect)
{
    if (!(size.width() > 0 && size.height() > 0 && aspect > 0))
        return {};
    const double w = std::min(size.width(), size.height() * aspect);
    const double h = w / aspect;
    return {(size.width() - w) / 2, (size.height() - h) / 2, w, h};
}

void BioFigurePainter::paint(QPainter& painter, QSizeF size) const
{
    if (!m_figure)
        return;
    const QRectF box = figureBox(size, m_figure->aspect());
    if (box.isEmpty())
        return;
    painter.save();
    painter.translate(box.topLeft());
    painter.setClipRect(QRectF(QPointF(), box.size()), Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    m_figure->paint(painter, box.size(), m_variant);
    painter.restore();
}

bool BioFigurePainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const BioFigurePainter&>(old);
    return o.m_figure != m_figure || o.m_variant != m_variant;
}

BioFigureView::BioFigureView(const BioFigureBase* figure, std::optional<QString> variant,
                             QGraphicsItem* parent)
    : PainterView(std::make_shared<BioFigurePainter>(figure, std::move(variant)), parent)
{
    useStillFaceFor(figure);
}

void BioFigureView::useStillFaceFor(const BioFigureBase* figure)
{
    const bool direct = figure && figure->keepsItsParts();
    if (direct != m_direct) {
        m_direct = direct;
        setStillFaceCached(!direct);
    }
}

void BioFigureView::setFigure(const BioFigureBase* figure, std::optional<QString> variant)
{
    useStillFaceFor(figure);
    setPainter(std::make_shared<BioFigurePainter>(figure, std::move(variant)));
}

}  // namespace zirvel
