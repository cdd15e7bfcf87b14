#include "platform/ui/input/progress.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {
void strokeArc(QPainter& p, const QRectF& box, double startDeg, double spanDeg, const QColor& c,
               double width, bool round)
{
    QPen pen(c, width);
    pen.setCapStyle(round ? Qt::RoundCap : Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Qt counts from three o'clock, anticlockwise, in 1/16 degrees.
    p.drawArc(box, int(std::lround((90 - startDeg) * 16)), int(std::lround(-spanDeg * 16)));
}
} // namespace

ProgressRing::ProgressRing(double diameter, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_diameter(diameter)
{
    resize(diameter, diameter);
}

void ProgressRing::setValue(double value)
{
    m_value = std::clamp(value, 0.0, 1.0);
    update();
}

void ProgressRing::setStrokeWidth(double width)
{
    m_stroke = width;
    update();
}

void ProgressRing::setColors(QColor arc, QColor track)
{
    m_arc = arc;
    m_track = track;
    update();
}

void ProgressRing::setRoundCaps(bool round)
{
    m_roundCaps = round;
    update();
}

QSizeF ProgressRing::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    if (which == Qt::PreferredSize || which == Qt::MinimumSize)
        return {m_diameter, m_diameter};
    return QGraphicsWidget::sizeHint(which, constraint);
}

void ProgressRing::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = rect();
    const double d = std::min(r.width(), r.height()) - m_stroke;
    if (d <= 0)
        return;
    const QRectF box(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    painter->setRenderHint(QPainter::Antialiasing);
    if (m_track.alpha() > 0) {
        painter->setPen(QPen(m_track, m_stroke));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(box);
    }
    if (m_value > 0)
        strokeArc(*painter, box, 0, 360 * m_value, m_arc, m_stroke, m_roundCaps && m_value < 1);
}

ProgressBar::ProgressBar(QGraphicsItem* parent)
    : QGraphicsWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ProgressBar::setValue(double value)
{
    m_value = std::clamp(value, 0.0, 1.0);
    update();
}

void ProgressBar::setColors(QColor fill, QColor track)
{
    m_fill = fill;
    m_track = track;
    update();
}

void ProgressBar::setBorder(QColor color, double width)
{
    m_border = color;
    m_borderWidth = width;
    update();
}

void ProgressBar::setRadius(double radius)
{
    m_radius = radius;
    update();
}

double ProgressBar::radius() const
{
    return m_radius < 0 ? size().height() / 2 : m_radius;
}

QSizeF ProgressBar::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    if (which == Qt::PreferredSize)
        return {160, 12};
    if (which == Qt::MinimumSize)
        return {0, 0};
    return QGraphicsWidget::sizeHint(which, constraint);
}

QRectF ProgressBar::fillRect() const
{
    const QRectF r = rect();
    if (m_value <= 0)
        return {r.topLeft(), QSizeF(0, r.height())};
    const double w = std::max(r.width() * m_value, std::min(r.width(), 2 * radius()));
    return {r.topLeft(), QSizeF(w, r.height())};
}

void ProgressBar::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = rect();
    const double rad = radius();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(r, rad, rad);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_track);
    painter->drawPath(outline);
    if (m_value > 0) {
        QPainterPath fill;
        const QRectF f = fillRect();
        fill.addRoundedRect(f, std::min(rad, f.width() / 2), rad);
        // The fill keeps inside the track's rounded outline.
        painter->setBrush(m_fill);
        painter->drawPath(fill.intersected(outline));
    }
    if (m_borderWidth > 0) {
        const double h = m_borderWidth / 2;
        painter->setPen(QPen(m_border, m_borderWidth));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(r.adjusted(h, h, -h, -h), std::max(0.0, rad - h),
                                 std::max(0.0, rad - h));
    }
}

Spinner::Spinner(QColor color, double diameter, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_color(color)
    , m_diameter(diameter)
    , m_stroke(std::max(2.0, diameter / 10))
    , m_ticker([this](time::Micros elapsed) {
        m_elapsedMs = double(elapsed) / 1000;
        update();
    })
{
    resize(diameter, diameter);
    setAcceptedMouseButtons(Qt::NoButton);
}

Spinner::~Spinner() = default;

void Spinner::setColor(QColor color)
{
    m_color = color;
    update();
}

void Spinner::setStrokeWidth(double width)
{
    m_stroke = width;
    update();
}

std::pair<double, double> Spinner::arcAt(double elapsedMs)
{
    // One turn every 1.4 s while the arc grows from 20° to 270° and shrinks again each 1.33 s.
    const double turn = std::fmod(elapsedMs / 1400.0, 1.0) * 360;
    const double phase = std::fmod(elapsedMs / 1333.0, 1.0);
    const double breathe = 0.5 - 0.5 * std::cos(phase * 2 * M_PI);
    const double span = 20 + 250 * breathe;
    // Both terms wrap where they equal their start values, so the arc never jumps.
    const double start = std::fmod(turn + phase * 360 - span / 2 + 720, 360);
    return {start, span};
}

QSizeF Spinner::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    if (which == Qt::PreferredSize || which == Qt::MinimumSize)
        return {m_diameter, m_diameter};
    return QGraphicsWidget::sizeHint(which, constraint);
}

void Spinner::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = rect();
    const double d = std::min(r.width(), r.height()) - m_stroke;
    if (d <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    const auto [start, span] = arcAt(m_elapsedMs);
    strokeArc(*painter, QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d), start, span,
              m_color, m_stroke, true);
}

QVariant Spinner::itemChange(GraphicsItemChange change, const QVariant& value)
{
    const QVariant result = QGraphicsWidget::itemChange(change, value);
    if (change == ItemSceneHasChanged || change == ItemVisibleHasChanged)
        updateRunning();
    return result;
}

void Spinner::updateRunning()
{
    const bool want = scene() && isVisible();
    if (want && !m_ticker.isActive())
        m_ticker.start();
    else if (!want)
        m_ticker.stop();
}

} // namespace platform::ui
