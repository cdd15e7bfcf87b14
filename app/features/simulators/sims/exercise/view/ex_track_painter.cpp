#include "app/features/simulators/sims/exercise/view/ex_track_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_figure.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/exercise/model/ex_track_geometry.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel::exercise {

using bio::BioKitLook;

namespace {

constexpr QRgb kInk = 0xFF2A1F1D;
constexpr QRgb kNearLimb = 0xFFE3EBF2;
constexpr QRgb kFarLimb = 0xFFC3D0DC;
constexpr QRgb kSweat = 0xFF7FB3D5;

struct Drop {
    QPointF offset;
    double scale;
};
constexpr Drop kDrops[] = {
    {{-4.3, -106.5}, 0.67}, {{2.2, -89.0}, 0.63}, {{-14.0, -123.0}, 0.6}, {{9.8, -72.8}, 0.57}};

struct Puff {
    QPointF centre;
    double halfWidth, halfHeight, alpha;
};
constexpr Puff kPuffs[] = {{{-39.1, -88.0}, 5.4, 3.8, 0.55},
                           {{-54.3, -90.2}, 9.8, 6.5, 0.42},
                           {{-71.7, -94.6}, 13.0, 8.7, 0.28}};

const bio::BkGradient& sky()
{
    static const bio::BkGradient g{false, 0, 0, 0, 1, {0xFFC9E4F1, 0xFFE8F4F9}, {0, 1}};
    return g;
}

const bio::BkGradient& track()
{
    static const bio::BkGradient g{false, 0, 0, 0, 1, {0xFFCF6E52, 0xFFDE8463}, {0, 1}};
    return g;
}

QColor rgba(QRgb c, double alpha = 1)
{
    QColor q = QColor::fromRgba(c);
    q.setAlphaF(q.alphaF() * alpha);
    return q;
}

void leg(QPainter& p, const BioKitLook& look, QPointF hip, const ExJoint& j, QRgb colour)
{
    p.save();
    p.translate(hip);
    p.rotate(qRadiansToDegrees(j.first));
    bio::paintBhSegThigh(p, look, colour);
    p.translate(0, kExThigh);
    p.rotate(qRadiansToDegrees(j.second));
    bio::paintBhSegShin(p, look, bio::BhBodyColours{colour});
    p.restore();
}

void arm(QPainter& p, const BioKitLook& look, QPointF shoulder, const ExJoint& j, QRgb colour)
{
    p.save();
    p.translate(shoulder);
    p.rotate(qRadiansToDegrees(j.first));
    bio::paintBhSegUpperarm(p, look, bio::BhBodyColours{colour});
    p.translate(0, kExUpperArm);
    p.rotate(qRadiansToDegrees(j.second));
    bio::paintBhSegForearmFist(p, look, colour);
    p.restore();
}

constexpr int kExStrideSteps = 32;
// What the runner's body covers in its own units in every pose (feet at 0, the head near −250),
// with room to spare.
const QRectF kRunnerBounds(QPointF(-150, -275), QPointF(120, 30));
bool g_keepRunner = true;

bio::BkImageShelf& runnerShelf()
{
    // A whole stride of one gait and a little more, so a run never draws a pose twice.
    static bio::BkImageShelf shelf(kExStrideSteps + 8);
    return shelf;
}

double exShownStride(double stride)
{
    const double s = std::round(stride * kExStrideSteps) / kExStrideSteps;
    return s >= 1 ? s - 1 : s;
}

void figure(QPainter& p, const BioKitLook& look, const ExTrackPainter& t)
{
    // A moving runner is shown in 32 poses a stride, each drawn once into a kept image: at most
    // a hand's breadth of limb travel between two poses, and a frame blits the body instead of
    // drawing some thirty shapes of it.
    const double stride = t.activity == ExActivity::rest ? 0 : exShownStride(t.stride);
    const ExPose pose = exPose(t.activity, stride);
    // Shadows first, one per foot. They are faint: drawn on the track, not into the body's image,
    // where so little colour would round off.
    for (const auto& [strength, x] : {std::pair{pose.farShadow, pose.farShadowX},
                                      std::pair{pose.nearShadow, pose.nearShadowX}}) {
        if (strength > 0.02)
            bio::bkSoftOval(p, look, QRectF(QPointF(x - 21, -2.5), QPointF(x + 21, 6.5)),
                            bio::bkA(0x332A1F1D, strength), 3);
    }
    const auto body = [&pose](QPainter& q, const BioKitLook& l) {
        arm(q, l, pose.shoulder, pose.farArm, kFarLimb);
        leg(q, l, pose.hip, pose.farLeg, kFarLimb);
        q.save();
        q.translate(pose.hip);
        q.rotate(qRadiansToDegrees(pose.trunk));
        bio::paintBhRunTrunk(q, l);
        q.restore();
        leg(q, l, pose.hip, pose.nearLeg, kNearLimb);
        arm(q, l, pose.shoulder, pose.nearArm, kNearLimb);
    };
    // Standing, the body keeps one pose however long the recovery lasts: a kept image of it, so
    // the frames whose sweat drops or breath puffs change do not draw the whole figure again.
    if (!g_keepRunner)
        body(p, look);
    else if (t.activity == ExActivity::rest)
        bio::bkCachedDrawn(p, look, QStringLiteral("ex-runner-standing"), body);
    else
        bio::bkShelved(p, look, runnerShelf(),
                       QStringLiteral("ex-runner/%1/%2/%3")
                           .arg(int(t.activity))
                           .arg(std::lround(stride * kExStrideSteps))
                           .arg(look.inkScale()),
                       kRunnerBounds, body);

    const int drops = exSweatDrops(t.sweat);
    const BioKitLook drip = look.tinted(kSweat);
    for (int i = 0; i < drops; ++i) {
        const QPointF at = pose.hip + exRot(kDrops[i].offset, pose.trunk);
        bio::bioKitPlace(p, drip, at, bio::paintNkDrop, kDrops[i].scale, true);
    }
    const double puff = exPuffStrength(t.breath);
    if (puff > 0) {
        const int n = exBreathPuffs(t.br);
        for (int i = 0; i < n; ++i) {
            const Puff& f = kPuffs[i];
            const QPointF c = pose.hip + exRot(f.centre, pose.trunk);
            bio::bkSoftOval(p, look,
                            QRectF(c - QPointF(f.halfWidth, f.halfHeight),
                                   QSizeF(2 * f.halfWidth, 2 * f.halfHeight)),
                            bio::bkA(kSweat, puff * f.alpha), 2.2);
        }
    }
}

}  // namespace

void exSetKeepRunnerImages(bool keep)
{
    g_keepRunner = keep;
}

int exRunnerImagesDrawn()
{
    return runnerShelf().drawn();
}

double ExTrackPainter::dashStart(double distance, double height)
{
    const double u = height / 300;
    const double period = 60 * u;
    if (!(period > 0))
        return 0;
    const double s = std::fmod(distance * 60, period);
    return -(s < 0 ? s + period : s);
}

bool ExTrackPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& o = static_cast<const ExTrackPainter&>(old);
    return o.activity != activity || o.stride != stride || o.breath != breath || o.sweat != sweat
           || o.distance != distance || o.br != br;
}

void ExTrackPainter::paint(QPainter& p, QSizeF size) const
{
    const double w = size.width();
    const double h = size.height();
    if (!(w > 0) || !(h > 0))
        return;
    const BioKitLook& look = BioKitLook::standard();
    const double u = h / 300;
    const double ground = 0.58 * h;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Sky, grass and track fill the whole picture and never move: one kept image of them, so a
    // frame that cannot reuse the picture it kept of the still parts (a runner who stops, sweat
    // drying) blits them rather than filling the gradients again.
    bio::bkCachedDrawn(p, look, QStringLiteral("ex-track-ground:%1x%2").arg(w, 0, 'f', 2).arg(h, 0, 'f', 2),
                       [w, h, ground, u](QPainter& q, const BioKitLook& l) {
                           q.setRenderHint(QPainter::Antialiasing);
                           bio::bkGradRect(q, l, QRectF(0, 0, w, ground), sky());
                           q.setPen(Qt::NoPen);
                           q.setBrush(rgba(0xFFB6C979));
                           q.drawRect(QRectF(QPointF(0, 0.53 * h), QPointF(w, ground)));
                           q.setPen(QPen(rgba(0xFF8FA457), std::max(2 * u, 1.0), Qt::SolidLine, Qt::FlatCap));
                           q.drawLine(QPointF(0, 0.53 * h), QPointF(w, 0.53 * h));
                           bio::bkGradRect(q, l, QRectF(QPointF(0, ground), QPointF(w, h)), track());
                           q.setPen(QPen(rgba(kInk), std::max(2.4 * u, 1.1)));
                           q.drawLine(QPointF(0, ground), QPointF(w, ground));
                           q.setPen(QPen(rgba(0xFFFFFFFF, 0.5), 2.4 * u));
                           q.drawLine(QPointF(0, ground + 5 * u), QPointF(w, ground + 5 * u));
                       });

    p.setPen(QPen(rgba(0xFFFFFFFF), std::max(4 * u, 1.2), Qt::SolidLine, Qt::RoundCap));
    const double period = 60 * u;
    // The dashes scroll in from beyond both ends: they stay inside the picture, or they would
    // smear over the card's border until the window is painted anew.
    p.save();
    p.setClipRect(QRectF(0, 0, w, h), Qt::IntersectClip);
    for (const double row : {0.35, 0.75}) {
        const double y = ground + row * 0.42 * h;
        for (double x = dashStart(distance, h); x < w; x += period)
            p.drawLine(QPointF(x, y), QPointF(x + 34 * u, y));
    }
    p.restore();

    bio::bioKitPlace(
        p, look, {0.5 * w, ground + 0.55 * 0.42 * h},
        [this](QPainter& q, const BioKitLook& l) { figure(q, l, *this); }, 0.72 * h / 245, true);
    p.restore();
}

}  // namespace zirvel::exercise
