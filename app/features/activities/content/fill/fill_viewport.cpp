#include "app/features/activities/content/fill/fill_viewport.h"

#include "platform/ui/layout/scroll_view.h"

#include <QGraphicsItem>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace zirvel::biokit {

using platform::ui::ScrollBarPolicy;
using platform::ui::ScrollView;

// The fades over the viewport's ends: the card's white from opaque at an end where content lies
// beyond it to clear 8 % (top) or 12 % (bottom) of the height in. It takes no input.
class FillEdgeVeil final : public QGraphicsItem {
public:
    explicit FillEdgeVeil(QGraphicsItem* parent)
        : QGraphicsItem(parent)
    {
        setAcceptedMouseButtons(Qt::NoButton);
        setAcceptHoverEvents(false);
        setZValue(1);
    }

    void set(const QRectF& rect, bool above, bool below)
    {
        if (rect == m_rect && above == m_above && below == m_below)
            return;
        if (rect != m_rect)
            prepareGeometryChange();
        m_rect = rect;
        m_above = above;
        m_below = below;
        update();
    }

    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const auto band = [&](double from, double to) {
            const QRectF r(m_rect.left(), m_rect.top() + from * m_rect.height(), m_rect.width(),
                           (to - from) * m_rect.height());
            QLinearGradient g(0, m_rect.top() + from * m_rect.height(), 0,
                              m_rect.top() + to * m_rect.height());
            const QColor opaque = Qt::white;
            const QColor clear(255, 255, 255, 0);
            g.setColorAt(0, from == 0 ? opaque : clear);
            g.setColorAt(1, from == 0 ? clear : opaque);
            painter->fillRect(r, g);
        };
        if (m_above)
            band(0, 0.08);
        if (m_below)
            band(0.88, 1);
    }

private:
    QRectF m_rect;
    bool m_above = false;
    bool m_below = false;
};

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
    adopt(m_scroll);
    m_veil = new FillEdgeVeil(this);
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
    m_veil->set(m_scroll->geometry(), m_above, m_below);
}

QSizeF FillViewport::measureContent(QSizeF constraint) const
{
    if (constraint.width() < 0)
        return {measure(m_scroll).width(), m_target};
    // As tall as the scaled content, up to the area; beyond that it scrolls.
    return {constraint.width(),
            std::min(m_target, measure(m_box, {constraint.width(), -1}).height())};
}

void FillViewport::arrange(const QRectF& content)
{
    place(m_scroll, content);
    m_veil->set(content, m_above, m_below);
}

}  // namespace zirvel::biokit
