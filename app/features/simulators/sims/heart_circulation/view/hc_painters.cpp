#include "app/features/simulators/sims/heart_circulation/view/hc_painters.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_figure.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bio_arc.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "app/features/simulators/sims/bio_common/view/bio_halo_text.h"
#include "platform/ui/paint/path_measure.h"
#include "platform/ui/text/text_box.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <numbers>
#include <span>
#include <tuple>

namespace zirvel::heartcirc {

using bio::BioKitLook;
using bio::BkGradient;
namespace bks = bio::bk_style;

namespace {

constexpr QRgb kInk = 0xFF2A1F1D;
constexpr QRgb kBlue = 0xFF3F74BC;
constexpr QRgb kRed = 0xFFD94B3D;
constexpr QRgb kBloodRed = 0xFFD9363A;
constexpr QRgb kMuscle = 0xFFC4473D;
constexpr QRgb kTissue = 0xFFF6E3C4;
constexpr QRgb kOrange = 0xFFF0A02B;
constexpr QRgb kGreen = 0xFF1A936F;
constexpr QRgb kPaper = 0xFFFFFDF8;

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

QColor rgba(QRgb c, double alpha = 1)
{
    QColor q = QColor::fromRgba(c);
    q.setAlphaF(q.alphaF() * alpha);
    return q;
}

const QPainterPath& parsed(const char* data)
{
    // Every shape is parsed once and kept for the run (keyed by its literal); a deque keeps the
    // references handed out valid while it grows.
    static std::deque<std::pair<const char*, QPainterPath>> kept;
    for (const auto& [key, path] : kept) {
        if (key == data)
            return path;
    }
    kept.emplace_back(data, bio::bkParsePath(u8(data)));
    return kept.back().second;
}

QPainterPath poly(const std::vector<QPointF>& points)
{
    QPainterPath path;
    if (points.empty())
        return path;
    path.moveTo(points.front());
    for (size_t i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    return path;
}

void scaleAbout(QPainter& p, QPointF c, double k)
{
    p.translate(c * (1 - k));
    p.scale(k, k);
}

platform::ui::TextStyle labelStyle(int weight)
{
    platform::ui::TextStyle s;
    s.font.setFamilies({QStringLiteral("Nunito")});
    s.font.setWeight(weight >= 900 ? QFont::Black : QFont::ExtraBold);
    s.lineHeight = 1.05;
    return s;
}

enum class Align { left, centre, right };

// A translated label whose vertical middle is at `at`; centred on at.x, or starting or ending
// there. With a halo the text stands on a white outline 2.6 wide with round joins.
void label(QPainter& p, const char* source, QPointF at, QRgb colour, double size,
           Align align = Align::centre, bool halo = false, double maxWidth = 80, int weight = 900)
{
    const QString text = tr(u8(source));
    const platform::ui::TextStyle style = labelStyle(weight).withSize(size);
    const Qt::Alignment qtAlign = align == Align::left    ? Qt::AlignLeft
                                  : align == Align::right ? Qt::AlignRight
                                                          : Qt::AlignHCenter;
    if (!halo) {
        platform::ui::TextBoxOptions options;
        options.maxWidth = maxWidth;
        platform::ui::TextStyle aligned = style;
        aligned.align = qtAlign;
        const platform::ui::TextBox box = platform::ui::cachedTextBox(text, aligned, options);
        const QSizeF s = box.size();
        const double x = align == Align::centre  ? at.x() - s.width() / 2
                         : align == Align::right ? at.x() - s.width()
                                                 : at.x();
        box.paint(&p, QPointF(x, at.y() - s.height() / 2), rgba(colour));
        return;
    }
    const BioHaloLayout layout = bioHaloLayout(text, style, maxWidth, 4, size);
    double width = 0;
    for (const QString& line : layout.lines)
        width = std::max(width, platform::ui::textBoxSize(line, style).width());
    const double height = layout.lines.size() * size * 1.05;
    const double x = align == Align::centre  ? at.x() - width / 2
                     : align == Align::right ? at.x() - width
                                             : at.x();
    bioPaintHaloText(p, QRectF(x, at.y() - height / 2, width, height), layout, style, rgba(colour),
                     Qt::white, 2.6, qtAlign | Qt::AlignVCenter);
}

// ---- Vessels ----

void vesselBody(QPainter& p, const BioKitLook& look, const QPainterPath& path, QRgb colour,
                double width)
{
    bio::bkStroke(p, look, path, look.ink(), 4.8 * look.inkScale() + width, bks::roundJoin);
    bio::bkStroke(p, look, path, colour, width, bks::roundJoin);
}

void vesselLight(QPainter& p, const BioKitLook& look, const QPainterPath& path, double w,
                 bool vertical = true, bool shade = true)
{
    if (shade) {
        p.save();
        p.translate(vertical ? QPointF(0.2 * w, 0.08 * w) : QPointF(0, 0.2 * w));
        bio::bkStroke(p, look, path, bio::bkA(look.ink(), 0.13), 0.34 * w, bks::roundJoin);
        p.restore();
    }
    p.save();
    p.translate(vertical ? QPointF(-0.22 * w, -0.088 * w) : QPointF(0, -0.22 * w));
    bio::bkStroke(p, look, path, bio::bkA(0xFFFFFFFF, 0.38), 0.2 * w, bks::roundJoin);
    p.restore();
}

void vessel(QPainter& p, const BioKitLook& look, const QPainterPath& path, QRgb colour,
            double width, bool vertical = true, bool shade = true)
{
    vesselBody(p, look, path, colour, width);
    vesselLight(p, look, path, width, vertical, shade);
}

void mouth(QPainter& p, const BioKitLook& look, QPointF at, QPointF direction, QRgb colour,
           QRgb lumen, double width)
{
    const double r = width / 2 + 0.6;
    p.save();
    p.translate(at);
    p.rotate(std::atan2(direction.y(), direction.x()) * 180 / std::numbers::pi + 90);
    QPainterPath outer;
    outer.addEllipse(QPointF(0, 0), r, 0.4 * r);
    bio::bkFill(p, look, outer, colour);
    bio::bkInk(p, look, outer, 1.8);
    QPainterPath inner;
    inner.addEllipse(QPointF(0, 0), 0.62 * r, 0.248 * r);
    bio::bkFill(p, look, inner, lumen);
    p.restore();
}

QPainterPath line(QPointF a, QPointF b)
{
    QPainterPath path(a);
    path.lineTo(b);
    return path;
}

// ---- The heart's shapes and tables ----

struct ChamberRow {
    HcChamber chamber;
    const char* name;
    QPointF labelCentre;
    QRectF box;
};

const ChamberRow kChambers[] = {
    {HcChamber::rightAtrium, "Баруун тосгуур", {56, 86}, QRectF(QPointF(22, 56), QPointF(90, 114))},
    {HcChamber::leftAtrium, "Зүүн тосгуур", {168, 84}, QRectF(QPointF(136, 56), QPointF(200, 112))},
    {HcChamber::rightVentricle,
     "Баруун ховдол",
     {72, 156},
     QRectF(QPointF(38, 116), QPointF(106, 205))},
    {HcChamber::leftVentricle,
     "Зүүн ховдол",
     {152, 158},
     QRectF(QPointF(118, 116), QPointF(200, 214))},
};

const char* const kBody =
    "M46,53 C31,51 19,61 17,79 C15,95 18,107 27,113 C32,116 35,121 36,128 C39,160 57,190 92,208 "
    "C110,217 126,223 140,222 C148,221 154,217 161,211 C187,193 205,168 207,139 C208,127 207,118 "
    "204,111 C210,98 210,72 202,60 C194,50 178,48 164,51 C151,54 141,61 139,71 L137,101 C128,104 "
    "102,104 92,101 L92,72 C90,58 78,51 64,51 C56,51 50,52 46,53 Z";
const char* const kBodyShade = "M36,128 C39,160 57,190 92,208 C78,192 60,170 50,140 Z";
const char* const kRa =
    "M50,61 C37,61 27,68 26,82 C25,94 22,102 21,108 L33,114 L44,121 L86,121 L87,108 C88,94 88,76 "
    "85,68 C81,62 70,60 60,60 Z";
const char* const kLa =
    "M152,60 C166,57 186,58 194,65 C200,73 200,95 197,105 L186,121 L140,121 L143,106 C142,92 "
    "142,75 145,67 C147,62 149,61 152,60 Z";
const char* const kRv =
    "M44,121 L86,121 C88,121 89,117 90,113 L90,104 L102,104 L103,124 C106,146 104,170 97,188 "
    "C94,195 88,197 82,193 C60,180 45,156 43,132 Z";
const char* const kLv =
    "M140,121 L186,121 C190,140 186,172 164,196 C156,205 148,208 142,204 C134,196 128,176 126,156 "
    "C125,142 124,132 124,124 L122,104 L134,104 L136,116 C137,119 138,121 140,121 Z";
const char* const kPectinate = "M30,76 q6,2 9,0 M28,88 q6,2 9,0 M29,100 q6,2 9,0 M36,68 q5,3 8,1";

struct ValveEnds {
    QPointF a, b;
};

ValveEnds valveEnds(HcValve valve)
{
    switch (valve) {
    case HcValve::tricuspid:
        return {{44, 120}, {86, 120}};
    case HcValve::mitral:
        return {{140, 120}, {186, 120}};
    case HcValve::pulmonary:
        return {{90, 106}, {102, 106}};
    case HcValve::aortic:
        break;
    }
    return {{122, 106}, {134, 106}};
}

struct Papillary {
    bool left;
    QPointF relaxed[7];
    QPointF squeezed[7];
};

const Papillary kPapillary[] = {
    {false,
     {{57.5, 184}, {57.5, 176}, {61, 170}, {64, 164}, {67, 170}, {66.5, 176}, {66.5, 184}},
     {{57.5, 182}, {57.5, 174}, {61, 166}, {64, 160}, {67, 166}, {66.5, 174}, {66.5, 182}}},
    {false,
     {{87.5, 186}, {87.5, 178}, {87, 172}, {90, 166}, {93, 172}, {96.5, 178}, {96.5, 186}},
     {{87.5, 184}, {87.5, 176}, {87, 168}, {90, 162}, {93, 168}, {96.5, 176}, {96.5, 184}}},
    {true,
     {{135.5, 198}, {135.5, 190}, {143, 182}, {146, 176}, {149, 182}, {144.5, 190}, {144.5, 198}},
     {{135.5, 196}, {135.5, 188}, {143, 178}, {146, 172}, {149, 178}, {144.5, 188}, {144.5, 196}}},
    {true,
     {{171.5, 180}, {171.5, 172}, {169, 166}, {172, 160}, {175, 166}, {180.5, 172}, {180.5, 180}},
     {{171.5, 178}, {171.5, 170}, {169, 162}, {172, 156}, {175, 162}, {180.5, 170}, {180.5, 178}}},
};

const QPointF kRvCentre(74, 118);
const QPointF kLvCentre(153, 118);

const std::vector<QPointF> kInflow[] = {
    {{47, 4}, {47, 72}, {58, 100}, {64, 150}},
    {{27, 220}, {27, 104}, {40, 92}},
    {{223, 67}, {197, 72.5}, {172, 92}, {158, 150}},
};
const std::vector<QPointF> kOutflow[] = {
    {{70, 172}, {92, 140}, {96, 112}, {96, 46}},
    {{150, 182}, {132, 140}, {128, 112}, {128, 20}},
};

const std::vector<QPointF>& backflowTrack(HcValve valve)
{
    static const std::vector<QPointF> tracks[] = {
        {{66, 160}, {64, 118}, {58, 80}},     // tricuspid
        {{96, 58}, {96, 118}, {82, 160}},     // pulmonary
        {{160, 160}, {163, 118}, {168, 80}},  // mitral
        {{128, 58}, {128, 118}, {144, 160}},  // aortic
    };
    return tracks[int(valve)];
}

const BkGradient& bodyHighlight()
{
    static const BkGradient g{
        true,
        0.36,
        0.3,
        0.85,
        0,
        {bio::bkA(0xFFFFFFFF, 0.4), 0x00FFFFFF, bio::bkA(kInk, 0.06), bio::bkA(kInk, 0.26)},
        {0, 0.42, 0.75, 1}};
    return g;
}

const BkGradient& cavityShade()
{
    static const BkGradient g{
        true,        0.62, 0.7,
        0.8,         0,    {bio::bkA(0xFFFFFFFF, 0.16), 0x00FFFFFF, bio::bkA(kInk, 0.22)},
        {0, 0.55, 1}};
    return g;
}

void cavity(QPainter& p, const BioKitLook& look, const QPainterPath& path, QRgb colour)
{
    bio::bkFill(p, look, path, colour);
    bio::bkGradFill(p, look, path, cavityShade(), path.boundingRect());
    bio::bkInk(p, look, path, 1.5, 0.55);
}

void chevrons(QPainter& p, const std::vector<QPointF>& points, QRgb colour, double t, double speed,
              double gap = 15, double width = 2.4)
{
    const auto marks = hcChevrons(points, t, gap, speed);
    if (marks.empty())
        return;
    // Each mark is stroked on its own, as the chordae are: the marks lie apart along a long
    // vessel, and one path of them all costs several times as much.
    QPen pen(rgba(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    for (const HcChevron& c : marks) {
        const QPointF v = c.direction;
        const QPointF n(-v.y(), v.x());
        const QPointF mark[3] = {c.at - 2 * v + 4 * n, c.at + 3 * v, c.at - 2 * v - 4 * n};
        p.drawPolyline(mark, 3);
    }
}

void avValve(QPainter& p, const BioKitLook& look, HcValve valve, bool open, bool leaking,
             std::vector<QPointF>& attach)
{
    const ValveEnds ends = valveEnds(valve);
    const QPointF m = (ends.a + ends.b) / 2;
    for (int side = 0; side < 2; ++side) {
        const QPointF h = side == 0 ? ends.a : ends.b;
        const QPointF shut = m + QPointF(0, -3.5);
        const QPointF openTip = h + QPointF(side == 0 ? 9 : -9, 30.5);
        const QPointF tip = open ? openTip : leaking ? shut + (openTip - shut) * 0.3 : shut;
        const QPointF d = tip - h;
        const double len = std::hypot(d.x(), d.y());
        const QPointF u = len > 0 ? d / len : QPointF(0, 1);
        const QPointF n = side == 0 ? QPointF(u.y(), -u.x()) : QPointF(-u.y(), u.x());
        const QPointF c = (h + tip) / 2;
        const double e = open ? -4 : 2;
        const double f = open ? 1 : 6.5;
        QPainterPath leaf(h);
        leaf.quadTo(c + e * n, tip);
        leaf.quadTo(c + f * n, h + QPointF(0, 0.01));
        leaf.closeSubpath();
        bio::bkFill(p, look, leaf, kTissue);
        bio::bkInk(p, look, leaf, 1.1);
        if (open) {
            for (double dx : {-3.0, 0.0, 3.0})
                attach.push_back(tip + QPointF(dx, -1));
        } else {
            for (double share : {0.42, 0.56, 0.7})
                attach.push_back(h + (tip - h) * share + QPointF(0, 3));
        }
    }
}

void slValve(QPainter& p, const BioKitLook& look, HcValve valve, bool open, bool leaking)
{
    const ValveEnds ends = valveEnds(valve);
    const double y = ends.a.y();
    const double mid = (ends.a.x() + ends.b.x()) / 2;
    const double g = leaking ? 2.2 : 0;
    QPainterPath cusps;
    for (int side = 0; side < 2; ++side) {
        const double s = side == 0 ? 1 : -1;
        const double a = side == 0 ? ends.a.x() : ends.b.x();
        if (open) {
            cusps.moveTo(a, y);
            cusps.quadTo(a - 1.5 * s, y - 7, a + s, y - 13);
            cusps.quadTo(a + 2.4 * s, y - 6, a + 2.4 * s, y);
        } else {
            cusps.moveTo(a - 0.4 * s, y - 5);
            cusps.quadTo(a + 0.5 * s, y + 4, mid - g * s, y + 0.5);
            cusps.lineTo(mid - g * s, y - 1.5);
            cusps.quadTo(a + 2 * s, y, a + 1.4 * s, y - 6);
        }
        cusps.closeSubpath();
    }
    bio::bkFill(p, look, cusps, kTissue);
    bio::bkInk(p, look, cusps, 1.3);
}

void heartBack(QPainter& p, const BioKitLook& look)
{
    vessel(p, look, line({186, 24}, {186, 70}), kBloodRed, 14);
    const QPainterPath trunk = line({96, 106}, {96, 53});
    const QPainterPath right =
        bio::bkParsePath(u8("M96,56 C96,44 100,42 106,42 C130,42 170,43 225,45"));
    const QPainterPath left = bio::bkParsePath(u8("M96,56 C96,44 92,42 86,42 L4,42"));
    const double ink = 4.8 * look.inkScale();
    bio::bkStroke(p, look, trunk, look.ink(), ink + 13, bks::roundJoin);
    bio::bkStroke(p, look, right, look.ink(), ink + 11, bks::roundJoin);
    bio::bkStroke(p, look, left, look.ink(), ink + 11, bks::roundJoin);
    bio::bkStroke(p, look, trunk, kBlue, 13, bks::roundJoin);
    bio::bkStroke(p, look, right, kBlue, 11, bks::roundJoin);
    bio::bkStroke(p, look, left, kBlue, 11, bks::roundJoin);
    vesselLight(p, look, trunk, 13, true);
    vesselLight(p, look, right, 11, false);
    vesselLight(p, look, left, 11, false);
    mouth(p, look, {225, 45}, {1, 0.04}, kBlue, 0xFF22406E, 11);
    mouth(p, look, {4, 42}, {-1, 0}, kBlue, 0xFF22406E, 11);
}

void heartFront(QPainter& p, const BioKitLook& look)
{
    vessel(p, look,
           bio::bkParsePath(u8("M128,106 L128,36 C128,14 144,10 158,10 C174,10 186,18 186,34")),
           kBloodRed, 14);
    const std::pair<QPointF, QPointF> branches[] = {
        {{142, 14}, {139.9, -6}}, {{156, 14}, {156, -8}}, {{170, 14}, {172.1, -5}}};
    for (const auto& [from, to] : branches) {
        const QPainterPath path = line(from, to);
        vesselBody(p, look, path, kBloodRed, 6);
        vesselLight(p, look, path, 6, true, false);
        mouth(p, look, to, to - from, kBloodRed, 0xFF7E1A1E, 6);
    }
    vessel(p, look, line({47, 64}, {47, -4}), kBlue, 13);
    mouth(p, look, {47, -4}, {0, -1}, kBlue, 0xFF22406E, 13);
    vessel(p, look, line({27, 111}, {27, 250}), kBlue, 13);
    const std::pair<QPointF, QPointF> veins[] = {{{197, 72}, {225, 66.6}},
                                                 {{199, 94}, {225, 97.4}}};
    for (const auto& [from, to] : veins) {
        const QPainterPath path = line(from, to);
        vesselBody(p, look, path, kBloodRed, 9);
        vesselLight(p, look, path, 9, false, true);
        mouth(p, look, to, to - from, kBloodRed, 0xFF7E1A1E, 9);
    }
    QPainterPath blueJoints;
    blueJoints.addRect(QRectF(QPointF(41, 56), QPointF(53, 70)));
    blueJoints.addRect(QRectF(QPointF(20.5, 103), QPointF(33.5, 113)));
    bio::bkFill(p, look, blueJoints, kBlue);
    bio::bkFill(p, look,
                bio::bkParsePath(u8("M190,68 L199,67 L199,77 L192,77 Z M193,90 L201,90 L201,99 "
                                    "L193,99 Z")),
                kBloodRed);
}

QStringList twoWords(const char* source)
{
    QStringList words = tr(u8(source)).split(u' ', Qt::SkipEmptyParts);
    if (words.size() > 2)
        words = {words[0], words.mid(1).join(u' ')};
    return words;
}

// A name measured and placed: a chamber's pill or a halo label (a vessel or the heart sound).
struct PlacedName {
    HcNameBox name;
    BioHaloLayout layout;  // halo labels only
    platform::ui::TextStyle style;
    Qt::Alignment align = Qt::AlignHCenter;
    bool pill = false;
    // Where a halo label was asked for, so that it can be set again smaller.
    QString source;
    QPointF at;
    Align anchor = Align::centre;
    double maxWidth = 0;
    int weight = 900;
};

PlacedName pillName(const char* source, QPointF centre, double size, QSizeF least)
{
    PlacedName n;
    n.pill = true;
    n.style = labelStyle(900).withSize(size);
    n.style.align = Qt::AlignHCenter;
    n.name.text = twoWords(source).join(u'\n');
    const QSizeF text = platform::ui::cachedTextBox(n.name.text, n.style).size();
    const QSizeF s(std::max(least.width(), text.width() + 8),
                   std::max(least.height(), text.height() + 3));
    n.name.box = QRectF(centre - QPointF(s.width() / 2, s.height() / 2), s);
    return n;
}

PlacedName haloName(const QString& text, QPointF at, double size, Align align, double maxWidth,
                    int weight)
{
    PlacedName n;
    n.source = text;
    n.at = at;
    n.anchor = align;
    n.maxWidth = maxWidth;
    n.weight = weight;
    n.style = labelStyle(weight).withSize(size);
    n.align = align == Align::left    ? Qt::AlignLeft
              : align == Align::right ? Qt::AlignRight
                                      : Qt::AlignHCenter;
    n.layout = bioHaloLayout(text, n.style, maxWidth, 4, size);
    n.name.text = n.layout.lines.join(u'\n');
    double width = 0;
    for (const QString& line : n.layout.lines)
        width = std::max(width, platform::ui::textBoxSize(line, n.style).width());
    const double height = n.layout.lines.size() * size * 1.05;
    const double x = align == Align::centre  ? at.x() - width / 2
                     : align == Align::right ? at.x() - width
                                             : at.x();
    n.name.box = QRectF(x, at.y() - height / 2, width, height);
    return n;
}

// Moves `box` to the nearest place inside the picture that keeps 3 units clear of every placed
// box; where there is none it stays where it was put, and `found` is false.
QRectF freePlace(QRectF box, const std::vector<QRectF>& placed, bool& found)
{
    found = true;
    const QRectF bounds = kHcHeartDesign;
    if (box.width() <= bounds.width()) {
        if (box.left() < bounds.left())
            box.moveLeft(bounds.left());
        if (box.right() > bounds.right())
            box.moveRight(bounds.right());
    }
    if (box.height() <= bounds.height()) {
        if (box.top() < bounds.top())
            box.moveTop(bounds.top());
        if (box.bottom() > bounds.bottom())
            box.moveBottom(bounds.bottom());
    }
    const auto free = [&](const QRectF& r) {
        if (!bounds.contains(r) && r.width() <= bounds.width())
            return false;
        // The halos reach 1.3 beyond the letters: 3 units keep them apart.
        const QRectF spaced = r.adjusted(-3, -3, 3, 3);
        return std::none_of(placed.begin(), placed.end(),
                            [&](const QRectF& q) { return spaced.intersects(q); });
    };
    if (free(box))
        return box;
    for (double d = 1; d <= 80; d += 1) {
        const QPointF steps[] = {{0, d}, {0, -d}, {d, 0},  {-d, 0},
                                 {d, d}, {-d, d}, {d, -d}, {-d, -d}};
        for (const QPointF& step : steps) {
            if (free(box.translated(step)))
                return box.translated(step);
        }
    }
    found = false;
    return box;
}

std::vector<PlacedName> placedNames(bool compact, double scale, bool vesselNames)
{
    std::vector<PlacedName> names;
    const double fs = compact ? hcCompactNameSize(scale) : 7;
    // The heart sound's place comes first and never moves; the names keep clear of it whether or
    // not it sounds, so they stay still while the heart beats.
    {
        const QString lub = tr(u8("лүп"));
        const QString dub = tr(u8("дүп"));
        const double size = compact ? 1.15 * fs : 10;
        const platform::ui::TextStyle style = labelStyle(900).withSize(size);
        const QString longer = platform::ui::textBoxSize(lub, style).width()
                                       >= platform::ui::textBoxSize(dub, style).width()
                                   ? lub
                                   : dub;
        names.push_back(haloName(longer, {224, 226}, size, Align::right, 200, 900));
    }
    for (const ChamberRow& row : kChambers) {
        if (!compact) {
            names.push_back(pillName(row.name, row.labelCentre, 8.5, QSizeF(46, 22)));
            continue;
        }
        QPointF centre = row.labelCentre;
        if (row.chamber == HcChamber::leftVentricle)
            centre.ry() += 8;
        if (row.chamber == HcChamber::rightVentricle)
            centre.ry() += 4;
        names.push_back(pillName(row.name, centre, fs, QSizeF(0, 2.1 * fs + 4)));
    }
    if (vesselNames) {
        if (compact) {
            names.push_back(haloName(tr(u8("Уушгины\nартери")), {56, 17}, fs, Align::left, 200, 800));
            names.push_back(haloName(tr(u8("Гол\nсудас")), {156, 38}, fs, Align::centre, 200, 800));
            names.push_back(haloName(tr(u8("Уушгины\nвен")), {226, 126}, fs, Align::right, 200, 800));
            names.push_back(haloName(tr(u8("Хөндийн\nвен")), {38, 216}, fs, Align::left, 200, 800));
        } else {
            names.push_back(haloName(tr(u8("Уушгины артери")), {-4, 25}, 7, Align::left, 90, 900));
            names.push_back(haloName(tr(u8("Гол судас")), {226, 26}, 7, Align::right, 80, 900));
            names.push_back(haloName(tr(u8("Уушгины вен")), {226, 121}, 7, Align::right, 80, 900));
            names.push_back(haloName(tr(u8("Хөндийн вен")), {35, 198}, 7, Align::left, 80, 900));
        }
    }
    std::vector<QRectF> placed;
    for (PlacedName& n : names) {
        bool found = false;
        const PlacedName first = n;
        n.name.box = freePlace(first.name.box, placed, found);
        // Where the picture is small beside its names and there is no room at the full size,
        // a vessel name steps down in size (to at least three quarters) until it fits.
        for (int step = 1; !found && !n.pill && step <= 5; ++step) {
            n = haloName(first.source, first.at, first.style.size * (1 - 0.05 * step), first.anchor,
                         first.maxWidth, first.weight);
            n.name.box = freePlace(n.name.box, placed, found);
        }
        placed.push_back(n.name.box);
    }
    return names;
}

void paintName(QPainter& p, const PlacedName& n, const QString& text)
{
    if (n.pill) {
        p.setPen(QPen(rgba(kInk), 1.1));
        p.setBrush(rgba(0xFFFFFFFF, 0.82));
        p.drawRoundedRect(n.name.box, 6, 6);
        const platform::ui::TextBox box = platform::ui::cachedTextBox(text, n.style);
        box.paint(&p, n.name.box.center() - QPointF(box.size().width() / 2, box.size().height() / 2),
                  rgba(kInk));
        return;
    }
    BioHaloLayout layout = n.layout;
    if (text != n.name.text)
        layout.lines = QStringList{text};
    bioPaintHaloText(p, n.name.box, layout, n.style, rgba(kInk), Qt::white, 2.6,
                     n.align | Qt::AlignVCenter);
}

// Every name but the heart sound (the first), which shows only while it sounds.
void paintNames(QPainter& p, bool compact, double scale, bool vesselNames)
{
    const std::vector<PlacedName> names = placedNames(compact, scale, vesselNames);
    for (size_t i = 1; i < names.size(); ++i)
        paintName(p, names[i], names[i].name.text);
}

void heartMuscle(QPainter& p, const BioKitLook& look, double vs)
{
    p.save();
    scaleAbout(p, {118, 112}, 1 - 0.05 * vs);
    const QPainterPath& body = parsed(kBody);
    bio::bkFill(p, look, body, kMuscle);
    bio::bkGradFill(p, look, body, bodyHighlight(), body.boundingRect());
    bio::bkFill(p, look, parsed(kBodyShade), bio::bkA(kInk, 0.08));
    bio::bkInk(p, look, body, 2.4);
    p.restore();
}

void heartAtria(QPainter& p, const BioKitLook& look, double as)
{
    const double ka = 1 - 0.14 * as;
    p.save();
    scaleAbout(p, {56, 112}, ka);
    cavity(p, look, parsed(kRa), kBlue);
    bio::bkStroke(p, look, parsed(kPectinate), 0xFF2C5596, 2.2, bks::round);
    p.restore();
    p.save();
    scaleAbout(p, {168, 110}, ka);
    cavity(p, look, parsed(kLa), kBloodRed);
    p.restore();
}

// Ventricles, papillary muscles, AV valves and chordae.
void heartVentricles(QPainter& p, const BioKitLook& look, double vs, bool open, bool leakT,
                     bool leakM)
{
    const double kv = 1 - 0.2 * vs;
    p.save();
    scaleAbout(p, kRvCentre, kv);
    cavity(p, look, parsed(kRv), kBlue);
    p.restore();
    p.save();
    scaleAbout(p, kLvCentre, kv);
    cavity(p, look, parsed(kLv), kBloodRed);
    p.restore();

    // Papillary muscles, their tips collected for the chordae.
    std::vector<QPointF> tips;
    for (const Papillary& m : kPapillary) {
        const QPointF c = m.left ? kLvCentre : kRvCentre;
        QPointF q[7];
        for (int i = 0; i < 7; ++i) {
            const QPointF r = m.relaxed[i] + (m.squeezed[i] - m.relaxed[i]) * vs;
            q[i] = c + (r - c) * kv;
        }
        QPainterPath muscle(q[0]);
        muscle.cubicTo(q[1], q[2], q[3]);
        muscle.cubicTo(q[4], q[5], q[6]);
        muscle.closeSubpath();
        bio::bkFill(p, look, muscle, 0xFFB83A31);
        bio::bkInk(p, look, muscle, 1.3, 0.7);
        tips.push_back(q[3]);
    }

    std::vector<QPointF> attach;
    avValve(p, look, HcValve::tricuspid, open, leakT, attach);
    avValve(p, look, HcValve::mitral, open, leakM, attach);
    // Each chord is stroked on its own: the rasteriser sweeps a path's whole height once per band,
    // so one path of all the chordae, spread over the ventricles, costs several times as much as
    // the short strokes one by one.
    p.setPen(QPen(rgba(0xFFF3E7D2), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    for (size_t j = 0; j < tips.size(); ++j) {
        for (size_t k = 0; k < 3 && 3 * j + k < attach.size(); ++k)
            p.drawLine(QLineF(tips[j], attach[3 * j + k]));
    }
}

// What the muscle, atria and ventricles may cover at any squeeze: the muscle's outline and its ink
// (they only shrink towards points inside it).
QRectF heartLayersBounds()
{
    return parsed(kBody).boundingRect().adjusted(-4, -4, 4, 4);
}

bool g_keepStillLayers = true;

bio::BkImageShelf& squeezeShelf()
{
    static bio::BkImageShelf shelf(kHcSqueezeShapes);
    return shelf;
}

}  // namespace

// ---- Shared maths ----

bool hcKeepStillLayers()
{
    return g_keepStillLayers;
}

void hcSetKeepStillLayers(bool keep)
{
    g_keepStillLayers = keep;
}

int hcSqueezeShapesDrawn()
{
    return squeezeShelf().drawn();
}

std::vector<HcChevron> hcChevrons(const std::vector<QPointF>& points, double t, double gap,
                                  double speed)
{
    std::vector<QRectF> keepOut;
    for (const ChamberRow& row : kChambers)
        keepOut.push_back(
            QRectF(row.labelCentre - QPointF(23, 11), QSizeF(46, 22)).adjusted(-6, -6, 6, 6));
    std::vector<HcChevron> out;
    const platform::ui::PathMeasure measure(poly(points));
    if (measure.contours().empty() || gap <= 0)
        return out;
    const auto& contour = measure.contours().front();
    double d = std::fmod(t * speed, gap);
    if (d < 0)
        d += gap;
    for (; d < contour.length() - 2; d += gap) {
        const QPointF at = contour.pointAt(d);
        const bool hidden = std::any_of(keepOut.begin(), keepOut.end(),
                                        [&](const QRectF& r) { return r.contains(at); });
        if (!hidden)
            out.push_back({at, contour.tangentAt(d)});
    }
    return out;
}

QRgb hcBloodColor(double o2, double bpm)
{
    const double poor = hcO2Poor(bpm);
    const double f = std::clamp((o2 - poor) / (98 - poor), 0.0, 1.0);
    const QColor a = QColor::fromRgba(kBlue);
    const QColor b = QColor::fromRgba(kBloodRed);
    const auto mix = [f](int x, int y) { return int(std::lround(x + (y - x) * f)); };
    return qRgb(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

double hcShownSqueeze(double squeeze)
{
    return std::round(std::clamp(squeeze, 0.0, 1.0) * kHcSqueezeSteps) / kHcSqueezeSteps;
}

QPointF hcValveCenter(HcValve valve)
{
    const ValveEnds ends = valveEnds(valve);
    return (ends.a + ends.b) / 2;
}

double hcCompactNameSize(double scale)
{
    return std::clamp(12.6 / scale, 8.5, 17.0);
}

std::vector<HcNameBox> hcHeartNames(bool compact, double scale, bool vesselNames)
{
    std::vector<HcNameBox> out;
    for (const PlacedName& n : placedNames(compact, scale, vesselNames))
        out.push_back(n.name);
    return out;
}

QPointF hcLoopPoint(double pos)
{
    return hcSegPoint(hcSegAt(pos), pos - std::floor(pos));
}

// ---- The heart ----

HcHeartPainter HcHeartPainter::of(const HcHeart& heart, bool compact, std::optional<HcChamber> mark,
                                  bool markOk, double t)
{
    HcHeartPainter painter;
    painter.snap = heart.snap();
    painter.t = t;
    painter.faulty = heart.faulty();
    painter.backflow = heart.backflowNow();
    painter.mark = mark;
    painter.markOk = markOk;
    painter.vesselNames = true;
    painter.compact = compact;
    painter.sound = heart.sinceLub() ? HcSound::lub : heart.sinceDub() ? HcSound::dub : HcSound::none;
    return painter;
}

bool HcHeartPainter::sameAs(const HcHeartPainter& o) const
{
    return snap == o.snap && t == o.t && faulty == o.faulty && backflow == o.backflow
           && mark == o.mark && markOk == o.markOk && vesselNames == o.vesselNames
           && compact == o.compact && sound == o.sound;
}

bool HcHeartPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    return !sameAs(static_cast<const HcHeartPainter&>(old));
}

void HcHeartPainter::paint(QPainter& p, QSizeF size) const
{
    const HcFit f = fit(size);
    if (f.scale <= 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(QRectF(QPointF(0, 0), size));
    p.translate(f.offset);
    p.scale(f.scale, f.scale);
    const BioKitLook look = BioKitLook::standard().withInkScale(bio::bioKitInkScale(f.scale));

    bio::bkCached(p, look, QStringLiteral("hc-heart-back"), heartBack);

    // The layers under the front vessels. The heart at rest is one kept picture of the muscle,
    // atria and ventricles; a squeezing heart takes one of a few dozen shapes (its squeezes are
    // shown in steps of 1/32, a pixel or less of movement), each drawn once into an image and
    // blitted on every later beat. (The cavities are only kept together with the muscle under
    // them: on their own their soft edges would come out a level or two off the frame drawn in
    // full.)
    const double vs = hcShownSqueeze(snap.ventricleSqueeze);
    const double as = hcShownSqueeze(snap.atrialSqueeze);
    const bool open = snap.avOpenNow;
    const bool leakT = faulty == HcValve::tricuspid;
    const bool leakM = faulty == HcValve::mitral;
    const auto layers = [vs, as, open, leakT, leakM](QPainter& q, const BioKitLook& l) {
        heartMuscle(q, l, vs);
        heartAtria(q, l, as);
        heartVentricles(q, l, vs, open, leakT, leakM);
    };
    if (!hcKeepStillLayers()) {
        layers(p, look);
    } else if (vs == 0 && as == 0) {
        bio::bkCached(p, look,
                      QStringLiteral("hc-heart-rest/%1%2%3").arg(open).arg(leakT).arg(leakM),
                      layers);
    } else {
        bio::bkShelved(p, look, squeezeShelf(),
                       QStringLiteral("hc-heart-squeeze/%1/%2/%3%4%5/%6")
                           .arg(vs)
                           .arg(as)
                           .arg(open)
                           .arg(leakT)
                           .arg(leakM)
                           .arg(look.inkScale()),
                       heartLayersBounds(), layers);
    }

    bio::bkCached(p, look, QStringLiteral("hc-heart-front"), heartFront);

    slValve(p, look, HcValve::pulmonary, snap.slOpenNow, faulty == HcValve::pulmonary);
    slValve(p, look, HcValve::aortic, snap.slOpenNow, faulty == HcValve::aortic);

    const QRgb flow = bio::bkA(0xFFFFFFFF, 0.95);
    if (snap.avOpenNow) {
        const double speed = snap.phase == HcPhase::atrialSystole ? 70 : 32;
        for (const auto& track : kInflow)
            chevrons(p, track, flow, t, speed);
    }
    if (snap.slOpenNow) {
        for (const auto& track : kOutflow)
            chevrons(p, track, flow, t, 80);
    }
    if (backflow && faulty)
        chevrons(p, backflowTrack(*faulty), kOrange, t, 30, 13, 2.8);
    if (faulty) {
        const double r = hcIsAv(*faulty) ? 15 : 10;
        p.setPen(QPen(rgba(kOrange), 2.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(hcValveCenter(*faulty), r, r);
    }
    for (const ChamberRow& row : kChambers) {
        if (row.chamber == mark) {
            p.setPen(QPen(rgba(markOk ? kGreen : kOrange), 3));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(row.box.adjusted(-2, -2, 2, 2), 14, 14);
        }
    }
    // The names never move: one kept picture per style, size and language.
    const double scale = f.scale;
    const bool vessels = vesselNames;
    const bool small = compact;
    const QString sizeKey = compact ? QString::number(hcCompactNameSize(scale), 'f', 3) : QString();
    const QString language = L10n::current().languageCode();
    bio::bkCached(p, look,
                  QStringLiteral("hc-heart-names/%1/%2/%3/%4")
                      .arg(compact ? 1 : 0)
                      .arg(vessels ? 1 : 0)
                      .arg(language, sizeKey),
                  [scale, vessels, small](QPainter& q, const BioKitLook&) {
                      paintNames(q, small, scale, vessels);
                  });
    if (sound != HcSound::none) {
        const bool lub = sound == HcSound::lub;
        bio::bkCached(p, look,
                      QStringLiteral("hc-heart-sound/%1/%2/%3/%4")
                          .arg(lub ? 1 : 0)
                          .arg(compact ? 1 : 0)
                          .arg(language, sizeKey),
                      [scale, vessels, small, lub](QPainter& q, const BioKitLook&) {
                          const PlacedName place = placedNames(small, scale, vessels).front();
                          paintName(q, place, tr(u8(lub ? "лүп" : "дүп")));
                      });
    }
    p.restore();
}

// ---- The loop ----

namespace {

const char* const kLoopHeart =
    "M92,97 C92,89 98,86 105,86 C111,86 116,88 121,91 C126,88 131,86 137,86 C145,86 150,90 150,97 "
    "L151,118 C151,132 141,143 126,147 C110,146 96,137 92,124 Z";
const char* const kLoopValves =
    "M99,113.5 L104,118 M115,113.5 L110,118 M127,113.5 L132,118 M144,113.5 L139,118";

struct LoopChamber {
    const char* path;
    QRgb colour;
    QPointF centre;
    bool atrium;
};

const LoopChamber kLoopChambers[] = {
    {"M96,100 C96,94 100,91 106,91 L117,91 L118,113 L96,113 Z", kBlue, {106.5, 114}, true},
    {"M124,91 L136,91 C142,91 147,94 147,100 L147,113 L124,113 Z", kBloodRed, {135.5, 114}, true},
    {"M96,117 L118,117 L118,135 C114,139 106,140 101,135 C97,131 96,124 96,117 Z",
     kBlue,
     {106.5, 117},
     false},
    {"M124,117 L147,117 C148,128 141,138 129,142 C125,139 124,135 124,130 Z",
     kBloodRed,
     {135.5, 117},
     false},
};

const double kAlveoli[][3] = {
    {60, 15, 5.58},  {60, 39, 6.07},  {74, 15, 5.79},  {74, 39, 6.17},  {82, 15, 6.2},
    {82, 39, 5.3},   {96, 15, 5.22},  {96, 39, 6.54},  {104, 15, 5.61}, {104, 39, 5.57},
    {118, 15, 6.79}, {118, 39, 5.95}, {126, 15, 6.54}, {126, 39, 5.96}, {140, 15, 6.22},
    {140, 39, 5.44}, {148, 15, 6.22}, {148, 39, 6.59}, {162, 15, 6.04}, {162, 39, 6.39},
    {170, 15, 6.27}, {170, 39, 5.3},  {184, 15, 6.41}, {184, 39, 6.15},
};

const char* const kLungCaps[] = {
    "M50,27 C58,27 60,20 68,20 C80,20 86,14 98,15 C112,16 120,21 132,20 C146,19 150,24 158,24 "
    "C168,24 172,27 190,27",
    "M50,27 C64,27 70,27 82,28 C96,29 106,26 120,27 C136,28 150,30 164,29 C174,28 180,27 190,27",
    "M50,27 C58,27 62,34 72,34 C84,34 92,39 104,38 C118,37 124,33 138,34 C150,35 156,31 166,31 "
    "C176,31 180,27 190,27",
    "M98,15 C100,22 96,28 99,38 M132,20 C130,26 134,30 132,34 M72,34 C76,30 74,24 68,20 M164,29 "
    "C162,26 160,25 158,24",
};
const char* const kBodyCaps[] = {
    "M190,205 C180,205 176,198 166,198 C152,198 146,194 132,195 C118,196 110,199 96,198 C82,197 "
    "76,203 66,203 C58,203 56,205 50,205",
    "M190,205 C176,205 168,206 154,205 C140,204 128,207 114,206 C100,205 90,206 78,205 C66,205 "
    "60,205 50,205",
    "M190,205 C182,205 178,212 168,212 C156,212 146,216 132,215 C118,214 110,211 96,212 C84,213 "
    "78,209 68,209 C58,209 56,205 50,205",
    "M132,195 C134,200 130,208 132,215 M96,198 C94,204 98,208 96,212 M166,198 C168,202 168,208 "
    "168,212",
};

// A polyline with its inner corners rounded (radius up to 9, at most half the shorter side).
QPainterPath rounded(std::span<const QPointF> points)
{
    QPainterPath path(points.front());
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        const QPointF a = points[i - 1], c = points[i], b = points[i + 1];
        const double g = std::hypot(c.x() - a.x(), c.y() - a.y());
        const double h = std::hypot(b.x() - c.x(), b.y() - c.y());
        const double l = std::min(std::min(g, h) / 2, 9.0);
        const QPointF in = g > 0 ? (c - a) / g : QPointF();
        const QPointF out = h > 0 ? (b - c) / h : QPointF();
        path.lineTo(c - in * l);
        path.quadTo(c, c + out * l);
    }
    path.lineTo(points.back());
    return path;
}

void bed(QPainter& p, const BioKitLook& look, const QRectF& rect, QRgb fill,
         const std::function<void()>& inside, const char* const (&caps)[4],
         const BkGradient& gradient)
{
    QPainterPath box;
    box.addRoundedRect(rect, 19, 19);
    bio::bkFill(p, look, box, fill);
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(rect.adjusted(1, 1, -1, -1), 18, 18);
    p.setClipPath(clip, Qt::IntersectClip);
    inside();
    p.restore();
    for (const char* cap : caps)
        bio::bkStroke(p, look, parsed(cap), look.ink(), 4.6, bks::roundCap);
    for (const char* cap : caps)
        bio::bkGradStroke(p, look, parsed(cap), gradient, rect, bks::roundCap, 2.4);
    bio::bkInk(p, look, box, 2.2);
}

void loopStatic(QPainter& p, const BioKitLook& look)
{
    static const BkGradient lungGradient{
        false, 58, 0, 140, 0, {kBlue, 0xFF8E4E9A, kBloodRed}, {0, 0.5, 1}, true};
    static const BkGradient bodyGradient{
        false, 184, 0, 64, 0, {kBloodRed, 0xFF8E4E9A, kBlue}, {0, 0.55, 1}, true};
    bed(
        p, look, QRectF(QPointF(50, 8), QPointF(190, 46)), 0xFFF3BFCB,
        [&] {
            for (const auto& a : kAlveoli) {
                QPainterPath c;
                c.addEllipse(QPointF(a[0], a[1]), a[2], a[2]);
                bio::bkFill(p, look, c, 0xFFFBE3E6);
                bio::bkStroke(p, look, c, 0xFFC86A7C, 0.9);
            }
        },
        kLungCaps, lungGradient);
    bed(
        p, look, QRectF(QPointF(50, 186), QPointF(190, 224)), 0xFFE4DCF2,
        [&] {
            for (double x : {56, 77, 86, 107, 116, 137, 146, 167}) {
                for (double y : {189, 209}) {
                    QPainterPath hex;
                    hex.moveTo(x, y + 3);
                    hex.lineTo(x + 5, y);
                    hex.lineTo(x + 12, y + 2);
                    hex.lineTo(x + 12, y + 9);
                    hex.lineTo(x + 6, y + 12);
                    hex.lineTo(x, y + 9);
                    hex.closeSubpath();
                    bio::bkFill(p, look, hex, 0xFFD6C9EE);
                    bio::bkStroke(p, look, hex, 0xFF7A6AA8, 0.9, bks::roundJoin);
                    QPainterPath nucleus;
                    nucleus.addEllipse(QPointF(x + 6, y + 6), 1.7, 1.7);
                    bio::bkFill(p, look, nucleus, 0xFF7A6AA8);
                }
            }
        },
        kBodyCaps, bodyGradient);
    vessel(p, look, rounded(hcSegPoints(HcSeg::venaCava)), kBlue, 8);
    const QPainterPath artery = rounded(hcSegPoints(HcSeg::pulmArtery));
    bio::bkStroke(p, look, artery, kPaper, 19, bks::roundJoin);
    vessel(p, look, artery, kBlue, 8);
    vessel(p, look, rounded(hcSegPoints(HcSeg::pulmVein)), kBloodRed, 8);
    vessel(p, look, rounded(hcSegPoints(HcSeg::aorta)), kBloodRed, 8);
}

QPainterPath circle(double diameter)
{
    QPainterPath c;
    c.addEllipse(QPointF(0, 0), diameter / 2, diameter / 2);
    return c;
}

}  // namespace

bool HcLoopPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& o = static_cast<const HcLoopPainter&>(old);
    return o.loop.pos() != loop.pos() || o.loop.cells() != loop.cells() || !(o.snap == snap)
           || o.bpm != bpm || o.t != t;
}

void HcLoopPainter::paint(QPainter& p, QSizeF size) const
{
    const HcFit f = fit(size);
    if (f.scale <= 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(f.offset);
    p.scale(f.scale, f.scale);
    const BioKitLook look = BioKitLook::standard().withInkScale(bio::bioKitInkScale(f.scale));

    bio::bkCached(p, look, QStringLiteral("hc-loop-static"), loopStatic);

    const QPainterPath& heart = parsed(kLoopHeart);
    bio::bkFill(p, look, heart, kMuscle);
    bio::bkGradFill(p, look, heart, bodyHighlight(), heart.boundingRect());
    for (const LoopChamber& c : kLoopChambers) {
        const double k =
            c.atrium ? 1 - 0.12 * snap.atrialSqueeze : 1 - 0.16 * snap.ventricleSqueeze;
        p.save();
        scaleAbout(p, c.centre, k);
        bio::bkFill(p, look, parsed(c.path), c.colour);
        bio::bkInk(p, look, parsed(c.path), 1.2, 0.6);
        p.restore();
    }
    p.setPen(QPen(rgba(kTissue), 2, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(parsed(kLoopValves));
    bio::bkInk(p, look, heart, 2.2);

    p.setPen(Qt::NoPen);
    p.setBrush(rgba(0xFFFFFFFF, 0.9));
    for (double cell : loop.cells())
        p.drawEllipse(hcLoopPoint(cell), 2.1, 2.1);

    // The names never move (the cells pass under them): one kept picture per language.
    bio::bkCached(
        p, look, QStringLiteral("hc-loop-names/") + L10n::current().languageCode(),
        [](QPainter& q, const BioKitLook&) {
            label(q, "Уушгины хялгасан судас", {120, 54}, kInk, 8, Align::centre, true, 140);
            label(q, "Биеийн хялгасан судас", {120, 178}, kInk, 8, Align::centre, true, 140);
            label(q, "Уушгины\nартери", {35, 66}, kInk, 8, Align::left, true);
            label(q, "Уушгины\nвен", {205, 66}, kInk, 8, Align::right, true);
            label(q, "Хөндийн\nвен", {49, 162}, kInk, 8, Align::left, true);
            label(q, "Гол судас\n(аорт)", {192, 162}, kInk, 8, Align::right, true);
        });

    const QRgb c = hcBloodColor(loop.o2(bpm), bpm);
    const double k = 1 + 0.12 * std::sin(6 * t);
    p.save();
    p.translate(hcLoopPoint(loop.pos()));
    p.save();
    p.scale(k, k);
    const QPainterPath ring = circle(22);
    bio::bkFill(p, look, ring, bio::bkA(0xFFFFFFFF, 0.78));
    bio::bkInk(p, look, ring, 1.6 / k);
    p.restore();
    const QPainterPath core = circle(14);
    bio::bkFill(p, look, core, c);
    bio::bkInk(p, look, core, 1.2);
    const QColor cc = QColor::fromRgb(c);
    const auto toWhite = [](int v) { return int(std::lround(v + (255 - v) * 0.25)); };
    bio::bkFill(p, look, circle(6.4),
                qRgb(toWhite(cc.red()), toWhite(cc.green()), toWhite(cc.blue())));
    QPainterPath shine(QPointF(-4.5, -3));
    shine.quadTo(-2, -5.6, 1.5, -5.2);
    bio::bkStroke(p, look, shine, bio::bkA(0xFFFFFFFF, 0.7), 1.2, bks::roundCap);
    p.restore();
    p.restore();
}

// ---- The wrist ----

namespace {

const char* const kArtery = "M-112,-12 C-80,-13 -40,-14 -8,-15 C6,-15.5 18,-17 30,-19";
const char* const kSleeve = "M-200,-42 L-92,-44 C-86,-30 -86,30 -92,44 L-200,46 Z";
const char* const kSleeveEdge = "M-200,-42 L-92,-44 C-86,-30 -86,30 -92,44 L-200,46";
const char* const kSleeveFold = "M-104,-40 C-100,-20 -100,20 -104,40";
const char* const kSleeveShine = "M-130,-36 C-126,-10 -128,14 -132,36";
const char* const kPressArm = "M-32,-211 L32.4,-211 L42.8,-472 L-42.4,-472 Z";
const char* const kPressArmSides = "M-32,-211 L-42.4,-472 M32.4,-211 L42.8,-472";
const char* const kPressArmShine = "M-22,-197 L-24,-472";

const BkGradient& clothShade()
{
    static const BkGradient g{
        false,
        0,
        0.5,
        1,
        0.5,
        {bio::bkA(0xFFFFFFFF, 0.3), bio::bkA(0xFFFFFFFF, 0.08), 0x00FFFFFF, 0x331B3A4B},
        {0, 0.18, 0.62, 1}};
    return g;
}

void sleeve(QPainter& p, const BioKitLook& look)
{
    const QPainterPath& s = parsed(kSleeve);
    bio::bkFill(p, look, s, 0xFF3BA6A0);
    bio::bkGradFill(p, look, s, clothShade(), s.boundingRect(), 0.6);
    bio::bkInk(p, look, parsed(kSleeveFold), 2.4, 0.25);
    bio::bkStroke(p, look, parsed(kSleeveShine), bio::bkA(0xFFFFFFFF, 0.3), 3, bks::roundCap);
    bio::bkInk(p, look, parsed(kSleeveEdge), 2.2);
}

void pressArm(QPainter& p, const BioKitLook& look)
{
    const QPainterPath& arm = parsed(kPressArm);
    bio::bkFill(p, look, arm, 0xFFE3EBF2);
    p.save();
    p.setClipPath(arm, Qt::IntersectClip);
    bio::bkStroke(p, look, parsed(kPressArmSides), 0x211B3A4B, 9, bks::roundJoin);
    QPainterPath all;
    all.addRect(QRectF(QPointF(-43.5, -472), QPointF(41.7421, 0.6)));
    bio::bkGradFill(p, look, all, clothShade(), all.boundingRect());
    bio::bkStroke(p, look, parsed(kPressArmShine), 0xBFFFFFFF, 3, bks::roundCap);
    p.restore();
    bio::bkInk(p, look, parsed(kPressArmSides), 2.4);
}

}  // namespace

// ---- Beat bar, preview ----

double HcCyclePainter::cursorX(double width) const
{
    return width * std::clamp(m_t / (60.0 / m_bpm), 0.0, 1.0);
}

bool HcCyclePainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& o = static_cast<const HcCyclePainter&>(old);
    return o.m_bpm != m_bpm || o.m_t != m_t;
}

void HcCyclePainter::paint(QPainter& p, QSizeF size) const
{
    const HcTiming timing(m_bpm);
    const double period = timing.period();
    const double w = size.width();
    const double h = size.height();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(QPointF(0, 0), size), 5, 5);
    p.save();
    p.setClipPath(outline);
    p.setPen(Qt::NoPen);
    const double bands[] = {timing.atrial(), timing.ventricular(), period - 0.4 * timing.scale()};
    const QRgb colours[] = {0xFF8E5CD4, 0xFFE9A23B, 0xFFBFD8EE};
    double x = 0;
    for (int i = 0; i < 3; ++i) {
        const double width = w * bands[i] / period;
        p.setBrush(rgba(colours[i]));
        p.drawRect(QRectF(x, 0, width, h));
        x += width;
    }
    p.restore();
    p.setPen(QPen(rgba(kInk), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    const double cx = cursorX(w);
    p.setPen(Qt::NoPen);
    p.setBrush(rgba(kInk));
    p.drawRect(QRectF(QPointF(cx - 1.5, -1), QPointF(cx + 1.5, h + 1)));
    p.restore();
}

const HcHeartPainter& HcPreviewPainter::heart()
{
    static const HcHeartPainter painter = [] {
        HcHeartPainter h;
        const double s = HcTiming(75).scale();
        h.snap = hcSnapAt(HcTiming(75), 0.1 * s + 0.05 * s + 0.1);
        h.t = 0.2;
        h.vesselNames = false;
        return h;
    }();
    return painter;
}

const HcLoopPainter& HcPreviewPainter::loop()
{
    static const HcLoopPainter painter = [] {
        HcLoopPainter l;
        l.loop.setPos(3.45);
        l.snap = heart().snap;
        l.bpm = 75;
        l.t = 0;
        return l;
    }();
    return painter;
}

void HcPreviewPainter::paint(QPainter& p, QSizeF size) const
{
    p.fillRect(QRectF(QPointF(0, 0), size), rgba(kPaper));
    const QSizeF half(size.width() / 2, size.height());
    heart().paint(p, half);
    p.save();
    p.translate(half.width(), 0);
    loop().paint(p, half);
    p.restore();
}

double hcPressureShare(double mmHg)
{
    return std::clamp(mmHg / 130, 0.0, 1.0);
}

std::vector<QString> hcPathLiterals()
{
    std::vector<QString> out;
    for (const char* text : {kBody, kBodyShade, kRa, kLa, kRv, kLv, kPectinate, kLoopHeart,
                             kLoopValves, kArtery, kSleeve, kSleeveEdge, kSleeveFold, kSleeveShine,
                             kPressArm, kPressArmSides, kPressArmShine})
        out.push_back(u8(text));
    for (const LoopChamber& c : kLoopChambers)
        out.push_back(u8(c.path));
    for (const char* text : kLungCaps)
        out.push_back(u8(text));
    for (const char* text : kBodyCaps)
        out.push_back(u8(text));
    return out;
}

QPolygonF hcPulseTrace(const HcPulse& pulse, bool compact)
{
    const double base = compact ? 8 : 10;
    const double amplitude = compact ? 26 : 34;
    QPolygonF trace;
    for (int i = 0; i <= 120; ++i) {
        const double tau = pulse.time() - 3 + 3.0 * i / 120;
        const double h = pulse.running() ? 0 : hcPulseWave(pulse.beatTimes(), tau);
        trace << QPointF(14 + 212.0 * i / 120, 224 - base - amplitude * h);
    }
    return trace;
}

bool HcWristPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& o = static_cast<const HcWristPainter&>(old);
    return o.m_pulse.time() != m_pulse.time() || o.m_compact != m_compact
           || o.m_pulse.runLeft() != m_pulse.runLeft();
}

void HcWristPainter::paint(QPainter& p, QSizeF size) const
{
    const HcFit f = HcLoopPainter::fit(size);
    if (f.scale <= 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(QRectF(QPointF(0, 0), size));
    p.translate(f.offset);
    p.scale(f.scale, f.scale);
    const double w = m_pulse.running() ? 0 : hcPulseWave(m_pulse.beatTimes(), m_pulse.time());
    const double v = std::clamp(w, 0.0, 1.0);

    bio::bioKitPlace(
        p, BioKitLook::standard(), {124, 130},
        [&](QPainter& q, const BioKitLook& look) {
            bio::bkCached(q, look, QStringLiteral("hc-forearm"), bio::paintBhForearmPalm);
            bio::bkSoftStroke(q, look, parsed(kArtery), bio::bkA(kRed, 0.32 + 0.3 * v),
                              7 * (1 + 0.4 * v), 2);
            bio::bkSoftOval(q, look, QRectF(-8 - 16, -14 - 6, 32, 12),
                            bio::bkA(kRed, 0.22 + 0.3 * v), 2);
            if (w > 0.25) {
                const std::tuple<double, double, double> arcs[] = {
                    {1, 7, 0.95}, {1, 13, 0.6}, {-1, 7, 0.95}, {-1, 13, 0.6}};
                for (const auto& [s, radius, strength] : arcs) {
                    const QPointF c(-8 + 38 * s, -15);
                    const double start = s > 0 ? -0.873 : std::numbers::pi - 0.873;
                    const BioArcDegrees deg = bioArcDegrees(start, 1.745);
                    QPainterPath arc;
                    const QRectF r(c - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
                    arc.arcMoveTo(r, deg.start);
                    arc.arcTo(r, deg.start, deg.sweep);
                    bio::bkStroke(q, look, arc, bio::bkA(kRed, strength * v), 2, bks::roundCap);
                }
            }
            q.save();
            q.translate(-8, -15 - 2.5 * w / 0.679);
            bio::bkCached(q, look, QStringLiteral("hc-press-arm"), pressArm);
            bio::paintBhHandPress(q, look);
            q.restore();
            bio::bkCached(q, look, QStringLiteral("hc-sleeve"), sleeve);
        },
        0.679);

    p.setPen(QPen(rgba(kInk), 1.8));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(QPointF(8, 164), QPointF(232, 224)), 10, 10);
    if (m_compact)
        label(p, "ЛУГШИЛТ", {14, 175}, 0xFF7A6B63, 15.5, Align::left, true, 200);
    else
        label(p, "ЛУГШИЛТ", {16, 172}, 0xFF7A6B63, 9.6, Align::left);
    p.setPen(QPen(rgba(kRed), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(hcPulseTrace(m_pulse, m_compact));
    p.restore();
}

}  // namespace zirvel::heartcirc
