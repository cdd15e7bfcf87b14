#include "app/features/simulators/sims/group_lab/view/group_lab_stage.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/common/model/lab_glass.h"
#include "app/features/simulators/sims/common/model/lab_hash.h"
#include "app/features/simulators/sims/common/model/lab_stage.h"
#include "app/features/simulators/sims/common/view/lab_fx.h"
#include "app/features/simulators/sims/common/view/lab_fx_matter.h"
#include "app/features/simulators/sims/common/view/lab_glass_paint.h"
#include "app/features/simulators/sims/common/view/lab_soft_dot.h"
#include "app/features/simulators/sims/common/view/lab_stage.h"
#include "app/features/simulators/sims/common/view/lab_tools.h"
#include "app/features/simulators/sims/group_lab/model/group_lab_scenes.h"
#include "app/features/simulators/sims/group_lab/model/group_lab_model.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"
#include "platform/time/curves.h"
#include "platform/ui/paint/colour.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <map>
#include <numbers>

namespace zirvel::gl {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr quint32 kTongs = 0xFFC9CED3;
constexpr quint32 kBlueGas = 0xFF3355E8;

QColor argb(quint32 c, double opacity = 1)
{
    QColor q = QColor::fromRgba(c);
    q.setAlphaF(float(q.alphaF() * std::clamp(opacity, 0.0, 1.0)));
    return q;
}

QColor lerp(const QColor& a, const QColor& b, double t)
{
    return platform::ui::lerpColor(a, b, t);
}

double seg(double x, double a, double b)
{
    return platform::time::interval(x, a, b);
}

double h(int n)
{
    return fractSinHash(n);
}

// Brushed steel over the unit square, light on the left.
const QBrush& steelUnit()
{
    static const QBrush brush = [] {
        QLinearGradient g(QPointF(0, 0), QPointF(1, 0));
        g.setColorAt(0, argb(0xFFE3E7EB));
        g.setColorAt(0.45, argb(0xFFAEB6BE));
        g.setColorAt(1, argb(0xFF59626A));
        return QBrush(g);
    }();
    return brush;
}

const QBrush& burnerBase()
{
    static const QBrush brush = [] {
        QLinearGradient g(QPointF(110, 0), QPointF(190, 0));
        g.setColorAt(0, argb(0xFFE3E7EB));
        g.setColorAt(0.45, argb(0xFFAEB6BE));
        g.setColorAt(1, argb(0xFF59626A));
        return QBrush(g);
    }();
    return brush;
}

const QPainterPath& burnerBasePath()
{
    static const QPainterPath path = [] {
        QPainterPath p;
        p.moveTo(118, 164);
        p.lineTo(182, 164);
        p.lineTo(190, 180);
        p.lineTo(110, 180);
        p.closeSubpath();
        return p;
    }();
    return path;
}

std::map<std::pair<quint32, bool>, FlamePaints>& flameCache()
{
    static std::map<std::pair<quint32, bool>, FlamePaints> cache;
    return cache;
}

}  // namespace

const FlamePaints& glFlamePaints(quint32 colour, bool luminous)
{
    auto& cache = flameCache();
    const auto key = std::pair{colour, luminous};
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, buildFlamePaints(argb(colour), luminous, 46)).first;
    return it->second;
}

int glFlameCacheSize()
{
    return int(flameCache().size());
}

LabLook glStageLook(GlExp exp)
{
    return exp == GlExp::burn || exp == GlExp::glow ? kLabLookDark : kLabLook;
}

// What every drawing step of one paint reads: the canvas, the look, the canvas in design units.
struct GlStagePainter::Frame {
    QPainter& c;
    LabLook look;
    QRectF ext;
    double phase;

    QColor ink(double opacity = 1) const { return argb(look.inkColor, opacity); }

    void line(QPointF a, QPointF b, const QColor& colour, double width) const
    {
        c.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        c.drawLine(a, b);
    }

    void bench(double y) const
    {
        if (ext.width() <= 0) return;
        c.setPen(Qt::NoPen);
        c.setBrush(argb(look.dark ? 0xFF3A2E28 : 0xFFFAECD4));
        c.drawRect(QRectF(QPointF(ext.left(), y), QPointF(ext.right(), std::max(y, ext.bottom()))));
        line({ext.left(), y}, {ext.right(), y}, ink(look.dark ? 0.3 : 1), 2.4);
        if (!look.dark) line({ext.left(), y + 2.6}, {ext.right(), y + 2.6}, argb(0xFFFFFFFF, 0.6), 1.4);
    }

    void rod(QPointF from, QPointF to, quint32 colour, double w) const
    {
        line(from, to, ink(), 2.2 + w);
        line(from, to, argb(colour), w);
    }

    void steelRRect(const QRectF& r, double radius, double outline = 1.8) const
    {
        if (r.width() <= 0 || r.height() <= 0) return;
        c.save();
        c.translate(r.topLeft());
        c.scale(r.width(), r.height());
        c.setPen(Qt::NoPen);
        c.setBrush(steelUnit());
        c.drawRoundedRect(QRectF(0, 0, 1, 1), radius / r.width(), radius / r.height(), Qt::AbsoluteSize);
        c.restore();
        c.setBrush(Qt::NoBrush);
        c.setPen(QPen(ink(), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        c.drawRoundedRect(r, radius, radius);
    }

    void flameAt(QPointF base, quint32 colour, double height, double halfWidth, bool luminous = true) const
    {
        if (height <= 1) return;
        paintFlame(&c, base, glFlamePaints(colour, luminous), halfWidth, height, phase);
    }

    void burner(const QRectF& barrel, bool base, double flame = 14) const
    {
        if (base) {
            c.setBrush(burnerBase());
            c.setPen(QPen(ink(), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            c.drawPath(burnerBasePath());
        }
        steelRRect(barrel, 1.5, 1.6);
        line({barrel.left() + 3, barrel.top() + 3}, {barrel.left() + 3, barrel.bottom() - 3}, argb(0xFFFFFFFF, 0.6), 1.4);
        flameAt({barrel.center().x(), barrel.top()}, kBlueGas, flame, 6, false);
    }

    // `shown` is already translated (or a formula). At most two lines, maxW wide.
    void text(const QString& shown, QPointF at, Qt::Alignment align = Qt::AlignLeft, quint32 colour = 0xFF4F3E38,
              double maxW = 140, double size = 9.5) const
    {
        const TextStyle style = AppText::body(size, {.color = colour, .height = 1.1, .weight = 900});
        const QFont font = style.font();
        const QFontMetricsF fm(font);
        const int flags = int(Qt::TextWordWrap) | int(align & Qt::AlignHorizontal_Mask);
        QRectF box = fm.boundingRect(QRectF(0, 0, maxW, 1000), flags, shown);
        box.setHeight(std::min(box.height(), 2 * fm.lineSpacing()));
        double left = at.x();
        if (align & Qt::AlignHCenter) left -= box.width() / 2;
        else if (align & Qt::AlignRight) left -= box.width();
        c.setFont(font);
        c.setPen(argb(style.color));
        c.drawText(QRectF(left, at.y(), box.width() + 1, box.height()), flags, shown);
    }

    void softDot(QPointF at, const QColor& colour, double rx, double ry, double opacity) const
    {
        if (opacity > 0) paintSoftDot(&c, at, colour, rx, ry, opacity);
    }
};

GlStagePainter::GlStagePainter(GlView view, double phase)
    : m_view(std::move(view))
    , m_phase(phase)
{
}

bool GlStagePainter::drawsScene(const GlView& view)
{
    if (view.exp == GlExp::compare) return false;
    if (view.exp == GlExp::look) return view.group == GlGroup::g7a && view.sym == u"I";
    return true;
}

void GlStagePainter::paint(QPainter& painter, QSizeF size) const
{
    const double W = size.width(), H = size.height();
    if (!(W > 0 && H > 0) || !drawsScene(m_view)) return;
    const double k = std::min(W / 300, H / 190);
    const double ox = (W - 300 * k) / 2, oy = (H - 190 * k) / 2;
    Frame f{painter, glStageLook(m_view.exp), QRectF(QPointF(-ox / k, -oy / k), QPointF(300 + ox / k, 190 + oy / k)),
            m_phase};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(ox, oy);
    painter.scale(k, k);
    switch (m_view.exp) {
    case GlExp::look: iodine(f); break;
    case GlExp::water: water(f); break;
    case GlExp::burn: burn(f); break;
    case GlExp::compare: break;
    case GlExp::salts: salts(f); break;
    case GlExp::metals: metals(f); break;
    case GlExp::glow: glow(f); break;
    case GlExp::balloon: balloon(f); break;
    case GlExp::react: react(f); break;
    }
    painter.restore();
}

// --- Metals ---

void GlStagePainter::water(Frame& f) const
{
    const GlWaterScene s = glWaterScene(m_view);
    const double p = glSceneProgress(m_view);
    QPainter& c = f.c;
    const LabGlass trough(LabVessel::trough, QRectF(QPointF(12, 68), QPointF(288, 174)));
    const double hw = trough.halfWidthAt(100), g = 100 + 0.136 * hw, b0 = trough.levelY(0);
    const QRectF body(QPointF(16, g), QPointF(284, b0));
    const QColor water = argb(s.water);
    const auto pathX = [&](double u) { return glSwimX(s.darts, s.floats, u); };

    f.bench(156);
    paintGlassBack(&c, trough, f.look);
    paintGlassInside(&c, trough, [&](QPainter* in) {
        paintGlassLiquid(in, trough, water, 100);
        if (s.medium) {
            const double sigma = s.swim;
            const QColor m = argb(*s.medium);
            if (!s.floats || s.faint) {
                const QPointF at = !s.floats ? QPointF(150, 158 - 10 * sigma) : QPointF(pathX(sigma), g + 8);
                const double r = 20 + 70 * sigma + 8 * s.vigor;
                paintSoftDot(in, at, m, r, 0.7 * r, (s.faint ? 0.12 : 0.5) * (sigma + 0.4) * (1 - seg(p, 0.7, 1)));
            } else {
                for (int i = 0; i < 6; ++i) {
                    const double fr = i / 6.0;
                    if (sigma <= fr) break;
                    const double x = pathX(fr);
                    paintLabStreamers(in, QRectF(QPointF(x - 36, g), QPointF(x + 36, b0)), QPointF(x, g - 4), m,
                                      (sigma - fr) / 0.5, i + 1);
                }
                if (p < 0.98) {
                    const double x = pathX(sigma);
                    paintLabStreamers(in, QRectF(QPointF(x - 36, g), QPointF(x + 36, b0)), QPointF(x, g - 4), m, 0.18,
                                      9);
                }
            }
        }
        if (s.bubbles)
            paintLabBubbles(in, body, f.phase,
                            {.origin = QPointF(s.pieceX, std::max(s.pieceY, g + 2)), .vigor = std::max(1, s.vigor)});
    });
    paintGlassSurface(&c, trough, f.look, water, 100);
    if (m_view.hotWater)
        for (int i = 0; i < 5; ++i) paintLabSteam(&c, QPointF(50 + 50 * i, 92), 46, std::fmod(f.phase + 0.2 * i, 1), i);
    if (s.reacts && s.floats && s.size > 1.5 && p > 0.15) paintLabRipple(&c, QPointF(s.pieceX, 100), 26 + 2 * s.vigor, f.phase);
    if (s.reacts && s.floats && s.size > 1.5 && p > 0.15 && p < 0.98) {
        // Foam round the floating piece.
        const int n = 2 * s.vigor + 4;
        const double q = std::round(0.5 * s.vigor + 2);
        for (int i = 0; i < n; ++i) {
            const double u = std::fmod(h(i + 50) + q * f.phase, 1.0);
            const double side = i % 2 ? 1 : -1;
            const QPointF at(s.pieceX + side * (0.42 * s.size + 2 + 8 * h(i + 60) * u),
                             102 + 3 * (h(i + 70) - 0.5) - 1.5 * u);
            const double a = std::sin(kPi * u);
            if (a < 0.05) continue;
            const double r = 0.7 + 1.5 * u * (0.6 + 0.4 * h(i + 80));
            c.setBrush(argb(0xFFFFFFFF, 0.35 * a));
            c.setPen(QPen(f.ink(0.45 * a), 0.6));
            c.drawEllipse(at, r, r);
        }
    }
    if (s.pieceShown)
        paintMetalPiece(&c, QPointF(s.pieceX, s.pieceY), s.size, argb(chemColor(m_view.sym)),
                        {.molten = s.molten, .seed = labFormulaSeed(m_view.sym)});
    paintGlassFront(&c, trough, f.look);
    if (s.tongs) {
        f.line({150, 4}, {147.5, s.pieceY - 10}, argb(kTongs), 1.6);
        f.line({150, 4}, {152.5, s.pieceY - 10}, argb(kTongs), 1.6);
    }
    if (s.flame) {
        const QPointF base = s.floats ? QPointF(s.pieceX, s.pieceY - 0.3 * s.size) : QPointF(s.pieceX, 99);
        paintLabGlow(&c, QPointF(base.x(), 100), argb(*s.flame), 30, 0.35);
        f.flameAt(base, *s.flame, 34 + 9 * s.vigor * (0.6 + 0.4 * std::abs(std::sin(6.28 * f.phase))), 11);
        if (const auto name = chemFlameColorName(m_view.sym)) f.text(trArgs("{0} дөл", {tr(*name)}), {214, 40});
    }
    if (s.burst) {
        const double e = seg(p, 0.14, 0.5), w = 10 + 50 * e;
        paintLabGlow(&c, QPointF(s.pieceX, s.pieceY), argb(s.outcome && s.outcome->flame ? *s.outcome->flame : 0xFFFFFFFF),
                     1.3 * w, 0.7 * (1 - e));
        c.setPen(Qt::NoPen);
        c.setBrush(argb(0xFFFFFFFF, 1 - e));
        for (int i = 0; i < 14; ++i) {
            const double a = kPi * h(i) - kPi, d = (0.8 + 0.6 * h(i + 3)) * w;
            c.drawEllipse(QPointF(s.pieceX + d * std::cos(a), s.pieceY + 0.9 * d * std::sin(a)), 2.2, 2.2);
        }
    }
    if (m_view.hotWater) f.text(tr("халуун ус"), {22, 160}, Qt::AlignLeft, 0xFFD94B3D, 140, 9);
    if (s.hydrogenLabel) f.text(QStringLiteral("H₂"), {std::min(s.pieceX + 30, 270.0), 136}, Qt::AlignLeft, 0xFF4F3E38, 140, 10);
    if (s.reacts && m_view.indicator && p > 0.8) {
        const VlIndicator& ind = *m_view.indicator;
        const int medium = glWaterMedium(m_view.sym, s.outcome);
        if (indicatorColor(ind, medium) != indicatorColor(ind, 0)) {
            const QString& name = medium == -1 ? ind.acidName : medium == 1 ? ind.baseName : ind.neutralName;
            f.text(trArgs("ус {0} болов", {tr(name)}), {22, 34}, Qt::AlignLeft, 0xFF4F3E38, 180);
        }
    }
}

void GlStagePainter::burn(Frame& f) const
{
    const GlBurnScene s = glBurnScene(m_view);
    QPainter& c = f.c;
    f.bench(168);
    if (s.glare) paintLabGlow(&c, QPointF(152, 106), Qt::white, 75 + 38 * s.e, 0.9);
    f.burner(QRectF(QPointF(143, 124), QPointF(157, 164)), true);
    if (s.burning && s.glare) f.flameAt({152, 110}, 0xFFFFFFFF, 30 + 30 * s.e, 14);
    else if (s.burning && s.flame) f.flameAt({152, 110}, *s.flame, 40 + 60 * s.e, 16);
    f.rod({290, 78}, {170, 104}, kTongs, 3);
    f.rod({290, 92}, {170, 112}, kTongs, 3);
    paintMetalPiece(&c, QPointF(152, 106), s.size, argb(s.piece), {.outline = 1.7, .seed = labFormulaSeed(m_view.sym)});
    if (s.sparks && s.flame) {
        const QColor spark = lerp(argb(*s.flame), Qt::white, 0.5);
        c.setPen(Qt::NoPen);
        for (int i = 0; i < 8; ++i) {
            const double u = std::fmod(h(i) + 1.5 * f.phase, 1.0), a = 2.2 * (h(i + 9) - 0.5) - kPi / 2;
            QColor sc = spark;
            sc.setAlphaF(float(1 - u));
            c.setBrush(sc);
            const double r = 1.8 * (1 - u);
            c.drawEllipse(QPointF(152 + std::cos(a) * (20 + 60 * u), 106 + std::sin(a) * (20 + 60 * u)), r, r);
        }
    }
    if (s.label && !s.outcome.products().empty())
        f.text(s.outcome.products().front().name + QStringLiteral(" — ") + rl::rlSub(s.product), {12, 8}, Qt::AlignLeft,
               kTongs, 200);
}

// --- Halogens ---

void GlStagePainter::iodine(Frame& f) const
{
    const GlIodineScene s = glIodineScene(m_view);
    if (!s.shown) return;
    QPainter& c = f.c;
    f.bench(160);
    paintLabTripod(&c, f.look, QPointF(150, 182), 84, 42);
    f.burner(QRectF(QPointF(143, 156), QPointF(157, 182)), false, 16);
    const LabGlass beaker(LabVessel::beaker, QRectF(QPointF(108, 60), QPointF(192, 140)));
    paintGlassBack(&c, beaker, f.look, false);
    const double bottom = beaker.levelY(0);
    paintGlassInside(&c, beaker, [&](QPainter* in) {
        if (s.vapour > 0) paintLabHaze(in, beaker.rect(), argb(0xFF7E57C2), 0.8 * f.phase, s.vapour);
        for (int i = 0; i < 7; ++i)
            paintLabCrystal(in, f.look, QPointF(126 + 48 * h(i + 7), bottom - 0.45 * s.crystal), argb(0xFF3B3350),
                            1.5 * s.crystal, 1.2 * (h(i + 2) - 0.5));
        for (int i = 0; i < s.formed; ++i)
            paintLabCrystal(in, f.look, QPointF(122 + 56 * h(i + 30), 73.5), argb(0xFF3B3350), 4.6, 3 * h(i + 40));
    });
    paintGlassFront(&c, beaker, f.look);
    const QRectF dish(QPointF(100, 57), QPointF(200, 72));
    paintLabDish(&c, f.look, dish, false);
    paintLabDish(&c, f.look, dish, true);
    if (s.label) f.text(tr("нил ягаан уур"), {200, 74}, Qt::AlignLeft, 0xFF4F3E38, 96);
}

void GlStagePainter::salts(Frame& f) const
{
    QPainter& c = f.c;
    const QRectF rack(QPointF(10, 111.8), QPointF(290, 162.5));
    f.bench(140);
    paintLabRack(&c, f.look, rack, false);
    GlSaltTube tubes[3];
    for (int i = 0; i < 3; ++i) {
        tubes[i] = glSaltTube(m_view, i);
        const GlSaltTube& t = tubes[i];
        const double x = kGlTubeX[i];
        const LabGlass tube(LabVessel::testTube, QRectF(QPointF(x - 18, 54), QPointF(x + 18, 156)));
        const QColor colour = argb(t.colour);
        paintGlassBack(&c, tube, f.look);
        paintGlassInside(&c, tube, [&](QPainter* in) {
            paintGlassLiquid(in, tube, colour, 84);
            if (t.target && t.mixing > 0 && t.mixing < 1) {
                const double w = tube.halfWidthAt(84);
                paintLabStreamers(in, QRectF(QPointF(x - w, 84 + 0.136 * w), QPointF(x + w, tube.levelY(0))),
                                  QPointF(x, 85 + 0.136 * w), argb(*t.target), t.mixing, i + 1);
            }
        });
        paintGlassSurface(&c, tube, f.look, colour, 84);
        paintGlassFront(&c, tube, f.look);
        f.text(rl::rlSub(t.salt), {x, 38}, Qt::AlignHCenter, 0xFF2A1F1D, 140, 12);
    }
    paintLabRack(&c, f.look, rack, true);
    for (int i = 0; i < 3; ++i) {
        const GlSaltTube& t = tubes[i];
        if (!t.dropper || !t.dropColour) continue;
        const double x = kGlTubeX[i];
        paintLabDropper(&c, f.look, argb(*t.dropColour), QPointF(x, 50), 38);
        paintLabDrop(&c, f.look, QPointF(x, 50 + 40 * std::fmod(3 * t.dripping, 1.0)), argb(*t.dropColour), 3);
    }
    for (int i = 0; i < 3; ++i) {
        const GlSaltTube& t = tubes[i];
        if (!t.captioned) continue;
        QString caption = tr("урвалгүй");
        if (t.freed) {
            const GlHalogenWater* freed = glHalogenWater(*t.freed);
            caption = (freed ? tr(freed->look.nameMn) + QStringLiteral(" — ") : QString()) + rl::rlSub(*t.freed);
        }
        f.text(caption, {kGlTubeX[i], 164}, Qt::AlignHCenter, 0xFF4F3E38, 88, 9);
    }
    if (m_view.halogenWater)
        if (const GlHalogenWater* hw = glHalogenWater(*m_view.halogenWater))
            f.text(tr(hw->title) + QStringLiteral(" (") + rl::rlSub(hw->id) + QLatin1Char(')'), {150, 4}, Qt::AlignHCenter,
                   0xFF2A1F1D, 260);
}

void GlStagePainter::metals(Frame& f) const
{
    const GlMetalJarScene s = glMetalJarScene(m_view);
    QPainter& c = f.c;
    const LabGlass jar(LabVessel::gasJar, QRectF(QPointF(105, 44), QPointF(195, 176)));
    const QPointF m(150, s.spoonY - 3);
    const QColor gas = argb(s.gas), product = argb(s.productColour);
    f.bench(146);
    paintGlassBack(&c, jar, f.look);
    paintGlassInside(&c, jar, [&](QPainter* in) {
        if (s.gasShown) {
            paintGlassLiquid(in, jar, gas, 44, 0.3 * s.fade);
            paintLabHaze(in, jar.rect(), gas, f.phase, 0.45 * s.fade);
        }
        if (s.smoke > 0) {
            paintLabHaze(in, jar.rect(), product, 0.5 * f.phase, 0.8 * s.smoke);
            paintLabSediment(in, f.look, jar, product, 12 * seg(glSceneProgress(m_view), 0.4, 1) * s.level / 3, 3);
        }
    });
    paintLabSpoon(&c, f.look, QPointF(150, s.spoonY), 22, s.spoonY - 70);
    if (s.burning) {
        const double k = s.flare;
        paintLabGlow(&c, m, lerp(argb(s.flame), Qt::white, 0.35), (12 * s.level + 14) * k, 0.75 * k);
        if (s.level == 1) paintLabGlow(&c, m, argb(s.flame), 16 * k, 0.55 * k);
        else f.flameAt(m, s.flame, s.flameHeight * k, s.level == 3 ? 13 : 8);
    }
    if (m_view.metal == u"Fe") {
        const QColor wool = lerp(argb(chemColor(QStringLiteral("Fe"))), argb(s.flame), s.burning ? 0.6 : 0);
        c.setBrush(Qt::NoBrush);
        for (int i = 0; i < 6; ++i) {
            const QPointF at(150 + 8 * (h(i) - 0.5), s.spoonY - 3 + 5 * (h(i + 4) - 0.5));
            c.setPen(QPen(f.ink(0.45), 2.3));
            c.drawEllipse(at, 8, 4);
            c.setPen(QPen(wool, 1.3));
            c.drawEllipse(at, 8, 4);
        }
    } else {
        paintMetalPiece(&c, m, s.burning ? 14 * (1 - 0.6 * seg(glSceneProgress(m_view), 0.25, 1)) : 14,
                        argb(chemColor(m_view.metal)), {.molten = s.burning, .seed = 3});
    }
    if (s.smoke > 0) {
        paintGlassInside(&c, jar, [&](QPainter* in) {
            const int n = std::clamp(int(std::ceil(4 * s.smoke)), 1, 4);
            for (int i = 0; i < n; ++i)
                paintLabSmoke(in, QPointF(123 + 18 * i, 168), 105.6, std::fmod(0.5 * f.phase + 0.27 * i, 1.0), product,
                              i + 1);
            paintLabSmoke(in, m - QPointF(0, 4), 50, f.phase, product, 7);
        });
    }
    paintGlassFront(&c, jar, f.look);
    if (s.productLabel && s.product) f.text(rl::rlSub(*s.product), {203, 150}, Qt::AlignLeft, 0xFF2A1F1D, 140, 11);
    if (s.gasShown) f.text(rl::rlSub(s.halogen), {203, 56}, Qt::AlignLeft, 0xFF2A1F1D, 140, 11);
}

// --- Noble gases ---

void GlStagePainter::glow(Frame& f) const
{
    const GlGlowScene s = glGlowScene(m_view);
    QPainter& c = f.c;
    const double beta = s.on ? glGlowFlicker(f.phase) : 0;
    const QColor light = argb(s.colour);
    const QRectF tube(QPointF(46, 60), QPointF(254, 92)), column = tube.adjusted(3.5, 3.5, -3.5, -3.5);
    f.bench(150);
    if (s.on) {
        paintSoftDot(&c, QPointF(150, 76), light, 150, 70, 0.75 * beta);
        paintLabGlow(&c, QPointF(150, 76), light, 70, 0.35 * beta);
    }
    for (const double x : {112.0, 188.0}) {
        f.rod({x, 90}, {x, 130}, 0xFF59626A, 3.2);
        c.setBrush(Qt::NoBrush);
        c.setPen(QPen(f.ink(), 2.2, Qt::SolidLine, Qt::RoundCap));
        c.drawArc(QRectF(QPointF(x - 6, 83), QPointF(x + 6, 93)), int(-0.15 * 180 / kPi * 16),
                  int(-(kPi - 0.3) * 180 / kPi * 16));
    }
    c.setPen(Qt::NoPen);
    c.setBrush(argb(0xFFCFE6F1, 0.16));
    c.drawRoundedRect(tube, 16, 16);
    if (s.on) {
        QLinearGradient g(QPointF(150, 60), QPointF(150, 92));
        g.setColorAt(0, light);
        g.setColorAt(0.45, lerp(light, Qt::white, 0.75));
        g.setColorAt(1, light);
        c.setBrush(g);
        c.drawRoundedRect(column, 12.5, 12.5);
    }
    f.line({64, 66}, {236, 66}, argb(0xFFFFFFFF, s.on ? 0.85 : 0.35), 1.8);
    c.setBrush(Qt::NoBrush);
    c.setPen(QPen(f.ink(0.3), 1));
    c.drawRoundedRect(column, 12.5, 12.5);
    c.setPen(QPen(f.ink(), 2.4));
    c.drawRoundedRect(tube, 16, 16);
    f.steelRRect(QRectF(QPointF(28, 66), QPointF(50, 86)), 4);
    f.steelRRect(QRectF(QPointF(250, 66), QPointF(272, 86)), 4);
    for (const double x : {34.0, 39.0, 44.0, 256.0, 261.0, 266.0}) f.line({x, 69}, {x, 83}, f.ink(0.35), 0.9);
    const quint32 wire = s.on ? 0xFFFFD166 : 0xFFAEB6BE;
    const QPointF left[] = {{28, 76}, {14, 76}, {14, 146}, {94, 146}};
    const QPointF right[] = {{272, 76}, {286, 76}, {286, 146}, {206, 146}};
    for (int i = 0; i < 3; ++i) {
        f.rod(left[i], left[i + 1], wire, 2.2);
        f.rod(right[i], right[i + 1], wire, 2.2);
    }
    const QRectF supply(QPointF(94, 130), QPointF(206, 164));
    c.setPen(Qt::NoPen);
    c.setBrush(argb(0xFF3A3944));
    c.drawRoundedRect(supply, 8, 8);
    f.line({102, 135}, {198, 135}, argb(0xFFFFFFFF, 0.28), 1.6);
    c.setBrush(Qt::NoBrush);
    c.setPen(QPen(f.ink(), 2));
    c.drawRoundedRect(supply, 8, 8);
    f.text(tr("өндөр хүчдэл"), {150, 141}, Qt::AlignHCenter, 0xFFF4F6F8, 108);
    if (s.caption == GlGlowScene::Caption::colour && s.colourName)
        f.text(m_view.sym + QStringLiteral(" — ") + tr(*s.colourName), {150, 24}, Qt::AlignHCenter,
               lerp(light, Qt::white, 0.6).rgba(), 270, 13);
    else
        f.text(s.caption == GlGlowScene::Caption::radon ? tr("Радон — цацраг идэвхт")
                                                        : tr("гүйдэлгүй үед хий өнгөгүй, харагдахгүй"),
               {150, 170}, Qt::AlignHCenter, kTongs, 270, 9);
}

void GlStagePainter::balloon(Frame& f) const
{
    const GlBalloonScene s = glBalloonScene(m_view);
    QPainter& c = f.c;
    const double cy = s.y, yb = cy + 27;  // the centre and the bottom of the 46 × 54 balloon
    f.bench(178);
    if (f.ext.width() > 0 && f.ext.top() < 6) {
        c.setPen(Qt::NoPen);
        c.setBrush(argb(0xFFFAECD4));
        c.drawRect(QRectF(QPointF(f.ext.left(), f.ext.top()), QPointF(f.ext.right(), 6)));
        f.line({f.ext.left(), 6}, {f.ext.right(), 6}, f.ink(0.35), 2);
    }
    f.text(trArgs(QStringLiteral("агаар — {0} г/л"), {glNum2(kAirDensity)}), {14, 12}, Qt::AlignLeft, 0xFF4F3E38, 140, 9);
    const double l = std::min(178 - yb - 6, 60.0);
    QPainterPath string(QPointF(150, yb + 5));
    for (int j = 1; j <= 6; ++j) string.lineTo(j % 2 ? 146 : 154, yb + 5 + j * l / 6);
    c.setBrush(Qt::NoBrush);
    c.setPen(QPen(f.ink(), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    c.drawPath(string);
    const QRectF body(QPointF(127, cy - 27), QPointF(173, cy + 27));
    c.setPen(Qt::NoPen);
    c.setBrush(argb(0xFFE95A8F, 0.92));
    c.drawEllipse(body);
    paintSoftDot(&c, body.center() + QPointF(6, 8), argb(0xFF2A1F1D), 20, 22, 0.14);
    c.setBrush(argb(0xFFFFFFFF, 0.35));
    c.drawEllipse(body.adjusted(12, 12, -12, -12).translated(-8, -8));
    c.setBrush(Qt::NoBrush);
    c.setPen(QPen(argb(0xFFFFFFFF, 0.85), 2.4, Qt::SolidLine, Qt::RoundCap));
    c.drawArc(body.adjusted(6, 6, -6, -6), int(-1.08 * 180 * 16), int(-0.32 * 180 * 16));
    QPainterPath knot;
    knot.moveTo(146, yb + 5);
    knot.lineTo(154, yb + 5);
    knot.lineTo(150, yb - 1);
    knot.closeSubpath();
    c.setBrush(argb(0xFFE95A8F));
    c.setPen(QPen(f.ink(), 1.2));
    c.drawPath(knot);
    c.setBrush(Qt::NoBrush);
    c.setPen(QPen(f.ink(), 2.2));
    c.drawEllipse(body);
    f.text(m_view.el().symbol, {150, cy - 8}, Qt::AlignHCenter, 0xFFFFFFFF, 140, 14);
    if (s.arrow) {
        const quint32 colour = s.rises ? 0xFF1A936F : 0xFFD94B3D;
        const double dir = s.rises ? -1 : 1;
        f.line({200, cy - 14 * dir}, {200, cy + 14 * dir}, argb(colour), 2.6);
        f.line({194, cy + 8 * dir}, {200, cy + 14 * dir}, argb(colour), 2.6);
        f.line({206, cy + 8 * dir}, {200, cy + 14 * dir}, argb(colour), 2.6);
        if (!s.density.isEmpty())
            f.text(s.density + QLatin1Char(' ') + tr(QStringLiteral("г/л")), {210, cy - 6}, Qt::AlignLeft, 0xFF2A1F1D, 80, 10);
    }
}

void GlStagePainter::react(Frame& f) const
{
    const GlReactScene s = glReactScene(m_view);
    QPainter& c = f.c;
    const LabGlass jar(LabVessel::gasJar, QRectF(QPointF(110, 50), QPointF(190, 174)));
    f.bench(152);
    if (s.reagent == u"O2") f.rod({40, 172}, {126, 172}, 0xFFDCEEF6, 2.6);
    paintGlassBack(&c, jar, f.look);
    paintGlassInside(&c, jar, [&](QPainter* in) {
        if (s.waterDepth > 4) paintGlassLiquid(in, jar, argb(0xFFE4F2FB), 174 - s.waterDepth);
        if (s.chlorine > 0) {
            paintGlassLiquid(in, jar, argb(0xFFC6D84A), 50, 0.32 * s.chlorine);
            paintLabHaze(in, jar.rect(), argb(0xFFC6D84A), f.phase, 0.4 * s.chlorine);
        }
        if (s.bubbles)
            paintLabBubbles(in, QRectF(QPointF(118, 56), QPointF(162, 168)), f.phase, {.burst = false, .vigor = 2});
    });
    if (s.waterDepth > 4) paintGlassSurface(&c, jar, f.look, argb(0xFFE4F2FB), 174 - s.waterDepth);
    if (s.reagent == u"flame") {
        paintLabSplint(&c, f.look, QPointF(150, s.splintTip), QPointF(150, s.splintTip - 60));
        f.flameAt({150, s.splintTip}, 0xFFFF9E2C, s.splintFlame, 5);
        if (s.splintSmoke) paintLabSmoke(&c, QPointF(150, s.splintTip - 6), 36, f.phase, QColor::fromRgba(0xFF8C939A), 2);
    }
    paintGlassFront(&c, jar, f.look);
    if (s.reagent == u"O2") f.text(QStringLiteral("O₂"), {40, 154}, Qt::AlignLeft, 0xFF2A1F1D, 140, 11);
    f.text(m_view.sym, {150, 104}, Qt::AlignHCenter, 0xFF2A1F1D, 140, 16);
    if (s.noChange) f.text(tr("өөрчлөлт алга"), {150, 28}, Qt::AlignHCenter, 0xFF1A936F, 200, 11);
}

}  // namespace zirvel::gl
