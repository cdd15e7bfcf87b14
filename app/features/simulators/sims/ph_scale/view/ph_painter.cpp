#include "app/features/simulators/sims/ph_scale/view/ph_painter.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/common/view/lab_glass_layers.h"
#include "app/features/simulators/sims/common/view/lab_glass_paint.h"
#include "app/features/simulators/sims/common/view/sim_paint_text.h"
#include "app/features/simulators/sims/ph_scale/view/ph_bar_paint.h"
#include "platform/ui/paint/colour.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace zirvel::ph {

namespace ui = platform::ui;

PhScene phSceneOf(const PhBeakerState& s)
{
    PhScene scene{.scaleRect = s.scaleRect,
                  .beaker = s.beaker,
                  .fillTop = s.fillTop(),
                  .fillColor = s.fillColor(),
                  .ph = s.ph,
                  .probeIn = s.probeIn(),
                  .probe = s.probe,
                  .probeRadius = s.probeRadius(),
                  .liquidColor = QColor::fromRgba(s.liquid().color),
                  .dropper = s.dropper,
                  .waterOn = s.waterOn,
                  .drainOn = s.drainOn,
                  .waterTap = s.waterTap,
                  .drainTap = s.drainTap};
    scene.drops.reserve(s.drops.size());
    for (const Drop& d : s.drops)
        scene.drops.push_back(d.y);
    return scene;
}

namespace {

constexpr quint32 kSteel = 0xFFB9BCC0;
constexpr quint32 kKnob = 0xFF7FA8D8;
constexpr quint32 kCable = 0xFF6E2C8B;

QColor inkColor()
{
    return QColor::fromRgba(AppColors::ink);
}

QPen stroke(double width)
{
    return QPen(inkColor(), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QColor darken(const QColor& c)
{
    return ui::lerpColor(c, Qt::black, 0.14);
}

// A translated text with a white halo, centred on its point.
void haloText(QPainter& p, const QString& source, QPointF centre, double size)
{
    const QString shown = tr(source);
    // The outline of a text runs the font's hinting each time it is made; the stage draws the
    // same two marks every frame, so their outlines are kept (centred on the origin).
    static QHash<QString, QPainterPath> outlines;
    const QString key = shown + QLatin1Char('@') + QString::number(size);
    auto found = outlines.constFind(key);
    if (found == outlines.constEnd()) {
        if (outlines.size() > 64)
            outlines.clear();
        const QFont font = AppText::display(size, {.weight = 800}).font();
        const QFontMetricsF fm(font);
        QPainterPath made;
        made.addText(QPointF(-fm.horizontalAdvance(shown) / 2, -fm.height() / 2 + fm.ascent()), font, shown);
        found = outlines.insert(key, made);
    }
    const QPainterPath& path = *found;
    const auto draw = [&path, size](QPainter* q) {
        q->setBrush(Qt::NoBrush);
        q->setPen(QPen(QColor(255, 255, 255, 230), 0.28 * size, Qt::SolidLine, Qt::RoundCap,
                       Qt::RoundJoin));
        q->drawPath(path);
        q->setPen(Qt::NoPen);
        q->setBrush(inkColor());
        q->drawPath(path);
    };
    // The halo's wide stroke is the costly part, and the marks stand still: each is kept as an
    // image for its place on the pixel grid.
    p.save();
    p.translate(centre);
    const double halo = 0.14 * size + 1;
    const QRectF bounds = path.boundingRect().adjusted(-halo, -halo, halo, halo);
    if (!paintKeptDrawing(&p, QByteArrayLiteral("ph-halo/") + key.toUtf8(), bounds, draw))
        draw(&p);
    p.restore();
}

// A translated text running upwards, centred on its point.
void upwardText(QPainter& p, const QString& source, QPointF centre, double size)
{
    p.save();
    p.translate(centre);
    p.rotate(-90);
    simCentredText(p, source, QPointF(0, 0), AppText::display(size, {.color = AppColors::ink, .weight = 800}));
    p.restore();
}

void scaleBar(QPainter& p, const PhScene& s)
{
    const QRectF& bar = s.scaleRect;
    PhBarLook look = phBeakerBarLook(bar.width());
    look.texts = s.texts;
    paintPhBar(p, bar, look);
    if (!s.texts)
        return;
    const double size = std::max(1.0, 0.34 * bar.width());
    upwardText(p, QStringLiteral("Шүлтлэг"), QPointF(bar.center().x(), bar.top() + 0.24 * bar.height()), size);
    upwardText(p, QStringLiteral("Хүчиллэг"), QPointF(bar.center().x(), bar.top() + 0.76 * bar.height()), size);
}

void scalePointer(QPainter& p, const PhScene& s)
{
    if (!s.probeIn)
        return;
    PhBarLook look = phBeakerBarLook(s.scaleRect.width());
    look.texts = s.texts;
    paintPhPointer(p, s.scaleRect, s.ph, look);
}

void waterStreamGfx(QPainter& p, const PhScene& s)
{
    if (s.waterOn) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(0x9966C8E8));
        p.drawRect(PhScalePainter::waterStream(s));
    }
}

void waterFaucet(QPainter& p, const PhScene& s, double u)
{
    const QPointF o = s.waterTap;
    const double right = o.x() + 0.9 * s.beaker.width();
    p.setPen(stroke(2));
    p.setBrush(QColor::fromRgba(kSteel));
    p.drawRoundedRect(QRectF(QPointF(o.x(), o.y() - 0.7 * u), QPointF(right, o.y())), 0.2 * u, 0.2 * u);
    p.drawRoundedRect(QRectF(o.x() - 0.1 * u, o.y() - 0.7 * u, 0.55 * u, 1.0 * u), 0.18 * u, 0.18 * u);
    p.setBrush(QColor::fromRgba(kKnob));
    p.drawEllipse(QPointF(o.x() + 0.55 * u, o.y() - 0.95 * u), 0.32 * u, 0.32 * u);
}

void solution(QPainter& p, const PhScene& s)
{
    const QRectF& b = s.beaker;
    if (s.fillTop >= b.bottom() - 1)
        return;
    p.setPen(Qt::NoPen);
    p.setBrush(s.fillColor);
    p.drawPath(labBeakerPath(b, s.fillTop, true));
    p.setPen(QPen(QColor(255, 255, 255, 77), 2));
    p.drawLine(QPointF(b.left(), s.fillTop), QPointF(b.right(), s.fillTop));
}

void beakerGlass(QPainter& p, const PhScene& s)
{
    const QRectF& b = s.beaker;
    p.setBrush(Qt::NoBrush);
    p.setPen(stroke(4));
    p.drawPath(labBeakerPath(b, b.top(), false));
    const double size = std::clamp(0.06 * b.height(), 11.0, 14.0);
    const struct {
        double at;
        const char16_t* label;
    } marks[] = {{1.0, u"1 л"}, {0.5, u"½ л"}};
    for (const auto& m : marks) {
        const double y = b.bottom() - m.at * b.height();
        p.setPen(stroke(2));
        p.drawLine(QPointF(b.right(), y), QPointF(b.right() - 0.08 * b.width(), y));
        haloText(p, QString::fromUtf16(m.label), QPointF(b.right() - 0.16 * b.width(), y), size);
    }
}

void drainStreamGfx(QPainter& p, const PhScene& s)
{
    if (s.drainOn) {
        p.setPen(Qt::NoPen);
        p.setBrush(s.fillColor);
        p.drawRect(PhScalePainter::drainStream(s));
    }
}

void drainFaucet(QPainter& p, const PhScene& s, double u)
{
    const double left = s.beaker.left(), y = s.drainTap.y();
    p.setPen(stroke(2));
    p.setBrush(QColor::fromRgba(kSteel));
    p.drawRoundedRect(QRectF(QPointF(left - 1.1 * u, y - 0.35 * u), QPointF(left, y + 0.35 * u)), 0.2 * u, 0.2 * u);
    p.setBrush(QColor::fromRgba(kKnob));
    p.drawEllipse(QPointF(left - 0.95 * u, y - 0.55 * u), 0.32 * u, 0.32 * u);
}

void dropperGfx(QPainter& p, const PhScene& s)
{
    const QRectF& r = s.dropper;
    if (r.isEmpty())
        return;
    const double W = r.width(), cx = r.center().x();
    QPainterPath barrel;
    barrel.moveTo(cx - W / 2, r.top() + 0.42 * W);
    barrel.lineTo(cx - W / 2, r.bottom() - 0.85 * W);
    barrel.lineTo(cx, r.bottom());
    barrel.lineTo(cx + W / 2, r.bottom() - 0.85 * W);
    barrel.lineTo(cx + W / 2, r.top() + 0.42 * W);
    barrel.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(0xFFEFEFF0));
    p.drawPath(barrel);
    QLinearGradient liquid(QPointF(cx - W / 2, 0), QPointF(cx + W / 2, 0));
    const QColor c = s.liquidColor;
    liquid.setColorAt(0, darken(c));
    liquid.setColorAt(0.3, c);
    liquid.setColorAt(0.5, ui::lerpColor(c, Qt::white, 0.5));
    liquid.setColorAt(0.7, c);
    liquid.setColorAt(1, darken(c));
    p.save();
    p.setClipPath(barrel);
    p.setBrush(liquid);
    p.drawRect(QRectF(cx - W / 2, r.top() + 0.9 * W, W, r.height()));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(stroke(2));
    p.drawPath(barrel);

    const QRectF bulbBox(cx - 0.66 * W, r.top() + 0.05 * W - 0.95 * W, 1.32 * W, 1.3 * W);
    QLinearGradient gold(bulbBox.topLeft(), QPointF(cx + 0.8 * W, r.top() + 0.5 * W));
    gold.setColorAt(0, QColor::fromRgba(0xFFF3D98F));
    gold.setColorAt(0.5, QColor::fromRgba(0xFFD9A94A));
    gold.setColorAt(1, QColor::fromRgba(0xFFB07E33));
    QPainterPath bulb;
    const double base = r.top() + 0.05 * W;
    bulb.moveTo(cx - 0.66 * W, base);
    bulb.cubicTo(cx - 0.66 * W, base - 0.95 * W, cx + 0.66 * W, base - 0.95 * W, cx + 0.66 * W, base);
    bulb.arcTo(QRectF(cx - 0.66 * W, base - 0.3 * W, 1.32 * W, 0.6 * W), 0, -180);
    bulb.closeSubpath();
    p.setPen(stroke(2.2));
    p.setBrush(gold);
    p.drawPath(bulb);
    p.drawRoundedRect(QRectF(cx - 0.775 * W, r.top() + 0.2 * W - 0.3 * W, 1.55 * W, 0.6 * W), 0.2 * W, 0.2 * W);
    p.setBrush(c);
    p.drawEllipse(QPointF(cx, base - 0.72 * W), 0.52 * 0.66 * W * 0.5, 0.52 * 0.66 * W * 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(cx - 0.3 * W, base - 0.45 * W), 0.1 * W, 0.16 * W);
    p.drawRect(QRectF(cx - 0.32 * W, r.top() + 1.0 * W, 0.1 * W, 0.35 * r.height()));
}

void drips(QPainter& p, const PhScene& s)
{
    const double a = 0.02 * s.beaker.width(), cx = s.dropper.center().x();
    p.setPen(stroke(1.3));
    p.setBrush(s.liquidColor);
    for (double y : s.drops) {
        QPainterPath drop;
        drop.moveTo(cx, y - 2.2 * a);
        drop.quadTo(QPointF(cx + 1.2 * a, y - 0.6 * a), QPointF(cx + a, y));
        drop.arcTo(QRectF(cx - a, y - a, 2 * a, 2 * a), 0, -180);
        drop.quadTo(QPointF(cx - 1.2 * a, y - 0.6 * a), QPointF(cx, y - 2.2 * a));
        p.drawPath(drop);
    }
}

void probeGfx(QPainter& p, const PhScene& s)
{
    const QPointF c = s.probe;
    const double r = s.probeRadius;
    QPainterPath cable;
    cable.moveTo(s.scaleRect.center().x(), s.scaleRect.bottom() + 6);
    cable.quadTo(QPointF(s.scaleRect.center().x(), c.y() + 40), c);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor::fromRgba(kCable), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cable);
    p.setPen(stroke(3));
    p.setBrush(QColor::fromRgba(kCable));
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(c, 0.5 * r, 0.5 * r);
    p.setPen(QPen(QColor::fromRgba(kCable), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c - QPointF(0.375 * r, 0), c + QPointF(0.375 * r, 0));
    p.drawLine(c - QPointF(0, 0.375 * r), c + QPointF(0, 0.375 * r));
}

}  // namespace

PhBarLook phBeakerBarLook(double barWidth)
{
    return PhBarLook{.stops = {QColor::fromRgba(0xFF2E6FD6), Qt::white, QColor::fromRgba(0xFFE23B2E)},
                     .radius = 8,
                     .outline = 2.6,
                     .tickLength = 8,
                     .tickWidth = 2,
                     .numberOffset = 22,
                     .numberSize = std::max(1.0, 0.3 * barWidth),
                     .pointerBase = 16,
                     .pointerHalf = 10,
                     .pointerGap = 0,
                     .valueOffset = 42,
                     .valueSize = std::max(1.0, 0.32 * barWidth)};
}

QRectF PhScalePainter::waterStream(const PhScene& s)
{
    if (!s.waterOn)
        return {};
    const double u = 0.11 * s.beaker.height();
    const double top = s.waterTap.y() + 0.3 * u;
    return QRectF(s.waterTap.x() + 0.05 * u, top, 0.34 * u, std::clamp(s.fillTop - top, 0.0, 9999.0));
}

QRectF PhScalePainter::drainStream(const PhScene& s)
{
    if (!s.drainOn)
        return {};
    const double u = 0.11 * s.beaker.height();
    const double x = s.beaker.left() - 0.92 * u;
    return QRectF(x - 0.15 * u, s.drainTap.y() + 0.35 * u, 0.3 * u, 2 * u);
}

void PhScalePainter::paint(QPainter& painter, QSizeF size) const
{
    if (size.isEmpty() || m_scene.beaker.isEmpty())
        return;
    const double u = 0.11 * m_scene.beaker.height();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The streams never touch the bodies of their taps, so the bodies can be drawn first (or
    // behind, by PhStillPainter) without changing the picture.
    if (m_scene.withStill) {
        scaleBar(painter, m_scene);
        waterFaucet(painter, m_scene, u);
        drainFaucet(painter, m_scene, u);
    }
    scalePointer(painter, m_scene);
    waterStreamGfx(painter, m_scene);
    solution(painter, m_scene);
    beakerGlass(painter, m_scene);
    drainStreamGfx(painter, m_scene);
    dropperGfx(painter, m_scene);
    drips(painter, m_scene);
    probeGfx(painter, m_scene);
    painter.restore();
}

void PhStillPainter::paint(QPainter& painter, QSizeF size) const
{
    if (size.isEmpty() || m_scene.beaker.isEmpty())
        return;
    const double u = 0.11 * m_scene.beaker.height();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    scaleBar(painter, m_scene);
    waterFaucet(painter, m_scene, u);
    drainFaucet(painter, m_scene, u);
    painter.restore();
}

bool PhStillPainter::shouldRepaint(const ui::Painter& old) const
{
    const auto* o = dynamic_cast<const PhStillPainter*>(&old);
    return !o || o->m_scene.scaleRect != m_scene.scaleRect || o->m_scene.beaker != m_scene.beaker
        || o->m_scene.waterTap != m_scene.waterTap || o->m_scene.drainTap != m_scene.drainTap;
}

QGraphicsWidget* phScalePreview()
{
    class Preview final : public ui::Painter {
    public:
        void paint(QPainter& painter, QSizeF size) const override
        {
            const double w = size.width(), h = size.height();
            if (w <= 0 || h <= 0)
                return;
            const Liquid& juice = phLiquids()[3];
            const QRectF beaker(0.36 * w, 0.36 * h, 0.34 * w, 0.48 * h);
            const double dw = 0.05 * w, dh = 0.14 * h;
            PhScalePainter(PhScene{.scaleRect = QRectF(0.09 * w, 0.12 * h, 0.05 * w, 0.60 * h),
                                   .beaker = beaker,
                                   .fillTop = beaker.bottom() - 0.55 * beaker.height(),
                                   .fillColor = QColor::fromRgba(juice.color),
                                   .ph = juice.ph,
                                   .probeIn = true,
                                   .probe = {beaker.center().x(), beaker.bottom() - 0.25 * beaker.height()},
                                   .probeRadius = 0.075 * beaker.height(),
                                   .liquidColor = QColor::fromRgba(juice.color),
                                   .dropper = QRectF(beaker.center().x() - dw / 2, 0.15 * h - dh / 2, dw, dh),
                                   .waterTap = {beaker.right() - 0.24 * beaker.width(), 0.24 * h},
                                   .drainTap = {beaker.left(), beaker.bottom() - 0.05 * h},
                                   // At a card's size the bar's numbers would be a few pixels high.
                                   .texts = false})
                .paint(painter, size);
        }
        bool shouldRepaint(const ui::Painter&) const override { return false; }
    };
    auto* view = new ui::PainterView(std::make_shared<Preview>());
    view->setObjectName(QStringLiteral("ph-scale-preview"));
    return view;
}

}  // namespace zirvel::ph
