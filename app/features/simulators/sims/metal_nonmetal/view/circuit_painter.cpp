#include "app/features/simulators/sims/metal_nonmetal/view/circuit_painter.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/theme/app_theme.h"
#include "platform/ui/paint/colour.h"

#include <QPainter>
#include <cmath>

namespace zirvel::mnm {

namespace ui = platform::ui;

void CircuitPainter::paint(QPainter& painter, QSizeF size) const
{
    if (!(size.width() > 0) || !(size.height() > 0))
        return;
    const CircuitGeometry g = circuitGeometry(size);
    const double a = g.bulbRadius;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen wire(QColor::fromRgba(AppColors::ink), 4, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(wire);
    for (int i = 0; i < 2; ++i)
        painter.drawLine(g.wireFrom[i], g.wireTo[i]);
    if (m_lit) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ui::withAlpha(QColor::fromRgba(0xFFFFE066), 0.5));
        painter.drawEllipse(g.bulb, 1.9 * a, 1.9 * a);
        painter.setPen(QPen(QColor::fromRgba(0xFFFFC300), 3, Qt::SolidLine, Qt::RoundCap));
        for (int k = 0; k < 8; ++k) {
            const double angle = k * 3.14159 / 4;
            const QPointF dir(std::cos(angle), std::sin(angle));
            painter.drawLine(g.bulb + dir * 1.25 * a, g.bulb + dir * 1.7 * a);
        }
    }
    painter.setPen(wire);
    painter.setBrush(QColor::fromRgba(m_lit ? 0xFFFFD43B : 0xFFF1F3F5));
    painter.drawEllipse(g.bulb, a, a);
    painter.setPen(QPen(ui::withAlpha(QColor::fromRgba(AppColors::ink), 0.6), 2));
    painter.drawLine(g.bulb - QPointF(0.4 * a, 0), g.bulb + QPointF(0.4 * a, 0));
    painter.setPen(wire);
    painter.setBrush(ui::withAlpha(Qt::white, 0.7));
    painter.drawRoundedRect(g.sample, 14, 14);
    painter.restore();
}

bool CircuitPainter::shouldRepaint(const ui::Painter& previous) const
{
    const auto* old = dynamic_cast<const CircuitPainter*>(&previous);
    return !old || old->m_emoji != m_emoji || old->m_lit != m_lit;
}

CircuitStage::CircuitStage(QGraphicsItem* parent)
    : LayoutBox(parent)
{
    m_view = new ui::PainterView;
    m_view->setObjectName(QStringLiteral("mnm-stage"));
    adopt(m_view);
}

namespace {

// The material's picture is made at this size and scaled to its box.
constexpr double kPictureSide = 100;

}  // namespace

void CircuitStage::show(const Material& material)
{
    m_view->setPainter(std::make_shared<CircuitPainter>(material.emoji, material.metal));
    if (m_emoji == material.emoji && m_picture)
        return;
    m_emoji = material.emoji;
    discard(m_picture);
    m_picture = adopted(new EmojiIcon(m_emoji, kPictureSide, 0.9 * kPictureSide));
    m_picture->setObjectName(QStringLiteral("mnm-sample"));
    relayout();
}

QSizeF CircuitStage::measureContent(QSizeF constraint) const
{
    return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
}

void CircuitStage::arrange(const QRectF& content)
{
    place(m_view, content);
    if (!m_picture)
        return;
    const CircuitGeometry g = circuitGeometry(content.size());
    const double side = std::max(1.0, 0.55 * g.sample.height());
    const QPointF centre = content.topLeft() + g.sample.center();
    place(m_picture,
          QRectF(centre - QPointF(side / 2, side / 2), QSizeF(kPictureSide, kPictureSide)));
    m_picture->setScale(side / kPictureSide);
}

}  // namespace zirvel::mnm
