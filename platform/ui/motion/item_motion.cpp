#include "platform/ui/motion/item_motion.h"

#include <QGraphicsItem>
#include <QGraphicsWidget>
#include <cmath>

namespace platform::ui {

namespace {
// Item data slots; high numbers keep clear of small keys apps tend to use.
constexpr int kMotionData = 0x4d6f7401;
constexpr int kMotionHooked = 0x4d6f7402;

void apply(QGraphicsItem* item, const Motion& m)
{
    item->setTransform(motionTransform(m, item->boundingRect().center()));
}
} // namespace

QTransform motionTransform(const Motion& m, QPointF centre)
{
    const QPointF shift = centre + m.offset + m.shake;
    QTransform t;
    t.translate(shift.x(), shift.y());
    t.rotate(m.tilt);
    t.scale(m.scaleX, m.scaleY);
    t.translate(-centre.x(), -centre.y());
    if (m.projection.isIdentity())
        return t;
    const QTransform toCentre = QTransform::fromTranslate(-centre.x(), -centre.y());
    return toCentre * m.projection * toCentre.inverted() * t;
}

Motion motionOf(const QGraphicsItem* item)
{
    const QVariantList v = item->data(kMotionData).toList();
    if (v.size() != 6)
        return {};
    return {v[0].toDouble(), v[1].toDouble(), v[2].toDouble(),
            v[3].toPointF(), v[4].toPointF(), v[5].value<QTransform>()};
}

void setMotion(QGraphicsItem* item, const Motion& m)
{
    item->setData(kMotionData, QVariantList{m.tilt, m.scaleX, m.scaleY, m.offset, m.shake,
                                            QVariant::fromValue(m.projection)});
    apply(item, m);
    if (item->isWidget() && !item->data(kMotionHooked).toBool()) {
        item->setData(kMotionHooked, true);
        auto* w = static_cast<QGraphicsWidget*>(item);
        QObject::connect(w, &QGraphicsWidget::geometryChanged, w, [w] { apply(w, motionOf(w)); });
    }
}

void setTilt(QGraphicsItem* item, double degrees)
{
    Motion m = motionOf(item);
    m.tilt = degrees;
    setMotion(item, m);
}

void setCentreScale(QGraphicsItem* item, double scale)
{
    setCentreScale(item, scale, scale);
}

void setCentreScale(QGraphicsItem* item, double scaleX, double scaleY)
{
    Motion m = motionOf(item);
    m.scaleX = scaleX;
    m.scaleY = scaleY;
    setMotion(item, m);
}

void setMotionOffset(QGraphicsItem* item, QPointF offset)
{
    Motion m = motionOf(item);
    m.offset = offset;
    setMotion(item, m);
}

void setFade(QGraphicsItem* item, double opacity)
{
    item->setOpacity(std::clamp(opacity, 0.0, 1.0));
}

double shakeOffset(double v, const ShakeParams& params)
{
    if (v <= 0 || v >= 1)
        return 0;
    const int swing = int(std::floor(v * params.swings));
    return (swing % 2 == 0 ? 1 : -1) * params.amplitude * (1 - v);
}

MotionAnimator* MotionAnimator::of(QGraphicsObject* item)
{
    if (auto* existing = item->findChild<MotionAnimator*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new MotionAnimator(item);
}

MotionAnimator::MotionAnimator(QGraphicsObject* item)
    : QObject(item)
    , m_item(item)
{
    const Motion m = motionOf(item);
    m_tilt.jumpTo(m.tilt);
    m_scale.jumpTo(m.scaleX);
    m_offset.jumpTo(m.offset);
    m_opacity.jumpTo(item->opacity());
    m_tilt.onValue([this](double v) { setTilt(m_item, v); });
    m_scale.onValue([this](double v) { setCentreScale(m_item, v); });
    m_offset.onValue([this](QPointF v) { setMotionOffset(m_item, v); });
    m_opacity.onValue([this](double v) { setFade(m_item, v); });
    m_shake.setCurve(time::curves::linear);
    m_shake.onValue([this](double v) {
        Motion m = motionOf(m_item);
        m.shake = {shakeOffset(v, m_shakeParams), 0};
        setMotion(m_item, m);
    });
}

namespace {
template <typename T>
void retarget(Tween<T>& tween, const T& current, const T& to, std::chrono::milliseconds d,
              time::Curve c)
{
    tween.setDuration(d);
    tween.setCurve(std::move(c));
    tween.start(current, to);
}
} // namespace

// Each run starts from the item's current state, so changes made directly in between count.
void MotionAnimator::tiltTo(double degrees, std::chrono::milliseconds d, time::Curve c)
{
    retarget(m_tilt, motionOf(m_item).tilt, degrees, d, std::move(c));
}

void MotionAnimator::scaleTo(double scale, std::chrono::milliseconds d, time::Curve c)
{
    retarget(m_scale, motionOf(m_item).scaleX, scale, d, std::move(c));
}

void MotionAnimator::offsetTo(QPointF offset, std::chrono::milliseconds d, time::Curve c)
{
    retarget(m_offset, motionOf(m_item).offset, offset, d, std::move(c));
}

void MotionAnimator::fadeTo(double opacity, std::chrono::milliseconds d, time::Curve c)
{
    retarget(m_opacity, m_item->opacity(), opacity, d, std::move(c));
}

void MotionAnimator::shake(const ShakeParams& params)
{
    m_shakeParams = params;
    m_shake.setDuration(params.duration);
    m_shake.start(0.0, 1.0);
}

bool MotionAnimator::isAnimating() const
{
    return m_tilt.isRunning() || m_scale.isRunning() || m_offset.isRunning()
           || m_opacity.isRunning() || m_shake.isRunning();
}

} // namespace platform::ui
