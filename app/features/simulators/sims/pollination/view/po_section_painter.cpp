#include "app/features/simulators/sims/pollination/view/po_section_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_plants.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"
#include "app/features/simulators/sims/pollination/model/po_section_geom.h"
#include "platform/time/curves.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/path_measure.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zirvel::pollination {

using bio::BioKitLook;
using namespace bio::bk_style;

namespace {

constexpr QRgb kInk = 0xFF2A1F1D;
constexpr QRgb kTubeAmber = 0xFFE9A23B;
constexpr QRgb kTubeNucleus = 0xFFB06A1E;
constexpr QRgb kSperm = 0xFF8E5CD4;
constexpr QRgb kEgg = 0xFFE95A8F;
constexpr QRgb kCentral = 0xFFF4A261;
constexpr QRgb kWithered = 0xFFB8A48C;

// The two ovules and their embryo sacs one by one, on the kit's own outlines, so that the seed
// and the ovule left behind can part colours without the shapes shifting.
const bio::BkShapes& ovuleParts()
{
    static const bio::BkShapes shapes("_poSectionOvules",
                                      {"O0 13 6.5 6", "O0 29 6.5 6", "O-0.5 13 3.5 3", "O-0.5 29 3.5 3"});
    return shapes;
}

// Down the style, then on into the upper ovule.
const platform::ui::PathMeasure& tubeMeasure()
{
    static const platform::ui::PathMeasure measure(bio::bpPollenTube());
    return measure;
}
const platform::ui::PathMeasure::Contour& styleRun() { return tubeMeasure().contours()[0]; }
const platform::ui::PathMeasure::Contour& ovaryRun() { return tubeMeasure().contours()[1]; }

QRgb mix(QRgb a, QRgb b, double t)
{
    return platform::ui::lerpColor(QColor::fromRgba(a), QColor::fromRgba(b), t).rgba();
}

// A colour going brown as the flower withers; its own alpha stays.
QRgb wither(QRgb colour, double a)
{
    QColor c = platform::ui::lerpColor(QColor::fromRgba(colour), QColor::fromRgba(kWithered), a);
    c.setAlpha(qAlpha(colour));
    return c.rgba();
}

struct TubePoint {
    QPointF at;
    QPointF tangent;
};

// The point at distance x from the stigma along the tube.
TubePoint along(double x)
{
    const double l1 = styleRun().length();
    if (x <= l1)
        return {styleRun().pointAt(x), styleRun().tangentAt(x)};
    const double y = std::min(x - l1, ovaryRun().length());
    return {ovaryRun().pointAt(y), ovaryRun().tangentAt(y)};
}

// An oval cell 2a wide and 2b high; `turned` lays its long axis along the tube's tangent.
void cell(QPainter& p, const BioKitLook& look, QPointF centre, QRgb colour, double a, double b,
          std::optional<QPointF> turned = std::nullopt, double line = 0.6)
{
    p.save();
    p.translate(centre);
    if (turned)
        p.rotate(poCellTurn(*turned) * 180 / std::numbers::pi);
    QPainterPath oval;
    oval.addEllipse(QPointF(), a, b);
    bio::bkFill(p, look, oval, colour);
    if (line > 0)
        bio::bkInk(p, look, oval, line, 1, round);
    p.restore();
}

void paintWithering(QPainter& p, const BioKitLook& look, double a, const PoWithering& w)
{
    const bio::BkShapes& s = bio::bpFlowerSectionParts();
    const bio::BkShapes& ov = ovuleParts();
    const BioKitLook falling = look.faded(1 - 0.6 * a);
    const BioKitLook vanishing = look.faded(1 - a);
    const auto moved = [&](QPointF by, auto draw) {
        p.save();
        p.translate(by);
        draw();
        p.restore();
    };

    bio::bkFill(p, look, s[0], 0xFF5E9A3E);
    bio::bkInk(p, look, s[0], 2.4, 1, round);
    bio::bkFill(p, look, s[1], 0xFF6BAA45);
    bio::bkInk(p, look, s[1], 2.4, 1, round);
    bio::bkStroke(p, look, s[2], 0x4C2A1F1D, 1.2, roundCap);
    moved(w.fall, [&] {
        bio::bkFill(p, falling, s[3], wither(0xFFF09ABD, a));
        bio::bkInk(p, falling, s[3], 2.4, 1, round);
        bio::bkFill(p, falling, s[4], wither(0x59E95A8F, a));
        bio::bkStroke(p, vanishing, s[5], 0x8CFFFFFF, 2.4, roundCap);
    });
    bio::bkFill(p, look, s[6], 0xFF7DBA55);
    bio::bkInk(p, look, s[6], 2.4, 1, round);
    moved(w.fall, [&] {
        bio::bkInk(p, falling, s[7], 5.6, 1, roundCap);
        bio::bkStroke(p, falling, s[7], wither(0xFFF5EBC0, a), 3.2, roundCap);
        bio::bkFill(p, falling, s[8], wither(0xFFF4C430, a));
        bio::bkInk(p, falling, s[8], 2, 1, round);
        bio::bkStroke(p, falling, s[9], wither(0xFFB8901A, a), 1.4, roundCap);
    });
    bio::bkFill(p, look, s[10], 0xFFF4A261);
    bio::bkInk(p, look, s[10], 1.6, 1, round);
    bio::bkFill(p, vanishing, s[11], 0xF2FFD98A);
    bio::bkStroke(p, vanishing, s[11], 0xFFE0A040, 1, round);
    moved(w.fall, [&] {
        bio::bkFill(p, falling, s[12], wither(0xFFF7B7CE, a));
        bio::bkInk(p, falling, s[12], 2, 1, round);
        bio::bkStroke(p, vanishing, s[13], 0xCCFFFFFF, 1.6, butt);
    });

    // The ovary swells about the middle of its cavity and rises into the fruit.
    p.save();
    p.translate(w.ovaryShift);
    p.translate(0, 21);
    p.scale(w.ovaryGrowth, w.ovaryGrowth);
    p.translate(0, -21);
    bio::bkFill(p, look, s[14], mix(0xFFF7B7CE, 0xFFE76F51, a));
    bio::bkInk(p, look, s[14], 2.4, 1, round);
    bio::bkFill(p, look, s[15], mix(0xFFFCE3EC, 0xFFE76F51, 0.45 * a));
    bio::bkStroke(p, look, s[16], mix(0xFFD98AA8, 0xFF8D6E63, a), 2, roundCap);
    bio::bkFill(p, look, ov[0], mix(0xFFFFF3B0, 0xFF8D6E63, a));
    bio::bkInk(p, look, ov[0], 1.6, 1, round);
    const BioKitLook leftBehind = look.faded(1 - 0.45 * a);
    bio::bkFill(p, leftBehind, ov[1], mix(0xFFFFF3B0, kWithered, a));
    bio::bkInk(p, leftBehind, ov[1], 1.6, 1, round);
    bio::bkFill(p, look, ov[2], mix(0xFFFBE48A, 0xFFFFF3B0, a));
    bio::bkFill(p, leftBehind, ov[3], 0xFFFBE48A);
    bio::bkInk(p, vanishing, s[19], 1.4, 1, roundCap);
    p.restore();

    moved(w.fall, [&] {
        bio::bkFill(p, falling, s[20], wither(0xFFD94B8F, a));
        bio::bkInk(p, falling, s[20], 2, 1, round);
        bio::bkInk(p, falling, s[21], 1.4, 1, roundCap);
    });
}

void paintStage(QPainter& p, const BioKitLook& look, const PoSectionTimes& t, bool doubleFert)
{
    const double a = t.fruit;
    const PoWithering w = poWithering(a);

    if (a > 0)
        paintWithering(p, look, a, w);
    else
        bio::paintBpFlowerSection(p, look);

    if (t.land > 0)
        bio::bioKitPlace(p, look.faded(1 - 0.6 * a), QPointF(-3, -97 - 14 * (1 - t.land)) + w.fall,
                         bio::paintBpPollen, 0.28);

    if (a < 1 && t.tube > 0) {
        const double l1 = styleRun().length();
        const double l2 = ovaryRun().length();
        const double grown = l1 * t.tube + (t.enter > 0 ? l2 * t.enter : 0);
        const BioKitLook tubeLook = look.faded(1 - a);
        QPainterPath tube;
        styleRun().extract(0, l1 * t.tube, tube, true);
        if (t.enter > 0)
            ovaryRun().extract(0, l2 * t.enter, tube, false);
        bio::bkInk(p, tubeLook, tube, 3.4, 1, round);
        bio::bkStroke(p, tubeLook, tube, kTubeAmber, 2, round);

        const TubePoint tip = along(grown);
        if (tip.at.y() > -66) {
            QPainterPath gleam(QPointF(-0.6, -70));
            gleam.lineTo(-0.6, std::min(tip.at.y() - 4, -30.0));
            bio::bkStroke(p, tubeLook, gleam, 0x8CFFFFFF, 0.7, roundCap);
        }
        if (grown - 14 > 0) {
            const TubePoint n = along(grown - 14);
            cell(p, tubeLook, n.at, kTubeNucleus, 1, 1.5, n.tangent, 0);
        }
        const TubePoint s1 = grown - 4.5 > 0 ? along(grown - 4.5) : tip;
        const std::optional<TubePoint> s2 = grown - 8 > 0 ? std::optional(along(grown - 8)) : std::nullopt;
        if (t.fuse == 0) {
            cell(p, tubeLook, s1.at, kSperm, 1.3, 1.8, s1.tangent);
            if (doubleFert && s2)
                cell(p, tubeLook, s2->at, kSperm, 1.3, 1.8, s2->tangent);
        } else if (t.fuse < 0.6 && a == 0) {
            const double k = platform::time::curves::easeInOut(t.fuse / 0.6);
            cell(p, look, s1.at + (w.egg - s1.at) * k, kSperm, 1.3, 1.8);
            if (doubleFert && s2)
                cell(p, look, s2->at + (w.centralCell - s2->at) * k, kSperm, 1.3, 1.8);
        }
    }

    const PoEggLook egg = poEggLook(t, w.ovaryGrowth);
    const QRgb eggColour = mix(kEgg, kSperm, egg.purple);
    if (egg.cells == 4) {
        for (int i = 0; i < 4; ++i) {
            const double angle = (45 + 90 * i) * std::numbers::pi / 180;
            cell(p, look, w.egg + QPointF(std::cos(angle), std::sin(angle)) * egg.spread, eggColour,
                 egg.radius, egg.radius);
        }
    } else if (egg.cells == 1) {
        cell(p, look, w.egg, eggColour, egg.radius, egg.radius);
    }

    if (doubleFert) {
        const double l = std::clamp((t.fuse - 0.6) / 0.4, 0.0, 1.0);
        if (l > 0 || a > 0) {
            const double r = (std::max(l, a) * 0.9 + 1.4) * w.ovaryGrowth;
            cell(p, look, w.centralCell, kCentral, r, r);
        } else {
            cell(p, look, w.centralCell - QPointF(1.1, 0), kCentral, 1, 1);
            cell(p, look, w.centralCell + QPointF(1.1, 0), kCentral, 1, 1);
        }
    }
}

}  // namespace

double PoSectionPainter::fullTubeLength()
{
    return styleRun().length() + ovaryRun().length();
}

bool PoSectionPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const PoSectionPainter&>(old);
    return o.m_fert.doneCount() != m_fert.doneCount() || o.m_animating != m_animating || o.m_stepT != m_stepT
           || o.m_fert.doubleFert() != m_fert.doubleFert();
}

void PoSectionPainter::paint(QPainter& p, QSizeF size) const
{
    const PoSectionFit fit = poSectionFit(size);
    if (!(fit.scale > 0))
        return;
    const PoSectionTimes times = poSectionTimes(m_fert, m_animating, m_stepT);
    const bool doubleFert = m_fert.doubleFert();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    bio::bioKitPlace(
        p, BioKitLook::standard().tinted(kInk), fit.offset + QPointF(150, 118) * fit.scale,
        [&](QPainter& q, const BioKitLook& look) { paintStage(q, look, times, doubleFert); }, 1.05 * fit.scale, false,
        0, 1.0);
    p.restore();
}

}  // namespace zirvel::pollination
