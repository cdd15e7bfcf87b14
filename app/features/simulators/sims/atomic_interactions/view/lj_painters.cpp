#include "app/features/simulators/sims/atomic_interactions/view/lj_painters.h"

#include "app/core/theme/app_theme.h"
#include "app/core/theme/ink.h"
#include "app/features/simulators/sims/common/view/sim_paint_text.h"
#include "platform/ui/paint/blur_cache.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

namespace zirvel::ai {

namespace ui = platform::ui;

namespace {

constexpr quint32 kRed = 0xFFD94B3D;

QPen roundPen(const QColor& colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void pushpin(QPainter& painter, QPointF head, double p)
{
    painter.setPen(roundPen(QColor::fromRgba(0xFFBDBDBD), 0.5 * p));
    painter.drawLine(head, head + QPointF(1.4 * p, 1.6 * p));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(0xFFE0503C));
    painter.drawEllipse(head, p, p);
    painter.setBrush(ui::withAlpha(Qt::white, 0.7));
    painter.drawEllipse(head + QPointF(-0.3 * p, -0.32 * p), 0.35 * p, 0.35 * p);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink(), 1.6));
    painter.drawEllipse(head, p, p);
}

void strokePieces(QPainter& painter, const std::vector<std::vector<QPointF>>& pieces)
{
    QPainterPath path;
    for (const auto& piece : pieces) {
        path.moveTo(piece.front());
        for (size_t i = 1; i < piece.size(); ++i)
            path.lineTo(piece[i]);
    }
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

}  // namespace

namespace {

void drawSphereBody(QPainter& painter, QPointF centre, const QColor& colour, double radius, double rim)
{
    const QRectF box(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ui::radialGradientIn(box, QPointF(-0.35, -0.42), 0.98,
                                          {{0.0, ui::lerpColor(colour, Qt::white, 0.62)},
                                           {0.55, colour},
                                           {1.0, ui::lerpColor(colour, Qt::black, 0.3)}}));
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink(), rim));
    painter.drawEllipse(centre, radius, radius);
}

// The body's picture at device resolution, per colour and size: the scene repaints two large
// gradient balls every frame, and a blit costs far less than the gradient fill.
struct SphereSprite {
    quint32 colour = 0;
    int quarterPixels = 0;
    QImage image;
};

QImage& sphereSprite(const QColor& colour, int quarterPixels, double scale)
{
    static std::array<SphereSprite, 4>* cache = [] {
        ui::CacheRegistry::add([] { cache->fill({}); });
        return new std::array<SphereSprite, 4>;
    }();
    static size_t next = 0;
    for (SphereSprite& s : *cache) {
        if (s.colour == colour.rgba() && s.quarterPixels == quarterPixels && !s.image.isNull())
            return s.image;
    }
    SphereSprite& slot = (*cache)[next++ % cache->size()];
    const double r = quarterPixels / 4.0;
    const int side = int(std::ceil(2 * r + 2.4 * scale + 4));
    slot.image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    slot.image.fill(Qt::transparent);
    {
        QPainter p(&slot.image);
        p.setRenderHint(QPainter::Antialiasing);
        drawSphereBody(p, QPointF(side / 2.0, side / 2.0), colour, r, 2.4 * scale);
    }
    slot.colour = colour.rgba();
    slot.quarterPixels = quarterPixels;
    return slot.image;
}

}  // namespace

void paintAtomSphere(QPainter& painter, QPointF centre, const QColor& colour, double radius)
{
    if (!(radius > 0))
        return;
    // The glow is blurred once per colour and size and blitted after that.
    const double glow = 1.32 * radius;
    painter.save();
    painter.translate(centre);
    ui::paintBlurred(&painter,
                     QStringLiteral("lj-glow-%1-%2").arg(colour.rgba()).arg(std::lround(radius * 4)),
                     QRectF(-glow, -glow, 2 * glow, 2 * glow), 0.45 * radius,
                     [glow, colour](QPainter& p) {
                         p.setRenderHint(QPainter::Antialiasing);
                         p.setPen(Qt::NoPen);
                         p.setBrush(ui::withAlpha(colour, 0.22));
                         p.drawEllipse(QPointF(), glow, glow);
                     });
    painter.restore();
    const QTransform& t = painter.worldTransform();
    const double scale = std::sqrt(std::abs(t.determinant())) * painter.device()->devicePixelRatioF();
    if (ui::isRecording(&painter) || t.isRotating() || !(scale > 0)) {
        drawSphereBody(painter, centre, colour, radius, 2.4);
        return;
    }
    const QImage& image = sphereSprite(colour, std::max(1, int(std::lround(radius * scale * 4))), scale);
    const double side = image.width() / scale;
    painter.drawImage(QRectF(centre - QPointF(side / 2, side / 2), QSizeF(side, side)), image);
}

void paintLjArrow(QPainter& painter, QPointF from, QPointF to, const QColor& colour, double width)
{
    painter.setPen(roundPen(colour, width));
    painter.drawLine(from, to);
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    if (length < 1)
        return;
    const QPointF u = d / length, n(-u.y(), u.x());
    const double h = 2.6 * width;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const QPointF head[] = {to, to - h * u + 0.55 * h * n, to - h * u - 0.55 * h * n};
    painter.drawPolygon(head, 3);
}

void LjScenePainter::paint(QPainter& painter, QSizeF size) const
{
    const LjSceneGeometry g = ljSceneGeometry(m_pair, size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF fixed(g.fixedX, g.centreY);
    const QPointF moving(g.fixedX + g.scale * m_distance, g.centreY);
    if (m_showForce) {
        const LjArrow arrow = ljForceArrow(m_pair, m_distance, moving, g.movingRadius);
        paintLjArrow(painter, arrow.from, arrow.to, QColor::fromRgba(arrow.color), 5);
    }
    paintAtomSphere(painter, moving, QColor::fromRgba(m_pair.moving.color), g.movingRadius);
    paintAtomSphere(painter, fixed, QColor::fromRgba(m_pair.fixed.color), g.fixedRadius);
    pushpin(painter, fixed + QPointF(-0.5 * g.fixedRadius, -0.62 * g.fixedRadius),
            0.22 * g.fixedRadius);
    painter.restore();
}

void LjGraphPainter::paint(QPainter& painter, QSizeF size) const
{
    const LjGraphBox b = ljGraphBox(size, m_zoom);
    const double h = size.height();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(QPen(ink(0.1), 1));
    for (int i = 1; i <= 3; ++i) {
        const double x = b.left + i * (b.right - b.left) / 4;
        const double y = b.top + i * (b.bottom - b.top) / 4;
        painter.drawLine(QPointF(x, b.top), QPointF(x, b.bottom));
        painter.drawLine(QPointF(b.left, y), QPointF(b.right, y));
    }
    painter.setPen(roundPen(ink(), 2.6));
    painter.drawLine(QPointF(b.left, b.top - 6), QPointF(b.left, b.bottom));
    painter.drawLine(QPointF(b.left, b.bottom), QPointF(b.right + 6, b.bottom));
    paintLjArrow(painter, {b.left, b.top + 10}, {b.left, b.top - 6}, ink(), 2.6);
    paintLjArrow(painter, {b.right - 10, b.bottom}, {b.right + 6, b.bottom}, ink(), 2.6);

    painter.save();
    painter.setClipRect(b.rect());
    painter.setPen(roundPen(QColor::fromRgba(kRed), 3.4));
    strokePieces(painter, ljCurvePieces(m_pair, b, ljGraphSamples(b.right - b.left)));
    painter.restore();

    const TextStyle label =
        AppText::display(std::clamp(0.075 * h, 12.0, 18.0), {.color = AppColors::ink, .weight = 900});
    // The σ and ε marks are white arrows rimmed in ink, as their labels are: on the white card a
    // bare white arrow does not show, and the label would float with nothing to name.
    const auto mark = [&painter](QPointF from, QPointF to) {
        paintLjArrow(painter, from, to, ink(), 5);
        paintLjArrow(painter, to, from, ink(), 5);
        paintLjArrow(painter, from, to, Qt::white, 2.4);
        paintLjArrow(painter, to, from, Qt::white, 2.4);
    };
    const double xs = b.x(m_pair.sigma());
    mark({b.left, b.zeroY}, {xs, b.zeroY});
    simOutlinedText(painter, QStringLiteral("σ"), {(b.left + xs) / 2, b.zeroY - 18}, label, 4,
                    Qt::white);
    // Zoomed in, the well's bottom lies below the box: the ε mark is cut at the box, as the
    // curve is, rather than running over the axis, the title and the card's edge, and its label
    // stays beside the part that shows.
    const double xm = b.x(m_pair.rMin());
    const double well = b.zeroY + m_pair.epsilon() * b.k;
    painter.save();
    painter.setClipRect(b.rect().adjusted(0, 0, 0, -1.3));  // above the axis line, not over it
    mark({xm, b.zeroY}, {xm, well});
    painter.restore();
    simOutlinedText(painter, QStringLiteral("ε"), {xm + 16, (b.zeroY + std::min(well, b.bottom)) / 2},
                    label, 4, Qt::white);

    const QPointF point = ljCurrentPoint(m_pair, b, m_distance);
    painter.setBrush(QColor::fromRgba(m_pair.moving.color));
    painter.setPen(QPen(ink(), 2.2));
    painter.drawEllipse(point, 9.0, 9.0);

    simCentredText(painter, QStringLiteral("Атом хоорондын зай"),
                   {(b.left + b.right) / 2, b.bottom + 0.1 * h},
                   AppText::display(std::clamp(0.058 * h, 11.0, 16.0),
                                    {.color = AppColors::ink, .weight = 800}));
    painter.restore();
}

void LjPreviewPainter::paint(QPainter& painter, QSizeF size) const
{
    const LjGraphBox b = ljPreviewGraphBox(size);
    const LjPair& ar = kLjPairs[1];
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(roundPen(ink(), 2.2));
    painter.drawLine(QPointF(b.left, b.top - 4), QPointF(b.left, b.bottom));
    painter.drawLine(QPointF(b.left, b.bottom), QPointF(b.right, b.bottom));
    painter.save();
    painter.setClipRect(b.rect());
    painter.setPen(roundPen(QColor::fromRgba(kRed), 3));
    strokePieces(painter, ljCurvePieces(ar, b, 240));
    painter.restore();
    const TextStyle label =
        AppText::display(std::max(1.0, 0.08 * size.height()), {.color = AppColors::ink, .weight = 900});
    simCentredText(painter, QStringLiteral("σ"), {(b.left + b.x(0.95)) / 2, b.zeroY - 14}, label);
    simCentredText(painter, QStringLiteral("ε"), {b.x(ar.rMin()) + 14, b.zeroY + 0.475 * b.k},
                   label);
    const double r = 0.16 * size.height() * 0.95 / 0.85;
    const QColor argon = QColor::fromRgba(kArgon.color);
    paintAtomSphere(painter, {0.62 * size.width(), 0.76 * size.height()}, argon, r);
    paintAtomSphere(painter, {0.32 * size.width(), 0.76 * size.height()}, argon, r);
    painter.restore();
}

}  // namespace zirvel::ai
