#include "app/features/simulators/sims/hormones/view/hm_body_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_eye_ear.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_figure.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_organs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_scene.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_tissues.h"
#include "app/features/simulators/sims/hormones/view/hm_shapes.h"
#include "platform/ui/paint/cache_registry.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <QImage>

namespace zirvel::hormones {

using namespace zirvel::bio;

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

QColor colour(QRgb rgb, double alpha = 1)
{
    QColor c = QColor::fromRgba(rgb);
    c.setAlphaF(c.alphaF() * alpha);
    return c;
}

QPen stroke(QColor c, double width)
{
    QPen pen(c, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Outlines of small figures stay visible: below 0.8 device pixels per 2.4-unit outline the ink
// is widened to keep 0.8.
double thinInk(const QPainter& p)
{
    const double k = bioKitCanvasScale(p) * 2.4;
    return (k >= 0.8 || !(k > 0)) ? 1 : 0.8 / k;
}

void put(QPainter& p, const BioKitLook& look, QPointF at, const BioKitFigure& figure, double scale,
         bool mirror = false)
{
    bioKitPlace(p, look, at, figure, scale, mirror, 0, thinInk(p));
}

const QPainterPath& trunkClip()
{
    static const QPainterPath path = [] {
        QPainterPath out;
        out.addRect(QRectF(QPointF(-20, -40), QPointF(220, 400)));
        out.addRect(QRectF(QPointF(70, -40), QPointF(130, 62)));
        out.setFillRule(Qt::OddEvenFill);
        return out;
    }();
    return path;
}

const QPainterPath& muscleOutline()
{
    static const QPainterPath path = [] {
        QPainterPath out(QPointF(0, -17));
        out.cubicTo(5, -10, 5.5, 8, 0, 17);
        out.cubicTo(-5.5, 8, -5, -10, 0, -17);
        out.closeSubpath();
        return out;
    }();
    return path;
}

const QPainterPath& muscleFibres()
{
    static const QPainterPath path = [] {
        QPainterPath out(QPointF(-1.6, -11));
        out.cubicTo(-2.2, -2, -2, 6, -1, 11);
        out.moveTo(1.6, -11);
        out.cubicTo(2.2, -2, 2, 6, 1, 11);
        return out;
    }();
    return path;
}

const BkGradient& muscleGradient()
{
    static const BkGradient g{false, 0, 0.5, 1, 0.5, {0xFFE5857C, 0xFFC9605A, 0xFFA2443F}, {0, 0.6, 1}};
    return g;
}

const QPainterPath& veinOf(HmGland gland)
{
    static const std::array<QPainterPath, kHmGlands> veins = [] {
        std::array<QPainterPath, kHmGlands> out;
        for (int g = 0; g < kHmGlands; ++g) {
            out[size_t(g)].moveTo(hmGlandPos(HmGland(g)));
            out[size_t(g)].lineTo(kHmHeart);
        }
        return out;
    }();
    return veins[size_t(gland)];
}

const QPainterPath& artery(int route)
{
    static const std::array<QPainterPath, kHmRoutes> paths = [] {
        std::array<QPainterPath, kHmRoutes> out;
        for (int r = 0; r < kHmRoutes; ++r) {
            const std::vector<QPointF>& points = hmRoute(r);
            out[size_t(r)].moveTo(points.front());
            for (size_t i = 1; i < points.size(); ++i)
                out[size_t(r)].lineTo(points[i]);
        }
        return out;
    }();
    return paths[size_t(route)];
}

const QPainterPath& nervePath()
{
    static const QPainterPath path = [] {
        QPainterPath out(QPointF(100, 34));
        out.lineTo(100, 90);
        out.quadTo(70, 92, 56, 112);
        return out;
    }();
    return path;
}

double vesselEdge(const QPainter& p)
{
    const double s = bioKitCanvasScale(p);
    return std::max(0.55, s > 0 ? 0.6 / s : 0.55);
}

void drawMuscle(QPainter& p, const BioKitLook& look, QPointF at, double degrees)
{
    p.save();
    p.translate(at);
    p.rotate(degrees);
    bkGradFill(p, look, muscleOutline(), muscleGradient(), QRectF(QPointF(-4.1, -17), QPointF(4.1, 17)),
               0.9);
    const double s = bioKitCanvasScale(p);
    QPen outline(colour(look.ink(), look.alpha()), std::max(1.0, s > 0 ? 0.8 / s : 1.0));
    outline.setCapStyle(Qt::FlatCap);
    outline.setJoinStyle(Qt::RoundJoin);
    p.setPen(outline);
    p.setBrush(Qt::NoBrush);
    p.drawPath(muscleOutline());
    QPen fibres(colour(0xFF9E3F3B, 0.55), 0.6);
    fibres.setCapStyle(Qt::FlatCap);
    fibres.setJoinStyle(Qt::MiterJoin);
    p.setPen(fibres);
    p.drawPath(muscleFibres());
    p.restore();
}

void drawBody(QPainter& p, const BioKitLook& look)
{
    p.save();
    p.setClipPath(trunkClip(), Qt::IntersectClip);
    bioKitPlace(p, look, QPointF(100, 387.2),
                [](QPainter& f, const BioKitLook& l) { paintBhFigure(f, l, 0xFFE3EBF2); }, 1.6);
    p.restore();

    p.save();
    p.setClipRect(QRectF(QPointF(0, -30), QPointF(200, 76)), Qt::IntersectClip);
    put(p, look, QPointF(100, 82),
        [](QPainter& f, const BioKitLook& l) {
            paintBhHeadSide(f, l);
            bioKitPlace(f, l, QPointF(-9, -122),
                        [](QPainter& b, const BioKitLook& bl) {
                            paintBoBrain(b, bl);
                            bioKitPlace(b, bl, QPointF(-6, 22), paintBoHypothalamus, 1);
                            bioKitPlace(b, bl, QPointF(-9, 40), paintBoPituitary, 1);
                        },
                        0.5);
        },
        0.49, true);
    p.restore();

    put(p, look, QPointF(77, 240), paintBoFemur, 0.42);
    put(p, look, QPointF(123, 240), paintBoFemur, 0.42, true);
    drawMuscle(p, look, QPointF(54, 122), 16);
    drawMuscle(p, look, QPointF(146, 122), -16);
    put(p, look, QPointF(100, 106), paintBoLungs, 0.26);
    put(p, look, QPointF(84, 176), paintBoKidney, 0.21);
    put(p, look, QPointF(116, 176), paintBoKidney, 0.21, true);
}

void drawAdrenals(QPainter& p, const BioKitLook& look)
{
    put(p, look.withInkScale(thinInk(p)), QPointF(84.42, 165.29), paintBoAdrenal, 0.21);
    put(p, look.withInkScale(thinInk(p)), QPointF(115.58, 165.29), paintBoAdrenal, 0.21, true);
}

// Body points of the adrenaline effects (the pupil's is the eye inset).
std::vector<QPointF> effectPositions(HmEffect effect)
{
    switch (effect) {
    case HmEffect::heart:
        return {{106, 122}};
    case HmEffect::lungs:
        return {{84, 104}, {116, 104}};
    case HmEffect::liver:
        return {{86, 148}};
    case HmEffect::muscle:
        return {{146, 122}};
    case HmEffect::gut:
        return {{102, 192}};
    case HmEffect::skin:
        return {{152, 168}};
    case HmEffect::pupil:
        return {{150, 22}};
    }
    return {};
}

// A glow of the pulse step (of 8) drawn once at the canvas scale and kept as an image: a frame
// blends the image instead of filling a soft radial gradient for every organ. The pulse's
// alpha is the painter's opacity, which blends the same as a fainter colour would.
constexpr int kGlowSteps = 8;
constexpr double kGlowBlur = 2;

struct GlowKey {
    QRgb colour;
    int radius;
    int step;
    int scale;  // 1/64 canvas pixels per body unit
    auto operator<=>(const GlowKey&) const = default;
};

const QImage& glowImage(const GlowKey& key, double half, double scale)
{
    // Emptied with the other painting caches while the application still exists.
    static std::map<GlowKey, QImage>& kept = *[] {
        auto* images = new std::map<GlowKey, QImage>;
        platform::ui::CacheRegistry::add([images] { images->clear(); });
        return images;
    }();
    if (const auto it = kept.find(key); it != kept.end())
        return it->second;
    if (kept.size() >= 128)
        kept.clear();
    const double outer = half + 2 * kGlowBlur;
    const int side = int(std::ceil(2 * outer * scale)) + 2;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter q(&image);
        q.setRenderHint(QPainter::Antialiasing);
        q.translate(side / 2.0, side / 2.0);
        q.scale(scale, scale);
        bkSoftOval(q, BioKitLook::standard(), QRectF(-half, -half, 2 * half, 2 * half), key.colour,
                   kGlowBlur);
    }
    return kept.emplace(key, std::move(image)).first->second;
}

void drawGlow(QPainter& p, QPointF at, double r, double pulse, QRgb colour, double alpha)
{
    const double scale = bioKitCanvasScale(p);
    if (!(scale > 0) || !(alpha > 0))
        return;
    const int step = int(std::lround(std::clamp(pulse, 0.0, 1.0) * kGlowSteps));
    const double half = r + 1 + 2.0 * step / kGlowSteps;
    const QImage& image =
        glowImage({colour | 0xFF000000u, int(r), step, int(std::lround(scale * 64))}, half, scale);
    const double side = image.width() / scale;
    const double old = p.opacity();
    p.setOpacity(old * alpha);
    p.drawImage(QRectF(at.x() - side / 2, at.y() - side / 2, side, side), image);
    p.setOpacity(old);
}

}  // namespace

double HmBodyPainter::heartScale(double phase, bool fast)
{
    const double beat = std::sin(kTwoPi * phase * (fast ? 2.2 : 1.1));
    return 1 - 0.06 * std::max(beat, 0.0);
}

double HmBodyPainter::widthAtLeast(double px, double scale)
{
    const double inv = scale > 0 ? 1 / scale : 1;
    return std::max(px, inv * px);
}

void HmBodyPainter::paint(QPainter& p, QSizeF size) const
{
    const std::pair<double, QPointF> fit = hmBodyFit(size);
    const double scale = fit.first;
    const QPointF offset = fit.second;
    const double inv = scale > 0 ? 1 / scale : 1;
    const bool targets = m_mode == HmMode::targets;
    const BioKitLook& look = BioKitLook::standard();
    const auto toBody = [&](QPainter& q) {
        q.translate(offset);
        q.scale(scale, scale);
    };
    p.save();
    p.setClipRect(QRectF(QPointF(0, 0), size), Qt::IntersectClip);
    p.setRenderHint(QPainter::Antialiasing);
    if (scale > 0) {
        const QString sizeKey = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        bkCached(p, look, QStringLiteral("hm-body|%1|%2").arg(sizeKey).arg(targets ? 1 : 0),
                 [&](QPainter& q, const BioKitLook& l) {
                     q.save();
                     toBody(q);
                     drawBody(q, l);
                     if (targets) {
                         for (int r = 0; r < kHmRoutes; ++r)
                             bkTube(q, l, artery(r), 0xFFD94B3D, 1.9, vesselEdge(q));
                     } else {
                         put(q, l, QPointF(102, 193), paintBoIntestines, 0.2);
                     }
                     q.restore();
                 });
        if (targets) {
            const std::optional<HmGland> veinGland = m_release ? std::optional(m_release->gland()) : m_gland;
            if (veinGland) {
                p.save();
                toBody(p);
                bkTube(p, look, veinOf(*veinGland), 0xFF3F74BC, 1.9, vesselEdge(p));
                p.restore();
            }
        }
        bkCached(p, look, QStringLiteral("hm-front|%1").arg(sizeKey), [&](QPainter& q, const BioKitLook& l) {
            q.save();
            toBody(q);
            put(q, l, QPointF(101, 168), paintBoPancreas, 0.21);
            drawAdrenals(q, l);
            put(q, l, QPointF(118, 147), paintBoStomach, 0.2);
            put(q, l, QPointF(90, 147), paintBoLiver, 0.25);
            put(q, l, QPointF(100, 72), paintBoThyroid, 0.3);
            q.restore();
        });
        const bool fast = m_run && m_run->effectOn(HmEffect::heart);
        // The beat in steps of 0.5 %: each step's heart is kept as a picture, so a frame replays
        // it instead of drawing the heart's many curves again.
        const double k = std::round(heartScale(m_phase, fast) * 200) / 200;
        bkCached(p, look, QStringLiteral("hm-heart|%1|%2").arg(sizeKey).arg(k, 0, 'f', 3),
                 [&](QPainter& q, const BioKitLook& l) {
                     q.save();
                     toBody(q);
                     put(q, l, QPointF(104, 119),
                         [k](QPainter& h, const BioKitLook& hl) {
                             h.save();
                             h.translate(6, 10);
                             h.scale(k, k);
                             h.translate(-6, -10);
                             paintBoHeart(h, hl);
                             h.restore();
                         },
                         0.22);
                     q.restore();
                 });
        p.save();
        toBody(p);
        drawRings(p, inv);
        if (targets)
            drawRelease(p, inv);
        else
            drawSignal(p, inv);
        p.restore();
    }
    p.restore();
}

void HmBodyPainter::drawRings(QPainter& p, double inv) const
{
    const std::optional<HmGland> active =
        m_release && !m_release->finished() ? std::optional(m_release->gland()) : std::nullopt;
    static const double radius[] = {6, 6, 13, 9.5, 16};
    p.setPen(stroke(colour(0xFF5E3D80), std::max(1.2, 1.2 * inv)));
    p.setBrush(Qt::NoBrush);
    for (int g = 0; g < kHmGlands; ++g) {
        const HmGland gland = HmGland(g);
        bool ring = m_gland == gland || active == gland;
        if (gland == HmGland::adrenal && m_run && m_run->t >= 0.3)
            ring = true;
        if (!ring)
            continue;
        const QPointF at = hmGlandPos(gland);
        p.drawEllipse(at, radius[g], radius[g]);
        if (gland == HmGland::adrenal)
            p.drawEllipse(QPointF(200 - at.x(), at.y()), radius[g], radius[g]);
    }
}

void HmBodyPainter::drawRelease(QPainter& p, double inv) const
{
    if (!m_release)
        return;
    const HmHormone hormone = m_release->hormone;
    const QColor c = colour(hmHormoneColor(hormone));
    const HmShape shape = hmInfo(hormone).shape;
    const QPen ring = stroke(c, widthAtLeast(1.6, 1 / inv));
    const QPen outline = stroke(colour(kHmInk), 0.8);
    for (int o = 0; o < kHmOrgans; ++o) {
        const HmOrgan organ = HmOrgan(o);
        if (!m_release->reached(organ) || !hmResponds(hormone, organ))
            continue;
        const double s = 0.5 + 0.5 * std::sin(kTwoPi * (0.2 * o + m_phase));
        const double g = 0.18 + 0.12 * s;
        const double r = organ == HmOrgan::pituitary ? 7 : organ == HmOrgan::bone ? 9 : 13;
        for (QPointF at : hmOrganPos(organ)) {
            drawGlow(p, at, r, s, c.rgba(), g);
            p.setPen(ring);
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(at, r + 1.5 * s, r + 1.5 * s);
            p.setPen(outline);
            p.setBrush(c);
            p.drawPath(hmShapePath(shape, at + QPointF(0.75 * r, -0.75 * r), std::max(3.6, 3 * inv)));
        }
    }
    p.setPen(stroke(colour(kHmInk), std::max(0.6, 0.5 * inv)));
    p.setBrush(c);
    const double dot = std::max(2.6, 2.2 * inv);
    for (int i = 0; i < kHmDots; ++i) {
        if (const std::optional<QPointF> at = hmDotAt(m_release->gland(), i, m_release->t))
            p.drawPath(hmShapePath(shape, *at, dot));
    }
}

void HmBodyPainter::drawSignal(QPainter& p, double inv) const
{
    const bool arrived = m_run && m_run->nerveArrived();
    p.setBrush(Qt::NoBrush);
    p.setPen(stroke(colour(kHmNerveAmber, arrived ? 1 : 0.5), arrived ? 4.6 : 3.6));
    p.drawPath(nervePath());
    p.setPen(stroke(colour(kHmNerveYellow, arrived ? 1 : 0.6), arrived ? 3.2 : 2.2));
    p.drawPath(nervePath());
    if (m_run && m_run->nerveActive()) {
        p.setPen(stroke(colour(kHmNerveAmber), widthAtLeast(1.6, 1 / inv)));
        p.setBrush(colour(kHmNerveYellow, 0.35));
        p.drawEllipse(QPointF(54, 122), 14, 14);
    }
    if (!m_run)
        return;
    const QPen effectPen = stroke(colour(kHmEffectLilac), widthAtLeast(1.6, 1 / inv));
    const QColor effectFill = colour(kHmEffectLilac, 0.14);
    for (int e = 0; e < kHmEffects; ++e) {
        const HmEffect effect = HmEffect(e);
        if (effect == HmEffect::pupil || !m_run->effectOn(effect))
            continue;
        for (QPointF at : effectPositions(effect)) {
            p.setPen(effectPen);
            p.setBrush(effectFill);
            p.drawEllipse(at, 12, 12);
        }
    }
    // The eye inset: a front view of the eye whose pupil widens with adrenaline.
    const bool pupil = m_run->effectOn(HmEffect::pupil);
    const QPointF eye(150, 22);
    p.setBrush(Qt::NoBrush);
    p.setPen(stroke(colour(kHmInk, 0.6), 0.75));
    p.drawLine(QPointF(126, 29), QPointF(137.6, 24.5));
    p.drawEllipse(QPointF(124.5, 29.6), 2.4, 2.4);
    p.setPen(Qt::NoPen);
    p.setBrush(colour(0xFFFBEBDA));
    p.drawEllipse(eye, 13, 13);
    p.save();
    QPainterPath inset;
    inset.addEllipse(eye, 12.6, 12.6);
    p.setClipPath(inset, Qt::IntersectClip);
    put(p, BioKitLook::standard(), QPointF(150, 23),
        [pupil](QPainter& q, const BioKitLook& l) {
            paintBoEyeFrontBack(q, l);
            q.save();
            q.setClipPath(boEyeOpenClip(), Qt::IntersectClip);
            q.translate(2, -6);
            paintBoEyeIris(q, l, 0xFF6E8FB0);
            q.save();
            q.scale(pupil ? 1.8 : 1, pupil ? 1.8 : 1);
            paintBoEyePupil(q, l);
            q.restore();
            paintBoEyeGlint(q, l);
            q.restore();
            paintBoEyeFrontLids(q, l);
        },
        0.13);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(stroke(colour(kHmInk), widthAtLeast(1.2, 1 / inv)));
    p.drawEllipse(eye, 13, 13);
    if (pupil) {
        p.setPen(effectPen);
        p.drawEllipse(eye, 15, 15);
    }
}

}  // namespace zirvel::hormones
