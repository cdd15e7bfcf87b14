#include "app/features/simulators/sims/nerve_reflex/view/nr_body_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_apparatus.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_figure.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_organs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_scene.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "app/features/simulators/sims/nerve_reflex/model/nr_panel.h"
#include "app/features/simulators/sims/nerve_reflex/view/nr_marks.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace zirvel::nerve_reflex {

using namespace zirvel::bio;

namespace {

bool g_keepStill = true;

// A movement is shown in this many poses. Each pose's moving limb and faint nerves are drawn once
// into a kept image, ahead of need while the impulse is still on its way, so the frames of the
// movement blit them instead of drawing the turned arm or shin again.
constexpr int kPoseSteps = 24;

BkImageShelf& poseShelf()
{
    // Every pose of one run's limb and nerves, and a few to spare.
    static BkImageShelf shelf(2 * (kPoseSteps + 1) + 8);
    return shelf;
}

int poseStep(double effect)
{
    return int(std::lround(std::clamp(effect, 0.0, 1.0) * kPoseSteps));
}

// What a run of points covers in figure units, `pad` beyond them on every side.
QRectF around(std::initializer_list<QPointF> points, double pad)
{
    QRectF box;
    for (const QPointF& at : points)
        box |= QRectF(at, QSizeF(1e-3, 1e-3));
    return box.adjusted(-pad, -pad, pad, pad);
}

constexpr QRgb kPaper = 0xFFFBF3E4;
constexpr QRgb kMuscle = 0xFFD9605A;
constexpr QRgb kMuscleDark = 0xFF7A2A26;

struct Shapes {
    QPainterPath tableTop, tableBar, tableLegs, tableShine;
    std::vector<QPainterPath> heat;
    QPainterPath cord, quads, quadsFibres, quadsTendon;
};

const Shapes& shapes()
{
    static const Shapes s = [] {
        const auto parse = [](const char* d) { return bkParsePath(QString::fromLatin1(d)); };
        const auto shape = [](const char* d) { return bkShape(QString::fromLatin1(d)); };
        Shapes out;
        out.tableTop = shape("R174 139.12 96 9 2.5 2.5");
        out.tableBar = shape("R186 179.12 72 5 0 0");
        out.tableLegs = shape("R182 145.12 7 132.88 0 0|R255 145.12 7 132.88 0 0");
        out.tableShine = parse("M179,142.12 H265");
        for (int x : {214, 228, 242})
            out.heat.push_back(bkParsePath(QStringLiteral("M%1,119.12 c-6,-5 6,-11 0,-16 c-6,-5 6,-11 0,-16").arg(x)));
        out.cord = parse("M9.6,-184 C14,-170 19,-160 19,-150 C19.4,-140 19.5,-130 19.5,-122");
        out.quads = parse("M-44,-93 C-36,-99 -14,-100 -4,-97 C-2,-95 -4,-92 -8,-91 C-22,-90 -38,-89 -44,-93 Z");
        out.quadsFibres = parse("M-36,-95 C-26,-99 -16,-99 -7,-96 M-35,-92 C-25,-94 -16,-94 -8,-93");
        out.quadsTendon = parse("M-41,-93 C-46,-93 -50,-90 -51,-86");
        return out;
    }();
    return s;
}

QRgb legColour(NrLeg leg)
{
    static const NrPart parts[] = {NrPart::sensory, NrPart::relay, NrPart::motor, NrPart::brain};
    return nrPartColour(parts[int(leg)]);
}

void toBoard(QPainter& p)
{
    p.translate(kNrBoardShift, 0);
    p.scale(kNrBoardScale, kNrBoardScale);
}

void hammer(QPainter& p, double swing)
{
    const double e = nrEase(swing);
    const QPointF at(249.4, 230.2);
    QPainterPath trace;
    const QRectF box(at.x() - 64, at.y() - 64, 128, 128);
    // Qt counts angles anticlockwise with y up; the scene's y grows downwards.
    trace.arcMoveTo(box, 101);
    trace.arcTo(box, 101, -(6 + 40 * e));
    bkStrokeExact(p, bkDashed(trace, {3, 3}), QColor::fromRgba(0x732A1F1D), 1.4, bk_style::butt);
    bioKitPlace(p, BioKitLook::standard(), at,
                [](QPainter& q, const BioKitLook& l) { bkCached(q, l, QStringLiteral("nr-hammer"), paintBtReflexHammer); },
                0.36, true, nrHammerTurnDegrees(swing) * M_PI / 180);
}

void penlight(QPainter& p, bool on)
{
    const QPointF at(274.32, 47.888);
    if (on) {
        p.save();
        p.translate(at);
        p.rotate(-3.5);
        p.scale(0.32, 0.42);
        paintBtPenBeam(p);
        p.restore();
    }
    bioKitPlace(p, BioKitLook::standard(), at,
                [on](QPainter& q, const BioKitLook& l) {
                    if (on)
                        bkCached(q, l, QStringLiteral("nr-penlight|1"),
                                 [](QPainter& f, const BioKitLook& fl) { paintBtPenlightOn(f, fl); });
                    else
                        bkCached(q, l, QStringLiteral("nr-penlight|0"),
                                 [](QPainter& f, const BioKitLook& fl) { paintBtPenlightOff(f, fl); });
                },
                0.42, false, -3.5 * M_PI / 180);
}

void eyeInset(QPainter& p, double effect)
{
    const QPointF eye = kNrFigureAt + QPointF(-6.8, -188.8) * kNrFigureScale;
    const QPointF centre(201.3, 136.8);
    const double r = 43.3;
    const QLineF toEye(centre, eye);
    const QPointF d = (eye - centre) / std::max(toEye.length(), 1e-9);
    QPainterPath leader;
    leader.moveTo(centre + d * r);
    leader.lineTo(eye - d * 3);
    bkStrokeExact(p, bkDashed(leader, {3, 3}), QColor::fromRgba(0xFF4F3E38), 1.4, bk_style::butt);
    nrIrisInset(p, centre, QStringLiteral("body"), r, 0.4763, effect, 2.6);
}

void table(QPainter& p)
{
    const BioKitLook& look = BioKitLook::standard();
    const Shapes& sh = shapes();
    bkSoftOval(p, look, QRectF(QPointF(174, 274), QPointF(270, 283)), 0x2E2A1F1D, 3);
    bkFill(p, look, sh.tableLegs, 0xFFA8977F);
    bkInk(p, look, sh.tableLegs, 2, 1.0, bk_style::butt);
    bkFill(p, look, sh.tableBar, 0xFFC9B9A6);
    bkInk(p, look, sh.tableBar, 1.6, 1.0, bk_style::butt);
    bkFill(p, look, sh.tableTop, 0xFFD9BC94);
    bkInk(p, look, sh.tableTop, 2.2, 1.0, bk_style::round);
    bkStroke(p, look, sh.tableShine, 0x8CFFFFFF, 1.8, bk_style::roundCap);
    bioKitPlace(p, look, {228, 139.12},
                [](QPainter& q, const BioKitLook& l) {
                    bkCached(q, l, QStringLiteral("nr-hotplate"), [](QPainter& f, const BioKitLook& fl) {
                        paintHpPlate(f, fl);
                        f.save();
                        f.translate(0, -34);
                        f.scale(-1, 1);
                        paintBtPan(f, fl);
                        f.restore();
                    });
                },
                0.28);
    for (const QPainterPath& wisp : sh.heat)
        bkSoftStroke(p, look, wisp, bkA(0xFFE9623B, 0.5), 1.8, 1.6);
}

}  // namespace

double nrHammerTurnDegrees(double swing)
{
    return 40 * nrEase(swing) - 24;
}

NrBodyPainter::NrBodyPainter(NrStimulus stimulus, std::optional<NrPart> cut, std::optional<NrArcRun> run,
                             bool showArc, std::optional<QMarginsF> insets, double radius)
    : m_stimulus(stimulus)
    , m_cut(cut)
    , m_run(run)
    , m_showArc(showArc)
    , m_insets(insets)
    , m_radius(radius)
{
}

void NrBodyPainter::paint(QPainter& p, QSizeF size) const
{
    const NrFit fit(size, kNrBodyDesign);
    if (!(fit.scale > 0))
        return;
    const double effect = m_run ? m_run->effect() : 0;
    // The eye's figure does not move: only its inset's pupil narrows.
    const int step = m_stimulus == NrStimulus::light ? 0 : poseStep(effect);
    const bool feeling = m_run && m_run->feelingShown();
    const BioKitLook& look = BioKitLook::standard();

    // What stays still through a run (the paper, the bench, the props that do not move and, for
    // the hand, the seated figure below the arm) is kept as one image; only what moves is drawn
    // each frame.
    const bool stillFigure = m_stimulus == NrStimulus::hot;
    const auto ground = [&](QPainter& q, const BioKitLook& l) {
        const double benchTop = fit.map({0, 243.806}).y();
        QRectF paper(QPointF(0, 0), size);
        if (m_insets) {
            paper = paper.marginsAdded(*m_insets);
            QPainterPath round;
            round.addRoundedRect(paper, m_radius, m_radius);
            bkFillExact(q, round, QColor::fromRgba(kPaper));
        }
        bkBench(q, l, QRectF(QPointF(paper.left(), benchTop), QPointF(paper.right(), benchBottom(fit, paper))),
                m_radius);
        q.save();
        q.translate(fit.offset);
        q.scale(fit.scale, fit.scale);
        toBoard(q);
        if (m_stimulus == NrStimulus::light)
            penlight(q, m_run.has_value());
        else if (m_stimulus == NrStimulus::hot)
            table(q);
        if (stillFigure)
            bioKitPlace(q, l, kNrFigureAt, [&](QPainter& f, const BioKitLook&) { paintFigureBase(f, step); },
                        kNrFigureScale);
        q.restore();
    };
    if (g_keepStill) {
        const QMarginsF in = m_insets.value_or(QMarginsF());
        bkCachedDrawn(p, look,
                      QStringLiteral("nr-body-ground|%1|%2x%3|%4,%5,%6,%7|%8|%9|%10")
                          .arg(int(m_stimulus))
                          .arg(size.width())
                          .arg(size.height())
                          .arg(in.left())
                          .arg(in.top())
                          .arg(in.right())
                          .arg(in.bottom())
                          .arg(m_insets ? m_radius : -1)
                          .arg(m_run.has_value())
                          .arg(stillFigure),
                      ground);
    } else {
        ground(p, look);
    }

    p.save();
    p.translate(fit.offset);
    p.scale(fit.scale, fit.scale);
    toBoard(p);
    if (m_stimulus == NrStimulus::light)
        eyeInset(p, effect);
    if (g_keepStill && m_stimulus != NrStimulus::light && m_run && m_run->outcome().movement &&
        m_run->time < nrMovementTime(m_stimulus))
        drawPosesAhead(p);
    bioKitPlace(p, look, kNrFigureAt,
                [&](QPainter& q, const BioKitLook&) {
                    if (!stillFigure)
                        paintFigureBase(q, step);
                    paintArms(q, step);
                    paintHead(q, feeling);
                },
                kNrFigureScale);
    if (m_stimulus == NrStimulus::knee)
        hammer(p, m_run ? nrHammerSwing(m_run->time) : 0);
    if (m_showArc || m_run || m_cut)
        bioKitPlace(p, look, kNrFigureAt, [&](QPainter& q, const BioKitLook&) { paintArc(q, step); },
                    kNrFigureScale);
    p.restore();
}

NrBodyPose NrBodyPainter::poseAt(int step) const
{
    return NrBodyPose(m_stimulus, double(step) / kPoseSteps);
}

std::optional<NrBodyPainter::PoseLayer> NrBodyPainter::limbLayer(int step) const
{
    const NrBodyPose pose = poseAt(step);
    if (m_stimulus == NrStimulus::hot) {
        // The arm pulled back, over a faint arm where it was.
        const NrBodyPose rest = poseAt(0);
        const bool ghost = pose.eased() > 0.02;
        QRectF bounds = around({NrBodyPose::kShoulder, pose.elbow(), pose.fingertip()}, 22);
        if (ghost)
            bounds |= around({rest.elbow(), rest.fingertip()}, 22);
        return PoseLayer{QStringLiteral("nr-pose-arm|%1").arg(step), bounds, [this, pose, rest, ghost](QPainter& q) {
                             if (ghost)
                                 paintArm(q, 0.38, rest, false);
                             paintArm(q, 1, pose, true);
                         }};
    }
    if (m_stimulus == NrStimulus::knee) {
        // The shin kicked forward, over a faint shin where it was.
        const double angle = pose.legAngle();
        const bool ghost = angle > 0.02;
        const QRectF shin(-45, -20, 90, 125);
        QTransform turn;
        turn.translate(NrBodyPose::kShinPivot.x(), NrBodyPose::kShinPivot.y());
        QRectF bounds = turn.mapRect(shin);
        turn.rotate(angle * 180 / M_PI);
        bounds |= turn.mapRect(shin);
        return PoseLayer{QStringLiteral("nr-pose-shin|%1").arg(step), bounds, [angle, ghost](QPainter& q) {
                             const BioKitLook& look = BioKitLook::standard();
                             if (ghost)
                                 paintShin(q, look.faded(0.38), 0);
                             paintShin(q, look, angle);
                         }};
    }
    return std::nullopt;
}

NrBodyPainter::PoseLayer NrBodyPainter::legsLayer(int step) const
{
    // Only the hand's nerves run along the moving limb.
    const int shown = m_stimulus == NrStimulus::hot ? step : 0;
    const NrBodyPose pose = poseAt(shown);
    QRectF bounds;
    for (const NrLegTiming& t : nrTimeline(m_stimulus))
        bounds |= nrLegBounds(pose.legPath(t.leg), legStyle(t.leg));
    return PoseLayer{QStringLiteral("nr-pose-legs|%1|%2").arg(int(m_stimulus)).arg(shown), bounds,
                     [this, pose](QPainter& q) {
                         for (const NrLegTiming& t : nrTimeline(m_stimulus))
                             nrNerveLegIdle(q, pose.legPath(t.leg), legStyle(t.leg));
                     }};
}

void NrBodyPainter::paintLayer(QPainter& p, const PoseLayer& layer)
{
    if (g_keepStill)
        bkShelved(p, BioKitLook::standard(), poseShelf(), layer.key, layer.bounds,
                  [&layer](QPainter& q, const BioKitLook&) { layer.draw(q); });
    else
        layer.draw(p);
}

void NrBodyPainter::drawPosesAhead(QPainter& p) const
{
    // At most one image a frame and one every 1/15 s of the run, in the order the movement will
    // show them: the whole movement is ready well before it starts, and no frame draws much.
    const int due = 1 + int(m_run->time * 15);
    bioKitPlace(p, BioKitLook::standard(), kNrFigureAt,
                [this, due](QPainter& q, const BioKitLook& look) {
                    int ready = 0;
                    for (int step = 1; step <= kPoseSteps; ++step) {
                        std::vector<PoseLayer> layers{legsLayer(step)};
                        if (std::optional<PoseLayer> limb = limbLayer(step))
                            layers.push_back(*limb);
                        for (const PoseLayer& layer : layers) {
                            const BkFigurePart part = [&layer](QPainter& f, int, int) { layer.draw(f); };
                            if (!bkShelvedAhead(q, look, poseShelf(), layer.key, layer.bounds, part, 0, 1)) {
                                if (ready < due)
                                    bkShelvedAhead(q, look, poseShelf(), layer.key, layer.bounds, part, 1, 1);
                                return;
                            }
                            ++ready;
                        }
                    }
                },
                kNrFigureScale);
}

double NrBodyPainter::benchBottom(const NrFit& fit, const QRectF& paper) const
{
    // On a paper the bench reaches its foot. Without one (the catalogue card) it ends a little
    // below the drawing, or a tall canvas fills with a block of bench.
    if (m_insets)
        return paper.bottom();
    return std::min(paper.bottom(), fit.map({0, kNrBodyDesign.height()}).y() + 6 * fit.scale);
}

void nrKeepStillParts(bool keep)
{
    g_keepStill = keep;
}

bool nrStillPartsKept()
{
    return g_keepStill;
}

int nrPoseImagesDrawn()
{
    return poseShelf().drawn();
}

void NrBodyPainter::paintShin(QPainter& p, const BioKitLook& look, double angle)
{
    p.save();
    p.translate(NrBodyPose::kShinPivot);
    p.rotate(angle * 180 / M_PI);
    bkCached(p, look, QStringLiteral("nr-shin"), paintBhSegShin);
    p.restore();
}

void NrBodyPainter::paintFigureBase(QPainter& p, int step) const
{
    const BioKitLook& look = BioKitLook::standard();
    const Shapes& sh = shapes();
    const NrBodyPose pose = poseAt(step);
    bkCached(p, look, QStringLiteral("nr-stool"), paintBhStool);
    if (std::optional<PoseLayer> shin = m_stimulus == NrStimulus::knee ? limbLayer(step) : std::nullopt)
        paintLayer(p, *shin);
    else
        paintShin(p, look, pose.legAngle());
    bkCached(p, look, QStringLiteral("nr-seated"), paintBhSeated);

    // The thigh muscle shortens and thickens as the knee jerks.
    const bool contracting = m_stimulus == NrStimulus::knee && pose.eased() > 0;
    const double c = contracting ? pose.eased() : 0;
    QPainterPath quads = sh.quads, fibres = sh.quadsFibres;
    if (c > 0) {
        QTransform t;
        t.translate(-24, -94.5);
        t.scale(1 - 0.12 * c, 1 + 0.3 * c);
        t.translate(24, 94.5);
        quads = t.map(quads);
        fibres = t.map(fibres);
    }
    bkFill(p, look, quads, bkA(kMuscle, contracting ? 0.92 : 0.55));
    bkStroke(p, look, fibres, bkA(kMuscleDark, 0.45), 0.7, bk_style::roundCap);
    bkStroke(p, look, quads, kMuscleDark, 0.9, bk_style::roundJoin);
    bkStroke(p, look, sh.quadsTendon, 0xFFF4F1EA, 2.2, bk_style::roundCap);
    bkStroke(p, look, sh.quadsTendon, bkA(kMuscleDark, 0.5), 0.6, bk_style::roundCap);
}

void NrBodyPainter::paintArms(QPainter& p, int step) const
{
    if (std::optional<PoseLayer> arm = m_stimulus == NrStimulus::hot ? limbLayer(step) : std::nullopt)
        paintLayer(p, *arm);
    else
        paintArm(p, 1, poseAt(step), false);
}

void NrBodyPainter::paintHead(QPainter& p, bool feeling) const
{
    const BioKitLook& look = BioKitLook::standard();
    const Shapes& sh = shapes();
    bkStroke(p, look, sh.cord, look.ink(), 4.4, bk_style::roundCap);
    bkStroke(p, look, sh.cord, 0xFFC9B9A6, 2.6, bk_style::roundCap);
    if (feeling)
        bkSoftOval(p, look, QRectF(5 - 13, -194 - 15, 26, 30), bkA(nrPartColour(NrPart::brain), 0.35), 3);
    bioKitPlace(p, look, {4, -196.5},
                [](QPainter& q, const BioKitLook& l) { bkCached(q, l, QStringLiteral("nr-head-brain"), paintBoBrain); },
                0.135, false, 0, look.inkScale() * 0.7);
}

void NrBodyPainter::paintArm(QPainter& p, double alpha, const NrBodyPose& pose, bool biceps) const
{
    const BioKitLook look = alpha == 1 ? BioKitLook::standard() : BioKitLook::standard().faded(alpha);
    p.save();
    p.translate(NrBodyPose::kShoulder);
    p.rotate(pose.upperArmAngle());
    bkCached(p, look, QStringLiteral("nr-upperarm"), paintBhSegUpperarm);
    if (biceps) {
        const double b = -2 - (3 + 3.2 * pose.eased());
        QPainterPath bulge;
        bulge.moveTo(-2, 8);
        bulge.cubicTo(b, 14, b, 30, -2, 38);
        bulge.cubicTo(-1, 30, -0.5, 14, -2, 8);
        bulge.closeSubpath();
        bkFill(p, look, bulge, bkA(kMuscle, pose.eased() > 0 ? 0.92 : 0.55));
        bkStroke(p, look, bulge, kMuscleDark, 0.9, bk_style::roundJoin);
    }
    p.translate(0, 44);
    p.rotate(pose.forearmAngle());
    bkCached(p, look, QStringLiteral("nr-forearm"), paintBhSegForearm);
    p.restore();
}

NrLegStyle NrBodyPainter::legStyle(NrLeg leg)
{
    const bool brain = leg == NrLeg::brain;
    return NrLegStyle{legColour(leg), brain, brain ? 1.9 : 2.1};
}

void NrBodyPainter::paintArc(QPainter& p, int step) const
{
    const NrBodyPose pose = poseAt(step);
    if (m_showArc || m_run) {
        paintLayer(p, legsLayer(step));
        for (const NrLegTiming& t : nrTimeline(m_stimulus))
            nrNerveLegLit(p, pose.legPath(t.leg), legStyle(t.leg), m_run ? m_run->progress(t.leg) : 0);
        if (const std::optional<QPointF> body = pose.sensoryBody())
            nrDot(p, *body, 0xFFF4B66A, 2.8, 0.9);
        nrDot(p, pose.receptor(), nrPartColour(NrPart::receptor), m_stimulus == NrStimulus::light ? 1.9 : 2.4, 0.9);
    }
    if (m_cut)
        nrCross(p, pose.cutAt(*m_cut), 4.1, 2.4);
}

}  // namespace zirvel::nerve_reflex
