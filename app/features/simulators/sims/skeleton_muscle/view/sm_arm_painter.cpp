#include "app/features/simulators/sims/skeleton_muscle/view/sm_arm_painter.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_stage_layout.h"
#include "app/features/simulators/sims/skeleton_muscle/view/sm_arm_steps.h"
#include "app/features/simulators/sims/skeleton_muscle/view/sm_joint_painter.h"

#include <QLineF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::sm {

namespace {

using namespace zirvel::bio;

constexpr double kDeg = std::numbers::pi / 180;

QPointF along(double degrees)
{
    return {std::sin(degrees * kDeg), std::cos(degrees * kDeg)};
}

QPointF lerp(QPointF a, QPointF b, double t)
{
    return a + (b - a) * t;
}

QPointF unit(QPointF v)
{
    const double l = std::hypot(v.x(), v.y());
    return l > 0 ? v / l : QPointF();
}

}  // namespace

SmArmPainter::SmArmPainter(double angle, std::optional<SmMuscle> active, bool bicepsOn, bool tricepsOn, int blockDir,
                           bool labels, double textSize)
    : angle(angle)
    , active(active)
    , bicepsOn(bicepsOn)
    , tricepsOn(tricepsOn)
    , blockDir(blockDir)
    , labels(labels)
    , textSize(textSize)
{
}

SmArmPainter SmArmPainter::of(const SmArm& arm, bool compact)
{
    const bool refused = arm.blockDir != 0 && arm.blockAge < SmArm::kBlockShown;
    return {arm.angle, arm.active, arm.bicepsOn, arm.tricepsOn, refused ? arm.blockDir : 0, true, compact ? 12.5 : 0};
}

std::optional<double> SmArmPainter::ghostAngle() const
{
    if (blockDir == 0)
        return std::nullopt;
    return std::clamp(angle + 25 * blockDir, -20.0, 170.0);
}

void SmArmPainter::paint(QPainter& p, QSizeF size) const
{
    const SmArmLayout layout = SmArmLayout::of(size);
    const double k = layout.scale;
    if (!(k > 0))
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double theta = angle;
    const SmArmGeom geom = smArmGeom(theta);
    const QPointF d = along(theta);
    const QPointF elbow = layout.elbow();

    arm::armSkin(p, elbow, k / 5, theta);

    if (const std::optional<double> ghost = ghostAngle()) {
        const QPointF g = layout.map(QPointF(0, 30) + 27 * along(*ghost));
        const int n = int(std::floor(QLineF(elbow, g).length() / 8));
        QPen pen(QColor::fromRgba(arm::kRed), 2.4);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        for (int i = 0; i < n; i += 2)
            p.drawLine(lerp(elbow, g, double(i) / n), lerp(elbow, g, double(i + 1) / n));
        pen.setWidthF(3.4);
        p.setPen(pen);
        p.drawLine(g - QPointF(7, 7), g + QPointF(7, 7));
        p.drawLine(g - QPointF(7, -7), g + QPointF(7, -7));
    }

    const double s = k / 5;
    bioKitPlace(p, BioKitLook::standard(), elbow, [&](QPainter& q, const BioKitLook& look) {
        arm::armBones(q, look, theta);
        arm::Muscle triceps;
        triceps.origin = geom.tricepsOrigin;
        triceps.insertion = geom.tricepsInsertion;
        triceps.works = tricepsOn;
        triceps.front = false;
        triceps.originTendon = 3;
        triceps.insertionTendon = 3;
        triceps.restBelly = smTricepsBelly(0);
        triceps.width = 4.4;
        triceps.active = active == SmMuscle::triceps;
        arm::muscle(q, look, triceps);
        arm::Muscle biceps;
        biceps.origin = geom.bicepsOrigin;
        biceps.insertion = geom.bicepsInsertion;
        biceps.works = bicepsOn;
        biceps.front = true;
        biceps.originTendon = 4;
        biceps.insertionTendon = 5;
        biceps.restBelly = smBicepsBelly(0);
        biceps.width = 4.6;
        biceps.active = active == SmMuscle::biceps;
        biceps.anchor = QPointF(0.6, -2.5);
        arm::muscle(q, look, biceps);
    }, s, false, 0, arm::inkScaleFor(s));

    if (labels) {
        const QPointF i = geom.bicepsInsertion;
        const QPointF j = geom.tricepsInsertion;
        const QPointF u = unit(i - geom.bicepsOrigin);
        const QPointF pb = lerp(geom.bicepsOrigin, i, 0.45);
        const QPointF pt = lerp(geom.tricepsOrigin, j, 0.55);
        const QPointF tendon = layout.map(lerp(i - 5 * u, i, 0.55));
        const bool big = textSize > 0;
        const double delta = theta > 100 ? (big ? -14 : -12) : (big ? 12 : 10);
        const QPointF a = layout.map(i + 1.5 * d) + QPointF(10, delta);
        arm::leader(p, a, tendon);
        arm::Label left;
        left.alignment = QPointF(-1, 0);
        left.bounds = size;
        arm::Label right = left;
        right.alignment = QPointF(1, 0);
        right.textAlign = Qt::AlignRight;
        if (big) {
            left.size = right.size = textSize;
            arm::label(p, tr(QStringLiteral("Хоёр толгойт\nбулчин")), layout.map(pb + QPointF(6, 0)), left);
            arm::label(p, tr(QStringLiteral("Гурван толгойт\nбулчин")), layout.map(pt + QPointF(-5, 0)), right);
            arm::label(p, tr(QStringLiteral("Шөрмөс")), a, left);
            arm::label(p, tr(QStringLiteral("Тохойн үе")), elbow + QPointF(-10, 16), right);
        } else {
            arm::label(p, tr(QStringLiteral("Хоёр толгойт")), layout.map(pb + QPointF(6, -1.8)), left);
            arm::label(p, tr(QStringLiteral("булчин")), layout.map(pb + QPointF(6, 1.6)), left);
            arm::label(p, tr(QStringLiteral("Гурван толгойт")), layout.map(pt + QPointF(-5, -1.8)), right);
            arm::label(p, tr(QStringLiteral("булчин")), layout.map(pt + QPointF(-5, 1.6)), right);
            left.size = right.size = 10;
            arm::label(p, tr(QStringLiteral("Шөрмөс")), a, left);
            arm::label(p, tr(QStringLiteral("Тохойн үе")), elbow + QPointF(-10, 14), right);
        }
    }
    p.restore();
}

bool SmArmPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const SmArmPainter&>(old);
    return o.angle != angle || o.active != active || o.bicepsOn != bicepsOn || o.tricepsOn != tricepsOn
           || o.blockDir != blockDir || o.labels != labels || o.textSize != textSize;
}

void SmPreviewPainter::paint(QPainter& p, QSizeF size) const
{
    // Two halves with a 4 px gap: the bent arm, and a ball joint seen from the front.
    const double half = (size.width() - 4) / 2;
    if (half <= 0 || size.height() <= 0)
        return;
    SmArmPainter(100, SmMuscle::biceps, true, true, 0, false, 0).paint(p, QSizeF(half, size.height()));
    p.save();
    p.translate(half + 4, 0);
    SmJointPainter(SmJoint::ball, SmView::front, 0, 40, 0, std::nullopt).paint(p, QSizeF(half, size.height()));
    p.restore();
}

QGraphicsWidget* bioSkeletonMusclePreview()
{
    return bioPreviewView(std::make_shared<SmPreviewPainter>(), QStringLiteral("sm-preview"));
}

}  // namespace zirvel::sm
