#include "app/features/simulators/sims/states_of_matter/view/som_painter.h"

#include "app/core/theme/app_theme.h"
#include "platform/ui/paint/blur_cache.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/recording_device.h"
#include "platform/ui/paint/shadow.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel::som {

namespace ui = platform::ui;

namespace {

constexpr quint32 kFrame = 0xFF8B8F98;
constexpr quint32 kChamber = 0xFF1B1F30;

void drawGlyph(QPainter& painter, QPointF c, const Substance& s, double unit)
{
    painter.setPen(QPen(ui::withAlpha(Qt::black, 0.35), 1.2));
    for (const SomAtom& a : s.atoms) {
        const QPointF at = c + QPointF(a.dx, a.dy) * unit * 1.1;
        const double r = a.r * unit;
        const QRectF box(at.x() - r, at.y() - r, 2 * r, 2 * r);
        const QColor colour = QColor::fromRgba(a.color);
        painter.setBrush(ui::radialGradientIn(box, {-0.35, -0.4}, 0.95,
                                              {{0.0, ui::blendToward(colour, Qt::white, 0.55)},
                                               {0.55, colour},
                                               {1.0, ui::blendToward(colour, Qt::black, 0.22)}}));
        painter.drawEllipse(box);
    }
}

QRectF glyphReach(const Substance& s, double unit)
{
    QRectF reach;
    for (const SomAtom& a : s.atoms) {
        const QPointF at = QPointF(a.dx, a.dy) * unit * 1.1;
        const double r = a.r * unit + 1;
        reach |= QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r);
    }
    return reach.adjusted(-1, -1, 1, 1);
}

}  // namespace

QRectF somChamberRect(QSizeF size)
{
    const double inset = 0.035 * std::min(size.width(), kSomAspect * size.height());
    const QRectF room = QRectF(QPointF(), size).adjusted(inset, inset, -inset, -inset);
    const double w = std::min(room.width(), kSomAspect * room.height());
    return QRectF(room.center() - QPointF(w / 2, w / kSomAspect / 2), QSizeF(w, w / kSomAspect));
}

QRectF somFrameRect(QSizeF size)
{
    const double inset = 0.035 * std::min(size.width(), kSomAspect * size.height());
    const QRectF chamber = somChamberRect(size);
    return chamber.adjusted(-inset + 1, -inset + 1, inset - 1, inset - 1);
}

double somGlyphUnit(const QRectF& chamber, const Substance& s)
{
    return somParticleRadius(s) * chamber.height() / somGlyphReach(s);
}

void SomPainter::paint(QPainter& painter, QSizeF size) const
{
    const double w = size.width(), h = size.height();
    if (!(w > 8) || !(h > 8))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = somFrameRect(size);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(kFrame));
    painter.drawRoundedRect(frame, 24, 24);
    const QRectF chamber = somChamberRect(size);
    QPainterPath inside;
    inside.addRoundedRect(chamber, 8, 8);
    painter.setBrush(QColor::fromRgba(kChamber));
    painter.drawPath(inside);

    painter.save();
    painter.setClipPath(inside);
    const Substance& s = somSubstances()[size_t(std::clamp(m_sub, 0, kSomSubstanceCount - 1))];
    const double unit = somGlyphUnit(chamber, s);
    const double scale = std::sqrt(std::abs(painter.worldTransform().determinant())) *
                         painter.device()->devicePixelRatioF();
    ui::BlurCache::Sprite sprite;
    if (!ui::isRecording(&painter) && scale > 0 && unit > 0)
        sprite = ui::BlurCache::blurred(
            QStringLiteral("som-glyph-%1-%2").arg(m_sub).arg(std::lround(unit * 64)),
            glyphReach(s, unit), 0, scale, [&s, unit](QPainter& p) {
                p.setRenderHint(QPainter::Antialiasing);
                drawGlyph(p, QPointF(), s, unit);
            });
    for (const SomParticle& p : m_particles) {
        const QPointF c(chamber.left() + p.x * chamber.width(),
                        chamber.top() + p.y * chamber.height());
        if (sprite.image.isNull())
            drawGlyph(painter, c, s, unit);
        else
            ui::drawSprite(&painter, c + sprite.origin, sprite.image);
    }
    painter.restore();

    painter.setPen(QPen(QColor::fromRgba(AppColors::ink), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, 24, 24);
    painter.restore();
}

}  // namespace zirvel::som
