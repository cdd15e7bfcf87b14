#include "app/features/simulators/sims/fermentation/view/fm_vessel_paint.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_labglass.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_scene.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_tools.h"
#include "app/features/simulators/sims/fermentation/model/fm_text.h"

#include <QFont>
#include <QFontMetricsF>

#include <QPainter>
#include <QPainterPath>
#include <QPicture>

#include <algorithm>
#include <array>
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

void fill(QPainter& p, const BioKitLook& look, const QPainterPath& path, QRgb colour,
          double alpha = 1)
{
    bio::bkFill(p, look, path, bio::bkA(colour, alpha));
}

void stroke(QPainter& p, const BioKitLook& look, const QPainterPath& path, QRgb colour,
            double width)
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

// Scatter positions inside the vessel (x −36 … 36, y −196 … −6), made once with a fixed seed.
constexpr std::array<std::array<double, 3>, 54> kPeaLive = {{
    {2.4, -189.5, 6.4},  {23.2, -186.8, 6.5},  {-33.7, -181.9, 6.5}, {28.6, -128.8, 6.6},
    {4.9, -79.6, 6.1},   {-2.8, -89.9, 6.5},   {-4.7, -193.8, 6.2},  {-29.5, -14.8, 6.7},
    {23.0, -156.7, 6.3}, {-10.5, -137.8, 6.2}, {8.9, -128.2, 5.9},   {-30.7, -163.3, 6.6},
    {24.8, -149.2, 6.5}, {-23.0, -170.0, 6.4}, {-24.0, -74.1, 5.9},  {32.1, -174.6, 6.1},
    {-8.9, -55.4, 6.2},  {-5.8, -183.1, 6.8},  {7.7, -100.1, 6.2},   {-27.6, -127.0, 6.7},
    {-24.0, -88.3, 6.7}, {-34.0, -33.1, 6.3},  {-27.8, -168.4, 6.6}, {-29.8, -55.7, 5.9},
    {-23.7, -87.8, 6.2}, {-36.0, -82.0, 5.9},  {-13.0, -190.6, 6.5}, {1.1, -34.3, 6.6},
    {28.1, -97.9, 6.5},  {-16.4, -135.0, 6.3}, {1.0, -134.4, 6.5},   {-35.6, -110.3, 6.0},
    {-1.5, -115.1, 6.7}, {33.4, -63.1, 6.4},   {-0.5, -7.8, 6.1},    {16.2, -102.6, 6.1},
    {16.2, -141.4, 6.5}, {17.1, -72.3, 6.0},   {0.2, -148.8, 6.3},   {25.4, -82.8, 6.3},
    {2.3, -100.1, 6.3},  {-3.6, -158.6, 6.5},  {31.2, -87.8, 5.9},   {-17.3, -190.0, 6.0},
    {33.8, -181.6, 6.0}, {13.9, -146.0, 5.9},  {4.8, -186.7, 5.9},   {-14.7, -44.1, 6.3},
    {21.5, -146.5, 6.3}, {-12.7, -135.1, 5.9}, {32.2, -135.4, 6.6},  {-0.7, -138.4, 5.8},
    {1.0, -41.4, 6.2},   {25.4, -126.5, 6.2},
}};
constexpr std::array<std::array<double, 4>, 55> kPeaBoiled = {{
    {-29.4, -189.9, 7.5, 6.7}, {1.9, -187.3, 6.6, 5.9},   {-6.2, -163.7, 6.7, 6.0},
    {28.7, -83.5, 6.4, 6.4},   {-35.7, -181.7, 6.9, 6.0}, {-13.3, -83.8, 6.5, 6.7},
    {-22.1, -163.7, 7.4, 6.6}, {10.9, -97.9, 6.6, 6.3},   {-34.3, -122.4, 7.6, 6.4},
    {-28.4, -162.2, 7.1, 6.7}, {14.0, -8.8, 6.9, 6.0},    {-33.6, -160.2, 6.4, 6.6},
    {-22.0, -9.1, 7.3, 5.8},   {-19.7, -159.4, 6.6, 6.1}, {-26.1, -55.2, 6.8, 6.1},
    {11.4, -90.9, 7.2, 5.7},   {17.0, -41.0, 7.6, 5.7},   {27.8, -166.6, 6.8, 6.1},
    {-24.4, -179.2, 6.7, 6.3}, {15.6, -192.3, 7.6, 6.1},  {20.6, -139.9, 7.2, 6.4},
    {-33.1, -20.1, 6.7, 6.3},  {-16.0, -149.2, 6.7, 5.7}, {11.3, -129.8, 6.9, 6.1},
    {-13.3, -121.2, 7.5, 6.0}, {-18.1, -115.6, 6.7, 5.7}, {22.8, -136.4, 7.0, 6.4},
    {-29.3, -160.7, 7.5, 5.8}, {-22.4, -128.0, 7.6, 6.5}, {-24.0, -55.7, 6.9, 6.4},
    {-23.7, -115.6, 7.1, 5.7}, {5.6, -115.8, 7.5, 6.7},   {22.9, -162.1, 6.9, 6.8},
    {-5.3, -78.4, 7.3, 6.2},   {-32.7, -54.8, 7.6, 6.1},  {17.4, -34.4, 7.6, 6.7},
    {30.8, -35.4, 7.2, 6.3},   {-31.8, -43.3, 6.9, 6.1},  {-2.2, -33.8, 7.0, 6.5},
    {-12.6, -51.1, 6.5, 6.0},  {8.3, -31.2, 7.3, 6.0},    {14.2, -137.5, 7.4, 6.3},
    {6.6, -155.2, 6.6, 6.2},   {25.6, -116.1, 7.4, 5.8},  {-30.6, -17.2, 6.4, 6.3},
    {34.0, -118.5, 6.9, 6.5},  {27.4, -155.6, 6.5, 5.7},  {-0.5, -107.4, 7.1, 6.4},
    {19.8, -38.5, 7.0, 6.2},   {8.0, -46.5, 7.5, 6.3},    {-11.5, -124.1, 7.1, 5.8},
    {-31.1, -120.1, 7.2, 6.5}, {12.4, -189.4, 6.6, 6.7},  {-31.1, -169.6, 7.2, 5.6},
    {26.7, -190.3, 7.4, 5.8},
}};
constexpr std::array<std::array<double, 6>, 18> kRadicles = {{
    {18.4, -189.5, 19.1, -195.3, 12.4, -193.1},
    {-26.4, -24.3, -30.1, -27.8, -27.1, -20.4},
    {10.8, -48.2, 9.2, -43.8, 13.0, -53.6},
    {17.2, -111.6, 14.6, -110.5, 13.5, -109.8},
    {-25.4, -47.6, -29.3, -47.4, -31.1, -52.0},
    {7.3, -88.2, 13.0, -92.5, 7.0, -82.5},
    {-17.5, -42.3, -20.4, -37.4, -24.3, -37.2},
    {-8.0, -35.7, -3.4, -42.1, -4.8, -30.1},
    {12.3, -96.3, 6.5, -95.4, 19.5, -98.7},
    {24.4, -90.8, 29.7, -92.3, 22.3, -93.2},
    {-21.4, -31.9, -26.7, -26.8, -13.4, -32.4},
    {-18.1, -35.5, -16.2, -41.7, -21.0, -30.1},
    {-9.7, -184.0, -6.2, -186.0, -4.0, -188.2},
    {-15.0, -98.8, -15.5, -98.0, -15.6, -98.9},
    {-7.0, -56.0, -9.2, -60.6, -8.1, -55.4},
    {2.7, -132.0, 1.1, -130.5, 7.1, -136.5},
    {4.6, -52.6, 8.2, -50.1, 11.2, -53.7},
    {27.9, -178.2, 22.9, -177.9, 31.0, -178.2},
}};
constexpr std::array<std::array<double, 2>, 29> kMicrobes = {{
    {36.1, -191.7}, {-32.3, -190.5}, {2.6, -129.3},   {27.2, -32.1},   {-29.5, -105.2},
    {17.0, -169.1}, {4.0, -144.7},   {-5.4, -124.5},  {-24.1, -155.6}, {7.2, -67.8},
    {8.0, -120.2},  {5.4, -110.6},   {31.6, -58.6},   {-35.5, -83.9},  {19.2, -133.9},
    {-35.4, -73.2}, {-19.3, -170.4}, {-32.2, -6.1},   {1.2, -128.4},   {18.7, -68.0},
    {-33.3, -78.4}, {-7.0, -142.8},  {-5.6, -157.0},  {-25.2, -186.0}, {21.6, -13.9},
    {7.4, -107.1},  {-14.1, -126.3}, {-12.1, -139.3}, {-21.2, -90.3},
}};

QPainterPath parsedPath(std::initializer_list<QPointF> points)
{
    QPainterPath t;
    bool first = true;
    for (QPointF q : points) {
        if (first)
            t.moveTo(q);
        else
            t.lineTo(q);
        first = false;
    }
    return t;
}

// The vessel of the thermos lab as a glass jar: a neck 44 wide under a body 92 wide.
QPainterPath jarShape(bool closed)
{
    QPainterPath t;
    t.moveTo(-22, 0);
    t.lineTo(-22, -24);
    t.cubicTo(-22, -38, -46, -38, -46, -54);
    t.lineTo(-46, -178);
    t.cubicTo(-46, -196, -30, -204, 0, -204);
    t.cubicTo(30, -204, 46, -196, 46, -178);
    t.lineTo(46, -54);
    t.cubicTo(46, -38, 22, -38, 22, -24);
    t.lineTo(22, 0);
    if (closed)
        t.closeSubpath();
    return t;
}

// A pea's outline and its highlight, an arc of radius 0.6·rx up and to the left.
void pea(QPainterPath& outline, QPainterPath& shine, double x, double y, double rx, double ry)
{
    outline.addEllipse(QPointF(x, y), rx, ry);
    const QPointF a(x - 0.6 * rx, y - 0.15 * ry);
    const QPointF b(x - 0.1 * rx, y - 0.6 * ry);
    const double r = 0.6 * rx;
    const QPointF mid = (a + b) / 2;
    const QPointF chord = b - a;
    const double c = std::hypot(chord.x(), chord.y());
    const double sag = c / 2 < r ? r - std::sqrt(r * r - c * c / 4) : c / 2;
    QPointF normal(chord.y() / c, -chord.x() / c);  // away from the pea's centre
    if (QPointF::dotProduct(normal, mid - QPointF(x, y)) < 0)
        normal = -normal;
    shine.moveTo(a);
    shine.quadTo(mid + normal * (2 * sag), b);
}

struct Seeds {
    std::vector<std::pair<QPainterPath, QPainterPath>> live;
    std::vector<std::pair<QPainterPath, QPainterPath>> boiled;
    QPainterPath seams;
    QPainterPath radicles;
    QPainterPath microbes;
};

const Seeds& seeds()
{
    static const Seeds s = [] {
        Seeds out;
        for (const auto& v : kPeaLive) {
            QPainterPath o, h;
            pea(o, h, v[0], v[1], v[2], v[2]);
            out.live.emplace_back(o, h);
        }
        for (const auto& v : kPeaBoiled) {
            QPainterPath o, h;
            pea(o, h, v[0], v[1], v[2], v[3]);
            out.boiled.emplace_back(o, h);
            const QPointF start(v[0] - 0.385 * v[2], v[1] + 0.11 * v[3]);
            out.seams.moveTo(start);
            out.seams.quadTo(start + QPointF(0.289 * v[2], -0.289 * v[2]),
                             start + QPointF(0.577 * v[2], 0));
        }
        for (const auto& v : kRadicles) {
            out.radicles.moveTo(v[0], v[1]);
            out.radicles.quadTo(v[2], v[3], v[4], v[5]);
        }
        for (const auto& v : kMicrobes)
            out.microbes.addEllipse(QPointF(v[0], v[1]), 3.2, 3.2);
        return out;
    }();
    return s;
}

void paintSeeds(QPainter& p, const BioKitLook& look, bool germinating, bool sterile)
{
    const Seeds& s = seeds();
    const double a = look.alpha();
    if (germinating) {
        for (const auto& [outline, shine] : s.live) {
            fill(p, look, outline, bio::bkA(0xFF86B84E, a));
            stroke(p, look, outline, bio::bkA(0xFF4F7A2C, a), 1.2);
            stroke(p, look, shine, bio::bkA(0xB2FFFFFF, a), 1.3);
        }
        stroke(p, look, s.radicles, 0xFFF4F1E1, 2.4);
    } else {
        for (const auto& [outline, shine] : s.boiled) {
            fill(p, look, outline, bio::bkA(0xFFD9CC9C, a));
            stroke(p, look, outline, bio::bkA(0xFF9C8E5E, a), 1.2);
            stroke(p, look, shine, bio::bkA(0xB2FFFFFF, a), 1.3);
        }
        stroke(p, look, s.seams, bio::bkA(0xFF9C8E5E, 0.6), 0.9);
    }
    if (!sterile)
        fill(p, look, s.microbes, 0xFFA9B98A, 0.9);
}

QRgb lerp(QRgb a, QRgb b, double k)
{
    const auto mix = [k](int x, int y) { return int(std::lround(x + (y - x) * k)); };
    return qRgba(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b)),
                 mix(qAlpha(a), qAlpha(b)));
}

// Text in the display style, weight 900, centred on at.y, its left edge at at.x − anchor × width.
void text(QPainter& p, const QString& source, QPointF at, double size, double anchor = 0.5)
{
    // However small the stage is drawn, its texts stay at least 9 px high on the screen: the
    // size is raised to that and the whole pixel size rounded up, never down past it.
    const QTransform& world = p.worldTransform();
    const double scale = std::max(1e-6, std::hypot(world.m21(), world.m22()));
    size = std::max(size, 9.0 / scale);
    QFont font(QStringLiteral("Nunito"));
    font.setWeight(QFont::Black);
    font.setPointSizeF(size);
    font.setPixelSize(std::max(1, int(std::ceil(size - 1e-9))));
    const QString shown = zirvel::tr(source);
    const QFontMetricsF m(font);
    const double w = m.horizontalAdvance(shown);
    p.save();
    // The stage is scaled; lay the text out at a pixel size and scale it back.
    p.setFont(font);
    p.setPen(QColor::fromRgba(kInk));
    p.drawText(QRectF(at.x() - anchor * w, at.y() - m.height() / 2, w + 1, m.height()),
               Qt::AlignLeft | Qt::AlignVCenter, shown);
    p.restore();
}

}  // namespace

double fmThermoColumn(double temp)
{
    return std::clamp((temp - 20) * 8.2 + 60, 6.0, 116.0);
}

int fmDoughBubbleCount(double volume)
{
    return int(std::lround(std::clamp((volume - 100) / 4 + 5, 0.0, 16.0)));
}

double fmDoughTop(double volume)
{
    return -16 - std::clamp(volume, 0.0, 200.0);
}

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
    bio::bkBench(p, BioKitLook::standard(),
                 QRectF(QPointF(0, 88 * u + oy), QPointF(size.width(), size.height())));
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
    const bool sameLime =
        m_lime.has_value() == o.m_lime.has_value()
        && (!m_lime || (m_lime->at == o.m_lime->at && m_lime->gas == o.m_lime->gas));
    return m_gas != o.m_gas || m_rate != o.m_rate || m_bathTemp != o.m_bathTemp || !sameLime
           || m_killed != o.m_killed || m_clock != o.m_clock || m_flask.yeast != o.m_flask.yeast
           || m_flask.air != o.m_flask.air || m_flask.sugar != o.m_flask.sugar;
}

namespace {

// Where the rig's kit units lie in the item's box: the vessel stage, then the rig's own place.
QTransform rigTransform(QSizeF size)
{
    const double u = std::min(size.width(), size.height()) / 100;
    QTransform t;
    t.translate((size.width() - 100 * u) / 2, (size.height() - 100 * u) / 2);
    t.scale(u, u);
    t.translate(23.4773, 95.0);
    t.scale(0.211, 0.211);
    return t;
}

// What the plunger covers in the syringe's own units, pushed out by nothing.
QRectF plungerBounds()
{
    static const QRectF bounds = [] {
        QPicture picture;
        {
            QPainter q(&picture);
            bio::paintBgGsPlunger(q, BioKitLook::standard());
        }
        // Its strokes grow with the ink scale of small stages.
        return QRectF(picture.boundingRect()).adjusted(-6, -6, 6, 6);
    }();
    return bounds;
}

}  // namespace

std::optional<std::vector<QRectF>> FmFlaskPainter::changedAreas(const platform::ui::Painter& old,
                                                                QSizeF size) const
{
    const auto& o = static_cast<const FmFlaskPainter&>(old);
    const bool sameLime =
        m_lime.has_value() == o.m_lime.has_value()
        && (!m_lime || (m_lime->at == o.m_lime->at && m_lime->gas == o.m_lime->gas));
    // A new setting, bath or lime test changes the rig itself.
    if (!sameLime || m_bathTemp != o.m_bathTemp || m_killed != o.m_killed || m_flask.yeast != o.m_flask.yeast
        || m_flask.air != o.m_flask.air || m_flask.sugar != o.m_flask.sugar)
        return std::nullopt;
    const QTransform rig = rigTransform(size);
    std::vector<QRectF> areas;
    // The broth, its foam and bubbles stay inside the flask's clip. The area takes in the whole
    // bath the flask stands in: a shape the repaint's edge cuts through comes out of Qt's
    // rasteriser a few levels apart along that edge, so none of the bath's long rims may cross it.
    if (m_rate != o.m_rate || m_clock != o.m_clock)
        areas.push_back(rig.mapRect(bio::flClip().boundingRect().translated(0, -3)
                                    | QRectF(QPointF(-125, -62), QPointF(125, 16))));
    if (fmPlungerShift(m_gas) != fmPlungerShift(o.m_gas)) {
        QTransform syringe = rig;
        syringe.translate(215, -392);
        syringe.rotate(90);
        const QRectF plunger = plungerBounds();
        areas.push_back(syringe.mapRect(plunger.translated(fmPlungerShift(o.m_gas), 0)
                                        | plunger.translated(fmPlungerShift(m_gas), 0)));
    }
    return areas;
}

void FmFlaskPainter::paint(QPainter& p, QSizeF size) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (fmVesselStage(p, size)) {
        bio::bioKitPlace(
            p, BioKitLook::standard(), QPointF(23.4773, 95.0),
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
    place(
        {0, 0}, [](QPainter& q, const BioKitLook& l) { bio::paintTrBack(q, l); }, 0.85);

    p.save();
    p.translate(0, -3);
    bio::paintFlBack(p, look);
    p.save();
    p.setClipPath(bio::flClip(), Qt::IntersectClip);
    paintBroth(p, look);
    p.restore();
    place({0, -150},
          [](QPainter& q, const BioKitLook& l) { bio::paintBgBung1h(q, l, {0xFF8A5A3B}); });
    bio::bkTube(p, look, deliveryTube(), 0xFFE3F1F8, 6);
    bio::paintFlFront(p, look);
    p.restore();

    place(
        {0, 0}, [this](QPainter& q, const BioKitLook& l) { paintBath(q, l); }, 0.85);

    const double plunger = fmPlungerShift(m_gas);
    place(
        {215, -392},
        [plunger](QPainter& q, const BioKitLook& l) {
            bio::paintBgGsBack(q, l);
            q.save();
            q.translate(plunger, 0);
            bio::paintBgGsPlunger(q, l);
            q.restore();
            bio::paintBgGsFront(q, l);
        },
        1, std::numbers::pi / 2);
    place(
        {215, -398}, [](QPainter& q, const BioKitLook& l) { bio::paintBgJoint(q, l); }, 1,
        std::numbers::pi / 2);
    place(
        {215, -272}, [](QPainter& q, const BioKitLook& l) { bio::paintStClamp(q, l); }, 1.4);
    if (m_lime)
        place(
            {296, 6}, [this](QPainter& q, const BioKitLook& l) { paintLime(q, l); }, 0.7);
}

void FmFlaskPainter::paintBroth(QPainter& p, const BioKitLook& look) const
{
    const bool oil = m_flask.air == FmAir::oil;
    const double s = oil ? -66 : -72;
    const QRgb broth = m_flask.yeast == FmYeast::none                   ? 0xFFEFE6D2
                       : (m_flask.yeast == FmYeast::boiled || m_killed) ? 0xFFC7A77E
                                                                        : 0xFFD8A36A;
    fill(p, look, rect(-70, s, 70, 8), broth, 0.88);
    if (m_flask.yeast != FmYeast::none)
        bio::bioKitPlace(
            p, look.tinted(0xFFB98E5E), QPointF(0, -4),
            [](QPainter& q, const BioKitLook& l) { bio::paintNkSed(q, l); }, 0.83);

    const int n = fmBubbleCount(m_rate);
    for (int k = 0; k < n; ++k) {
        const double phase = fmBubblePhase(k, n, m_rate, m_clock);
        const double y = (s + 16) * phase - 10;
        const double spread = std::min((fmFlaskHalfWidth(y) - 6) / 27, 1.0);
        const double x =
            spread * (double((37 * k) % 26 - 13) / 13 * 22 + 2.5 * std::sin(k + 3 * m_clock));
        bio::bioKitPlace(
            p, look, QPointF(x, y), [](QPainter& q, const BioKitLook& l) { bio::paintNkBub(q, l); },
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

// ---- Thermos ----

FmThermosPainter::FmThermosPainter(FmJar jar, double temp)
    : m_jar(jar)
    , m_temp(temp)
{
}

bool FmThermosPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& o = static_cast<const FmThermosPainter&>(old);
    return m_temp != o.m_temp || m_jar.germinating != o.m_jar.germinating
           || m_jar.sterile != o.m_jar.sterile || m_jar.thermos != o.m_jar.thermos;
}

void FmThermosPainter::paint(QPainter& p, QSizeF size) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (fmVesselStage(p, size)) {
        const FmJar jar = m_jar;
        const double column = fmThermoColumn(m_temp);
        bio::bioKitPlace(
            p, BioKitLook::standard(), QPointF(60.0625, 95.0),
            [jar, column](QPainter& q, const BioKitLook& look) {
                bio::bioKitPlace(
                    q, look, QPointF(-39, 0),
                    [](QPainter& r, const BioKitLook& l) { bio::paintStStand(r, l); }, 0.75);
                q.save();
                q.translate(0, -50);
                static const QPainterPath body = jarShape(true);
                static const QPainterPath outline = jarShape(false);
                if (jar.thermos)
                    bio::paintBgThBack(q, look);
                else
                    fill(q, look, body, 0x4CCFE6F1);
                q.save();
                q.setClipPath(bio::bgThClip(), Qt::IntersectClip);
                bio::bkCached(
                    q, look,
                    QStringLiteral("fm-peas-%1-%2").arg(int(jar.germinating)).arg(int(jar.sterile)),
                    [jar](QPainter& r, const BioKitLook& l) {
                        paintSeeds(r, l, jar.germinating, jar.sterile);
                    });
                q.restore();
                bio::bioKitPlace(
                    q, look, QPointF(0, 0),
                    [](QPainter& r, const BioKitLook& l) { bio::paintBgCottonPlug(r, l); }, 1,
                    false, std::numbers::pi);
                bio::bioKitPlace(
                    q, look, QPointF(8, -140),
                    [column](QPainter& r, const BioKitLook& l) {
                        bio::paintNkThermo(r, l);
                        QPainterPath& bar = scratch();
                        bar.addRoundedRect(QRectF(-1.7, -12 - column, 3.4, column), 1.7, 1.7);
                        fill(r, l, bar, 0xFFD94B3D);
                    },
                    1.25, false, std::numbers::pi);
                if (jar.thermos) {
                    bio::paintBgThFront(q, look);
                } else {
                    static const QPainterPath shine = parsedPath({{-38, -170}, {-38, -66}});
                    static const QPainterPath shade = parsedPath({{37, -160}, {37, -80}});
                    static const QPainterPath mouth = parsedPath({{-22, 0}, {22, 0}});
                    bio::bkInk(q, look, outline, 2.4);
                    stroke(q, look, shine, 0xD9FFFFFF, 4);
                    stroke(q, look, shade, 0x596FA6C0, 3);
                    bio::bkInk(q, look, mouth, 2.4);
                }
                q.restore();
                bio::bioKitPlace(
                    q, look, QPointF(0, -214),
                    [](QPainter& r, const BioKitLook& l) { bio::paintStClamp(r, l); }, 1.5);
            },
            0.35);
    }
    p.restore();
}

// ---- Milk ----

FmMilkPainter::FmMilkPainter(FmMilk milk, double ph)
    : m_milk(milk)
    , m_ph(ph)
{
}

bool FmMilkPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& o = static_cast<const FmMilkPainter&>(old);
    return m_ph != o.m_ph || m_milk.temp != o.m_milk.temp || m_milk.starter != o.m_milk.starter;
}

void FmMilkPainter::paint(QPainter& p, QSizeF size) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (fmVesselStage(p, size)) {
        const bool hot = m_milk.temp > 79;
        const bool cold = m_milk.temp < 5;
        const double k = fmThickness(m_ph);
        bio::bioKitPlace(
            p, BioKitLook::standard(), QPointF(42.2, 95.0),
            [hot, cold, k](QPainter& q, const BioKitLook& look) {
                const auto probe = [&] {
                    q.save();
                    q.translate(30, -10);
                    bio::paintBtPhProbe(q, look);
                    q.restore();
                };
                if (hot) {
                    bio::bioKitPlace(
                        q, look, QPointF(-81, 4),
                        [](QPainter& r, const BioKitLook& l) {
                            bio::bkSoftOval(r, l, QRectF(QPointF(-54, -4), QPointF(54, 8)),
                                            0x332A1F1D, 4);
                            r.save();
                            r.translate(0, 151);
                            bio::paintBgJarLid(r, l, 0xFF8A5A3B);
                            r.restore();
                        },
                        0.4);
                }
                bio::paintBgJarBack(q, look);
                q.save();
                q.setClipPath(bio::bgJarClip(), Qt::IntersectClip);
                fill(q, look, rect(-60, -112, 60, 8), lerp(0xFFFBF8F0, 0xFFF6EEDA, k));
                if (k > 0.05) {
                    static const QPainterPath curds = [] {
                        QPainterPath t;
                        t.addEllipse(QPointF(-24, -70), 10, 6);
                        t.addEllipse(QPointF(14, -52), 12, 7);
                        t.addEllipse(QPointF(-6, -30), 9, 5);
                        t.addEllipse(QPointF(-30, -96), 8, 5);
                        return t;
                    }();
                    fill(q, look, curds, 0xFFE9DCBA, 0.9 * k);
                    fill(q, look, rect(-60, -112, 60, -105), 0xE6F1E6C8, k);
                }
                probe();
                q.restore();
                bio::bkLiquidSurface(q, look, lerp(0xFFFBF8F0, 0xFFEDE2C4, k), 0, -112, 54.5, 7.08);
                if (cold) {
                    q.save();
                    q.setClipPath(bio::bgJarClip(), Qt::IntersectClip);
                    fill(q, look, rect(-60, -150, 60, 0), 0x61E2EEF6);
                    q.restore();
                }
                bio::paintBgJarFront(q, look);
                if (!hot)
                    bio::paintBgJarLid(q, look, 0xFF8A5A3B);
                q.save();
                q.setClipRect(QRectF(QPointF(-1000, -2000), QPointF(1000, -174)),
                              Qt::IntersectClip);
                probe();
                q.restore();
                static const QPainterPath cable = [] {
                    QPainterPath t;
                    t.moveTo(30, -196);
                    t.cubicTo(30, -232, 100, -214, 100, -142);
                    return t;
                }();
                stroke(q, look, cable, look.ink(), 5.6);
                stroke(q, look, cable, 0xFF3A3F45, 3.2);
                q.save();
                q.translate(100, 0);
                bio::paintBtPhmeter(q, look);
                q.restore();
                if (cold) {
                    static const QPainterPath flake = [] {
                        QPainterPath t;
                        t.moveTo(-14, -82);
                        t.lineTo(-14, -50);
                        t.moveTo(-0.14, -74);
                        t.lineTo(-27.86, -58);
                        t.moveTo(-0.14, -58);
                        t.lineTo(-27.86, -74);
                        return t;
                    }();
                    static const QPainterPath tips = [] {
                        QPainterPath t;
                        for (int i = 0; i < 6; ++i) {
                            const double a = i * std::numbers::pi / 3 - std::numbers::pi / 2;
                            const QPointF tip =
                                QPointF(-14, -66) + 9.92 * QPointF(std::cos(a), std::sin(a));
                            for (double turn : {-0.6, 0.6}) {
                                const double b = a + std::numbers::pi + turn;
                                t.moveTo(tip);
                                t.lineTo(tip + 4.48 * QPointF(std::cos(b), std::sin(b)));
                            }
                        }
                        return t;
                    }();
                    stroke(q, look, flake, 0xFF2E5A8C, 2.8);
                    stroke(q, look, tips, 0xFF2E5A8C, 2.24);
                }
                if (hot) {
                    bio::bkSoftOval(q, look, QRectF(QPointF(-30, -204), QPointF(2, -176)),
                                    0x73C9D6E2, 4);
                    bio::bkSoftOval(q, look, QRectF(QPointF(-14, -229), QPointF(26, -199)),
                                    0x73C9D6E2, 4);
                    bio::bkSoftOval(q, look, QRectF(QPointF(-30, -254), QPointF(14, -226)),
                                    0x73C9D6E2, 4);
                    const std::pair<QPointF, double> wisps[] = {
                        {{-26, -160}, 1.2}, {{-2, -164}, 1.4}, {{24, -160}, 1.1}};
                    for (const auto& [at, scale] : wisps)
                        bio::bioKitPlace(
                            q, look, at,
                            [](QPainter& r, const BioKitLook& l) { bio::paintNkSteam(r, l); },
                            scale);
                }
            },
            0.39);
        text(p, fmNum(m_ph, 1), QPointF(81.2, 57.56), 9);
    }
    p.restore();
}

// ---- Dough ----

FmDoughPainter::FmDoughPainter(FmDough dough, double volume)
    : m_dough(dough)
    , m_volume(volume)
{
}

bool FmDoughPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& o = static_cast<const FmDoughPainter&>(old);
    return m_volume != o.m_volume || m_dough.temp != o.m_dough.temp
           || m_dough.yeast != o.m_dough.yeast;
}

void FmDoughPainter::paint(QPainter& p, QSizeF size) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (fmVesselStage(p, size)) {
        const double volume = m_volume;
        const int temp = m_dough.temp;
        bio::bioKitPlace(
            p, BioKitLook::standard(), QPointF(50, 95),
            [volume, temp](QPainter& q, const BioKitLook& look) {
                QPainterPath& bath = scratch();
                bath.addRoundedRect(QRectF(QPointF(-62, -252), QPointF(62, -7 / 0.365)), 16, 16);
                fill(q, look, bath, fmBathColour(temp), 0.55);
                fill(q, look, oval(0, 44, 5, 1), 0x2E2A1F1D);
                static const QPainterPath base = [] {
                    QPainterPath t = parsedPath({{-40, 0}, {-34, -9}, {34, -9}, {40, 0}});
                    t.closeSubpath();
                    return t;
                }();
                fill(q, look, base, 0xCCDCEEF6);
                bio::bkInk(q, look, base, 2.2);
                static const QPainterPath glass = [] {
                    QPainterPath t;
                    t.addRect(QRectF(-23, -236, 46, 227));
                    return t;
                }();
                fill(q, look, glass, 0x4CCFE6F1);
                static const QPainterPath clip = [] {
                    QPainterPath t;
                    t.addRoundedRect(QRectF(-20, -236, 40, 224), 3, 3);
                    return t;
                }();
                const double top = fmDoughTop(volume);
                const double v = -16 - top;
                q.save();
                q.setClipPath(clip, Qt::IntersectClip);
                QPainterPath& body = scratch();
                body.moveTo(-22, -12);
                body.lineTo(-22, top + 4);
                body.quadTo(-18, top - 1, -8, top - 4);
                body.quadTo(0, top - 6, 8, top - 4);
                body.quadTo(18, top - 1, 22, top + 4);
                body.lineTo(22, -12);
                body.closeSubpath();
                fill(q, look, body, 0xFFEBD6A8);
                stroke(q, look, body, 0xFFB99A62, 1.6);
                const int n = fmDoughBubbleCount(volume);
                for (int k = 0; k < n; ++k) {
                    const double x = (17 * k) % 26 - 13;
                    const double f = double((23 * k) % 97) / 100 * 0.9 + 0.05;
                    const double r = (k % 3) * 1.3 + 2.6;
                    QPainterPath& bubble = oval(x, r, r, -14 - f * (v - 4));
                    fill(q, look, bubble, bio::bkA(0xFFF7EBCF, look.alpha()));
                    stroke(q, look, bubble, bio::bkA(0xFFB99A62, 0.6 * look.alpha()), 0.8);
                }
                QPainterPath& shine = scratch();
                shine.moveTo(-10, top - 1);
                shine.quadTo(0, top - 4, 10, top - 1);
                stroke(q, look, shine, 0x99FFFFFF, 1.6);
                q.restore();
                static const QPainterPath ticks = [] {
                    QPainterPath t;
                    for (int ml = 10; ml <= 200; ml += 10) {
                        t.moveTo(ml % 50 == 0 ? 8 : 13, -16 - ml);
                        t.lineTo(20, -16 - ml);
                    }
                    return t;
                }();
                bio::bkInk(q, look, ticks, 1.3, 0.65);
                static const QPainterPath sides = [] {
                    QPainterPath t = parsedPath({{-23, -234}, {-23, -9}});
                    t.moveTo(23, -234);
                    t.lineTo(23, -9);
                    return t;
                }();
                bio::bkInk(q, look, sides, 2.4);
                static const QPainterPath glassShine = parsedPath({{-17, -224}, {-17, -22}});
                stroke(q, look, glassShine, 0xD9FFFFFF, 3);
                static const QPainterPath bottom = [] {
                    QPainterPath t;
                    t.moveTo(-23, -16);
                    t.quadTo(0, -13, 23, -16);
                    return t;
                }();
                bio::bkInk(q, look, bottom, 1.2, 0.3);
                QPainterPath& rim = oval(0, 23, 4, -236);
                fill(q, look, rim, 0x8CEAF5FA);
                bio::bkInk(q, look, rim, 2.2);
                static const QPainterPath spout = [] {
                    QPainterPath t;
                    t.moveTo(-23, -236);
                    t.quadTo(-30, -238, -32, -242);
                    return t;
                }();
                bio::bkInk(q, look, spout, 2.2);
            },
            0.365);
        // The scale's numbers stay at least 9 px high however small the stage is drawn.
        const double scale = std::max(1e-6, std::abs(p.worldTransform().m22()));
        const double size = std::max(7.0, 9.0 / scale);
        for (int v : {50, 100, 150, 200})
            text(p, QString::number(v), QPointF(59.49, 95 - 0.365 * (v + 16)), size, 0);
    }
    p.restore();
}

}  // namespace zirvel::fm
