#include "app/features/simulators/sims/nerve_reflex/view/nr_scheme_painter.h"

#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_eye_ear.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_organs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_tissues.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "app/features/simulators/sims/nerve_reflex/model/nr_panel.h"
#include "app/features/simulators/sims/nerve_reflex/view/nr_body_painter.h"
#include "app/features/simulators/sims/nerve_reflex/view/nr_marks.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace zirvel::nerve_reflex {

using namespace zirvel::bio;

namespace {

constexpr QRgb kInk = 0xFF2A1F1D;
constexpr QRgb kNerveYellow = 0xFFF4C430;

QRgb legColour(NrLeg leg)
{
    switch (leg) {
    case NrLeg::sensory:
        return nrPartColour(NrPart::sensory);
    case NrLeg::relay:
        return nrPartColour(NrPart::relay);
    case NrLeg::motor:
        return nrPartColour(NrPart::motor);
    case NrLeg::brain:
        break;
    }
    return nrPartColour(NrPart::brain);
}

QPointF brainAt(QPointF p)
{
    return QPointF(140, 100) + p * 0.46;
}

// The diagram's fixed shapes in cord units, parsed once.
struct Shapes {
    QPainterPath skin, skinTop, skinLayer, skinEndings;
    QPainterPath spindle, spindleStripes, spindleCoil;
    QPainterPath muscleShine;
    QPainterPath trunk, trunkUp, trunkDown, trunkPatchInk, trunkPatch;
};

const Shapes& shapes()
{
    static const Shapes s = [] {
        const auto parse = [](const char* d) { return bkParsePath(QString::fromLatin1(d)); };
        Shapes out;
        out.skin = parse("M-22,-8 C-10,-12 10,-12 22,-8 L22,6 C10,9 -10,9 -22,6 Z");
        out.skinTop = parse("M-22,-8 C-10,-12 10,-12 22,-8");
        out.skinLayer = parse("M-22,-3 C-10,-6 10,-6 22,-3");
        out.skinEndings = parse("M0,8 C0,2 -1,-2 -5,-6 M0,2 C3,-1 6,-3 8,-7 M-2,-1 C-6,-2 -9,-3 -12,-6");
        out.spindle = parse("M-20,0 C-12,-8 12,-8 20,0 C12,8 -12,8 -20,0 Z");
        out.spindleStripes = parse("M-14,-2 H14 M-14,2 H14");
        out.spindleCoil = parse("M-7,-5 C-5,5 -3,-5 -1,5 C1,-5 3,5 5,-5 C7,5 8,0 8,0");
        out.muscleShine = parse("M-14.7,-5.0 C-4.2,-9.3 6.3,-9.3 12.6,-5.5");
        out.trunk = parse("M-127,-4 C-138,-4 -148,-6 -156,-8");
        out.trunkUp = parse("M-156,-8 C-170,-22 -178,-80 -179,-118");
        out.trunkDown = parse("M-156,-7 C-166,6 -169,50 -169,86");
        out.trunkPatchInk = parse("M-122,-4.2 C-128,-4 -134,-4 -138,-4.3");
        out.trunkPatch = parse("M-120,-4.2 C-128,-4 -134,-4 -140,-4.4");
        return out;
    }();
    return s;
}

QPainterPath muscleBody(double h, double w)
{
    QPainterPath path;
    path.moveTo(-h, 0);
    path.cubicTo(-0.6 * h, -w, 0.6 * h, -w, h, 0);
    path.cubicTo(0.6 * h, w, -0.6 * h, w, -h, 0);
    path.closeSubpath();
    return path;
}

QPainterPath muscleFibres(double h, double w)
{
    QPainterPath path;
    for (double v : {-0.4, 0.0, 0.4}) {
        path.moveTo(-0.8 * h, v * w);
        path.cubicTo(-0.3 * h, 1.31 * v * w, 0.3 * h, 1.31 * v * w, 0.8 * h, v * w);
    }
    return path;
}

void cell(QPainter& p, QPointF at, QRgb colour, double r)
{
    nrDot(p, at, colour, r, 1.1);
    nrDot(p, at, 0xCCFFFFFF, 0.38 * r);
}

void badge(QPainter& p, QPointF at, const NrFit& fit, int number, QRgb colour, double t)
{
    const double r = nrBadgeRadius(t, fit.scale);
    const QPointF c = fit.map(at);
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    bkFillExact(p, disc, QColor::fromRgba(colour));
    bkStrokeExact(p, disc, QColor::fromRgba(kInk), 1.5, bk_style::butt);
    nrText(p, QString::number(number), c, std::max(t, 1.15 * r));
}

}  // namespace

NrSchemePainter::NrSchemePainter(NrStimulus stimulus, std::optional<NrPart> cut, std::optional<NrArcRun> run,
                                 QString brainLabel, QString stemLabel, double textSize)
    : m_stimulus(stimulus)
    , m_cut(cut)
    , m_run(run)
    , m_brainLabel(std::move(brainLabel))
    , m_stemLabel(std::move(stemLabel))
    , m_textSize(textSize)
{
}

std::vector<NrDisc> NrSchemePainter::badgeDiscs(NrStimulus stimulus, QSizeF size, double textSize)
{
    const NrFit fit(size, kNrSchemeDesign);
    const NrScheme scheme(stimulus);
    std::vector<NrDisc> discs;
    if (!(fit.scale > 0))
        return discs;
    for (NrPart part : scheme.badged())
        discs.push_back({fit.map(scheme.badgeAt(part)), nrBadgeRadius(textSize, fit.scale)});
    return discs;
}

void NrSchemePainter::paint(QPainter& p, QSizeF size) const
{
    const NrFit fit(size, kNrSchemeDesign);
    const NrScheme scheme(m_stimulus);
    const double s = fit.scale;
    if (!(s > 0))
        return;
    const double labelSize = std::max(m_textSize, 11 * s);
    const bool feeling = m_run && m_run->feelingShown();
    const bool eye = m_stimulus == NrStimulus::light;

    p.save();
    if (eye) {
        p.translate(fit.offset);
        p.scale(s, s);
        paintLight(p, scheme, feeling);
    } else {
        p.translate(fit.map({124, 140}));
        p.scale(0.56 * s, 0.56 * s);
        paintSpinal(p, scheme, feeling);
    }
    p.restore();

    // The cell bodies over the legs, the labels, badges and the cut's cross stay still through a
    // run: kept as one image.
    const auto marks = [&](QPainter& q, const BioKitLook&) {
        if (!eye) {
            q.save();
            q.translate(fit.map({124, 140}));
            q.scale(0.56 * s, 0.56 * s);
            paintCells(q);
            q.restore();
        }
        const std::vector<NrPart> parts = scheme.badged();
        const std::vector<NrDisc> discs = badgeDiscs(m_stimulus, size, m_textSize);
        if (eye) {
            nrText(q, m_brainLabel, fit.map({140, 50}), labelSize, kInk, size.width(), false, discs);
            nrText(q, m_stemLabel, fit.map({150, 212}), labelSize, kInk, size.width(), false, discs);
        } else {
            nrText(q, m_brainLabel, fit.map({142, 24}), labelSize, kInk, std::nullopt, true, discs);
            nrText(q, QString::fromUtf8("Нугас"), fit.map(NrScheme::cord({0, 60})), labelSize, kInk, size.width(), false,
                   discs);
        }
        for (size_t i = 0; i < parts.size(); ++i)
            badge(q, scheme.badgeAt(parts[i]), fit, int(i) + 1, nrPartColour(parts[i]), m_textSize);
        if (m_cut)
            nrCross(q, fit.map(scheme.cutAt(*m_cut)), 7 * s, 2.6 * s);
    };
    if (nrStillPartsKept())
        bkCachedDrawn(p, BioKitLook::standard(),
                      QStringLiteral("nr-scheme-marks|%1|%2x%3|%4|%5|%6|%7|%8")
                          .arg(int(m_stimulus))
                          .arg(size.width())
                          .arg(size.height())
                          .arg(m_textSize)
                          .arg(m_cut ? int(*m_cut) : -1)
                          .arg(bioText(m_brainLabel), bioText(m_stemLabel))
                          .arg(bioText(QString::fromUtf8("Нугас"))),
                      marks);
    else
        marks(p, BioKitLook::standard());
}

void NrSchemePainter::paintLight(QPainter& p, const NrScheme& scheme, bool feeling) const
{
    const BioKitLook& look = BioKitLook::standard();
    QPainterPath leader;
    leader.moveTo(150, 204);
    leader.lineTo(brainAt({18, 98}));
    bkStrokeExact(p, bkDashed(leader, {3, 3}), QColor::fromRgba(0xFF4F3E38), 0.6, bk_style::butt);
    if (feeling) {
        const QPointF c = brainAt({10, -10});
        bkSoftOval(p, look, QRectF(c.x() - 42, c.y() - 48, 84, 96), bkA(nrPartColour(NrPart::brain), 0.3), 6);
    }
    if (progress(NrLeg::relay) > 0) {
        const QPointF c = brainAt({12, 44});
        bkSoftOval(p, look, QRectF(c.x() - 11.96, c.y() - 7.36, 23.92, 14.72),
                   bkA(nrPartColour(NrPart::relay), 0.28), 3);
    }
    bioKitPlace(p, look, {140, 100},
                [](QPainter& q, const BioKitLook& l) { bkCached(q, l, QStringLiteral("nr-light-brain"), paintBoBrain); },
                0.46);
    bioKitPlace(p, look, {34, 68},
                [](QPainter& q, const BioKitLook& l) {
                    bkCached(q, l, QStringLiteral("nr-eye-section"), [](QPainter& f, const BioKitLook& fl) {
                        paintBoEyeSection(f, fl);
                        paintBoEyeLensThin(f, fl);
                    });
                },
                0.26);
    nrIrisInset(p, {30, 192}, QStringLiteral("scheme"), 20, 0.29, effect());
    paintLegs(p, scheme);
}

void NrSchemePainter::paintLegs(QPainter& p, const NrScheme& scheme) const
{
    // The faint legs stay still through a run: kept as one image under the lit ones.
    const auto idle = [&](QPainter& q, const BioKitLook&) {
        for (const NrLegTiming& t : nrTimeline(m_stimulus))
            nrNerveLegIdle(q, scheme.legPath(t.leg), legStyle(t.leg));
    };
    if (nrStillPartsKept())
        bkCachedDrawn(p, BioKitLook::standard(), QStringLiteral("nr-scheme-legs|%1").arg(int(m_stimulus)), idle);
    else
        idle(p, BioKitLook::standard());
    for (const NrLegTiming& t : nrTimeline(m_stimulus))
        nrNerveLegLit(p, scheme.legPath(t.leg), legStyle(t.leg), progress(t.leg));
}

NrLegStyle NrSchemePainter::legStyle(NrLeg leg) const
{
    const bool brain = leg == NrLeg::brain;
    if (m_stimulus == NrStimulus::light)
        return NrLegStyle{legColour(leg), brain, brain ? 1.0 : 1.26, {1.8, 1.35}, 1.8};
    return NrLegStyle{legColour(leg), brain, brain ? 1.8 : 2.0, {4, 3}, 3.2};
}

void NrSchemePainter::paintSpinal(QPainter& p, const NrScheme& scheme, bool feeling) const
{
    const BioKitLook& look = BioKitLook::standard();
    const Shapes& sh = shapes();
    const QPointF brain = (QPointF(166, 36) - QPointF(124, 140)) / 0.56;
    if (feeling)
        bkSoftOval(p, look, QRectF(brain.x() - 54, brain.y() - 59, 108, 118), bkA(nrPartColour(NrPart::brain), 0.26),
                   8);
    bioKitPlace(p, look, brain,
                [](QPainter& q, const BioKitLook& l) { bkCached(q, l, QStringLiteral("nr-scheme-brain"), paintBoBrain); },
                0.24 / 0.56);
    bkCached(p, look, QStringLiteral("nr-scheme-cord"), [&sh](QPainter& q, const BioKitLook& l) {
        bkStroke(q, l, sh.trunk, l.ink(), 17.6, bk_style::roundCap);
        bkStroke(q, l, sh.trunkUp, l.ink(), 12.1, bk_style::roundCap);
        bkStroke(q, l, sh.trunkDown, l.ink(), 12.1, bk_style::roundCap);
        bkStroke(q, l, sh.trunk, kNerveYellow, 13, bk_style::roundCap);
        bkStroke(q, l, sh.trunkUp, kNerveYellow, 7.5, bk_style::roundCap);
        bkStroke(q, l, sh.trunkDown, kNerveYellow, 7.5, bk_style::roundCap);
        paintBoCordSection(q, l);
        bkStroke(q, l, sh.trunkPatchInk, l.ink(), 17.6, bk_style::butt);
        bkStroke(q, l, sh.trunkPatch, kNerveYellow, 13, bk_style::butt);
    });

    p.save();
    p.translate(-180, -128);
    if (m_stimulus == NrStimulus::knee) {
        bkCached(p, look, QStringLiteral("nr-spindle"), [&sh](QPainter& q, const BioKitLook& l) {
            bkFill(q, l, sh.spindle, 0xFFF2B7B4);
            bkStroke(q, l, sh.spindleStripes, bkA(0xFFC8645E, 0.7), 0.9, bk_style::butt);
            bkStroke(q, l, sh.spindleCoil, 0xFF5FA8D3, 1.6, bk_style::roundCap);
            bkInk(q, l, sh.spindle, 1.6);
        });
    } else {
        bkCached(p, look, QStringLiteral("nr-skin"), [&sh](QPainter& q, const BioKitLook& l) {
            bkFill(q, l, sh.skin, 0xFFF6C9AE);
            bkStroke(q, l, sh.skinTop, 0xFFB9776A, 1.4, bk_style::roundCap);
            bkStroke(q, l, sh.skinLayer, 0xFFE8C9A8, 1.0, bk_style::roundCap);
            bkStroke(q, l, sh.skinEndings, 0xFF5FA8D3, 1.6, bk_style::roundCap);
            bkInk(q, l, sh.skin, 1.6);
        });
    }
    p.restore();

    // The muscle shortens and thickens as it contracts.
    const double e = nrEase(effect());
    p.save();
    p.translate(-170, 100);
    p.rotate(-12);
    const double h = 21 - 4 * e, w = 13.75 + 4.5 * e;
    QPainterPath tendons;
    tendons.moveTo(-33, 0);
    tendons.lineTo(-h + 2, 0);
    tendons.moveTo(h - 2, 0);
    tendons.lineTo(33, 0);
    bkStroke(p, look, tendons, look.ink(), 5, bk_style::roundCap);
    bkStroke(p, look, tendons, 0xFFF4F1EA, 3, bk_style::roundCap);
    const QPainterPath body = muscleBody(h, w);
    bkFill(p, look, body, nrPartColour(NrPart::effector));
    bkStroke(p, look, muscleFibres(h, w), bkA(0xFF7A2A26, 0.35), 0.9, bk_style::roundCap);
    if (e < 0.05)
        bkStroke(p, look, sh.muscleShine, 0x80FFFFFF, 1.6, bk_style::roundCap);
    bkInk(p, look, body, 1.8, 1.0, bk_style::butt | bk_style::roundJoin);
    p.restore();

    paintLegs(p, scheme);
}

void NrSchemePainter::paintCells(QPainter& p) const
{
    // Cell bodies: the sensory neuron's in its ganglion, the relay's, the motor neuron's.
    const BioKitLook& look = BioKitLook::standard();
    QPainterPath stalk;
    stalk.moveTo(-79, -38);
    stalk.lineTo(-81, -33);
    bkStroke(p, look, stalk, nrPartColour(NrPart::sensory), 1.6, bk_style::butt);
    cell(p, {-82, -31}, nrPartColour(NrPart::sensory), 3.8);
    if (m_stimulus == NrStimulus::hot)
        cell(p, {-14, -14}, nrPartColour(NrPart::relay), 3.6);
    QPainterPath dendrites;
    for (QPointF d : {QPointF(-7, -5), QPointF(7, -6), QPointF(-8, 3), QPointF(6, 6), QPointF(1, -8)}) {
        dendrites.moveTo(-28, 17);
        dendrites.lineTo(QPointF(-28, 17) + d);
    }
    bkStroke(p, look, dendrites, nrPartColour(NrPart::motor), 1.5, bk_style::roundCap);
    cell(p, {-28, 17}, nrPartColour(NrPart::motor), 4.4);
    if (m_stimulus == NrStimulus::knee)
        nrDot(p, {-27, 12}, kInk, 1.6);
}

}  // namespace zirvel::nerve_reflex
