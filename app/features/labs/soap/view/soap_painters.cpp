#include "app/features/labs/soap/view/soap_painters.h"

#include "app/features/labs/kit/lab_floor.h"
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "platform/time/curves.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/path_measure.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace zirvel::labs::soap {

namespace {

namespace curves = platform::time::curves;
using platform::ui::blendToward;

const QColor kInk = QColor::fromRgba(0xFF2A1F1D);
const QColor kGlass = QColor::fromRgba(0xFFF4FAFD);
const QColor kGrey = QColor::fromRgba(0xFFD7D3CE);

QColor look(const std::vector<ChemNamedLook>& table, const char* key, quint32 fallback)
{
    const auto a = chemNamedLook(table, QString::fromLatin1(key));
    return a ? a->color() : QColor::fromRgba(fallback);
}

QPen pen(const QColor& c, double width)
{
    QPen p(c, width);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

QColor alpha(QColor c, double a)
{
    c.setAlphaF(float(std::clamp(a, 0.0, 1.0) * c.alphaF()));
    return c;
}

// The swirl streaks about the batter's centre, their heights stretched by 212 / 32 so that the
// batter's squash can be applied after they turn; and the two trace lines, measured once.
struct SoapPaths {
    QPainterPath streaks;
    platform::ui::PathMeasure line1, line2;
};

QPainterPath wave(int humps, QPointF from, double w, double h)
{
    QPainterPath p(from);
    for (int i = 0; i < humps; ++i)
        p.quadTo(QPointF(from.x() + i * w + w / 2, from.y() + (i % 2 == 0 ? -h : h)),
                 QPointF(from.x() + (i + 1) * w, from.y()));
    return p;
}

const SoapPaths& paths()
{
    static const SoapPaths s = [] {
        const auto at = [](double x, double y) { return QPointF(x - 240, (y - 148) * 212.0 / 32); };
        QPainterPath streaks;
        const double c[4][8] = {{160, 148, 170, 134, 210, 130, 240, 134},
                                {320, 148, 310, 162, 270, 166, 240, 162},
                                {190, 152, 200, 142, 220, 140, 236, 142},
                                {290, 144, 280, 154, 260, 156, 244, 154}};
        for (const auto& k : c) {
            streaks.moveTo(at(k[0], k[1]));
            streaks.cubicTo(at(k[2], k[3]), at(k[4], k[5]), at(k[6], k[7]));
        }
        return SoapPaths{streaks, platform::ui::PathMeasure(wave(4, {168, 148}, 36, 8)),
                         platform::ui::PathMeasure(wave(3, {188, 154}, 28, 6))};
    }();
    return s;
}

// A closed vessel outline: the top edge, straight sides and rounded bottom corners.
QPainterPath vessel(QPointF tl, QPointF tr, QPointF rDown, QPointF rCtrl, QPointF rEnd, QPointF lStart,
                    QPointF lCtrl, QPointF lEnd)
{
    QPainterPath p(tl);
    p.lineTo(tr);
    p.lineTo(rDown);
    p.quadTo(rCtrl, rEnd);
    p.lineTo(lStart);
    p.quadTo(lCtrl, lEnd);
    p.closeSubpath();
    return p;
}

void pellet(QPainter& p, QPointF at, double minW)
{
    p.setPen(pen(QColor::fromRgba(0xFFBDB0A2), std::max(1.5, minW)));
    p.setBrush(soapColours().pellets);
    p.drawEllipse(at, 4, 4);
}

class Scene {
public:
    Scene(QPainter& p, const SoapStageLook& look, double u)
        : m_p(p), m_look(look), m_u(u)
    {
    }
    // An outline `w` wide in design units, at least `s` pixels on screen.
    double w(double w, double s) const { return std::max(w, s / m_u); }

    void oil()
    {
        QPainter& p = m_p;
        p.setPen(pen(kInk, w(3, 2.25)));
        p.setBrush(kGrey);
        p.drawRoundedRect(QRectF(QPointF(132, 248), QPointF(348, 272)), 8, 8);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawRoundedRect(QRectF(QPointF(196, 252), QPointF(284, 268)), 4, 4);
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(13);
        p.setFont(f);
        const double tw = QFontMetricsF(f).horizontalAdvance(m_look.gramsLabel);
        p.save();
        p.translate(240, 260);
        const double k = tw > 0 ? std::min(1.0, 80 / tw) : 1;
        p.scale(k, k);
        p.setPen(QColor::fromRgba(0xFF7CF0B5));
        p.drawText(QRectF(-tw / 2 - 2, -10, tw + 4, 20), Qt::AlignCenter, m_look.gramsLabel);
        p.restore();

        const QPainterPath beaker =
            vessel({166, 104}, {314, 104}, {304, 236}, {302, 246}, {292, 246}, {188, 246}, {178, 246}, {176, 236});
        p.setPen(Qt::NoPen);
        p.setBrush(kGlass);
        p.drawPath(beaker);
        const double level = 236 - m_look.shownGrams / 300 * 110;
        p.save();
        p.setClipPath(beaker);
        p.setBrush(m_look.oil);
        p.drawRect(QRectF(QPointF(150, level), QPointF(330, 250)));
        p.setPen(pen(blendToward(m_look.oil, kInk, 0.3), 2.5));
        p.drawLine(QPointF(150, level), QPointF(330, level));
        QPainterPath gloss(QPointF(184, level + 10));
        gloss.quadTo(QPointF(214, level + 4), QPointF(244, level + 10));
        p.setPen(pen(alpha(Qt::white, 0.8), 4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(gloss);
        p.restore();
        p.setPen(Qt::NoPen);
        p.setBrush(alpha(Qt::white, 0.7));
        p.drawRoundedRect(QRectF(QPointF(174, 112), QPointF(180, 222)), 3, 3);
        p.setPen(pen(kInk, w(3.5, 2.625)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(beaker);
        p.drawLine(QPointF(166, 104), QPointF(160, 96));
    }

    void lye()
    {
        QPainter& p = m_p;
        const double L = m_look.loop;
        const SoapColours& c = soapColours();
        for (int i = 0; i < 2; ++i) {
            const double ph = std::fmod(0.5 * i + L, 1.0);
            QPainterPath wisp(i == 0 ? QPointF(214, 104 - 12 * ph) : QPointF(262, 100 - 12 * ph));
            const QPointF a = wisp.currentPosition();
            wisp.quadTo(a + QPointF(-8, -12), a + QPointF(0, -24));
            const QPointF b = wisp.currentPosition();
            wisp.quadTo(b + QPointF(8, -12), b + QPointF(0, -24));
            p.setPen(pen(alpha(QColor::fromRgba(0xFFC9BBA9), 0.25 + 0.75 * std::sin(M_PI * ph)), 4));
            p.setBrush(Qt::NoBrush);
            p.drawPath(wisp);
        }
        p.save();
        p.translate(300, 58);
        p.rotate(-28);
        p.setPen(pen(kInk, w(3, 2.25)));
        p.setBrush(kGrey);
        p.drawRoundedRect(QRectF(QPointF(-26, -14), QPointF(32, 14)), 6, 6);
        for (const QPointF at : {QPointF(-8, 2), QPointF(4, -2), QPointF(16, 3)})
            pellet(p, at, 0);
        p.restore();
        for (int j = 0; j < 2; ++j) {
            const double q = std::fmod(j / 2.0 + 1.5 * L, 1.0);
            if (q > 0.85)
                continue;
            const double k = curves::easeIn(q / 0.85);
            pellet(p, QPointF(268 + (248 - 268) * k, 84 + (154 - 84) * k), 0);
        }
        const QPainterPath beaker =
            vessel({176, 120}, {304, 120}, {294, 254}, {292, 264}, {282, 264}, {198, 264}, {188, 264}, {186, 254});
        p.setPen(Qt::NoPen);
        p.setBrush(kGlass);
        p.drawPath(beaker);
        p.setBrush(c.solution);
        p.drawPath(vessel({180, 156}, {300, 156}, {291, 252}, {290, 260}, {282, 260}, {198, 260}, {190, 260},
                          {189, 252}));
        p.setPen(pen(c.water, 2.5));
        p.drawLine(QPointF(181, 156), QPointF(299, 156));
        const QPointF bottom[] = {{222, 250}, {236, 252}, {250, 249}, {264, 251}, {229, 243}, {243, 244}, {257, 243}};
        const int n = soapPelletsFor(m_look.ratio);
        for (int i = 0; i < n; ++i)
            pellet(p, bottom[i], 0);
        pellet(p, QPointF(242, 224 + 2 * std::sin(2 * M_PI * L)), 0);
        p.setPen(Qt::NoPen);
        p.setBrush(alpha(Qt::white, 0.7));
        p.drawRoundedRect(QRectF(QPointF(184, 128), QPointF(190, 238)), 3, 3);
        p.setPen(pen(kInk, w(3.5, 2.625)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(beaker);
    }

    void stir()
    {
        QPainter& p = m_p;
        const SoapStageLook& v = m_look;
        const QPainterPath pot =
            vessel({126, 126}, {354, 126}, {340, 252}, {336, 270}, {316, 270}, {164, 270}, {144, 270}, {140, 252});
        p.setPen(Qt::NoPen);
        p.setBrush(kGrey);
        p.drawPath(pot);
        p.setBrush(alpha(Qt::white, 0.55));
        p.drawRoundedRect(QRectF(QPointF(150, 176), QPointF(157, 240)), 3.5, 3.5);
        p.setPen(pen(kInk, w(3.5, 2.625)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(pot);
        p.drawLine(QPointF(140, 140), QPointF(132, 136));

        const double d = v.stirs % 2 == 1 ? 1 : -1;
        double angle = 7 * d, drop = 0;
        const bool swaying = v.whisk >= 0 && v.whisk < 1;
        if (swaying) {
            static const double angles[] = {-7, 14, -13, 11, 7};
            static const double drops[] = {0, 3, 1, 3, 0};
            angle = soapKeyframes(angles, 5, v.whisk) * d;
            drop = soapKeyframes(drops, 5, v.whisk);
        }
        if (v.traced) {
            const double t = std::clamp(v.lift * 1.75 / 0.7, 0.0, 1.0);
            static const platform::time::CubicBezier lift(0.3, 0.7, 0.3, 1.0);
            const double g = lift(t);
            angle *= 1 - g;
            drop -= 34 * g;
        }
        const QRectF oval(QPointF(240 - 106, 148 - 16), QSizeF(212, 32));
        p.setPen(Qt::NoPen);
        p.setBrush(v.batter);
        p.drawEllipse(oval);
        if (v.swirl >= 0 && v.swirl < 1)
            swirl(oval, d);
        if (v.traced && !swaying)
            trace();
        p.setPen(pen(kInk, w(3, 2.25)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(oval);

        p.save();
        p.translate(272, 40 + drop);
        p.rotate(angle);
        p.setPen(pen(kInk, 9));
        p.drawLine(QPointF(0, 0), QPointF(0, 70));
        p.setPen(pen(QColor::fromRgba(0xFFE97A2B), 4.5));
        p.drawLine(QPointF(0, 0), QPointF(0, 70));
        QPainterPath loop(QPointF(0, 70));
        loop.cubicTo(QPointF(-22, 90), QPointF(-16, 120), QPointF(0, 124));
        loop.cubicTo(QPointF(16, 120), QPointF(22, 90), QPointF(0, 70));
        p.setPen(pen(kInk, w(3, 2.25)));
        p.drawPath(loop);
        QPainterPath inner(QPointF(0, 70));
        inner.cubicTo(QPointF(-10, 92), QPointF(-8, 116), QPointF(0, 124));
        inner.cubicTo(QPointF(8, 116), QPointF(10, 92), QPointF(0, 70));
        p.setPen(pen(kInk, w(2.5, 1.875)));
        p.drawPath(inner);
        p.restore();
    }

private:
    void swirl(const QRectF& oval, double d)
    {
        QPainter& p = m_p;
        const SoapStageLook& v = m_look;
        const double h = std::clamp(v.stirs / 5.0, 0.0, 1.0);
        const double T = std::max(1.25, 0.8 + 2.6 * h);
        const double f = v.swirl;
        const double e = f * T;
        const QColor ink = blendToward(v.batter, kInk, 0.35);
        const double streakA = f < 0.12 ? f * 0.75 / 0.12 : (1 - (f - 0.12) / 0.88) * 0.75;
        if (streakA > 0.005) {
            static const platform::time::CubicBezier turn(0.2, 0.7, 0.3, 1.0);
            const double r = turn(std::clamp(e / 0.9, 0.0, 1.0));
            QPainterPath clip;
            clip.addEllipse(oval);
            p.save();
            p.setClipPath(clip);
            // Turned, then squashed onto the batter: the path is moved, not the pen, so the
            // streaks keep their width.
            QTransform local;
            local.translate(240, 148);
            local.scale(1, 32.0 / 212);
            local.rotate(200 * d * r);
            p.setPen(pen(alpha(ink, streakA), 2.5));
            p.setBrush(Qt::NoBrush);
            p.drawPath(local.map(paths().streaks));
            p.restore();
        }
        const double m = 15 - 9 * h;
        for (const double delay : {0.05, 0.32}) {
            const double wv = (e - delay) / 0.9;
            if (wv <= 0 || wv >= 1)
                continue;
            const double ve = curves::easeOut(wv);
            const double k = 0.15 + 0.85 * ve;
            p.setPen(pen(alpha(ink, 0.8 * (1 - ve)), 2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(272 - 124 * std::sin(qDegreesToRadians(7 * d)), 150), 104 * k, m * k);
        }
        struct Bubble {
            double x, y, r, delay;
        };
        static const Bubble bubbles[] = {{212, 146, 3, 0.1}, {262, 154, 2.5, 0.3}, {236, 156, 2, 0.45}, {282, 146, 2.5, 0.2}};
        for (const Bubble& b : bubbles) {
            const double q = (e - b.delay) / 0.7;
            if (q <= 0 || q >= 0.8)
                continue;
            double a, size;
            if (q < 0.35) {
                a = curves::easeOut(q / 0.35);
                size = 0.2 + 0.8 * a;
            } else {
                const double g = curves::easeOut((q - 0.35) / 0.45);
                a = 1 - g;
                size = 1 + 0.5 * g;
            }
            if (a <= 0.005)
                continue;
            p.setPen(pen(alpha(kInk, a), 1.5));
            p.setBrush(alpha(Qt::white, 0.8 * a));
            p.drawEllipse(QPointF(b.x, b.y), b.r * size, b.r * size);
        }
    }

    void trace()
    {
        QPainter& p = m_p;
        const double s = m_look.lift * 1.75;
        const double t = curves::easeIn(std::clamp((s - 0.25) / 0.5, 0.0, 1.0));
        if (t > 0) {
            const double r = std::min(3.5, 15 * t);
            p.setPen(pen(kInk, 2));
            p.setBrush(m_look.batter);
            p.drawRoundedRect(QRectF(QPointF(268.5, 128), QPointF(275.5, 128 + 30 * t)), r, r);
        }
        struct Line {
            const platform::ui::PathMeasure* m;
            double start, width, opacity;
        };
        const Line lines[] = {{&paths().line1, 0.55, 2.5, 0.45}, {&paths().line2, 0.75, 2.0, 0.35}};
        for (const Line& l : lines) {
            if (l.m->contours().empty())
                continue;
            const auto& contour = l.m->contours().front();
            const double len = std::min(240 * curves::easeOut(std::clamp(s - l.start, 0.0, 1.0)), contour.length());
            if (len <= 0)
                continue;
            p.setPen(pen(alpha(kInk, l.opacity), l.width));
            p.setBrush(Qt::NoBrush);
            p.drawPath(contour.extract(0, len));
        }
    }

    QPainter& m_p;
    const SoapStageLook& m_look;
    double m_u;
};

}  // namespace

QColor SoapColours::oil(SoapOil o) const
{
    switch (o) {
    case SoapOil::coconut:
        return coconut;
    case SoapOil::sunflower:
        return sunflower;
    case SoapOil::olive:
        break;
    }
    return olive;
}

const SoapColours& soapColours()
{
    static const SoapColours c{look(funLabChem(), "naohPellets", 0xFFF4F4F0),
                               look(funLabChem(), "naohSolution", 0xFFE4F1F8),
                               look(funLabChem(), "soapBatter", 0xFFF0E9C8),
                               look(everydayLooks(), "water", 0xFFCDE8F6),
                               look(funLabChem(), "oliveOil", 0xFFC9B23A),
                               look(funLabChem(), "coconutOil", 0xFFF4EFE2),
                               look(funLabChem(), "sunflowerOil", 0xFFF2C94C)};
    return c;
}

QColor soapScentColour(SoapScent scent)
{
    switch (scent) {
    case SoapScent::mint:
        return QColor::fromRgba(0xFF9FD9B8);
    case SoapScent::orange:
        return QColor::fromRgba(0xFFF6B26B);
    case SoapScent::lavender:
        break;
    }
    return QColor::fromRgba(0xFFB9A2DE);
}

void SoapStagePainter::paint(QPainter& p, QSizeF size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    paintLabFloor(p, size, m_geo.floorTop);
    p.save();
    p.translate(m_geo.cx, m_geo.base);
    p.scale(m_geo.u, m_geo.u);
    p.translate(-240, -272);
    Scene scene(p, m_look, m_geo.u);
    switch (m_look.step) {
    case SoapStep::oil:
        scene.oil();
        break;
    case SoapStep::lye:
        scene.lye();
        break;
    case SoapStep::stir:
        scene.stir();
        break;
    case SoapStep::result:
        break;
    }
    p.restore();
}

void SoapGogglesPainter::paint(QPainter& p, QSizeF size) const
{
    const double k = std::min(size.width(), size.height()) / 24;
    if (k <= 0)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    p.translate((size.width() - 24 * k) / 2, (size.height() - 24 * k) / 2);
    p.scale(k, k);
    p.setPen(pen(kInk, 2.4));
    p.drawLine(QPointF(10.5, 10.5), QPointF(13.5, 10.5));
    p.drawLine(QPointF(0.5, 10.5), QPointF(2.5, 10.5));
    p.drawLine(QPointF(21.5, 10.5), QPointF(23.5, 10.5));
    p.setBrush(QColor::fromRgba(0xFFDCEFFA));
    p.drawRoundedRect(QRectF(2.5, 7, 8, 9), 3.5, 3.5);
    p.drawRoundedRect(QRectF(13.5, 7, 8, 9), 3.5, 3.5);
    p.restore();
}

void SoapBarsPainter::paint(QPainter& p, QSizeF size) const
{
    const double a = std::min(size.width() / 388, size.height() / 100);
    if (a <= 0)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    p.translate((size.width() - 388 * a) / 2, (size.height() - 100 * a) / 2);
    p.scale(a, a);
    p.translate(-16, 0);
    const double outline = std::max(3.0, 2.25 / a);
    const QRectF bars[] = {QRectF(QPointF(22, 34), QPointF(134, 96)), QRectF(QPointF(154, 22), QPointF(266, 96)),
                           QRectF(QPointF(286, 34), QPointF(398, 96))};
    const QPointF gloss[] = {{38, 50}, {170, 40}, {302, 50}};
    for (int i = 0; i < 3; ++i) {
        p.setPen(pen(kInk, outline));
        p.setBrush(i == 1 ? blendToward(m_colour, Qt::white, 0.18) : m_colour);
        p.drawRoundedRect(bars[i], 16, 16);
        QPainterPath g(gloss[i]);
        g.quadTo(gloss[i] + QPointF(18, -8), gloss[i] + QPointF(36, 0));
        p.setPen(pen(alpha(Qt::white, 0.8), 4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(g);
    }
    p.setPen(pen(kInk, std::max(2.0, 1.5 / a)));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(146, 16), 7, 7);
    p.drawEllipse(QPointF(160, 8), 5, 5);
    p.drawEllipse(QPointF(276, 14), 6, 6);
    p.restore();
}

bool SoapBarsPainter::shouldRepaint(const Painter& old) const
{
    const auto* o = dynamic_cast<const SoapBarsPainter*>(&old);
    return !o || o->m_colour != m_colour;
}

}  // namespace zirvel::labs::soap
