#include "app/features/simulators/sims/fermentation/view/fm_vessel_paint.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_labglass.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_scene.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::fm {

namespace {

using bio::BioKitLook;

constexpr QRgb kInk = 0xFF2A1F1D;

// The one scratch path of these drawings: reset before each use.
QPainterPath& scratch()
{
    static QPainterPath path;
    path.clear();
    return path;
}

QPainterPath& rect(double l, double t, double r, double b)
{
    QPainterPath& path = scratch();
    path.addRect(QRectF(QPointF(l, t), QPointF(r, b)));
    return path;
}

QPainterPath& oval(double cx, double rx, double ry, double cy)
{
    QPainterPath& path = scratch();
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

void fill(QPainter& p, const BioKitLook& look, const QPainterPath& path, QRgb colour, double alpha = 1)
{
    bio::bkFill(p, look, path, bio::bkA(colour, alpha));
}

void stroke(QPainter& p, const BioKitLook& look, const QPainterPath& path, QRgb colour, double width)
{
    bio::bkStroke(p, look, path, colour, width, bio::bk_style::round);
}

const QPainterPath& deliveryTube()
{
    static const QPainterPath path = [] {
        QPainterPath t;
        t.moveTo(0, -163);
        t.lineTo(0, -410);
        t.quadTo(0, -426, 16, -426);
        t.lineTo(199, -426);
        t.quadTo(215, -426, 215, -410);
        t.lineTo(215, -402);
        return t;
    }();
    return path;
}

const QPainterPath& oilLine()
{
    static const QPainterPath path = [] {
        QPainterPath t;
        t.moveTo(-40, -66.5);
        t.lineTo(40, -66.5);
        return t;
    }();
    return path;
}

const QPainterPath& iceShine()
{
    static const QPainterPath path = [] {
        QPainterPath t;
        t.moveTo(-7, -5);
        t.quadTo(-3, -7.5, 3, -6.5);
        return t;
    }();
    return path;
}

struct IceCube {
    QPointF at;
    double turn;
};
constexpr IceCube kIce[] = {{{-88, -47}, 0.25}, {{-67, -44}, -0.2}, {{80, -46}, 0.15}};

const QPainterPath& iceCube()
{
    static const QPainterPath path = [] {
        QPainterPath t;
        t.addRoundedRect(QRectF(-12, -9.5, 24, 19), 4, 4);
        return t;
    }();
    return path;
}

}  // namespace

double fmFlaskHalfWidth(double y)
{
    return 18 + 0.4648 * (std::clamp(y, -96.0, -25.0) + 96);
}

double fmPlungerShift(double gas)
{
    return 3 * std::clamp(gas, 0.0, 50.0) + 32;
}

QRgb fmBathColour(int temp)
{
    if (temp <= 4)
        return 0xFFDDEBF7;
    if (temp <= 20)
        return 0xFFCFE6F7;
    if (temp <= 59)
        return 0xFFF7E1C4;
    return 0xFFF6CDBF;
}

int fmBubbleCount(double rate)
{
    if (rate <= 0.02)
        return 0;
    return int(std::lround(std::clamp(4 * rate + 2, 2.0, 10.0)));
}

double fmBubblePhase(int k, int n, double rate, double clock)
{
    const double p = std::fmod(double(k) / n + (0.15 * rate + 0.35) * clock, 1.0);
    return p < 0 ? p + 1 : p;
}

int fmSpeckCount(double gas)
{
    return int(std::lround(6 + std::clamp(gas / 3, 0.0, 6.0)));
}

bool fmVesselStage(QPainter& p, QSizeF size)
{
    const double u = std::min(size.width(), size.height()) / 100;
    if (!(u > 0))
        return false;
    const double oy = (size.height() - 100 * u) / 2;
    bio::bkBench(p, BioKitLook::standard(), QRectF(QPointF(0, 88 * u + oy), QPointF(size.width(), size.height())));
    p.translate((size.width() - 100 * u) / 2, oy);
    p.scale(u, u);
    return true;
}

FmFlaskPainter::FmFlaskPainter(FmFlask flask, double gas, double rate, int bathTemp,
                               std::optional<FmLimeTest> limeTest, bool killed, double clock)
    : m_flask(std::move(flask))
    , m_gas(gas)
    , m_rate(rate)
    , m_bathTemp(bathTemp)
    , m_lime(limeTest)
    , m_killed(killed)
    , m_clock(clock)
{
}

bool FmFlaskPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& o = static_cast<const FmFlaskPainter&>(old);
    const bool sameLime = m_lime.has_value() == o.m_lime.has_value()
                          && (!m_lime || (m_lime->at == o.m_lime->at && m_lime->gas == o.m_lime->gas));
    return m_gas != o.m_gas || m_rate != o.m_rate || m_bathTemp != o.m_bathTemp || !sameLime
           || m_killed != o.m_killed || m_clock != o.m_clock || m_flask.yeast != o.m_flask.yeast
           || m_flask.air != o.m_flask.air || m_flask.sugar != o.m_flask.sugar;
}

void FmFlaskPainter::paint(QPainter& p, QSizeF size) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (fmVesselStage(p, size)) {
        bio::bioKitPlace(p, BioKitLook::standard(), QPointF(23.4773, 95.0),
                         [this](QPainter& q, const BioKitLook& l) { paintRig(q, l); }, 0.211);
    }
    p.restore();
}

void FmFlaskPainter::paintRig(QPainter& p, const BioKitLook& look) const
{
    const auto place = [&](QPointF at, const bio::BioKitFigure& figure, double scale = 1,
                           double rotation = 0) {
        bio::bioKitPlace(p, look, at, figure, scale, false, rotation);
    };
    place({194.2, 0}, [](QPainter& q, const BioKitLook& l) { bio::paintStStand(q, l); });
    place({0, 0}, [](QPainter& q, const BioKitLook& l) { bio::paintTrBack(q, l); }, 0.85);

    p.save();
    p.translate(0, -3);
    bio::paintFlBack(p, look);
    p.save();
    p.setClipPath(bio::flClip(), Qt::IntersectClip);
    paintBroth(p, look);
    p.restore();
    place({0, -150}, [](QPainter& q, const BioKitLook& l) { bio::paintBgBung1h(q, l, {0xFF8A5A3B}); });
    bio::bkTube(p, look, deliveryTube(), 0xFFE3F1F8, 6);
    bio::paintFlFront(p, look);
    p.restore();

    place({0, 0}, [this](QPainter& q, const BioKitLook& l) { paintBath(q, l); }, 0.85);

    const double plunger = fmPlungerShift(m_gas);
    place({215, -392},
          [plunger](QPainter& q, const BioKitLook& l) {
              bio::paintBgGsBack(q, l);
              q.save();
              q.translate(plunger, 0);
              bio::paintBgGsPlunger(q, l);
              q.restore();
              bio::paintBgGsFront(q, l);
          },
          1, std::numbers::pi / 2);
    place({215, -398}, [](QPainter& q, const BioKitLook& l) { bio::paintBgJoint(q, l); }, 1,
          std::numbers::pi / 2);
    place({215, -272}, [](QPainter& q, const BioKitLook& l) { bio::paintStClamp(q, l); }, 1.4);
    if (m_lime)
        place({296, 6}, [this](QPainter& q, const BioKitLook& l) { paintLime(q, l); }, 0.7);
}

void FmFlaskPainter::paintBroth(QPainter& p, const BioKitLook& look) const
{
    const bool oil = m_flask.air == FmAir::oil;
    const double s = oil ? -66 : -72;
    const QRgb broth = m_flask.yeast == FmYeast::none ? 0xFFEFE6D2
                       : (m_flask.yeast == FmYeast::boiled || m_killed) ? 0xFFC7A77E
                                                                        : 0xFFD8A36A;
    fill(p, look, rect(-70, s, 70, 8), broth, 0.88);
    if (m_flask.yeast != FmYeast::none)
        bio::bioKitPlace(p, look.tinted(0xFFB98E5E), QPointF(0, -4),
                         [](QPainter& q, const BioKitLook& l) { bio::paintNkSed(q, l); }, 0.83);

    const int n = fmBubbleCount(m_rate);
    for (int k = 0; k < n; ++k) {
        const double phase = fmBubblePhase(k, n, m_rate, m_clock);
        const double y = (s + 16) * phase - 10;
        const double spread = std::min((fmFlaskHalfWidth(y) - 6) / 27, 1.0);
        const double x =
            spread * (double((37 * k) % 26 - 13) / 13 * 22 + 2.5 * std::sin(k + 3 * m_clock));
        bio::bioKitPlace(p, look, QPointF(x, y),
                         [](QPainter& q, const BioKitLook& l) { bio::paintNkBub(q, l); },
                         ((k % 3) * 0.3 + 0.9) * (1 + 0.35 * phase));
    }

    double surface = s;
    QRgb surfaceColour = broth;
    if (oil) {
        fill(p, look, rect(-70, -77, 70, s), 0xFFF2CC4B, 0.92);
        stroke(p, look, oilLine(), 0x99C9A22E, 1.2);
        surface = -77;
        surfaceColour = 0xFFF2CC4B;
    } else {
        const double foam = std::clamp(m_rate / 2, 0.0, 1.0);
        if (foam > 0.05) {
            const double d = 10 * foam + 4;
            fill(p, look, rect(-70, s - d, 70, s), 0xFFF3E6CC);
            const double yf = s - 0.45 * d;
            const double e = std::min((fmFlaskHalfWidth(yf) - 3) / 24, 1.0);
            static const std::pair<double, double> kFoam[] = {
                {-18, 3}, {-9, 2.2}, {2, 3.2}, {12, 2.4}, {21, 2.8}};
            for (const auto& [dx, r] : kFoam) {
                QPainterPath& bubble = oval(dx * e, r, r, yf);
                fill(p, look, bubble, 0xFFF7EBD3, look.alpha());
                stroke(p, look, bubble, bio::bkA(0xFFB98E5E, 0.55), 0.8);
            }
            surface = s - d;
            surfaceColour = 0xFFF3E6CC;
        }
    }
    const double hw = fmFlaskHalfWidth(surface);
    bio::bkLiquidSurface(p, look, surfaceColour, 0, surface, hw, 0.13 * hw);
}

void FmFlaskPainter::paintBath(QPainter& p, const BioKitLook& look) const
{
    const QRgb water = fmBathColour(m_bathTemp);
    p.save();
    p.setClipPath(bio::trClip(), Qt::IntersectClip);
    fill(p, look, rect(-120, -46, 120, 10), water, 0.7);
    p.restore();
    QPainterPath& top = oval(0, 107, 10, -46);
    fill(p, look, top, water, 0.45);
    stroke(p, look, top, bio::bkA(look.ink(), 0.25), 1.2);
    if (fmBathIced(m_bathTemp)) {
        for (const IceCube& cube : kIce) {
            p.save();
            p.translate(cube.at);
            p.rotate(cube.turn * 180 / std::numbers::pi);
            fill(p, look, iceCube(), bio::bkA(0xE6F2F8FC, look.alpha()));
            stroke(p, look, iceCube(), bio::bkA(kInk, 0.6), 1.2);
            stroke(p, look, iceShine(), 0xD9FFFFFF, 2);
            p.restore();
        }
    }
    bio::paintTrFront(p, look);
}

void FmFlaskPainter::paintLime(QPainter& p, const BioKitLook& look) const
{
    bio::paintRkBack(p, look);
    p.save();
    p.translate(0, -10);
    bio::paintTtBack(p, look);
    const bool cloudy = m_lime->cloudy();
    const QRgb water = cloudy ? 0xFFF2EFE6 : 0xFFCFE6F7;
    p.save();
    p.setClipPath(bio::ttClip(), Qt::IntersectClip);
    fill(p, look, rect(-20, -78, 20, 12), water, cloudy ? 0.97 : 0.75);
    if (cloudy) {
        const int m = fmSpeckCount(m_lime->gas);
        for (int j = 0; j < m; ++j)
            fill(p, look, oval((5 * j) % 12 - 6, 2.4, 2.4, (23 * j) % 56 - 64),
                 bio::bkA(0xE6FFFFFF, look.alpha()));
    }
    p.restore();
    bio::bkLiquidSurface(p, look, water, 0, -78, 12);
    bio::paintTtFront(p, look);
    p.restore();
    bio::paintRkFront(p, look);
}

}  // namespace zirvel::fm
