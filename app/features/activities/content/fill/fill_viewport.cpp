#include "app/features/activities/content/fill/fill_viewport.h"

#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/view/layer.h"

#include <algorithm>

namespace zirvel::biokit {

using platform::ui::FadeMask;
using platform::ui::ScrollBarPolicy;
using platform::ui::ScrollView;

ScaleDownFit scaleDownFit(const std::function<double(double width)>& heightAt, double width,
                          double target, double minScale)
{
    ScaleDownFit fit{1, width, heightAt(width), 1};
    if (fit.height <= target + 0.5)
        return fit;
    const auto scaleFor = [&](double h) { return std::max(minScale, std::min(1.0, target / h)); };
    for (int pass = 0; pass < 2; ++pass) {
        fit.scale = scaleFor(fit.height);
        fit.width = width / fit.scale;
        fit.height = heightAt(fit.width);
        ++fit.layouts;
    }
    if (fit.height * fit.scale > target + 0.5)
        fit.scale = scaleFor(fit.height);
    return fit;
}

ScaleDownBox::ScaleDownBox(QGraphicsWidget* child, double target, double minScale,
                           QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_child(child)
    , m_target(target)
    , m_minScale(minScale)
{
    setObjectName(QStringLiteral("fill-scale"));
    adopt(child);
}

void ScaleDownBox::setTarget(double target, double minScale)
{
    if (target == m_target && minScale == m_minScale)
        return;
    m_target = target;
    m_minScale = minScale;
    m_fitWidth = -1;
    updateGeometry();
}

const ScaleDownFit& ScaleDownBox::fitFor(double width) const
{
    if (width != m_fitWidth) {
        m_fit = scaleDownFit(
            [this](double w) { return std::max(0.0, measure(m_child, {w, -1}).height()); }, width,
            m_target, m_minScale);
        m_fitWidth = width;
    }
    return m_fit;
}

QSizeF ScaleDownBox::measureContent(QSizeF constraint) const
{
    if (constraint.width() < 0)
        return {measure(m_child).width(), m_target};
    const auto& fit = fitFor(constraint.width());
    return {constraint.width(), fit.height * fit.scale};
}

void ScaleDownBox::arrange(const QRectF& content)
{
    const auto& fit = fitFor(content.width());
    m_scale = fit.scale;
    m_child->setTransform(fit.scale == 1 ? QTransform()
                                         : QTransform::fromScale(fit.scale, fit.scale));
    // The transform scales about the item's origin, so the child sits at the box's corner.
    place(m_child, QRectF(content.topLeft(), QSizeF(fit.width, fit.height)));
}

FillViewport::FillViewport(QGraphicsWidget* child, double target, double minScale,
                           double sideInset, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_target(target)
{
    m_box = new ScaleDownBox(child, target, minScale);
    m_box->setPadding(QMarginsF(sideInset, 0, sideInset, 0));
    m_scroll = new ScrollView(Qt::Vertical);
    m_scroll->setObjectName(QStringLiteral("fill-scroll"));
    m_scroll->setScrollBarPolicy(ScrollBarPolicy::AlwaysOn);
    m_scroll->setScrollBarStyle(5, 3, QColor(0x2A, 0x1F, 0x1D, 0x66));
    m_scroll->setContent(m_box);
    m_fade = new FadeMask(m_scroll);
    m_fade->setObjectName(QStringLiteral("fill-scroll-fade"));
    adopt(m_fade);
    applyStops();
    connect(m_scroll, &ScrollView::offsetChanged, this, &FillViewport::updateFades);
    connect(m_scroll, &ScrollView::metricsChanged, this, &FillViewport::updateFades);
}

void FillViewport::setTarget(double target, double minScale)
{
    m_box->setTarget(target, minScale);
    if (target == m_target)
        return;
    m_target = target;
    updateGeometry();
}

void FillViewport::updateFades()
{
    const double offset = m_scroll->offset();
    const bool above = std::max(0.0, offset) > 1;
    const bool below = std::max(0.0, m_scroll->maxOffset() - offset) > 1;
    if (above == m_above && below == m_below)
        return;
    m_above = above;
    m_below = below;
    applyStops();
}

void FillViewport::applyStops()
{
    const auto alpha = [](bool hidden) { return QColor(0, 0, 0, hidden ? 0 : 255); };
    m_fade->setStops(Qt::Vertical, {{0, alpha(m_above)},
                                    {0.08, alpha(false)},
                                    {0.88, alpha(false)},
                                    {1, alpha(m_below)}});
}

QSizeF FillViewport::measureContent(QSizeF constraint) const
{
    if (constraint.width() < 0)
        return {measure(m_fade).width(), m_target};
    // As tall as the scaled content, up to the area; beyond that it scrolls.
    return {constraint.width(),
            std::min(m_target, measure(m_box, {constraint.width(), -1}).height())};
}

void FillViewport::arrange(const QRectF& content)
{
    place(m_fade, content);
}

}  // namespace zirvel::biokit
