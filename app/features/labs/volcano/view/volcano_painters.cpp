#include "app/features/labs/volcano/view/volcano_painters.h"

#include "app/features/labs/kit/lab_floor.h"
#include "app/features/labs/kit/lab_kit.h"
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/common/model/lab_hash.h"
#include "platform/time/curves.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/disc_sprites.h"
#include "platform/ui/paint/part_images.h"
#include "platform/ui/paint/path_measure.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <span>

namespace zirvel::labs::volcano {

namespace {

namespace curves = platform::time::curves;
using platform::ui::scaleAlpha;

constexpr quint32 kClay = 0xFFB07A4F;
constexpr quint32 kRidge = 0xFF8E5C38;
constexpr quint32 kCrater = 0xFF5B3A22;

double sw(double w, double s)
{
    return std::max(w, 0.75 * w / s);
}

QPen pen(const QColor& c, double width)
{
    QPen p(c, width);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

QColor wisp()
{
    static const QColor c = [] {
        const auto water = chemNamedLook(kitchenChem(), QStringLiteral("water"));
        return platform::ui::blendToward(water ? water->color() : QColor::fromRgba(0xFFCDE8F6),
                                         QColor::fromRgba(0xFF7A6B63), 0.1);
    }();
    return c;
}

// Where the flows, at any length and width, draw.
constexpr QRectF kFlowsReach(QPointF(156, 104), QPointF(324, 232));

// The flows and their shines, each measured once.
struct Flows {
    std::array<platform::ui::PathMeasure, 2> paths, highlights;
};

const Flows& flows()
{
    static const Flows f = [] {
        const auto curve = [](QPointF a, QPointF b, QPointF c, QPointF d) {
            QPainterPath p(a);
            p.cubicTo(b, c, d);
            return platform::ui::PathMeasure(p);
        };
        return Flows{{curve({214, 120}, {200, 142}, {186, 172}, {176, 206}),
                      curve({266, 120}, {280, 144}, {294, 176}, {304, 212})},
                     {curve({211, 124}, {197, 146}, {183, 176}, {173, 210}),
                      curve({263, 124}, {277, 148}, {291, 180}, {301, 216})}};
    }();
    return f;
}

void flowPass(QPainter& p, const std::array<platform::ui::PathMeasure, 2>& paths, double v,
              const QPen& stroke)
{
    if (v <= 0.005)
        return;
    for (const auto& m : paths) {
        if (m.contours().empty())
            continue;
        const auto& c = m.contours().front();
        p.strokePath(c.extract(0, std::clamp(v, 0.0, 1.0) * c.length()), stroke);
    }
}

// A 1.1 s triangle wave, eased in and out.
double bob(double T, double phase)
{
    double l = 2 * labFract((T - phase) / 1.1);
    if (l >= 1)
        l = 2 - l;
    return curves::easeInOut(l);
}

// The foam cloud about the crater at (240, 124), before it is scaled to its size: the blobs
// that bob and swell by up to 7 % (rising 3 as they do), the soap's shine dots, the pop rings
// that grow to 1.6 times their radius, the shine's curve and the steam puffs rising 64.
struct FoamMark {
    double x, y, r, phase;
};
constexpr FoamMark kBlobs[] = {{240, 120, 26, 0.0}, {204, 128, 12, 0.3}, {276, 128, 12, 0.5},
                               {212, 112, 20, 0.15}, {268, 112, 20, 0.7}, {240, 98, 30, 0.4},
                               {226, 84, 15, 0.9}, {256, 82, 15, 0.25}, {240, 72, 13, 0.6}};
constexpr FoamMark kSoapDots[] = {{222, 96, 5, 0}, {246, 108, 6, 0}, {260, 96, 4.5, 0},
                                  {232, 124, 4, 0}, {268, 122, 3.5, 0}, {212, 120, 3, 0}};
constexpr FoamMark kPops[] = {{250, 92, 4, 0.0}, {226, 104, 3, 0.4}, {264, 116, 3.5, 0.8},
                              {238, 78, 3, 0.2}, {214, 120, 2.5, 1.0}, {262, 98, 2.5, 0.6},
                              {232, 112, 3, 1.1}, {272, 124, 2.5, 0.3}};
constexpr FoamMark kPuffs[] = {{230, 66, 2.5, 0.0}, {244, 62, 3, 0.5}, {252, 68, 2, 1.0}, {236, 64, 2, 1.3}};
constexpr double kPuffRise = 64;
constexpr QPointF kShine[] = {{224, 80}, {230, 67}, {244, 65}};

// Everything paintVolcanoFoam may draw for a cloud of `size` at the drawing's scale `scale`,
// whatever its clock, in the drawing's units.
QRectF foamReach(double size, double scale)
{
    const double a = scale * size;
    const double rim = sw(6, a) / 2;
    QRectF r;
    const auto add = [&r](QRectF box) { r = r.isNull() ? box : r | box; };
    for (const FoamMark& b : kBlobs) {
        const double m = 1.07 * b.r + rim;
        add(QRectF(QPointF(b.x - m, b.y + b.r - 2.14 * b.r - 3 - rim), QPointF(b.x + m, b.y + b.r + rim)));
    }
    for (const FoamMark& d : kSoapDots)
        add(QRectF(d.x - d.r, d.y - d.r, 2 * d.r, 2 * d.r));
    const double ring = 1.6 * sw(2.5, a) / 2;
    for (const FoamMark& p : kPops) {
        const double m = 1.6 * p.r + ring;
        add(QRectF(p.x - m, p.y - m, 2 * m, 2 * m));
    }
    const double shine = sw(4, a) / 2;
    for (const QPointF& c : kShine)
        add(QRectF(c.x() - shine, c.y() - shine, 2 * shine, 2 * shine));
    const double outline = sw(2, a) / 2;
    for (const FoamMark& p : kPuffs) {
        const double m = p.r + outline;
        add(QRectF(QPointF(p.x - m, p.y - kPuffRise - m), QPointF(p.x + m, p.y + m)));
    }
    // Scaled about the crater, with a unit to spare for the edges' smoothing.
    const QPointF crater(240, 124);
    return QRectF(crater + (r.topLeft() - crater) * size, crater + (r.bottomRight() - crater) * size)
        .adjusted(-1, -1, 1, 1);
}

}  // namespace

namespace {

// The parts of the stage that do not change frame after frame (the cone, the cylinder's glass,
// the stream's body, the flows at their length) are kept as images (`paintPart`); each key
// starts with a number naming the part.
void keptPart(QPainter& p, std::initializer_list<double> key, QPointF origin, const QRectF& reach,
              const std::function<void(QPainter&)>& draw)
{
    platform::ui::paintPart(p, std::span<const double>(key.begin(), key.size()), origin, reach, draw);
}

void drawCone(QPainter& p, double s)
{
    QPainterPath cone(QPointF(96, 272));
    cone.cubicTo(150, 236, 188, 168, 204, 124);
    cone.lineTo(276, 124);
    cone.cubicTo(292, 168, 330, 236, 384, 272);
    cone.closeSubpath();
    p.fillPath(cone, QColor::fromRgba(kClay));
    p.strokePath(cone, labStroke(sw(3.5, s)));
    QPainterPath ridges(QPointF(150, 238));
    ridges.cubicTo(170, 226, 182, 214, 190, 196);
    ridges.moveTo(330, 238);
    ridges.cubicTo(314, 228, 302, 214, 294, 196);
    p.strokePath(ridges, pen(QColor::fromRgba(kRidge), 5));
    p.setBrush(QColor::fromRgba(kCrater));
    p.setPen(labStroke(sw(3, s)));
    p.drawEllipse(QPointF(240, 124), 37, 9);
}

}  // namespace

void paintVolcanoCone(QPainter& p, double s)
{
    keptPart(p, {1, s}, QPointF(240, 272), QRectF(QPointF(88, 106), QPointF(392, 280)),
             [&](QPainter& q) { drawCone(q, s); });
}

void paintVolcanoFlows(QPainter& p, const QColor& colour, double flow, double thin)
{
    if (flow <= 0.005)
        return;
    const double w = 1 - 0.2 * std::clamp(thin, 0.0, 1.0);
    keptPart(p, {2, double(colour.rgba()), flow, w}, QPointF(240, 120), kFlowsReach, [&](QPainter& q) {
                 const Flows& f = flows();
                 flowPass(q, f.paths, flow, labStroke(24 * w));
                 flowPass(q, f.paths, flow, pen(colour, 18 * w));
                 flowPass(q, f.highlights, flow - 0.08, pen(scaleAlpha(Qt::white, 0.7), 3 * w));
             });
}

void paintVolcanoFoam(QPainter& p, const VolcanoFoamLook& look)
{
    const double b = look.size;
    if (b <= 0.01)
        return;
    const double a = look.scale * b;
    const double d = sw(6, a);
    const double T = look.live ? look.clock : 0;
    p.save();
    p.translate(240, 124);
    p.scale(b, b);
    p.translate(-240, -124);

    // An ink pass a little larger, then the colour: the blobs merge into one cloud with a rim.
    for (int pass = 0; pass < 2; ++pass) {
        p.setPen(Qt::NoPen);
        p.setBrush(pass == 0 ? QColor::fromRgba(lab_kit::kInk) : look.colour);
        for (const auto& bl : kBlobs) {
            const double l = bob(T, bl.phase);
            const double m = (1 + 0.07 * l) * bl.r;
            const double r = pass == 0 ? m + d / 2 : m;
            p.drawEllipse(QPointF(bl.x, bl.y + bl.r - m - 3 * l), r, r);
        }
    }
    if (look.soap) {
        p.setBrush(scaleAlpha(Qt::white, 0.75));
        for (const auto& dot : kSoapDots)
            p.drawEllipse(QPointF(dot.x, dot.y), dot.r, dot.r);
    }
    p.setBrush(Qt::NoBrush);
    for (const auto& r : kPops) {
        double opacity = 1, scale = 1;
        if (look.live) {
            const double z = labFract((T - r.phase) / 1.3);
            if (z >= 0.8)
                continue;
            if (z < 0.35) {
                const double e = curves::easeOut(z / 0.35);
                opacity = e;
                scale = 0.2 + 0.8 * e;
            } else {
                const double e = curves::easeOut((z - 0.35) / 0.45);
                opacity = 1 - e;
                scale = 1 + 0.6 * e;
            }
        }
        if (opacity <= 0.01)
            continue;
        p.setPen(pen(scaleAlpha(Qt::white, opacity), scale * sw(2.5, a)));
        p.drawEllipse(QPointF(r.x, r.y), r.r * scale, r.r * scale);
    }
    QPainterPath shine(kShine[0]);
    shine.quadTo(kShine[1], kShine[2]);
    p.strokePath(shine, pen(Qt::white, sw(4, a)));
    if (look.live) {
        for (const auto& puff : kPuffs) {
            const double q = labFract((T - puff.phase) / 1.7);
            const double opacity = q < 0.15 ? 0.9 * q / 0.15 : 0.9 * (1 - (q - 0.15) / 0.85);
            if (opacity <= 0.01)
                continue;
            platform::ui::paintDisc(p, QPointF(puff.x, puff.y - kPuffRise * q),
                                    {.radius = puff.r, .outline = wisp(), .outlineWidth = sw(2, a)},
                                    opacity);
        }
    }
    p.restore();
}

namespace {

constexpr quint32 kGlass = 0xFFF4FAFD;
constexpr quint32 kGrain = 0xFFBDB0A2;
constexpr quint32 kSteel = 0xFFD7D3CE;

QColor kitchen(const char* key, quint32 fallback)
{
    const auto look = chemNamedLook(kitchenChem(), QString::fromLatin1(key));
    return look ? look->color() : QColor::fromRgba(fallback);
}

struct StageColours {
    QColor soda, vinegar, dishSoap, vinegarLine;
};

const StageColours& stageColours()
{
    static const StageColours c = [] {
        StageColours out;
        out.soda = QColor::fromRgba(chemColor(QStringLiteral("NaHCO3")));
        out.vinegar = kitchen("vinegar", 0xFFF1EBC2);
        out.dishSoap = kitchen("dishSoap", 0xFF9ADBC6);
        out.vinegarLine = platform::ui::blendToward(out.vinegar, QColor::fromRgba(0xFFEAB308), 0.35);
        return out;
    }();
    return c;
}

// The stream from the cylinder's lip into the crater, measured once.
const platform::ui::PathMeasure::Contour& streamPath()
{
    static const platform::ui::PathMeasure measure = [] {
        QPainterPath p(QPointF(402, 112));
        p.quadTo(336, 64, 266, 118);
        return platform::ui::PathMeasure(p);
    }();
    return measure.contours().front();
}

void fillOutlined(QPainter& p, const QPainterPath& path, const QColor& fill, const QPen& outline)
{
    p.fillPath(path, fill);
    p.strokePath(path, outline);
}

void paintDrops(QPainter& p, const QColor& c, QPointF from, QPointF to, double loop)
{
    for (int i = 0; i < 2; ++i) {
        const double k = curves::easeIn(labFract(1.3 * loop + i / 2.0));
        platform::ui::paintDisc(p, from + (to - from) * k,
                                {.radius = i ? 4.0 : 5.0,
                                 .fill = c,
                                 .outline = QColor::fromRgba(lab_kit::kInk),
                                 .outlineWidth = 2});
    }
}

void paintWindow(QPainter& p, const VolcanoStageLook& v, double u)
{
    const StageColours& c = stageColours();
    const QRectF box(QPointF(208, 152), QPointF(272, 256));
    QPainterPath frame;
    frame.addRoundedRect(box, 16, 16);
    fillOutlined(p, frame, QColor::fromRgba(kGlass), labStroke(sw(3, u)));
    p.save();
    QPainterPath inner;
    inner.addRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), 14.5, 14.5);
    p.setClipPath(inner, Qt::IntersectClip);
    const double h = 9 * v.spoons + 10;
    QPainterPath heap(QPointF(214, 250));
    heap.quadTo(240, 250 - 2 * h, 266, 250);
    heap.closeSubpath();
    fillOutlined(p, heap, c.soda, pen(QColor::fromRgba(kGrain), 2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kGrain));
    for (QPointF g : {QPointF(232, 244), QPointF(246, 240), QPointF(240, 247)})
        p.drawEllipse(g, 1.6, 1.6);
    if (v.step == VolcanoStep::extras) {
        QPainterPath liquid(QPointF(211, 236));
        liquid.lineTo(269, 236);
        liquid.lineTo(269, 248);
        liquid.quadTo(269, 253, 264, 253);
        liquid.lineTo(216, 253);
        liquid.quadTo(211, 253, 211, 248);
        liquid.closeSubpath();
        p.fillPath(liquid, scaleAlpha(v.dye, 0.55));
        if (v.soap) {
            const struct {
                double x, y, r;
            } rings[] = {{224, 230, 4}, {238, 226, 3}, {254, 231, 4.5}};
            p.setBrush(Qt::NoBrush);
            p.setPen(pen(Qt::white, 2));
            for (int j = 0; j < 3; ++j)
                p.drawEllipse(QPointF(rings[j].x, rings[j].y - 1.5 * std::sin(2 * M_PI * (v.loop + 0.31 * j))),
                              rings[j].r, rings[j].r);
        }
    }
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(QPointF(216, 160), QPointF(223, 218)), 3.5, 3.5);
}

void paintSpoon(QPainter& p, const VolcanoStageLook& v, double u)
{
    const StageColours& c = stageColours();
    const double lift = std::sin(M_PI * v.tip);
    p.save();
    p.translate(292, 70);
    p.rotate(24 - qRadiansToDegrees(0.3 * lift));
    p.setPen(labStroke(8));
    p.drawLine(QPointF(18, 0), QPointF(80, 0));
    p.setPen(labStroke(3.5, kSteel));
    p.drawLine(QPointF(18, 0), QPointF(80, 0));
    p.setBrush(QColor::fromRgba(kSteel));
    p.setPen(labStroke(sw(3, u)));
    p.drawEllipse(QPointF(0, 0), 21, 12);
    QPainterPath load(QPointF(-14, -3));
    load.quadTo(0, -19, 14, -3);
    load.closeSubpath();
    fillOutlined(p, load, c.soda, pen(QColor::fromRgba(kGrain), 2));
    p.restore();
    const double radii[] = {3.5, 3.0, 2.5};
    for (int i = 0; i < 3; ++i) {
        const double k = labFract(1.6 * v.loop + i / 3.0);
        const QPointF at = QPointF(272, 86) + (QPointF(250, 122) - QPointF(272, 86)) * k
                           + QPointF(4 * std::sin(2.1 * i), 0);
        p.setBrush(c.soda);
        p.setPen(pen(QColor::fromRgba(kGrain), 1.5));
        p.drawEllipse(at, radii[i], radii[i]);
    }
}

void paintBottles(QPainter& p, const VolcanoStageLook& v, double u)
{
    const StageColours& c = stageColours();
    const auto rounded = [&](QRectF r, double radius, const QColor& fill, const QPen& outline) {
        QPainterPath path;
        path.addRoundedRect(r, radius, radius);
        p.fillPath(path, fill);
        if (outline.style() != Qt::NoPen)
            p.strokePath(path, outline);
    };
    const QColor ink = QColor::fromRgba(lab_kit::kInk);
    p.save();
    p.translate(140, 36);
    p.rotate(-22);
    rounded(QRectF(QPointF(-10, -30), QPointF(10, -14)), 4, ink, Qt::NoPen);
    rounded(QRectF(QPointF(-17, -16), QPointF(17, 30)), 10, v.dye, labStroke(sw(3, u)));
    rounded(QRectF(QPointF(-11, -8), QPointF(-5, 20)), 3, scaleAlpha(Qt::white, 0.6), Qt::NoPen);
    p.restore();
    paintDrops(p, v.dye, {176, 74}, {222, 120}, v.loop);
    if (!v.soap)
        return;
    p.save();
    p.translate(330, 44);
    p.rotate(26);
    rounded(QRectF(QPointF(-7, -36), QPointF(7, -22)), 3, ink, Qt::NoPen);
    rounded(QRectF(QPointF(-22, -24), QPointF(22, 42)), 13, c.dishSoap, labStroke(sw(3, u)));
    rounded(QRectF(QPointF(-14, -12), QPointF(14, 6)), 5, Qt::white, labStroke(2));
    p.setBrush(Qt::NoBrush);
    p.setPen(labStroke(1.5));
    p.drawEllipse(QPointF(-4, -3), 3, 3);
    p.drawEllipse(QPointF(5, 0), 2, 2);
    p.restore();
    paintDrops(p, c.dishSoap, {302, 86}, {260, 120}, v.loop);
}

void paintStream(QPainter& p, double T)
{
    const StageColours& c = stageColours();
    const auto& stream = streamPath();
    keptPart(p, {3, double(c.vinegarLine.rgba())}, QPointF(334, 90), QRectF(QPointF(258, 76), QPointF(410, 126)),
             [&](QPainter& q) {
                 const QPainterPath whole = stream.extract(0, stream.length());
                 q.strokePath(whole, labStroke(9));
                 q.strokePath(whole, pen(c.vinegarLine, 6));
             });
    const double L = stream.length();
    const double phi = labFract(T / 0.42);
    const QPen dash = pen(Qt::white, 2);
    for (double a = 24 * phi - 24; a < L; a += 24) {
        const double from = std::max(a, 0.0), to = std::min(a + 9, L);
        if (to > from)
            p.strokePath(stream.extract(from, to), dash);
    }
    const struct {
        double r, phase;
    } riders[] = {{4, 0.0}, {3, 0.3}};
    for (const auto& d : riders)
        platform::ui::paintDisc(p, stream.pointAt(labFract((T - d.phase) / 0.62) * L),
                                {.radius = d.r,
                                 .fill = c.vinegarLine,
                                 .outline = QColor::fromRgba(lab_kit::kInk),
                                 .outlineWidth = 2});
    const struct {
        double x, y, r, dx, dy, phase;
    } splashes[] = {{264, 118, 2.5, -16, -22, 0.0}, {268, 116, 2.0, 4, -26, 0.18}, {270, 118, 2.5, 18, -18, 0.36}};
    for (const auto& s : splashes) {
        const double h = curves::easeOut(labFract((T - s.phase) / 0.55));
        if (1 - h <= 0.01)
            continue;
        platform::ui::paintDisc(p, QPointF(s.x + s.dx * h, s.y + s.dy * h),
                                {.radius = s.r,
                                 .fill = c.vinegarLine,
                                 .outline = QColor::fromRgba(lab_kit::kInk),
                                 .outlineWidth = 1.5},
                                1 - h);
    }
}

QPainterPath cylinderTube()
{
    QPainterPath tube;
    tube.addRoundedRect(QRectF(QPointF(398, 112), QPointF(438, 262)), 6, 6);
    return tube;
}

// The glass and its foot, then the vinegar, then the outline, marks and shine over it: only the
// vinegar changes as it is poured.
void paintCylinder(QPainter& p, double level, double u)
{
    const QPointF origin(418, 262);
    const QRectF reach(QPointF(386, 106), QPointF(450, 276));
    keptPart(p, {4}, origin, reach, [&](QPainter& q) {
        q.setPen(Qt::NoPen);
        q.setBrush(QColor::fromRgba(lab_kit::kInk));
        q.drawRoundedRect(QRectF(QPointF(390, 262), QPointF(446, 271)), 3, 3);
        q.fillPath(cylinderTube(), QColor::fromRgba(kGlass));
    });
    const double h = 150 * std::clamp(level, 0.0, 1.0);
    if (h > 3)
        p.fillRect(QRectF(QPointF(401, 262 - h), QPointF(435, 259)), stageColours().vinegar);
    keptPart(p, {5, u}, origin, reach, [&](QPainter& q) {
        q.strokePath(cylinderTube(), labStroke(sw(3, u)));
        q.setPen(labStroke(2));
        for (double y : {142.0, 172.0, 202.0, 232.0})
            q.drawLine(QPointF(398, y), QPointF(408, y));
        q.setPen(Qt::NoPen);
        q.setBrush(scaleAlpha(Qt::white, 0.7));
        q.drawRoundedRect(QRectF(QPointF(404, 120), QPointF(410, 230)), 3, 3);
    });
}

// Where the stream draws while it runs: its body, the dashes and drops riding it, and the
// splashes flying from the crater.
constexpr QRectF kStreamReach(QPointF(244, 82), QPointF(412, 128));

// Where the vinegar in the cylinder differs between the levels `a` and `b`.
QRectF vinegarChange(double a, double b)
{
    const auto height = [](double level) { return 150 * std::clamp(level, 0.0, 1.0); };
    const double high = std::max(height(a), height(b));
    const double low = std::min(height(a), height(b));
    if (high <= 3)
        return {};
    return QRectF(QPointF(401, 262 - high), QPointF(435, low > 3 ? 262 - low : 259)).adjusted(-1, -1, 1, 1);
}

}  // namespace

std::optional<std::vector<QRectF>> VolcanoStagePainter::changedAreas(const Painter& old, QSizeF) const
{
    const auto* before = dynamic_cast<const VolcanoStagePainter*>(&old);
    if (!before)
        return std::nullopt;
    const VolcanoStageLook& a = m_look;
    const VolcanoStageLook& b = before->m_look;
    // Only the vinegar step moves in places: the stream, the foam, the flows and the cylinder's
    // level. Anything else, another size or another look redraws the whole stage.
    if (m_geo.size != before->m_geo.size || m_withBackdrop != before->m_withBackdrop
        || a.step != VolcanoStep::vinegar || b.step != VolcanoStep::vinegar || a.soap != b.soap
        || a.foam != b.foam)
        return std::nullopt;
    const VolcanoStageGeo& g = m_geo;
    std::vector<QRectF> areas;
    const auto add = [&](const QRectF& design) {
        if (!design.isEmpty())
            areas.push_back(QRectF(g.toStage(design.topLeft()), g.toStage(design.bottomRight())));
    };
    const double foamA = 1.3 * a.foamLevel, foamB = 1.3 * b.foamLevel;
    if ((foamA > 0.01 || foamB > 0.01) && (foamA != foamB || a.clock != b.clock)) {
        if (foamA > 0.01)
            add(foamReach(foamA, g.u));
        if (foamB > 0.01)
            add(foamReach(foamB, g.u));
    }
    if ((a.flow > 0.005 || b.flow > 0.005) && (a.flow != b.flow || a.thin != b.thin))
        add(kFlowsReach);
    if ((a.pouring || b.pouring) && (a.pouring != b.pouring || a.clock != b.clock))
        add(kStreamReach);
    if (a.cylinderLevel != b.cylinderLevel)
        add(vinegarChange(a.cylinderLevel, b.cylinderLevel));
    return areas;
}

namespace {

// The floor and the cone, which every step but the result shows where they are.
void paintFloorAndCone(QPainter& p, QSizeF size, const VolcanoStageGeo& g)
{
    paintLabFloor(p, size, g.floorTop);
    p.save();
    p.translate(g.cx, g.base);
    p.scale(g.u, g.u);
    p.translate(-240, -272);
    paintVolcanoCone(p, g.u);
    p.restore();
}

}  // namespace

void VolcanoStageBackdropPainter::paint(QPainter& p, QSizeF size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    paintFloorAndCone(p, size, m_geo);
}

bool VolcanoStageBackdropPainter::shouldRepaint(const Painter& old) const
{
    return static_cast<const VolcanoStageBackdropPainter&>(old).m_geo.size != m_geo.size;
}

void VolcanoStagePainter::paint(QPainter& p, QSizeF size) const
{
    const VolcanoStageGeo& g = m_geo;
    const VolcanoStageLook& v = m_look;
    const double u = g.u;
    p.setRenderHint(QPainter::Antialiasing);
    if (m_withBackdrop)
        paintFloorAndCone(p, size, g);
    p.save();
    p.translate(g.cx, g.base);
    p.scale(u, u);
    p.translate(-240, -272);
    switch (v.step) {
    case VolcanoStep::soda:
        paintWindow(p, v, u);
        paintSpoon(p, v, u);
        break;
    case VolcanoStep::extras:
        paintWindow(p, v, u);
        paintBottles(p, v, u);
        break;
    case VolcanoStep::vinegar:
        paintVolcanoFlows(p, v.foam, v.flow, v.thin);
        paintVolcanoFoam(p, {.colour = v.foam, .scale = u, .size = 1.3 * v.foamLevel, .clock = v.clock,
                             .soap = v.soap});
        if (v.pouring)
            paintStream(p, v.clock);
        paintCylinder(p, v.cylinderLevel, u);
        break;
    case VolcanoStep::result:
        break;
    }
    p.restore();
}

void VolcanoMiniPainter::paint(QPainter& p, QSizeF size) const
{
    const double k = std::min(size.width() / 296, size.height() / 226);
    if (!(k > 0))
        return;
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    p.translate(size.width() / 2, size.height() / 2);
    p.scale(k, k);
    p.translate(-240, -163);
    paintVolcanoCone(p, k);
    paintVolcanoFlows(p, m_colour, m_flow, 0);
    paintVolcanoFoam(p, {.colour = m_colour,
                         .scale = k,
                         .size = std::clamp(1.3 * m_level, 0.45, 1.1),
                         .live = false});
    p.restore();
}

bool VolcanoMiniPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const VolcanoMiniPainter&>(old);
    return o.m_colour != m_colour || o.m_level != m_level || o.m_flow != m_flow;
}

QColor volcanoVinegarLine()
{
    return stageColours().vinegarLine;
}

}  // namespace zirvel::labs::volcano
