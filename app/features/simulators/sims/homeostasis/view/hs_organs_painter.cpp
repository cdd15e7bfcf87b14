#include "app/features/simulators/sims/homeostasis/view/hs_organs_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_cells.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_organs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"
#include "app/features/simulators/sims/homeostasis/model/hs_geometry.h"
#include "platform/app/random.h"
#include "platform/ui/paint/colour.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>

namespace zirvel::homeostasis {

using namespace zirvel::bio;

namespace {

constexpr double kUnit = 2.05;  // organ units per design unit
const QRectF kLumen(QPointF(-90, 246.4), QPointF(440, 294.8));

enum Organ {
    wall,
    lumenEdges,
    wallLight,
    wallOuter,
    islet,
    isletCapillary,
    isletLight,
    magnifier,
    pancreasSpot,
    tendons,
    belly,
    fibres,
    bellyLight,
    storeHalo,
    storeShaft,
    storeHead,
    releaseHalo,
    releaseShaft,
    releaseHead,
    uptakeHalo,
    uptakeShaft,
    uptakeHead,
};

struct Rbc {
    double x, y;
    bool side;
    double rotation, scale;
};
constexpr std::array<Rbc, 5> kRbcs{{{34, 259.5, true, -0.1396, 0.95},
                                    {150, 278.5, false, 0, 0.7},
                                    {232, 283.7, true, 0.1745, 0.95},
                                    {318, 259.5, false, 0, 0.68},
                                    {96, 285.4, true, 0.0698, 0.9}}};
constexpr std::array<QPointF, 14> kLiverPoints{{{52, 66}, {80, 60}, {110, 60}, {140, 62},
                                                {170, 64}, {44, 94}, {72, 92}, {102, 90},
                                                {132, 90}, {50, 120}, {80, 112}, {158, 80},
                                                {30, 70}, {196, 58}}};
constexpr std::array<QPointF, 12> kMusclePoints{{{112, 372}, {148, 364}, {186, 362}, {224, 366},
                                                 {256, 378}, {124, 406}, {162, 414}, {200, 414},
                                                 {238, 404}, {88, 389}, {268, 392}, {181, 389}}};
constexpr std::array<std::array<double, 3>, 6> kBeta{{{276, 78, 9.5},
                                                      {296, 74, 9.5},
                                                      {284, 96, 9.5},
                                                      {305, 94, 9.5},
                                                      {268, 97, 9},
                                                      {294, 113, 9}}};
constexpr std::array<std::array<double, 3>, 3> kAlpha{
    {{288, 60, 8.5}, {314, 76, 8.5}, {314, 108, 8.5}}};

bool g_keepStill = true;

// A part that looks the same while its key does (the islet at its colours, a glucose token): kept
// as an image and blitted, or drawn in full. The granules' and arrows' thin rims land up to 4 levels off from an
// image at a scale that is not whole (a small window), so they are drawn each frame.
void still(QPainter& p, const BioKitLook& look, const QString& key, const BioKitFigure& figure)
{
    if (g_keepStill)
        bkCachedDrawn(p, look, key, figure);
    else
        figure(p, look);
}

// Hormone levels in steps of 1/40 for the islet's colours: a step is a few colour levels, and
// the islet's image is drawn again only when a level crosses one.
double colourStep(double level)
{
    return std::round(std::clamp(level, 0.0, 1.0) * 40) / 40;
}

QRgb mix(QRgb a, QRgb b, double t)
{
    return platform::ui::lerpColor(QColor::fromRgba(a), QColor::fromRgba(b), std::clamp(t, 0.0, 1.0))
        .rgba();
}

void granules(QPainter& p, const QPointF* points, int n, QRgb edge)
{
    if (n <= 0)
        return;
    QPainterPath dots;
    for (int i = 0; i < n; ++i)
        dots.addEllipse(points[i], 6, 6);
    p.fillPath(dots, QColor::fromRgba(0xFFF3EBD3));
    p.strokePath(dots, QPen(QColor::fromRgba(edge), 1.3));
}

void boardArrow(QPainter& p, const BioKitLook& look, int first, QRgb colour)
{
    const BkShapes& s = hsOrganShapes();
    bkStroke(p, look, s[first], bkA(0xFFFFFFFF, 0xD9 / 255.0), 9, bk_style::round);
    bkStroke(p, look, s[first + 1], colour, 5, bk_style::round);
    bkFill(p, look, s[first + 2], colour);
    bkStroke(p, look, s[first + 2], 0xFFFFFFFF, 1.4, bk_style::butt | bk_style::roundJoin);
}

// The still layers, recorded once and replayed.
void vesselBack(QPainter& p, const BioKitLook& look)
{
    static const BkGradient lumen{false, 0, 0, 0, 1, {0xFFF9DDD7, 0xFFF6D2CC, 0xFFEFC0B8}, {0, 0.5, 1}};
    bkFill(p, look, hsOrganShapes()[wall], 0xFFEE9A8E);
    bkGradRect(p, look, kLumen, lumen);
}

void vesselLines(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = hsOrganShapes();
    bkStroke(p, look, s[lumenEdges], 0xFFC9554A, 1.6, bk_style::butt);
    bkStroke(p, look, s[wallLight], bkA(0xFFFFFFFF, 0x73 / 255.0), 2.4, bk_style::butt);
    bkInk(p, look, s[wallOuter], 2.4, 1, bk_style::butt);
}

void liver(QPainter& p, const BioKitLook& look)
{
    bioKitPlace(p, look, QPointF(118, 93), paintBoLiver, 1, false, 0, look.inkScale());
}

void pancreas(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = hsOrganShapes();
    bioKitPlace(p, look, QPointF(274, 168), paintBoPancreas, 0.66, false, 0, look.inkScale());
    bkInk(p, look, s[magnifier], 1.6, 0.55);
    bkFill(p, look, s[pancreasSpot], bkA(0xFFFFF6E0, 0x99 / 255.0));
    bkInk(p, look, s[pancreasSpot], 1.6);
}

void muscle(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = hsOrganShapes();
    static const BkGradient tendon{false, 0, 0, 0, 1, {0xFFFBF6E6, 0xFFE2D6B4}, {0, 1}};
    static const BkGradient flesh{false, 0, 0, 0, 1, {0xFFE5857C, 0xFFC9605A, 0xFFA2443F},
                                  {0, 0.55, 1}};
    bkGradFill(p, look, s[tendons], tendon, QRectF(QPointF(33.75, 380), QPointF(322.25, 396)));
    bkInk(p, look, s[tendons], 2.2, 1, bk_style::butt | bk_style::roundJoin);
    bkGradFill(p, look, s[belly], flesh, QRectF(QPointF(64, 334), QPointF(294, 442)));
    p.save();
    p.setClipPath(s[belly], Qt::IntersectClip);
    bkStroke(p, look, s[fibres], bkA(0xFF9E3F3B, 0x80 / 255.0), 1.4, bk_style::round);
    p.restore();
    bkStroke(p, look, s[bellyLight], bkA(0xFFFFFFFF, 0x73 / 255.0), 3, bk_style::round);
    bkInk(p, look, s[belly], 2.4, 1, bk_style::butt | bk_style::roundJoin);
}

void paintIslet(QPainter& p, const BioKitLook& look, QRgb beta, QRgb alpha)
{
    const BkShapes& s = hsOrganShapes();
    bkFill(p, look, s[islet], 0xFFFFF6E0);
    p.save();
    p.setClipPath(s[islet], Qt::IntersectClip);
    bkStroke(p, look, s[isletCapillary], bkA(0xFFE07A6F, 0xB2 / 255.0), 5, bk_style::round);
    const QPen cellEdge(QColor::fromRgba(bkA(look.ink(), 0.55)), 1.2 * look.inkScale());
    auto cells = [&](const auto& list, QRgb colour) {
        QPainterPath discs;
        for (const auto& c : list)
            discs.addEllipse(QPointF(c[0], c[1]), c[2], c[2]);
        p.fillPath(discs, QColor::fromRgba(colour));
        p.strokePath(discs, cellEdge);
    };
    cells(kBeta, beta);
    cells(kAlpha, alpha);
    auto nuclei = [&](const auto& list, double r, QRgb colour) {
        QPainterPath discs;
        for (const auto& c : list)
            discs.addEllipse(QPointF(c[0], c[1]), r, r);
        p.fillPath(discs, QColor::fromRgba(colour));
    };
    nuclei(kBeta, 3, bkA(0xFF22406E, 0xBF / 255.0));
    nuclei(kAlpha, 2.8, bkA(0xFF9A5A1E, 0xBF / 255.0));
    p.restore();
    bkStroke(p, look, s[isletLight], bkA(0xFFFFFFFF, 0xB2 / 255.0), 2.4, bk_style::round);
    bkInk(p, look, s[islet], 2.4);
}

void organs(QPainter& p, const BioKitLook& look, const HsOrgansInputs& in)
{
    bkCached(p, look, QStringLiteral("hs-org-vessel"), vesselBack);

    p.save();
    p.setClipRect(kLumen, Qt::IntersectClip);
    const double f = 18 * kUnit * in.clock;
    for (const Rbc& c : kRbcs) {
        const double x = std::fmod(c.x + f + 41, 430.5) - 41;
        bioKitPlace(p, look, QPointF(x, c.y), c.side ? paintBcRbcSide : paintBcRbc, c.scale, false,
                    c.rotation);
    }
    platform::app::SeededRandom random(11);
    const int tokens = hsTokenCount(in.glucose);
    // The tokens stand on whole device pixels, so every one is the same image moved: it is
    // drawn once and blitted for each token a frame.
    const QTransform device = p.deviceTransform();
    const QTransform back = device.inverted();
    for (int i = 0; i < tokens; ++i) {
        const double u1 = random.nextDouble(), u2 = random.nextDouble();
        const double x = (std::fmod(210 * u1 + 18 * in.clock, 210) - 20) * kUnit;
        const QPointF d = device.map(QPointF(x, 254 + 33 * u2));
        const QPointF at = back.map(QPointF(std::round(d.x()), std::round(d.y())));
        if (g_keepStill) {
            p.save();
            p.translate(at);
            bkCachedDrawn(p, look, QStringLiteral("hs-org-token"), [](QPainter& q, const BioKitLook& l) {
                bioKitPlace(q, l, QPointF(0, 0), paintBcTokGlucose, 0.85);
            });
            p.restore();
        } else {
            bioKitPlace(p, look, at, paintBcTokGlucose, 0.85);
        }
    }
    p.restore();
    bkCached(p, look, QStringLiteral("hs-org-vessel-lines"), vesselLines);

    bkCached(p, look, QStringLiteral("hs-org-liver"), liver);
    const int liverN = HsOrgansPainter::liverGranules(in.liverGlycogen);
    granules(p, kLiverPoints.data(), liverN, 0xFF5A2E18);

    bkCached(p, look, QStringLiteral("hs-org-pancreas"), pancreas);

    const QRgb beta = HsOrgansPainter::betaColour(colourStep(in.insulin));
    const QRgb alpha = HsOrgansPainter::alphaColour(colourStep(in.glucagon));
    still(p, look, QStringLiteral("hs-org-islet-%1-%2").arg(beta, 8, 16).arg(alpha, 8, 16),
          [beta, alpha](QPainter& q, const BioKitLook& look) { paintIslet(q, look, beta, alpha); });

    for (const auto& [x0, colour, level] :
         {std::tuple{132.0, kHsInsulinBlue, in.insulin}, std::tuple{146.0, kHsGlucagonOrange, in.glucagon}}) {
        const int n = HsOrgansPainter::hormoneDots(level);
        if (n <= 0)
            continue;
        QPainterPath dots;
        for (int i = 0; i < n; ++i) {
            const double phase = std::fmod(0.6 * in.clock + i / 5.0, 1.0);
            dots.addEllipse(QPointF((3 * std::sin(1.7 * i) + x0) * kUnit, (92 + 30 * phase) * kUnit),
                            4.6, 4.6);
        }
        p.fillPath(dots, QColor::fromRgba(colour));
        p.strokePath(dots, QPen(Qt::white, 1.4));
    }

    bkCached(p, look, QStringLiteral("hs-org-muscle"), muscle);
    const int muscleN = HsOrgansPainter::muscleGranules(in.muscleGlycogen);
    granules(p, kMusclePoints.data(), muscleN, 0xFF7A2A26);

    if (in.storing)
        boardArrow(p, look, storeHalo, kHsInsulinBlue);
    if (in.releasing)
        boardArrow(p, look, releaseHalo, kHsGlucagonOrange);
    if (in.uptake)
        boardArrow(p, look, uptakeHalo, kHsInsulinBlue);
}

}  // namespace

const BkShapes& hsOrganShapes()
{
    static const BkShapes shapes(
        "hs-org",
        {
            "R-90 237.8 530 65.6",
            "M-90,246.4 L440,246.4 M-90,294.8 L440,294.8",
            "M-90,241.4 L440,241.4",
            "M-90,237.8 L440,237.8 M-90,303.4 L440,303.4",
            "O292 90 34 34",
            "M258,108 C278,96 304,104 330,86",
            "M276,68 A26,26 0 0 1 300,62",
            "M266,116 L283,157 M318,116 L293,157",
            "O288 162 7 7",
            "M64,380 L38,382 L38,394 L64,396 Z M292,380 L318,382 L318,394 L292,396 Z",
            "M64,388 C100,316 258,316 294,388 C258,460 100,460 64,388 Z",
            "M70,360 C140,350 220,350 288,360 M69,371 C140,364 220,364 289,371 "
            "M68,380 C140,376 220,376 290,380 M68,388 L290,388 M68,396 C140,400 220,400 290,396 "
            "M69,405 C140,412 220,412 289,405 M70,416 C140,426 220,426 288,416",
            "M104,356 C150,346 200,344 248,352",
            "M122,230 L122,178",
            "M122,230 L122,180",
            "M122,164 L113,182 L131,182 Z",
            "M156,158 L156,216",
            "M156,158 L156,214",
            "M156,232 L147,214 L165,214 Z",
            "M196,309 L196,326",
            "M196,309 L196,322",
            "M196,336 L187,320 L205,320 Z",
        });
    return shapes;
}

HsOrgansInputs HsOrgansInputs::of(const HsGlucose& g, double clock)
{
    HsOrgansInputs in;
    in.glucose = g.bloodGlucose;
    in.insulin = g.insulin();
    in.glucagon = g.glucagon();
    in.liverGlycogen = g.liverGlycogen;
    in.muscleGlycogen = g.muscleGlycogen;
    in.storing = g.storing();
    in.releasing = g.releasing();
    in.uptake = g.cellUptake() > 0.04 || g.runLeftMin > 0;
    in.clock = clock;
    return in;
}

void HsOrgansPainter::keepStillParts(bool keep)
{
    g_keepStill = keep;
}

int HsOrgansPainter::liverGranules(double fill)
{
    return std::clamp(int(std::lround(14 * fill)), 0, 14);
}

int HsOrgansPainter::muscleGranules(double fill)
{
    return std::clamp(int(std::lround(12 * fill)), 0, 12);
}

int HsOrgansPainter::hormoneDots(double level)
{
    return std::clamp(int(std::lround(5 * level)), 0, 5);
}

QRgb HsOrgansPainter::betaColour(double insulin)
{
    return mix(0xFFB9CBE3, kHsInsulinBlue, insulin);
}

QRgb HsOrgansPainter::alphaColour(double glucagon)
{
    return mix(0xFFF2D2B4, kHsGlucagonOrange, glucagon);
}

void HsOrgansPainter::paint(QPainter& p, QSizeF size) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(QPointF(0, 0), size), QColor::fromRgba(kHsOrganCream));
    const HsFit fit = hsOrgansFit(size);
    if (fit.scale > 0) {
        p.setClipRect(QRectF(QPointF(0, 0), size), Qt::IntersectClip);
        p.translate(fit.offset);
        p.scale(fit.scale, fit.scale);
        const HsOrgansInputs in = m_in;
        bioKitPlace(p, BioKitLook::standard(), QPointF(0, 0),
                    [&in](QPainter& q, const BioKitLook& look) { organs(q, look, in); }, 1 / kUnit);
    }
    p.restore();
}

}  // namespace zirvel::homeostasis
