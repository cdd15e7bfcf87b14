#include "app/core/widgets/sticker_button.h"

#include "app/core/services/click_sound.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/winter/winter_theme.h"
#include "platform/time/curves.h"
#include "platform/ui/input/interactive.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/paint/box_painter.h"
#include "platform/ui/paint/resize_settle.h"
#include "platform/ui/paint/subtree_cache.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace zirvel {

// ---- press handling ----

PressableBox::PressableBox(QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_snowSeed(nextSnowSeed())
    , m_sinkTween(0.0)
{
    platform::ui::markInteractive(this);
    setAcceptedMouseButtons(Qt::NoButton);
    m_sinkTween.setCurve(platform::time::curves::easeOut);
    m_sinkTween.onValue([this](const double& v) {
        m_sink = v;
        if (m_child)
            m_child->setY(padding().top() + v);
        update();
    });
}

PressableBox::~PressableBox() = default;

void PressableBox::setChild(QGraphicsWidget* child)
{
    if (m_child == child)
        return;
    if (m_child) {
        release(m_child);
        delete m_child;
    }
    m_child = child;
    if (child)
        adopt(child);
    updateGeometry();
}

void PressableBox::setOnPressed(std::function<void()> action)
{
    m_action = std::move(action);
    setAcceptedMouseButtons(m_action ? Qt::LeftButton : Qt::NoButton);
    if (!m_action)
        setPressed(false);
}

QRectF PressableBox::boundingRect() const
{
    // The shadow, the sunk box and the snow cap reach beyond the layout box.
    return rect().adjusted(-4, -8, 4, 24);
}

QSizeF PressableBox::measureContent(QSizeF constraint) const
{
    QSizeF size = m_child ? measure(m_child, constraint) : QSizeF(0, 0);
    if (m_fullWidth && constraint.width() >= 0)
        size.setWidth(constraint.width());
    return size;
}

void PressableBox::arrange(const QRectF& content)
{
    if (m_child)
        place(m_child, content.translated(0, m_sink));
}

void PressableBox::setPressed(bool pressed)
{
    if (pressed == m_pressed)
        return;
    m_pressed = pressed;
    m_sinkTween.setDuration(std::chrono::milliseconds(pressMs()));
    m_sinkTween.animateTo(pressed ? pressedSink() : 0.0);
}

void PressableBox::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_action) {
        event->ignore();
        return;
    }
    setPressed(true);
    event->accept();
}

void PressableBox::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // A drag that leaves the box cancels the press: it springs back and nothing runs.
    if (m_pressed && !rect().contains(event->pos()))
        setPressed(false);
}

void PressableBox::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    const bool tap = m_pressed && rect().contains(event->pos());
    setPressed(false);
    if (tap && m_action) {
        service(clickSoundProvider).play();
        auto action = m_action;  // the action may replace or delete this control
        action();
    }
}

void PressableBox::ungrabMouseEvent(QEvent*)
{
    setPressed(false);
}

void PressableBox::paintSnowCap(QPainter* painter, const QRectF& box, double radius,
                                double headroom, double stroke)
{
    const auto decoration = SnowCapDecoration::of(this, m_snowSeed, radius, headroom, stroke);
    if (!decoration) {
        m_cap.reset();
        return;
    }
    // A new depth or corner (the layout moving by a pixel) keeps the painter, whose last cap
    // stands in while the window is being resized.
    if (!m_cap)
        m_cap = std::make_unique<SnowCapPainter>(*decoration);
    else
        m_cap->setDecoration(*decoration);
    if (m_cap->paint(*painter, box.topLeft(), box.size()))
        platform::ui::ResizeSettle::repaintWhenSettled(this);
}

// ---- sticker button ----

StickerButton::StickerButton(QGraphicsWidget* child, std::function<void()> onPressed,
                             QGraphicsItem* parent)
    : PressableBox(parent)
{
    setPadding(QMarginsF(32, 18, 32, 18));
    setChild(child);
    setOnPressed(std::move(onPressed));
}

void StickerButton::setBackground(quint32 argb)
{
    m_background = argb;
    update();
}

void StickerButton::setForeground(quint32 argb)
{
    m_foreground = argb;
    update();
}

void StickerButton::setRadius(double radius)
{
    m_radius = radius;
    update();
}

void StickerButton::setBorderWidth(double width)
{
    m_borderWidth = width;
    update();
}

void StickerButton::setDepth(double depth)
{
    m_depth = depth;
    update();
}

void StickerButton::setFullWidth(bool on)
{
    m_fullWidth = on;
    updateGeometry();
}

TextStyle StickerButton::contentTextStyle() const
{
    return AppText::body(17, {.color = m_foreground, .height = 1.1, .weight = 800});
}

void StickerButton::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const double sunk = sink();
    const double shadowNow = m_depth - sunk;
    const QRectF box = rect().translated(0, sunk);
    const double radius = std::min(m_radius, std::min(box.width(), box.height()) / 2);
    platform::ui::BoxStyle style;
    style.fill = QColor::fromRgba(m_background);
    style.borderColor = QColor::fromRgba(AppColors::ink);
    style.borderWidth = m_borderWidth;
    style.radius = radius;
    if (shadowNow > 0)
        style.shadows = {
            platform::ui::BoxShadow{QColor::fromRgba(AppColors::ink), QPointF(0, shadowNow), 0, 0}};
    platform::ui::paintBox(painter, box, style);
    paintSnowCap(painter, box, radius, padding().top() + m_borderWidth,
                 std::min(m_borderWidth, 2.5));
}

StickerButton* makeStickerIconButton(const QString& icon, std::function<void()> onPressed,
                                     quint32 background, quint32 foreground, double size,
                                     QGraphicsItem* parent)
{
    auto* glyph =
        new FitText(icon, AppText::body(size * 0.45, {.color = foreground, .height = 1.0}));
    glyph->setTextAlign(Qt::AlignCenter);
    auto* box =
        new platform::ui::SizedBox(QSizeF(size, size), glyph);  // the icon centred in the square
    auto* button = new StickerButton(box, std::move(onPressed), parent);
    NoSnowCap::mark(button);
    button->setPadding(0);
    button->setRadius(999);
    button->setBorderWidth(3);
    button->setDepth(5);
    button->setBackground(background);
    button->setForeground(foreground);
    button->setObjectName(QStringLiteral("sticker-icon-button"));
    return button;
}

// ---- paper card ----

PaperCard::PaperCard(QGraphicsWidget* child, std::function<void()> onTap, QGraphicsItem* parent)
    : PressableBox(parent)
{
    setPadding(20);
    setChild(child);
    setOnPressed(std::move(onTap));
    // A card and its content stay still far more often than not: draw them from one picture.
    platform::ui::SubtreeCache::install(this);
}

void PaperCard::boundsChanging()
{
    prepareGeometryChange();
    m_bounds.reset();
}

QRectF PaperCard::boundingRect() const
{
    if (!m_bounds || m_boundsSize != size()) {
        const QRectF box = rect();
        const double radius = std::min(m_radius, std::min(box.width(), box.height()) / 2);
        const platform::ui::BoxStyle style = boxStyle(0, radius);
        const auto shape = platform::ui::ShadowShape::roundedRect(box, style.radius);
        QRectF bounds = PressableBox::boundingRect();
        for (const auto& shadow : style.shadows) {
            const QRectF cast = platform::ui::shadowBounds(shape, shadow);
            // A pressed card sinks: its soft shadow goes down with it.
            bounds |= cast | cast.translated(0, pressedSink());
        }
        m_bounds = bounds;
        m_boundsSize = size();
    }
    return *m_bounds;
}

platform::ui::BoxStyle PaperCard::boxStyle(double sunk, double radius) const
{
    QColor soft = QColor::fromRgba(m_ink);
    soft.setAlphaF(0.10);
    platform::ui::BoxStyle style;
    style.fill = QColor::fromRgba(m_color.value_or(AppColors::white));
    style.borderColor = QColor::fromRgba(m_ink);
    style.borderWidth = m_borderWidth;
    style.radius = radius;
    style.shadows = {platform::ui::BoxShadow{QColor::fromRgba(m_ink),
                                             QPointF(m_shadowOffset.x(), m_shadowOffset.y() - sunk),
                                             0, 0},
                     platform::ui::BoxShadow{soft, QPointF(0, 14), 24, -6}};
    return style;
}

void PaperCard::setColor(std::optional<quint32> argb)
{
    m_color = argb;
    update();
}

void PaperCard::setRadius(double radius)
{
    boundsChanging();
    m_radius = radius;
    update();
}

void PaperCard::setTilt(double degrees)
{
    m_tilt = degrees;
    setTransformOriginPoint(rect().center());
    setRotation(degrees);  // clockwise positive on screen, shadows and cap turn with it
}

void PaperCard::setBorderWidth(double width)
{
    m_borderWidth = width;
    update();
}

void PaperCard::setShadowOffset(QPointF offset)
{
    boundsChanging();
    m_shadowOffset = offset;
    update();
}

void PaperCard::setInkColor(quint32 argb)
{
    boundsChanging();
    m_ink = argb;
    update();
}

void PaperCard::setSnowInset(std::optional<double> inset)
{
    m_snowInset = inset;
    update();
}

void PaperCard::arrange(const QRectF& content)
{
    PressableBox::arrange(content);
    setTransformOriginPoint(rect().center());
}

void PaperCard::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const double sunk = sink();
    const QRectF box = rect().translated(0, sunk);
    const double radius = std::min(m_radius, std::min(box.width(), box.height()) / 2);
    platform::ui::paintBox(painter, box, boxStyle(sunk, radius));
    if (isPressed()) {
        // The ink highlight of a pressed card, clipped to its corners.
        QPainterPath shape;
        shape.addRoundedRect(
            box.adjusted(m_borderWidth, m_borderWidth, -m_borderWidth, -m_borderWidth),
            std::max(0.0, radius - m_borderWidth), std::max(0.0, radius - m_borderWidth));
        QColor highlight = QColor::fromRgba(m_ink);
        highlight.setAlphaF(0.04);
        painter->fillPath(shape, highlight);
    }
    const double headroom = m_snowInset.value_or(padding().top() + m_borderWidth);
    paintSnowCap(painter, box, radius, headroom, 2.5);
}

}  // namespace zirvel
