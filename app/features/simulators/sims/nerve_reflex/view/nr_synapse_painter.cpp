#include "app/features/simulators/sims/nerve_reflex/view/nr_synapse_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_cells.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "app/features/simulators/sims/nerve_reflex/model/nr_geom.h"
#include "app/features/simulators/sims/nerve_reflex/view/nr_marks.h"
#include "platform/app/random.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel::nerve_reflex {

using namespace zirvel::bio;

namespace {

constexpr QRgb kPostCell = 0xFFDDF0D5;
constexpr QRgb kPostMembrane = 0xFF4CAF6A;
constexpr QRgb kPulseYellow = 0xFFFFD166;
constexpr QRgb kBlockGrey = 0xFF6B6B6B;
constexpr QRgb kEnzyme = 0xFF9B6BC4;
constexpr QRgb kVesicle = 0xFFF2CE4B;
constexpr QRgb kLead = 0xFF4F3E38;

// Synapse units.
constexpr std::array<QPointF, 11> kVesicles{{{-30, -14}, {14, -34}, {-46, -36}, {-18, -40}, {40, -42},
                                             {-30, -62}, {4, -64}, {28, -68}, {-8, -92}, {18, -112},
                                             {-14, -126}}};
// Where the two docking vesicles (the first two) open into the membrane.
constexpr std::array<double, 2> kFusionX{-6, 24};
constexpr std::array<double, 4> kReceptorX{-78, -26, 26, 78};
constexpr std::array<double, 2> kEnzymeX{-52, 52};
constexpr std::array<double, 2> kChannelX{-62, 62};

struct Shapes {
    QPainterPath curarePlug, caPlug, lead;
};

const Shapes& shapes()
{
    static const Shapes s = [] {
        Shapes out;
        out.curarePlug = bkShape(QStringLiteral("R-4.5 -3.5 9 7 2 2"));
        out.caPlug = bkShape(QStringLiteral("R-70 -9 16 18 4 4|R54 -9 16 18 4 4"));
        out.lead = bkParsePath(QStringLiteral("M-95,-107 L-55,-42"));
        return out;
    }();
    return s;
}

QPointF lerp(QPointF a, QPointF b, double t)
{
    return a + (b - a) * t;
}

QPainterPath hLine(double left, double right, double y)
{
    QPainterPath path;
    path.moveTo(left, y);
    path.lineTo(right, y);
    return path;
}

// A docked vesicle opened into the membrane: a half-disc of radius 10 on it, bulging up.
QPainterPath fused(double f)
{
    QPainterPath path;
    path.moveTo(f - 10, 0);
    path.arcTo(QRectF(f - 10, -10, 20, 20), 180, -180);
    path.closeSubpath();
    return path;
}

// A small kept figure of which many stand in the picture (vesicles, ions, enzymes), on whole
// device pixels so that all of them blit one image.
void place(QPainter& p, QPointF at, double scale, const QString& key, void (*figure)(QPainter&, const BioKitLook&))
{
    bioKitPlace(p, BioKitLook::standard(), nrOnWholePixel(p, at),
                [&key, figure](QPainter& q, const BioKitLook& l) { bkCached(q, l, key, figure); }, scale);
}

}  // namespace

NrSynapsePainter::NrSynapsePainter(const NrSynapse& synapse, double stepAnim, std::optional<double> backAnim,
                                   double synClock)
    : m_substance(synapse.substance)
    , m_blocked(synapse.blockedAt)
    , m_stepAnim(stepAnim)
    , m_backAnim(backAnim)
    , m_synClock(synClock)
{
    for (NrSynStep step : synapse.completed)
        m_done |= 1u << int(step);
    for (int i = kNrSynSteps - 1; i >= 0; --i)
        if (done(NrSynStep(i))) {
            m_shown = NrSynStep(i);
            break;
        }
}

double NrSynapsePainter::progress(NrSynStep step) const
{
    if (m_shown == step)
        return nrEase(m_stepAnim);
    return done(step) ? 1 : 0;
}

bool NrSynapsePainter::moleculesShown() const
{
    const double r = progress(NrSynStep::release);
    const double cleared = progress(NrSynStep::clear);
    return (done(NrSynStep::release) && cleared < 1) || (r > 0 && r < 1);
}

std::array<NrSynapsePainter::Molecule, kNrTransmitters> NrSynapsePainter::molecules() const
{
    const double r = progress(NrSynStep::release);
    const double spread = progress(NrSynStep::diffuse);
    const double bound = progress(NrSynStep::bind);
    const double fade = 1 - progress(NrSynStep::clear);
    const double q = std::clamp(r, 0.0, 1.0);
    const double eased = q * q * (3 - 2 * q);
    const bool swinging = m_blocked == NrSynStep::clear;
    // Seeded afresh on every call, so the scatter is the same on every frame.
    platform::app::SeededRandom random(5);
    std::array<Molecule, kNrTransmitters> out;
    for (int i = 0; i < kNrTransmitters; ++i) {
        const double u1 = random.nextDouble();
        const double u2 = random.nextDouble();
        const double u3 = random.nextDouble();
        const QPointF start(kFusionX[size_t(i % 2)] + 10 * u1 - 5, 2);
        const QPointF cleft(200 * u2 - 93, 14 * u3 + 4);
        const QPointF site(kReceptorX[size_t(i % 4)] + 3 * (i / 4) - 3, 18);
        const QPointF near = lerp(cleft, site, 0.6);
        QPointF at = lerp(start, cleft, eased);
        if (spread > 0)
            at = lerp(at, near, spread);
        if (bound > 0 && i < 8 && m_substance != NrSubstance::curare)
            at = lerp(at, site, bound);
        if (swinging && i < 8)
            at = lerp(near, site, 0.5 + 0.5 * std::sin(i + 6 * m_synClock));
        out[size_t(i)] = {at, fade};
    }
    return out;
}

void NrSynapsePainter::paint(QPainter& p, QSizeF size) const
{
    const BioKitLook& look = BioKitLook::standard();
    const Shapes& sh = shapes();
    const NrFit fit(size, kNrSynapseDesign);
    const double unit = kNrSynapseUnit * fit.scale;
    if (!(unit > 0))
        return;
    const QPointF origin = fit.map(kNrSynapseOrigin);
    p.save();
    p.setClipRect(QRectF(QPointF(0, 0), size), Qt::IntersectClip);
    p.translate(origin);
    p.scale(unit, unit);
    const double left = -origin.x() / unit - 4;
    const double right = (size.width() - origin.x()) / unit + 4;

    // The next cell across the whole width, its membrane and receptors.
    const QRectF band(QPointF(left, 26), QPointF(right, 96));
    QPainterPath bandPath;
    bandPath.addRect(band);
    bkFill(p, look, bandPath, kPostCell);
    bkGradFill(p, look, bandPath, nrGloss(), band, 0.5);
    bkStroke(p, look, hLine(left, right, 29), kPostMembrane, 5, bk_style::butt);
    bkInk(p, look, hLine(left, right, 26), 2.4, 1, bk_style::butt);
    p.save();
    p.translate(0, 26);
    bkCached(p, look, QStringLiteral("nr-syn-post"), paintBcSynPost);
    p.restore();

    // The next cell's membrane lights up once it fires; while clearing is blocked it keeps pulsing.
    const bool swinging = m_blocked == NrSynStep::clear;
    const bool fires = done(NrSynStep::newImpulse) || swinging;
    if (fires) {
        const double g = swinging ? 0.5 + 0.5 * std::sin(9 * m_synClock) : progress(NrSynStep::newImpulse);
        if (g > 0)
            bkSoftStroke(p, look, hLine(left, right, 28), bkA(kPulseYellow, 0.55 * g), 6 + 4 * g, 3);
    }

    const bool poisoned = m_substance == NrSubstance::organophosphate;
    for (double x : kEnzymeX) {
        bioKitPlace(p, look, nrOnWholePixel(p, {x, 20}),
                    [poisoned](QPainter& q, const BioKitLook& l) {
                        bkCached(q, l, poisoned ? QStringLiteral("nr-syn-enz|1") : QStringLiteral("nr-syn-enz|0"),
                                 [poisoned](QPainter& f, const BioKitLook& fl) {
                                     paintBcEnzyme(f, fl, poisoned ? kBlockGrey : kEnzyme);
                                 });
                    },
                    0.11);
        if (poisoned)
            nrCross(p, {x, 25}, 5.3, 3.4);
    }

    bkCached(p, look, QStringLiteral("nr-syn-bulb"), paintBcSynBulb);
    bkStroke(p, look, sh.lead, kLead, 1.3, bk_style::roundCap);

    if (m_shown == NrSynStep::arrive && m_stepAnim < 1)
        nrPulse(p, {0, -179 + 61 * nrEase(m_stepAnim)}, 8);

    const bool caBlocked = m_substance == NrSubstance::caBlock;
    if (caBlocked) {
        bkFill(p, look, sh.caPlug, kBlockGrey);
        bkInk(p, look, sh.caPlug, 1.6);
    }
    const double c = progress(NrSynStep::calcium);
    for (double xc : kChannelX) {
        const double d = xc < 0 ? 1 : -1;
        for (int j = 0; j < 3; ++j) {
            const QPointF from(xc + (5 * j - 4) * d, 9 + 5 * j);
            const QPointF to(xc + (7 * j + 6) * d, -16 - 8 * j);
            place(p, lerp(from, to, c), 0.55, QStringLiteral("nr-syn-ca"), paintBcTokCation);
        }
        if (caBlocked)
            nrCross(p, {xc, 0}, 6.7, 3.5);
    }

    const double r = progress(NrSynStep::release);
    const bool docks = m_blocked != NrSynStep::calcium;
    for (size_t i = 0; i < kVesicles.size(); ++i) {
        const bool docking = i < 2 && docks;
        if (docking && r >= 0.6) {
            const QPainterPath open = fused(kFusionX[i]);
            bkFill(p, look, open, kVesicle);
            bkInk(p, look, open, 1.6);
            continue;
        }
        QPointF at = kVesicles[i];
        if (docking)
            at = lerp(at, {kFusionX[i], -10.5}, std::min(r / 0.6, 1.0));
        place(p, at, 1, QStringLiteral("nr-syn-vesicle"), paintBcVesicle);
    }

    if (moleculesShown()) {
        // All twelve share one fade, so each frame blits one image of the molecule, also while
        // they fade out (in steps of 1/100).
        static BkImageShelf shelf(4);
        for (const Molecule& m : molecules()) {
            if (m.fade <= 0)
                continue;
            const double fade = std::min(std::round(m.fade * 100) / 100, 1.0);
            nrShelved(p, shelf, m.at, QStringLiteral("nr-syn-tx|%1").arg(fade), 8,
                      [fade](QPainter& q, const BioKitLook& l) {
                          bioKitPlace(q, fade >= 1 ? l : l.faded(fade), {0, 0}, paintBcTransmitter);
                      });
        }
    }

    if (m_substance == NrSubstance::curare) {
        for (double x : kReceptorX) {
            const QPainterPath plug = sh.curarePlug.translated(x, 20);
            bkFill(p, look, plug, kBlockGrey);
            bkInk(p, look, plug, 1.2);
        }
    }

    if (fires) {
        const double a = swinging ? std::fmod(0.8 * m_synClock, 1.0) : progress(NrSynStep::newImpulse);
        nrPulse(p, {((190 * a + 80) - kNrSynapseOrigin.x()) / kNrSynapseUnit, 44.7}, 6.7);
    }

    if (m_backAnim) {
        const double v = *m_backAnim;
        nrPulse(p, {133, 87 - 53 * nrEase(std::min(1.4 * v, 1.0))}, 6.7);
        if (v > 0.7)
            nrCross(p, {133, 15}, 8, 3.5);
    }
    p.restore();
}

}  // namespace zirvel::nerve_reflex
