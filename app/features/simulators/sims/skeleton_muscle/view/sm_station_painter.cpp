#include "app/features/simulators/sims/skeleton_muscle/view/sm_station_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_apparatus.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_labglass.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_scene.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_tissues.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_stage_layout.h"
#include "app/features/simulators/sims/skeleton_muscle/view/sm_bone_steps.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::sm {

namespace {

using namespace zirvel::bio;

constexpr QRgb kVinegar = 0xFFF4E6C9;
constexpr QRgb kCrack = 0xFF8A8A86;
constexpr QRgb kLamp = 0xFFF0662B;
constexpr double kQuarter = std::numbers::pi / 2;

QPainterPath parsed(const char* data)
{
    return bkParsePath(QString::fromLatin1(data));
}

struct Plate {
    QPainterPath rim, top, well, wellEdge, shine;
};

const Plate& plate()
{
    static const Plate shapes{
        parsed("M -120 -16 C -112 -3 -64 0 0 0 C 64 0 112 -3 120 -16 Z"),
        bone::oval(-16, 120, 22),
        bone::oval(-14, 86, 14),
        parsed("M -84 -11 C -50 2 50 2 84 -11"),
        parsed("M -104 -22 Q -98 -30 -78 -34"),
    };
    return shapes;
}

void paintPlate(QPainter& p, const BioKitLook& look)
{
    const Plate& s = plate();
    bkSoftOval(p, look, QRectF(-112, 2 - 9, 224, 18), bkA(kBkInk, 0.18), 4);
    bkFill(p, look, s.rim, 0xFFD9DCDF);
    bkInk(p, look, s.rim, 2.4);
    bkFill(p, look, s.top, 0xFFFFFFFF);
    bkInk(p, look, s.top, 2.4);
    bkFill(p, look, s.well, 0xFFF7F4EE);
    bkStroke(p, look, s.wellEdge, 0xFFD8CDB8, 2, bk_style::round);
    bkStroke(p, look, s.shine, 0xFFFFFFFF, 3, bk_style::roundCap);
}

void paintBone(QPainter& p, const BioKitLook& look, QPointF at, double scale, double rotation, QRgb colour,
               bool cracks)
{
    bioKitPlace(p, look, at, [&](QPainter& q, const BioKitLook& l) {
        paintBoChickenBone(q, l, colour);
        if (cracks)
            bkStroke(q, l, smBoneCracks(), bkA(kCrack, 0.8), 1.4, bk_style::round);
    }, scale, false, rotation, look.inkScale());
}

struct Bubble {
    double x, y, r;
};
constexpr Bubble kClinging[8] = {{-24, -82, 0.45}, {-16, -72, 0.3},  {-8, -58, 0.35}, {4, -44, 0.3},
                                 {14, -30, 0.38},  {26, -17, 0.45}, {-30, -76, 0.3}, {20, -22, 0.28}};

void bubble(QPainter& p, const BioKitLook& look, QPointF at, double radius)
{
    bioKitPlace(p, look, at, paintNkBub, radius / 4, false, 0, look.inkScale());
}

}  // namespace

const QPainterPath& smBoneCracks()
{
    static const QPainterPath cracks =
        parsed("M -3 -30 L 1 -26 L -2 -22 L 2 -18 M 2 -4 L -2 0 L 1 4 L -1 8 M -2 18 L 2 22 L -1 26 L 3 30");
    return cracks;
}

SmStationPainter::SmStationPainter(SmBoneKind kind, const SmBone& bone, double progress, bool chosen)
    : kind(kind)
    , bone(bone)
    , progress(progress)
    , chosen(chosen)
{
}

SmStationPainter SmStationPainter::of(SmBoneKind kind, const SmBoneLab& lab)
{
    const double progress = kind == SmBoneKind::vinegar ? lab.soakDays() / SmBoneLab::kSoakDays
                            : kind == SmBoneKind::heated ? lab.heatProgress()
                                                         : 0.0;
    return {kind, lab.boneOf(kind), progress, lab.selected() == kind};
}

double SmStationPainter::glow() const
{
    if (kind != SmBoneKind::heated || progress <= 0)
        return 0;
    return progress >= 1 ? 0.35 : 1;
}

void SmStationPainter::paint(QPainter& p, QSizeF size) const
{
    const double w = size.width();
    const double h = size.height();
    if (w <= 0 || h <= 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const BioKitLook& look = BioKitLook::standard();
    const QRgb colour = smBoneColor(bone);
    bkBench(p, look, QRectF(0, 0.8 * h, w, 0.2 * h), 12);
    switch (kind) {
    case SmBoneKind::heated: {
        const double scale = std::min((0.95 * h - 20) / 212, 0.9 * w / 243);
        const double g = glow();
        const bool heating = heatingNow();
        bioKitPlace(p, look, QPointF(w / 2, 0.95 * h), [&](QPainter& q, const BioKitLook& l) {
            paintBtOvenBack(q, l);
            q.save();
            q.setClipPath(btOvenClip(), Qt::IntersectClip);
            if (g > 0)
                paintBtOvenGlow(q, l.faded(g));
            paintBone(q, l, QPointF(-28, -106), 0.62, kQuarter, colour, bone.collagen < 0.5);
            q.restore();
            if (heating)
                paintBtOvenFront(q, l, kLamp);
            else
                paintBtOvenFront(q, l);
        }, scale);
        break;
    }
    case SmBoneKind::normal: {
        const double scale = std::min(0.76 * w / 240, (0.93 * h - 20) / 70);
        bioKitPlace(p, look, QPointF(w / 2, 0.93 * h), [&](QPainter& q, const BioKitLook& l) {
            paintPlate(q, l);
            paintBone(q, l, QPointF(0, -26), 0.86, kQuarter, colour, false);
        }, scale);
        break;
    }
    case SmBoneKind::vinegar: {
        const double scale = std::min((0.93 * h - 18) / 166, 0.62 * w / 128);
        const bool soaked = progress > 0;
        bioKitPlace(p, look, QPointF(w / 2, 0.93 * h), [&](QPainter& q, const BioKitLook& l) {
            paintBgJarBack(q, l);
            q.save();
            q.setClipPath(bgJarClip(), Qt::IntersectClip);
            if (soaked)
                bkLiquid(q, l, kVinegar, -60, 60, -100, 8, 0.8, 2.6, false);
            paintBone(q, l, QPointF(-4, -50), 0.62, 0.5934119456780721, colour, false);
            if (soaked) {
                const double m = scale > 0 ? 1.4 / scale : 0;
                for (const Bubble& b : kClinging)
                    bubble(q, l, QPointF(b.x, b.y), std::max(8 * b.r, m));
                if (progress < 1) {
                    for (int j = 0; j < 3; ++j) {
                        const double t = std::fmod(9 * progress + j / 3.0, 1.0);
                        const double y0 = 14.0 * j - 80;
                        bubble(q, l, QPointF(20.0 * j - 10 + 2 * std::sin(6 * t), y0 - t * (y0 + 100)),
                               std::max(2.2, m));
                    }
                }
                QPainterPath veil;
                veil.addRect(QRectF(QPointF(-60, -100), QPointF(60, 8)));
                bkFill(q, l, veil, bkA(kVinegar, 0.22));
            }
            q.restore();
            if (soaked)
                bkLiquidSurface(q, l, kVinegar, 0, -100, 54.5, 7);
            paintBgJarFront(q, l);
        }, scale);
        break;
    }
    }
    p.restore();
}

bool SmStationPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const SmStationPainter&>(old);
    return o.progress != progress || o.chosen != chosen || o.bone.mineral != bone.mineral
           || o.bone.collagen != bone.collagen;
}

}  // namespace zirvel::sm
