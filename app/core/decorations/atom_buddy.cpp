#include "app/core/decorations/atom_buddy.h"

#include "app/core/theme/app_theme.h"
#include "platform/time/animation_controller.h"

#include <QPainter>
#include <cmath>

namespace zirvel {

namespace {
QColor withAlpha(quint32 argb, double alpha)
{
    QColor c = QColor::fromRgba(argb);
    c.setAlphaF(float(alpha));
    return c;
}
}  // namespace

double atomBuddyDiameter(AtomBuddySize size)
{
    switch (size) {
    case AtomBuddySize::sm:
        return 72;
    case AtomBuddySize::md:
        return 110;
    case AtomBuddySize::lg:
        return 150;
    case AtomBuddySize::xl:
        return 220;
    }
    return 110;
}

AtomBuddy::AtomBuddy(AtomBuddySize size, bool animate, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_orbit(
          std::make_unique<platform::time::AnimationController>(std::chrono::milliseconds(9000)))
    , m_bob(std::make_unique<platform::time::AnimationController>(std::chrono::milliseconds(2600)))
{
    const double d = atomBuddyDiameter(size);
    setAcceptedMouseButtons(Qt::NoButton);
    setPreferredSize(d, d);
    setMaximumSize(d, d);
    resize(d, d);
    m_orbit->addListener([this] { update(); });
    m_bob->addListener([this] { update(); });
    if (animate) {
        m_orbit->repeat();
        m_bob->repeat(true);
    }
}

AtomBuddy::~AtomBuddy() = default;

double AtomBuddy::orbit() const
{
    return m_orbit->value();
}

double AtomBuddy::bob() const
{
    return m_bob->value();
}

void AtomBuddy::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const double b = m_bob->value() * M_PI;
    const QSizeF box = size();
    painter->save();
    painter->translate(box.width() / 2, box.height() / 2 + 2.5 * std::sin(b));
    painter->rotate(qRadiansToDegrees(0.05 * std::sin(2 * b)));
    painter->translate(-box.width() / 2, -box.height() / 2);
    paintAtom(*painter, box, m_orbit->value());
    painter->restore();
}

void AtomBuddy::paintAtom(QPainter& painter, QSizeF box, double orbit)
{
    const double w = box.width(), h = box.height();
    const QPointF c(w / 2, h / 2);
    const QColor ink = QColor::fromRgba(AppColors::ink);
    const double tilts[3] = {-12, 52, -70};
    const quint32 colours[3] = {AppColors::blue, AppColors::pink, AppColors::gold};
    const auto pen = [](const QColor& colour, double width) {
        QPen p(colour, width);
        p.setCapStyle(Qt::RoundCap);
        return p;
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setBrush(Qt::NoBrush);
    for (int j = 0; j < 3; ++j) {
        painter.save();
        painter.translate(c);
        painter.rotate(tilts[j]);
        painter.setPen(pen(withAlpha(colours[j], 0.75), 0.025 * w));
        painter.drawEllipse(QPointF(0, 0), 0.42 * w, 0.16 * h);
        painter.restore();
    }

    const double r = 0.19 * w;
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawEllipse(c + QPointF(0, 0.01 * w), r + 0.02 * w, r + 0.02 * w);
    painter.setBrush(QColor::fromRgba(AppColors::blue));
    painter.setPen(pen(ink, 0.028 * w));
    painter.drawEllipse(c, r, r);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(0xFFFFFFFF, 0.35));
    painter.drawEllipse(c + QPointF(-0.35 * r, -0.38 * r), 0.35 * r, 0.35 * r);

    painter.setBrush(withAlpha(0xFFFF9EB5, 0.85));
    for (double side : {-1.0, 1.0})
        painter.drawEllipse(c + QPointF(side * 0.55 * r, 0.18 * r), 0.22 * r, 0.22 * r);

    for (double side : {-1.0, 1.0}) {
        const QPointF eye = c + QPointF(side * 0.38 * r, -0.15 * r);
        painter.setBrush(ink);
        painter.drawEllipse(eye, 0.16 * r, 0.095 * r);
        painter.setBrush(Qt::white);
        painter.drawEllipse(eye + QPointF(0.02375 * r, -0.056 * r), 0.04275 * r, 0.04275 * r);
    }

    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen(ink, 0.022 * w));
    const QRectF smile(c.x() - 0.275 * r, c.y() + 0.25 * r - 0.375 * r, 0.55 * r, 0.75 * r);
    // Qt's angles run counter-clockwise in sixteenths of a degree; the smile is the lower part.
    painter.drawArc(smile, int(-qRadiansToDegrees(0.15) * 16),
                    int(-qRadiansToDegrees(M_PI - 0.3) * 16));

    for (int j = 0; j < 3; ++j) {
        const double theta = 2 * M_PI * (orbit + j / 3.0);
        const double phi = qDegreesToRadians(tilts[j]);
        const double ax = std::cos(theta) * 0.42 * w, ay = std::sin(theta) * 0.16 * h;
        const QPointF p(c.x() + ax * std::cos(phi) - ay * std::sin(phi),
                        c.y() + ax * std::sin(phi) + ay * std::cos(phi));
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawEllipse(p + QPointF(0, 0.008 * w), 0.058 * w, 0.058 * w);
        painter.setBrush(QColor::fromRgba(colours[j]));
        painter.setPen(pen(ink, 0.015 * w));
        painter.drawEllipse(p, 0.05 * w, 0.05 * w);
        painter.setPen(Qt::NoPen);
        painter.setBrush(withAlpha(0xFFFFFFFF, 0.5));
        painter.drawEllipse(p + QPointF(-0.015 * w, -0.015 * w), 0.015 * w, 0.015 * w);
    }
    painter.restore();
}

}  // namespace zirvel
