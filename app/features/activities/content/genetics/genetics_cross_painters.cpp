#include "app/features/activities/content/genetics/genetics_cross_painters.h"

#include "platform/ui/layout/layout_builder.h"

#include <QPainter>
#include <QPen>

namespace zirvel::biokit {

using namespace platform::ui;

GxChromGeometry gxChromGeometry(const GxChrom& chrom, double height, double thickness, QSizeF box)
{
    GxChromGeometry g;
    g.length = std::min(box.height(), height * chrom.length());
    g.thickness = std::min(thickness, box.width());
    g.top = (box.height() - g.length) / 2;
    g.margin = std::max(0.2 * g.thickness, 1.2);
    g.centromereY = g.top + g.length * chrom.centromere();
    g.radius = std::max(0.42 * g.thickness, 1.6);
    g.ringWidth = std::max(0.12 * g.thickness, 0.8);
    return g;
}

GxChromosomePainter::GxChromosomePainter(GxChrom chrom, double height, double thickness)
    : m_chrom(chrom)
    , m_height(height)
    , m_thickness(thickness)
{
}

void GxChromosomePainter::paint(QPainter& p, QSizeF size) const
{
    const GxChromGeometry g = gxChromGeometry(m_chrom, m_height, m_thickness, size);
    if (g.length <= 0 || g.thickness <= 0)
        return;
    const double x = size.width() / 2;
    const QPointF a(x, g.top + g.thickness / 2);
    const QPointF b(x, g.top + g.length - g.thickness / 2);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(kGxOutline), g.thickness + 2 * g.margin, Qt::SolidLine,
                  Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(QPen(QColor::fromRgba(m_chrom.paternal ? kGxPaternal : kGxMaternal), g.thickness,
                  Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    const QPointF c(x, g.centromereY);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kGxCentromere));
    p.drawEllipse(c, g.radius, g.radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor::fromRgba(kGxOutline), g.ringWidth));
    p.drawEllipse(c, g.radius, g.radius);
    p.restore();
}

bool GxChromosomePainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const GxChromosomePainter&>(old);
    return !(o.m_chrom == m_chrom) || o.m_height != m_height || o.m_thickness != m_thickness;
}

QGraphicsWidget* gxChromosome(const GxChrom& chrom, double height, double thickness)
{
    auto* view = new PainterView(std::make_shared<GxChromosomePainter>(chrom, height, thickness));
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return view;
}

ScaledHost::Fit gxShrinkFit(QSizeF natural, QSizeF room)
{
    ScaledHost::Params params;
    params.mode = ScaledHost::Mode::FitDown;
    params.designSize = natural;
    params.alignment = Qt::AlignTop | Qt::AlignLeft;
    return ScaledHost::computeFit(params, room);
}

QGraphicsWidget* gxShrinkToFitTop(std::function<QGraphicsWidget*(double width)> column,
                                  double width)
{
    return new LayoutBuilder([column = std::move(column), width](QSizeF room, QGraphicsWidget*) {
        const double w = room.width() > 0 ? std::min(room.width(), width) : width;
        QGraphicsWidget* child = column(w);
        const QSizeF natural = LayoutBox::measure(child, QSizeF(w, -1));
        auto* host = new ScaledHost(ScaledHost::Mode::FitDown,
                                    QSizeF(std::max(w, natural.width()), natural.height()), child);
        host->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        return host;
    });
}

}  // namespace zirvel::biokit
