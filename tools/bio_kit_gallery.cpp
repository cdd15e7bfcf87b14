// Draws every figure of the biology figure kit with its frame box (dashed), at full size and
// small, and the kit's scene calls (bench, tubes, liquid, soft shapes, numerals), into one PNG:
//   bio_kit_gallery [out.png]
// A new figure file adds its figures to the list below.
#include "app/features/simulators/sims/bio_common/kit/bio_kit_animals.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_apparatus.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_cells.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_eye_ear.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_figure.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_fossils.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_labglass.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_organs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_plants.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_scene.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_tissues.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_tools.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"
#include "platform/ui/fonts.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>

using namespace zirvel::bio;

namespace {

struct GalleryFigure {
    const char* name;
    BioKitFigure paint;
    QRectF frame;
};

void beakerWithLiquid(QPainter& p, const BioKitLook& look)
{
    paintBkBack(p, look);
    p.save();
    p.setClipPath(bkClip(), Qt::IntersectClip);
    bkLiquid(p, look, 0xFF5FA8D3, -70, 70, -80, 10, 0.75, 2.6, false);
    p.restore();
    bkLiquidSurface(p, look, 0xFF5FA8D3, 0, -80, 55, 7.2);
    paintBkFront(p, look);
    paintBkTicks(p, look);
}

BioKitFigure tinted(void (*paint)(QPainter&, const BioKitLook&), QRgb ink)
{
    return [paint, ink](QPainter& p, const BioKitLook& look) { paint(p, look.tinted(ink)); };
}

void tubeWithLiquid(QPainter& p, const BioKitLook& look)
{
    paintTtBack(p, look);
    p.save();
    p.setClipPath(ttClip(), Qt::IntersectClip);
    bkLiquid(p, look, 0xFF7CC36E, -12, 12, -80, 2, 1.6, 2.6, false);
    p.restore();
    paintTtFront(p, look);
}

void standRig(QPainter& p, const BioKitLook& look)
{
    paintStStand(p, look);
    p.save();
    p.translate(0, -150);
    paintFlBack(p, look);
    p.save();
    p.setClipPath(flClip(), Qt::IntersectClip);
    bkLiquid(p, look, 0xFFE8C15A, -60, 60, -50, 2, 1.6, 2.6, false);
    p.restore();
    paintFlFront(p, look);
    p.restore();
    p.save();
    p.translate(0, -280);
    paintStClamp(p, look);
    p.restore();
}

void rackWithTubes(QPainter& p, const BioKitLook& look)
{
    paintRkBack(p, look);
    for (double x : {-40.0, 0.0, 40.0}) {
        p.save();
        p.translate(x, -4);
        tubeWithLiquid(p, look);
        p.restore();
    }
    paintRkFront(p, look);
}

void darkSheep(QPainter& p, const BioKitLook& look)
{
    paintBaSheep(p, look, {.coat = 0xFF3A302B});
}

void jarWithLid(QPainter& p, const BioKitLook& look)
{
    paintBgJarBack(p, look);
    p.save();
    p.setClipPath(bgJarClip(), Qt::IntersectClip);
    bkLiquid(p, look, 0xFFF4EEDC, -60, 60, -90, 2, 3, 2.6, false);
    p.restore();
    paintBgJarFront(p, look);
    paintBgJarLid(p, look, 0xFF8A5A3B);
}

void spotWithDrops(QPainter& p, const BioKitLook& look)
{
    paintBgSpot(p, look);
    for (int i = 0; i < 20; i += 3) {
        p.save();
        p.translate(bgSpotWellCentre(i));
        paintBgSpotDrop(p, look, i % 2 ? 0xFF3B5BA5 : 0xFFC9A227);
        p.restore();
    }
}

void bung(QPainter& p, const BioKitLook& look)
{
    paintBgBung(p, look, 0xFFC9B9A8);
}

void syringe(QPainter& p, const BioKitLook& look)
{
    paintBgGsBack(p, look);
    p.save();
    p.translate(3 * 20 + 32, 0);
    paintBgGsPlunger(p, look);
    p.restore();
    paintBgGsFront(p, look);
}

void vacuumFlask(QPainter& p, const BioKitLook& look)
{
    paintBgThBack(p, look);
    paintBgThFront(p, look);
    p.save();
    p.rotate(180);
    paintBgCottonPlug(p, look);
    p.restore();
}

void cupWithWater(QPainter& p, const BioKitLook& look)
{
    paintBgCupBack(p, look);
    p.save();
    p.setClipPath(bgCupClip(), Qt::IntersectClip);
    bkLiquid(p, look, 0xFF9CCBE8, -70, 70, -70, 2, 3, 2.6, false);
    p.restore();
    paintBgCupFront(p, look);
}

void figure(QPainter& p, const BioKitLook& look)
{
    paintBhFigure(p, look, kBhBody);
}

void forearmFist(QPainter& p, const BioKitLook& look)
{
    paintBhSegForearmFist(p, look, kBhBody);
}

void thigh(QPainter& p, const BioKitLook& look)
{
    paintBhSegThigh(p, look, kBhBody);
}

// The shin drawn first so the thigh's end covers its joint cap, as a runner's legs are drawn.
void posedLeg(QPainter& p, const BioKitLook& look)
{
    p.save();
    p.rotate(-20);
    p.save();
    p.translate(0, 59);
    p.rotate(45);
    paintBhSegShin(p, look);
    p.restore();
    paintBhSegThigh(p, look, kBhBody);
    p.restore();
}

void glassOfMilk(QPainter& p, const BioKitLook& look)
{
    paintBgTumBack(p, look);
    p.save();
    p.setClipPath(bgTumClip(), Qt::IntersectClip);
    bkLiquid(p, look, 0xFFF8F6F0, -40, 40, -90, 2, 3, 2.6, false);
    p.restore();
    paintBgTumFront(p, look);
}

void bellJar(QPainter& p, const BioKitLook& look)
{
    paintBgBjBack(p, look);
    p.save();
    p.translate(0, -262);
    p.scale(1.1, 1.1);
    paintBgCork1h(p, look);
    p.restore();
    paintBgBjFront(p, look);
}

void chamber(QPainter& p, const BioKitLook& look)
{
    paintBgDcBack(p, look);
    p.save();
    p.setClipPath(bgDcClip(), Qt::IntersectClip);
    bkLiquid(p, look, 0xFFE4F2FB, -130, 130, -96, 2, 2, 2.6, false);
    p.restore();
    paintBgDcFront(p, look);
}

void petriDish(QPainter& p, const BioKitLook& look)
{
    paintBgPtBack(p, look);
    p.save();
    p.setClipPath(bgPtClip(), Qt::IntersectClip);
    paintBgPtAgar(p, look);
    paintBgPtLawn(p, look);
    p.save();
    p.translate(20, -18);
    p.scale(2.2, 2.2);
    bkFill(p, look, bgZoneShapes()[0], 0xFFF1E6C2);
    bkStroke(p, look, bgZoneShapes()[1], 0xCCC9B57A, 1);
    p.restore();
    p.restore();
    paintBgPtFront(p, look);
}

void tank(QPainter& p, const BioKitLook& look)
{
    paintBgTanknBack(p, look);
    p.save();
    p.setClipPath(bgTanknClip(), Qt::IntersectClip);
    bkLiquid(p, look, 0xFFDCEFF7, -30, 30, -96, 2, 1.5, 2.6, false);
    p.restore();
    paintBgTanknFront(p, look);
}

void reservoir(QPainter& p, const BioKitLook& look)
{
    paintBgResBack(p, look);
    p.save();
    p.setClipPath(bgResClip(), Qt::IntersectClip);
    bkLiquid(p, look, bkA(0xFFA9D8F0, 0.75), -20, 20, -80, 4, 1.2, 2.6, false);
    p.restore();
    paintBgResFront(p, look);
}

void bowlWithRice(QPainter& p, const BioKitLook& look)
{
    paintBgBowl(p, look);
    paintBgBowlFood(p, look);
}

// As the lungs simulator builds it, in the jar's coordinates.
void lungModel(QPainter& p, const BioKitLook& look)
{
    paintBgBjBack(p, look);
    p.save();
    p.translate(0, -276);
    paintBgYtube(p, look);
    for (double x : {-26.0, 26.0}) {
        p.save();
        p.translate(x, 152);
        paintBgBalloon(p, look);
        p.restore();
    }
    p.restore();
    p.save();
    p.translate(0, -262);
    p.scale(1.1, 1.1);
    paintBgCork1h(p, look);
    p.restore();
    paintBgBjFront(p, look);
    paintBgSheetBand(p, look);
}

void culturePlate(QPainter& p, const BioKitLook& look)
{
    paintBgPtBack(p, look);
    p.save();
    p.setClipPath(bgPtClip(), Qt::IntersectClip);
    paintBgPtAgar(p, look);
    const QPointF colonies[] = {{-30, -20}, {10, 25}, {35, -10}, {-15, 40}};
    for (const QPointF& at : colonies) {
        p.save();
        p.translate(at);
        p.scale(1.5, 1.5);
        paintBgColonyTop(p, look, 0xFFF2CC4B, 0xFFB88E1E);
        p.restore();
    }
    p.save();
    p.translate(0, -43);
    paintBgDisc(p, look);
    p.restore();
    p.restore();
    paintBgPtFront(p, look);
    paintBgPtLid(p, look);
    for (double x : {-72.0, 72.0}) {
        p.save();
        p.translate(x, 0);
        p.rotate(90);
        p.scale(0.6, 0.6);
        paintBgTape(p, look);
        p.restore();
    }
}

void slide(QPainter& p, const BioKitLook& look)
{
    paintBgSlideTop(p, look);
    paintBgDropTop(p, look);
    paintBgCoverTop(p, look);
}

void cottonPad(QPainter& p, const BioKitLook& look)
{
    paintBgCottonPad(p, look, 0xFFE7F1F6);
}

void potometer(QPainter& p, const BioKitLook& look)
{
    paintBgPot(p, look);
    p.save();
    p.translate(120, 0);
    paintBgPotBubble(p, look);
    p.restore();
    p.save();
    p.translate(-40, -22);
    paintBgTapOpen(p, look);
    p.restore();
}

void baggedShoot(QPainter& p, const BioKitLook& look)
{
    paintBgBag(p, look);
    paintBgBagDrops(p, look);
    paintBgBagTie(p, look);
}

void pupil(QPainter& p, const BioKitLook& look)
{
    paintBhPupil(p, look, 0xFFD94B3D);
}

// As the reflex lab builds it: stool, shin from the knee, body, upper arm and forearm.
void seatedSubject(QPainter& p, const BioKitLook& look)
{
    paintBhStool(p, look);
    p.save();
    p.translate(-46, -88);
    p.rotate(10);
    paintBhSegShin(p, look);
    p.restore();
    paintBhSeated(p, look);
    p.save();
    p.translate(9, -155);
    p.rotate(15);
    paintBhSegUpperarm(p, look);
    p.translate(0, 44);
    p.rotate(60);
    paintBhSegForearm(p, look);
    p.restore();
}

void catchingOpen(QPainter& p, const BioKitLook& look)
{
    paintBhHandReadyBack(p, look);
    paintBhHandReadyFront(p, look);
}

void catchingClosed(QPainter& p, const BioKitLook& look)
{
    paintBhHandCaughtBack(p, look);
    paintBhHandCaughtFront(p, look);
}

void droppingHand(QPainter& p, const BioKitLook& look)
{
    paintBhHandPinchBack(p, look);
    paintBhHandPinchFront(p, look);
}

// A fossil as the dig lays it in the rock: the shadow pass offset and enlarged, then the fossil.
template <int Index>
void fossil(QPainter& p, const BioKitLook& look)
{
    p.save();
    p.translate(3.25, 4.33);
    p.scale(1.0823, 1.0823);
    paintBfFossil(p, look, Index, true);
    p.restore();
    paintBfFossil(p, look, Index, false);
}

const std::vector<GalleryFigure>& figures()
{
    static const std::vector<GalleryFigure> list = {
        {"paintBkBack", paintBkBack, QRectF(QPointF(-68, -148), QPointF(59, 0))},
        {"paintBkFront", paintBkFront, QRectF(QPointF(-68, -148), QPointF(59, 0))},
        {"paintBkTicks", paintBkTicks, QRectF(QPointF(-68, -148), QPointF(59, 0))},
        {"beaker with liquid", beakerWithLiquid, QRectF(QPointF(-68, -148), QPointF(59, 0))},
        {"paintHpPlate", paintHpPlate, QRectF(QPointF(-72, -34), QPointF(72, 1))},
        {"paintBtLightCone", [](QPainter& p, const BioKitLook& l) { paintBtLightCone(p, l); },
         QRectF(QPointF(0, -132), QPointF(300, 132))},
        {"paintBtLampHeadOff", paintBtLampHeadOff, QRectF(QPointF(-3, -36), QPointF(74, 36))},
        {"paintBtLampHeadOn", paintBtLampHeadOn, QRectF(QPointF(-3, -46), QPointF(120, 46))},
        {"paintBtFieldBrush", paintBtFieldBrush, QRectF(QPointF(-19, -172), QPointF(19, 0))},
        {"paintBtPhmeter", paintBtPhmeter, QRectF(QPointF(-42, -142), QPointF(42, 8))},
        {"paintBtPhProbe", paintBtPhProbe, QRectF(QPointF(-10, -186), QPointF(10, 0))},
        {"paintBtQuadratPerspBack", paintBtQuadratPerspBack,
         QRectF(QPointF(-172, -42), QPointF(172, 42))},
        {"paintBtQuadratPerspFront", paintBtQuadratPerspFront,
         QRectF(QPointF(-172, 37), QPointF(172, 48))},
        {"quadrat, back and front",
         [](QPainter& p, const BioKitLook& l) {
             paintBtQuadratPerspBack(p, l);
             paintBtQuadratPerspFront(p, l);
         },
         QRectF(QPointF(-172, -42), QPointF(172, 48))},
        {"paintBtPeg", paintBtPeg, QRectF(QPointF(-12, -74), QPointF(15, 4))},
        {"front eye, pupil ×1.8",
         [](QPainter& p, const BioKitLook& l) {
             paintBoEyeFrontBack(p, l);
             p.save();
             p.setClipPath(boEyeOpenClip(), Qt::IntersectClip);
             p.translate(2, -6);
             paintBoEyeIris(p, l, 0xFF6E8FB0);
             p.save();
             p.scale(1.8, 1.8);
             paintBoEyePupil(p, l);
             p.restore();
             paintBoEyeGlint(p, l);
             p.restore();
             paintBoEyeFrontLids(p, l);
         },
         QRectF(QPointF(-112, -78), QPointF(114, 64))},
        {"paintBoEyeIris",
         [](QPainter& p, const BioKitLook& l) { paintBoEyeIris(p, l, 0xFF8A5A3B); },
         QRectF(QPointF(-34, -34), QPointF(34, 34))},
        {"eye section with the thin lens",
         [](QPainter& p, const BioKitLook& l) {
             paintBoEyeSection(p, l);
             paintBoEyeLensThin(p, l);
         },
         QRectF(QPointF(-104, -88), QPointF(149.5, 88))},
        {"paintBoEarSection", paintBoEarSection,
         QRectF(QPointF(-126.1, -90.5), QPointF(134.4, 91.1))},
        {"paintBoOssicles", paintBoOssicles, QRectF(QPointF(6.1, -43.5), QPointF(60.6, 20.2))},
        {"paintBoSkinBlock", paintBoSkinBlock, QRectF(QPointF(-111.4, -96), QPointF(126, 100))},
        {"skin block with raised hair and wide capillary",
         [](QPainter& p, const BioKitLook& l) {
             bkCached(p, l, QStringLiteral("gallery-skin-block"), paintBoSkinBlock);
             paintBoSkinCapWide(p, l);
             paintBoSkinHairUp(p, l);
         },
         QRectF(QPointF(-111.4, -120.1), QPointF(126, 100))},
        {"skin block with flat hair and narrow capillary",
         [](QPainter& p, const BioKitLook& l) {
             paintBoSkinBlock(p, l);
             paintBoSkinCapNarrow(p, l);
             paintBoSkinHairFlat(p, l);
         },
         QRectF(QPointF(-119.1, -96), QPointF(126, 100))},
        {"paintBoHeart", paintBoHeart, QRectF(QPointF(-70, -129.8), QPointF(69.8, 68.5))},
        {"paintBoThyroid", paintBoThyroid, QRectF(QPointF(-28.9, -22.6), QPointF(28.9, 16.3))},
        {"paintBoAdrenal", paintBoAdrenal, QRectF(QPointF(-22, -22.3), QPointF(22, 2))},
        {"paintBoBronchi", paintBoBronchi, QRectF(QPointF(-96, -76), QPointF(98, 62))},
        {"paintBoCordSection", paintBoCordSection,
         QRectF(QPointF(-132.6, -44.7), QPointF(132.6, 44))},
        {"paintBoChickenBone",
         [](QPainter& p, const BioKitLook& l) { paintBoChickenBone(p, l, 0xFFF2EBCE); },
         QRectF(QPointF(-20.363, -81.1343), QPointF(24.2219, 78.2516))},
        {"broken bone: outline met with each clip, apart",
         [](QPainter& p, const BioKitLook& l) {
             for (const auto& [clip, dy] : {std::pair{&boCboneTopClip, -6.0}, {&boCboneBotClip, 6.0}}) {
                 p.save();
                 p.translate(0, dy);
                 p.setClipPath(clip(), Qt::IntersectClip);
                 paintBoChickenBone(p, l, 0xFFE9DDB8);
                 p.restore();
             }
         },
         QRectF(QPointF(-20.363, -87.1343), QPointF(24.2219, 84.2516))},
        {"paintBtEyepieceRing", paintBtEyepieceRing, QRectF(QPointF(-160, -160), QPointF(160, 160))},
        {"paintBtTurret", paintBtTurret, QRectF(QPointF(-50, -46), QPointF(50, 7))},
        {"paintBtObj4", paintBtObj4, QRectF(QPointF(-13, 0), QPointF(13, 45.6))},
        {"paintBtObj10", paintBtObj10, QRectF(QPointF(-13, 0), QPointF(13, 57.6))},
        {"paintBtObj40", paintBtObj40, QRectF(QPointF(-13, 0), QPointF(13, 71.6))},
        {"paintBtScopeStageSide", paintBtScopeStageSide, QRectF(QPointF(-116, -14), QPointF(116, 38))},
        {"paintBtScopeSlideEdge", [](QPainter& p, const BioKitLook& l) { paintBtScopeSlideEdge(p, l, 0xFF9B6BC4); }, QRectF(QPointF(-80, -9), QPointF(80, 0))},
        {"paintBtScopeClipsTop", paintBtScopeClipsTop, QRectF(QPointF(-98, -66), QPointF(98, 8))},
        {"paintBtScopeStageTop", [](QPainter& p, const BioKitLook& l) { paintBtScopeStageTop(p, l, 0xFFFFE9A6); }, QRectF(QPointF(-120, -98), QPointF(120, 80))},
        {"paintBtDialyserBack", paintBtDialyserBack, QRectF(QPointF(-170, -31), QPointF(170, 31))},
        {"paintBtDialyserFibres", paintBtDialyserFibres, QRectF(QPointF(-170, -31), QPointF(170, 31))},
        {"paintBtDialyserFront", paintBtDialyserFront, QRectF(QPointF(-262, -74), QPointF(262, 34))},
        {"paintBtReflexHammer", paintBtReflexHammer, QRectF(QPointF(-38.3, -174), QPointF(33.6, 2))},
        {"paintBtPenlightOff", [](QPainter& p, const BioKitLook& l) { paintBtPenlightOff(p, l); }, QRectF(QPointF(-140, -11), QPointF(2.6, 9))},
        {"paintBtPenlightOn", [](QPainter& p, const BioKitLook& l) { paintBtPenlightOn(p, l); }, QRectF(QPointF(-140, -11), QPointF(2.6, 9))},
        {"paintBtPenBeam", [](QPainter& p, const BioKitLook&) { paintBtPenBeam(p); }, QRectF(QPointF(0, -43.4), QPointF(220, 43.4))},
        {"paintBtPan", paintBtPan, QRectF(QPointF(-74, -45), QPointF(205, 0))},
        {"paintBtLensConvex", paintBtLensConvex, QRectF(QPointF(-12.25, -60), QPointF(12.25, 60))},
        {"paintBtLensConcave", paintBtLensConcave, QRectF(QPointF(-13, -60), QPointF(13, 60))},
        {"paintBtDividersHead", paintBtDividersHead, QRectF(QPointF(-11, -56), QPointF(11, 11))},
        {"paintBtRuler30", paintBtRuler30, QRectF(QPointF(-10, -1), QPointF(310, 32))},
        {"paintBtLampStand", paintBtLampStand, QRectF(QPointF(-48, -184.6), QPointF(64, 0))},
        {"paintBtFanStand", paintBtFanStand, QRectF(QPointF(-54, -184), QPointF(54, 0))},
        {"paintBtFanBlades", paintBtFanBlades, QRectF(QPointF(-44.4, -50.7), QPointF(46.3, 32.2))},
        {"paintBtFanGrille", paintBtFanGrille, QRectF(QPointF(-54, -54), QPointF(54, 54))},
        {"paintBtBook", paintBtBook, QRectF(QPointF(-80, -26), QPointF(75, 0))},
        {"paintBtOvenBack", paintBtOvenBack, QRectF(QPointF(-120, -212), QPointF(120, 0))},
        {"paintBtOvenGlow", paintBtOvenGlow, QRectF(QPointF(-102, -174), QPointF(46, -46))},
        {"paintBtOvenFront", [](QPainter& p, const BioKitLook& l) { paintBtOvenFront(p, l); }, QRectF(QPointF(-120, -212), QPointF(120, -8))},
        {"paintBtVsupport", paintBtVsupport, QRectF(QPointF(-40, -70), QPointF(42, 0))},
        {"paintBtPitfallTop", paintBtPitfallTop, QRectF(QPointF(-64, -106.7), QPointF(92.5, 58))},
        {"paintBtFencePost", paintBtFencePost, QRectF(QPointF(-14, -151), QPointF(14, 1))},
        {"paintBtBoatRipple", paintBtBoatRipple, QRectF(QPointF(-150, -9.6), QPointF(160, 18))},
        {"paintBtBoat", paintBtBoat, QRectF(QPointF(-130, -85.7), QPointF(136, 8))},
        {"oven: back, glow clipped to the window, front",
         [](QPainter& p, const BioKitLook& l) {
             paintBtOvenBack(p, l);
             p.save();
             p.setClipPath(btOvenClip(), Qt::IntersectClip);
             paintBtOvenGlow(p, l.faded(0.8));
             p.restore();
             paintBtOvenFront(p, l, 0xFFF0662B);
         },
         QRectF(QPointF(-120, -212), QPointF(120, 0))},
        {"dialyser: back, fibres clipped, front",
         [](QPainter& p, const BioKitLook& l) {
             paintBtDialyserBack(p, l);
             p.save();
             p.setClipPath(btDialyserClip(), Qt::IntersectClip);
             p.fillRect(QRectF(-200, -40, 400, 80), QColor::fromRgba(0xFFE7F2F8));
             paintBtDialyserFibres(p, l);
             p.restore();
             paintBtDialyserFront(p, l);
         },
         QRectF(QPointF(-262, -74), QPointF(262, 34))},
        {"fan: stand, blades at the hub, grille",
         [](QPainter& p, const BioKitLook& l) {
             paintBtFanStand(p, l);
             p.save();
             p.translate(0, -130);
             p.rotate(20);
             paintBtFanBlades(p, l);
             p.restore();
             p.save();
             p.translate(0, -130);
             paintBtFanGrille(p, l);
             p.restore();
         },
         QRectF(QPointF(-54, -184), QPointF(54, 0))},
        {"paintBoLiver", paintBoLiver, QRectF(QPointF(-101.2, -72.7), QPointF(108.2, 58.9))},
        {"paintBoPancreas", paintBoPancreas, QRectF(QPointF(-82.3, -30.5), QPointF(88.3, 30.3))},
        {"paintBoIntestines", paintBoIntestines,
         QRectF(QPointF(-103.5, -103.3), QPointF(107.5, 128))},
        {"paintBoStomach", paintBoStomach, QRectF(QPointF(-76, -114), QPointF(70, 66.2))},
        {"paintBoKidney", paintBoKidney, QRectF(QPointF(-36, -55.2), QPointF(72, 102))},
        {"paintBoLungs", paintBoLungs, QRectF(QPointF(-117.3, -130), QPointF(117.9, 104))},
        {"paintBoTrachea", paintBoTrachea, QRectF(QPointF(-32, -130), QPointF(38, -12))},
        {"paintBoLungLeft", paintBoLungLeft, QRectF(QPointF(19.7, -114.2), QPointF(117.9, 104))},
        {"paintBoLungRight", paintBoLungRight, QRectF(QPointF(-117.3, -114.2), QPointF(-18, 104))},
        {"paintBoFemur", paintBoFemur, QRectF(QPointF(-37, -121), QPointF(46.3, 122))},
        {"paintBoBrain", paintBoBrain, QRectF(QPointF(-86, -65), QPointF(86, 98))},
        {"paintBoPituitary", paintBoPituitary, QRectF(QPointF(-7.1, -17), QPointF(8.2, 8))},
        {"paintBoHypothalamus", paintBoHypothalamus,
         QRectF(QPointF(-11.1, -7.2), QPointF(11.6, 6.8))},
        {"paintNkShadow", paintNkShadow, QRectF(QPointF(-64, -4), QPointF(64, 8))},
        {"paintNkSmoke", paintNkSmoke, QRectF(QPointF(-20, -80), QPointF(27, -2))},
        {"paintNkSteam", paintNkSteam, QRectF(QPointF(-20, -73), QPointF(23, -2))},
        {"paintNkThermo", paintNkThermo, QRectF(QPointF(-8, -132), QPointF(10, 0))},
        {"paintNkBub", paintNkBub, QRectF(QPointF(-4, -4), QPointF(4, 4))},
        {"paintNkDrop (tinted)", tinted(paintNkDrop, 0xFF7FB3D5),
         QRectF(QPointF(-5, -13), QPointF(5, 3))},
        {"paintNkSed (tinted)", tinted(paintNkSed, 0xFFB98E5E),
         QRectF(QPointF(-55, -20), QPointF(55, 2))},
        {"paintTtBack", paintTtBack, QRectF(QPointF(-17, -131.5), QPointF(17, 0))},
        {"paintTtFront", paintTtFront, QRectF(QPointF(-17, -128), QPointF(17, 0))},
        {"tube with liquid", tubeWithLiquid, QRectF(QPointF(-17, -131.5), QPointF(17, 0))},
        {"paintStStand", paintStStand, QRectF(QPointF(-86, -340), QPointF(86, 8))},
        {"paintStClamp", paintStClamp, QRectF(QPointF(-61, -9), QPointF(13, 9))},
        {"stand with clamp and flask", standRig, QRectF(QPointF(-86, -340), QPointF(86, 8))},
        {"paintFlBack", paintFlBack, QRectF(QPointF(-64, -154), QPointF(64, 8))},
        {"paintFlFront", paintFlFront, QRectF(QPointF(-57.9, -150), QPointF(57.9, 0))},
        {"paintRkBack", paintRkBack, QRectF(QPointF(-80, -74), QPointF(80, 7))},
        {"paintRkFront", paintRkFront, QRectF(QPointF(-76, -78), QPointF(76, -67))},
        {"rack with tubes", rackWithTubes, QRectF(QPointF(-80, -131.5), QPointF(80, 7))},
        {"paintTrBack", paintTrBack, QRectF(QPointF(-118.4, -81), QPointF(118.4, 8))},
        {"paintTrFront", paintTrFront, QRectF(QPointF(-114, -70), QPointF(114, 0))},
        {"paintBaSheep", paintBaSheep, QRectF(QPointF(-89, -115.4), QPointF(75.5, 8))},
        {"paintBaSheep dark coat", darkSheep, QRectF(QPointF(-89, -115.4), QPointF(75.5, 8))},
        {"paintBaGazelle", [](QPainter& p, const BioKitLook& l) { paintBaGazelle(p, l, 0xFFE0B072); }, QRectF(QPointF(-99.1, -177), QPointF(82.8, 8))},
        {"paintBaMarmot", [](QPainter& p, const BioKitLook& l) { paintBaMarmot(p, l, 0xFFA0703C); }, QRectF(QPointF(-37, -105.1), QPointF(52.8, 8))},
        {"paintBaVole", [](QPainter& p, const BioKitLook& l) { paintBaVole(p, l, 0xFF9C8A78); }, QRectF(QPointF(-44, -34.1), QPointF(46, 8))},
        {"paintBaGrasshopper", [](QPainter& p, const BioKitLook& l) { paintBaGrasshopper(p, l, 0xFF7CB342); }, QRectF(QPointF(-52, -56), QPointF(51.6, 6.4))},
        {"paintBaWolf", [](QPainter& p, const BioKitLook& l) { paintBaWolf(p, l, 0xFF8D8D8D); }, QRectF(QPointF(-115.1, -134), QPointF(83.3, 8))},
        {"paintBaCorsac", [](QPainter& p, const BioKitLook& l) { paintBaCorsac(p, l, 0xFFD9A066); }, QRectF(QPointF(-85.4, -102), QPointF(67.1, 8))},
        {"paintBaEagle", [](QPainter& p, const BioKitLook& l) { paintBaEagle(p, l, 0xFF6D4C2F); }, QRectF(QPointF(-46, -124), QPointF(47.7, 8))},
        {"paintBaLark", [](QPainter& p, const BioKitLook& l) { paintBaLark(p, l, 0xFFB98B5B); }, QRectF(QPointF(-32, -49.1), QPointF(45, 8))},
        {"paintBaKestrelFly", [](QPainter& p, const BioKitLook& l) { paintBaKestrelFly(p, l, 0xFFC77D2E); }, QRectF(QPointF(-76, -34), QPointF(76, 46))},
        {"paintBaPika", paintBaPika, QRectF(QPointF(-39, -48), QPointF(33.3, 8))},
        {"paintBaTakhi", paintBaTakhi, QRectF(QPointF(-121.5, -174), QPointF(103.2, 8.8))},
        {"paintBaFish", paintBaFish, QRectF(QPointF(-80, -52.6), QPointF(76.5, 23.9))},
        {"paintBaEagleFly", paintBaEagleFly, QRectF(QPointF(-118, -39), QPointF(118, 44.5))},
        {"paintBaFlyLegs", paintBaFlyLegs, QRectF(QPointF(-22, -32), QPointF(22, 16))},
        {"paintBaFlyAbdF", paintBaFlyAbdF, QRectF(QPointF(-10, -4), QPointF(10, 30))},
        {"paintBaFlyAbdM", paintBaFlyAbdM, QRectF(QPointF(-10, -4), QPointF(10, 22))},
        {"paintBaFlyFront", [](QPainter& p, const BioKitLook& l) { paintBaFlyFront(p, l, 0xFFC62828); }, QRectF(QPointF(-10.7, -40), QPointF(10.7, -2))},
        {"paintBaFlyWings", paintBaFlyWings, QRectF(QPointF(-25, -14), QPointF(25, 36.6))},
        {"paintBaFly", [](QPainter& p, const BioKitLook& l) { paintBaFly(p, l, 0xFFC62828); }, QRectF(QPointF(-25, -40), QPointF(25, 36.6))},
        {"paintBaFlyMale", [](QPainter& p, const BioKitLook& l) { paintBaFlyMale(p, l, 0xFFC62828); }, QRectF(QPointF(-25, -40), QPointF(25, 36.6))},
        {"paintBaRabbit", [](QPainter& p, const BioKitLook& l) { paintBaRabbit(p, l, 0xFF7D6B5D, 0xFF5E4F44); }, QRectF(QPointF(-59, -98), QPointF(55.2, 8))},
        {"paintBaHorse", [](QPainter& p, const BioKitLook& l) { paintBaHorse(p, l); }, QRectF(QPointF(-117.1, -187), QPointF(103.2, 8.8))},
        {"paintBaCow", paintBaCow, QRectF(QPointF(-130.7, -145.1), QPointF(107.7, 8.8))},
        {"paintBaCowHorned", paintBaCowHorned, QRectF(QPointF(-130.7, -166.7), QPointF(107.7, 8.8))},
        {"paintBaGoatBody", [](QPainter& p, const BioKitLook& l) { paintBaGoatBody(p, l, 0xFFF4F0E6); }, QRectF(QPointF(-89.1, -114.2), QPointF(69.1, 8))},
        {"paintBaGoat", paintBaGoat, QRectF(QPointF(-89.1, -137.5), QPointF(69.1, 8))},
        {"paintBaGoatBuck", paintBaGoatBuck, QRectF(QPointF(-96.3, -160.8), QPointF(74.6, 8.6))},
        {"paintBaMoth", [](QPainter& p, const BioKitLook& l) { paintBaMoth(p, l, 0xFF3E3A39, {.speck = 0xFF221D1C}); }, QRectF(QPointF(-56, -33), QPointF(56, 27))},
        {"paintBaBeetle", paintBaBeetle, QRectF(QPointF(-30, -62), QPointF(30, 42))},
        {"paintBaSquirrel", paintBaSquirrel, QRectF(QPointF(-43, -103), QPointF(60, 8))},
        {"paintBaMoth pale", [](QPainter& p, const BioKitLook& l) { paintBaMoth(p, l, 0xFFEDE8DA); }, QRectF(QPointF(-56, -33), QPointF(56, 27))},
        {"paintBaRabbit white", [](QPainter& p, const BioKitLook& l) { paintBaRabbit(p, l, 0xFFFFFFFF, 0xFFFFFFFF, {.eye = 0xFFC62828}); }, QRectF(QPointF(-59, -98), QPointF(55.2, 8))},
        {"paintBaGoat brown", [](QPainter& p, const BioKitLook& l) { paintBaGoat(p, l, {.coat = 0xFF8D6E63}); }, QRectF(QPointF(-89.1, -137.5), QPointF(69.1, 8))},
        {"paintBgJarBack", paintBgJarBack, QRectF(QPointF(-58, -166.5), QPointF(58, 0))},
        {"paintBgJarFront", paintBgJarFront, QRectF(QPointF(-58, -166.5), QPointF(58, 0))},
        {"jar with yogurt and lid", jarWithLid, QRectF(QPointF(-58, -183), QPointF(58, 0))},
        {"paintBgSpot with drops", spotWithDrops, QRectF(QPointF(-70, -84), QPointF(70, 90))},
        {"paintBgSpotWell", paintBgSpotWell, QRectF(QPointF(-10.5, -10.5), QPointF(10.5, 10.5))},
        {"paintBgBung", bung, QRectF(QPointF(-19, -17), QPointF(19, 23))},
        {"paintBgBung1h", paintBgBung1h, QRectF(QPointF(-19, -17), QPointF(19, 38))},
        {"paintBgJoint", paintBgJoint, QRectF(QPointF(-13, -7), QPointF(13, 7))},
        {"gas syringe at 20", syringe, QRectF(QPointF(-1.6, -22), QPointF(286, 22))},
        {"paintBgThBack", paintBgThBack, QRectF(QPointF(-46, -204), QPointF(46, 4))},
        {"vacuum flask with plug", vacuumFlask, QRectF(QPointF(-46, -204), QPointF(46, 25))},
        {"paintBgCupBack", paintBgCupBack, QRectF(QPointF(-62, -158), QPointF(62, 0))},
        {"cup with water", cupWithWater, QRectF(QPointF(-64.5, -159), QPointF(64.5, 0))},
        {"paintBgCottonPlug", paintBgCottonPlug, QRectF(QPointF(-19.8, -22.8), QPointF(21.6, 25))},
        {"paintBhHeadFront", paintBhHeadFront, QRectF(QPointF(-48.8, -168.6), QPointF(48.8, 0))},
        {"paintBhTorso", paintBhTorso, QRectF(QPointF(-65.6, -213), QPointF(65.6, 0))},
        {"paintBhHeadSide", paintBhHeadSide, QRectF(QPointF(-70.4, -168.6), QPointF(41.6, 0))},
        {"paintBhFigure", figure, QRectF(QPointF(-55.9, -240), QPointF(55.9, 0))},
        {"paintBhRunTrunk", paintBhRunTrunk, QRectF(QPointF(-30, -119.1), QPointF(14.8, 10.7))},
        {"paintBhSegUpperarm", paintBhSegUpperarm, QRectF(QPointF(-9, -9), QPointF(9, 49.6))},
        {"paintBhSegForearmFist", forearmFist, QRectF(QPointF(-5.6, -5.6), QPointF(5.6, 53.6))},
        {"paintBhSegThigh", thigh, QRectF(QPointF(-11.5, -11.5), QPointF(11.5, 66.5))},
        {"paintBhSegShin", paintBhSegShin, QRectF(QPointF(-31.1, -7.5), QPointF(7.5, 67))},
        {"posed leg: thigh, knee at (0, 59), shin", posedLeg,
         QRectF(QPointF(-40, -11.5), QPointF(40, 130))},
        {"paintBhHandPress", paintBhHandPress, QRectF(QPointF(-43.5, -212), QPointF(41.7, 0.6))},
        {"paintBhForearmPalm", paintBhForearmPalm,
         QRectF(QPointF(-124, -63.9), QPointF(143.1, 36.5))},
        {"glass of milk", glassOfMilk, QRectF(QPointF(-37, -125), QPointF(37, 0))},
        {"paintBgTumFront", paintBgTumFront, QRectF(QPointF(-37, -120), QPointF(37, 0))},
        {"bell jar with cork", bellJar, QRectF(QPointF(-104, -266), QPointF(104, 0))},
        {"paintBgCork", paintBgCork, QRectF(QPointF(-19, -17), QPointF(19, 23))},
        {"paintBgCork1h", paintBgCork1h, QRectF(QPointF(-19, -17), QPointF(19, 38))},
        {"chamber with liquid", chamber, QRectF(QPointF(-120, -126), QPointF(120, 0))},
        {"Petri dish with lawn and zone", petriDish, QRectF(QPointF(-73, -73), QPointF(73, 73))},
        {"paintBgPtAgar", paintBgPtAgar, QRectF(QPointF(-70, -70), QPointF(70, 70))},
        {"narrow tank with water", tank, QRectF(QPointF(-22, -116), QPointF(22, 0))},
        {"paintBgTapShut", paintBgTapShut, QRectF(QPointF(-30, -9), QPointF(7.5, 9))},
        {"paintBgTapOpen", paintBgTapOpen, QRectF(QPointF(-9, -31), QPointF(9, 7.5))},
        {"reservoir with water", reservoir, QRectF(QPointF(-26, -112), QPointF(26, 0))},
        {"bowl with rice", bowlWithRice, QRectF(QPointF(-68, -78), QPointF(68, 0))},
        {"lung model", lungModel, QRectF(QPointF(-106, -290), QPointF(106, 0))},
        {"paintBgBalloonFlat", paintBgBalloonFlat, QRectF(QPointF(-15.6, -1), QPointF(14.1, 68.4))},
        {"paintBgPotato", paintBgPotato, QRectF(QPointF(-7, -86.2), QPointF(7, 0))},
        {"culture plate", culturePlate, QRectF(QPointF(-80, -80), QPointF(80, 80))},
        {"slide with drop and cover", slide, QRectF(QPointF(-64, -22), QPointF(64, 22))},
        {"paintBgCottonPad (moist)", cottonPad, QRectF(QPointF(-56, -24), QPointF(56, 0))},
        {"potometer glassware", potometer, QRectF(QPointF(-97, -153), QPointF(336, 96))},
        {"bagged shoot", baggedShoot, QRectF(QPointF(-67.4, -186), QPointF(67.4, 11.6))},
        {"paintBhPupil (ill)", pupil, QRectF(QPointF(-38.4, -93), QPointF(38.4, 5.6))},
        {"paintBhDesk", paintBhDesk, QRectF(QPointF(-38.4, -56.5), QPointF(38.4, 5.6))},
        {"paintBhStool", paintBhStool, QRectF(QPointF(-30.7, -80), QPointF(30.7, 7.2))},
        {"seated subject on the stool", seatedSubject,
         QRectF(QPointF(-80, -205), QPointF(40, 7.2))},
        {"paintBhSegForearm", paintBhSegForearm, QRectF(QPointF(-6.8, -5.6), QPointF(6.2, 62.6))},
        {"catching hand, open", catchingOpen, QRectF(QPointF(-250, -48.8), QPointF(8.3, 50.2))},
        {"catching hand, closed", catchingClosed, QRectF(QPointF(-250, -37.2), QPointF(6.2, 47.2))},
        {"dropping hand", droppingHand, QRectF(QPointF(-19.3, -121.6), QPointF(284.4, 1.2))},
        {"paintBhArmFore", paintBhArmFore, QRectF(QPointF(-16, -19.7), QPointF(215.6, 18))},
        {"paintBfFossil 0 (stromatolite), shadow then fossil", fossil<0>, QRectF(0, 0, 240, 100)},
        {"paintBfFossil 1 (fish), shadow then fossil", fossil<1>, QRectF(0, 0, 240, 100)},
        {"paintBfFossil 2 (Tiktaalik), shadow then fossil", fossil<2>, QRectF(0, 0, 240, 100)},
        {"paintBfFossil 3 (Archaeopteryx), shadow then fossil", fossil<3>, QRectF(0, 0, 240, 100)},
        {"paintBfFossil 4 (Protoceratops), shadow then fossil", fossil<4>, QRectF(0, 0, 240, 100)},
        {"paintBfFossil 5 (Eohippus), shadow then fossil", fossil<5>, QRectF(0, 0, 240, 100)},
    };
    return list;
}

QRectF box(double l, double t, double r, double b)
{
    return QRectF(QPointF(l, t), QPointF(r, b));
}

// Figures drawn once each, fitted to their cell.
const std::vector<GalleryFigure>& fittedFigures()
{
    using L = const BioKitLook&;
    static const std::vector<GalleryFigure> list = {
        {"paintBcNucleus", paintBcNucleus, box(-90, -92, 90, 92)},
        {"paintBcEnzyme + substrate",
         [](QPainter& p, L l) {
             paintBcEnzyme(p, l);
             paintBcSubstrate(p, l, 0xFF98A3A9);
         },
         box(-69, -31, 67, 97)},
        {"paintBcEnzymeDenat", paintBcEnzymeDenat, box(-71, -1, 71, 96)},
        {"products apart",
         [](QPainter& p, L l) {
             p.save();
             p.translate(-10, 0);
             paintBcProductA(p, l);
             p.translate(20, 0);
             paintBcProductB(p, l);
             p.restore();
         },
         box(-34, -31, 34, 21)},
        {"paintBcVillus", paintBcVillus, box(-55, -229, 55, 8)},
        {"paintBcDnaHelix", [](QPainter& p, L l) { paintBcDnaHelix(p, l, 0xFF5B7DB1, 0xFFF4A261); },
         box(0, -30, 100, 30)},
        {"codons, tRNA at +30, ribosome",
         [](QPainter& p, L l) {
             paintBcRiboLarge(p, l);
             paintBcRiboSmall(p, l);
             for (int i = -1; i <= 1; ++i) {
                 p.save();
                 p.translate(i * 60 - 30, 0);
                 paintBcMrna(p, l, kBcBaseA, kBcBaseU, kBcBaseG);
                 p.restore();
             }
             p.save();
             p.translate(0, 0);
             paintBcTrna(p, l);
             p.translate(0, -176);
             paintBcAmino(p, l, 0xFF7FB3D5);
             p.restore();
         },
         box(-102, -189, 103, 48)},
        {"bases, cells, tokens",
         [](QPainter& p, L l) {
             paintBcBaseShort(p, l, kBcBaseC);
             p.translate(30, 0);
             paintBcBaseLong(p, l, kBcBaseG);
             p.translate(35, 10);
             paintBcRbc(p, l);
             p.translate(40, 0);
             paintBcRbcSide(p, l);
             p.translate(30, 0);
             paintBcTokGlucose(p, l);
             p.translate(-135, 30);
         },
         box(-10, -10, 130, 40)},
        {"paintBcBacillus ×2, chloroplast",
         [](QPainter& p, L l) {
             paintBcBacillus(p, l);
             p.translate(0, 25);
             paintBcBacillus(p, l, 0xFFD94B3D);
             p.translate(45, -12);
             paintBcChloroplast(p, l);
             p.translate(-45, -13);
         },
         box(-26, -9, 56, 34)},
        {"paintBcEuglena", [](QPainter& p, L l) { paintBcEuglena(p, l, 0xFFDCE8D2); },
         box(-160, -22.1, 82, 22)},
        {"paintBcParamecium", [](QPainter& p, L l) { paintBcParamecium(p, l, 0xFFEFA9A4); },
         box(-105.5, -39.6, 108.2, 35.8)},
        {"paintBcStomaOpen", paintBcStomaOpen, box(-38, -42.1, 38, 42.1)},
        {"two spirogyra cells 80 apart",
         [](QPainter& p, L l) {
             paintBcSpirogyraCell(p, l);
             p.translate(80, 0);
             paintBcSpirogyraCell(p, l);
             p.translate(-80, 0);
         },
         box(-40, -17, 120, 17)},
        {"bubble, vesicle, transmitter, cation",
         [](QPainter& p, L l) {
             paintBcAirBubble(p, l);
             p.translate(40, 0);
             paintBcVesicle(p, l);
             p.translate(25, 0);
             paintBcTransmitter(p, l);
             p.translate(20, 0);
             paintBcTokCation(p, l);
             p.translate(-85, 0);
         },
         box(-20, -20, 92, 20)},
        {"synapse: bulb, post 26 lower",
         [](QPainter& p, L l) {
             paintBcSynBulb(p, l);
             p.translate(0, 26);
             paintBcSynPost(p, l);
             p.translate(0, -26);
         },
         box(-120, -178, 120, 96)},
        {"paintBcAxonEnd", [](QPainter& p, L l) { paintBcAxonEnd(p, l, 0xFFFFD166); },
         box(0, -35, 61.5, 37)},
        {"paintBcEpidermis", paintBcEpidermis, box(-118, -118, 118, 118)},
        {"paintBpLarch", paintBpLarch, box(-54, -257, 55, 10)},
        {"paintBpMushroom", paintBpMushroom, box(-34, -74, 34, 6)},
        {"paintBpLitter", paintBpLitter, box(-74, -23, 74, 5)},
        {"paintBpStipa", paintBpStipa, box(-86, -186, 84, 6)},
        {"paintBpArtemisia", paintBpArtemisia, box(-56, -98, 63, 7)},
        {"paintBpArtemisiaGrazed", paintBpArtemisiaGrazed, box(-45, -32, 45, 6)},
        {"paintBpWheatgrass", paintBpWheatgrass, box(-47, -179, 53, 6)},
        {"paintBpSedge", paintBpSedge, box(-49, -138, 48, 6)},
        {"paintBsSun", paintBsSun, box(-86, -86, 86, 86)},
        {"paintBsCloud", paintBsCloud, box(-72, -43, 66, 26)},
        {"paintBpMirabilis", [](QPainter& p, L l) { paintBpMirabilis(p, l, 0xFFE0457B); },
         box(-102.5, -181, 92.6, 0)},
        {"paintBsRoots", paintBsRoots, box(-41.2, 0, 49.5, 96.9)},
        {"paintBpWeed", paintBpWeed, box(-30.5, -138.6, 29.1, 0)},
        {"paintBpStipaGrazed", paintBpStipaGrazed, box(-29.4, -30, 30.9, 0)},
        {"paintBpElodea", paintBpElodea, box(-12.8, -137, 14.5, 1.2)},
        {"paintBpShoot", paintBpShoot, box(-56.1, -164, 56.1, 1.6)},
        {"paintBpLeaf", [](QPainter& p, L l) { paintBpLeaf(p, l); }, box(-34.9, -140, 34.9, 0)},
        {"paintBpPine", paintBpPine, box(-72, -228, 64.5, 3)},
        {"paintBpBuckthorn", paintBpBuckthorn, box(-132, -118, 136, 92.4)},
        {"paintBpBirch", paintBpBirch, box(-64.3, -239.3, 55.8, 4.5)},
        {"paintBpPollen", paintBpPollen, box(-20.3, -20.6, 20.3, 20.6)},
        {"paintBpFlowerSection + pollen tube",
         [](QPainter& p, L l) {
             paintBpFlowerSection(p, l);
             bkStroke(p, l, bpPollenTube(), 0xFF3D84C6, 1.2, bk_style::roundCap);
         },
         box(-104, -102.9, 104, 112)},
    };
    return list;
}

// Strips, each as two copies side by side.
const std::vector<std::pair<const char*, BioKitFigure>>& strips()
{
    static const std::vector<std::pair<const char*, BioKitFigure>> list = {
        {"paintBsSoil", paintBsSoil},
        {"paintBsSteppe", paintBsSteppe},
        {"paintBsSteppeWinter", paintBsSteppeWinter},
        {"paintBsStrata", paintBsStrata},
        {"paintBsStrataCoal", paintBsStrataCoal},
        {"paintBsSteppeGrazed", paintBsSteppeGrazed},
    };
    return list;
}

void caption(QPainter& p, const QRectF& cell, const QString& text)
{
    QFont font(QStringLiteral("Nunito"));
    font.setPixelSize(13);
    font.setWeight(QFont::DemiBold);
    p.setFont(font);
    p.setPen(QColor::fromRgba(0xFF4F3E38));
    p.drawText(cell.adjusted(6, 4, -6, -4), Qt::AlignLeft | Qt::AlignTop, text);
}

void frameBox(QPainter& p, const QRectF& frame)
{
    QPen pen(QColor(0xE0, 0x30, 0x30), 0, Qt::DashLine);
    pen.setCosmetic(true);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
    p.drawLine(QPointF(-4, 0), QPointF(4, 0));
    p.drawLine(QPointF(0, -4), QPointF(0, 4));
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    platform::ui::registerFontsIn(QCoreApplication::applicationDirPath()
                                  + QStringLiteral("/../assets/fonts"));
    const QString out =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("bio_kit_gallery.png");
    const double cellW = 300, cellH = 280;
    const int columns = 4;
    const int figureCells =
        int(figures().size()) * 2 + int(fittedFigures().size()) + 2 * int(strips().size()) + 1;
    const int rows = (figureCells + 4 + columns - 1) / columns;
    QImage image(int(cellW * columns), int(cellH * rows), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromRgba(0xFFFFF6EA));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const BioKitLook& look = BioKitLook::standard();

    int index = 0;
    auto nextCell = [&] {
        const QRectF cell((index % columns) * cellW, (index / columns) * cellH, cellW, cellH);
        ++index;
        p.setPen(QColor::fromRgba(0xFFE0D5C5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(cell.adjusted(0.5, 0.5, -0.5, -0.5));
        return cell;
    };

    // Each figure at 1.5 and at 0.4 units per pixel, where the outlines are held legible.
    for (const GalleryFigure& f : figures()) {
        // Large figures are drawn at the largest scale that fits their cell.
        const double fit =
            std::min((cellW - 20) / f.frame.width(), (cellH - 50) / f.frame.height());
        for (double scale : {std::min(1.5, fit), 0.4}) {
            const QRectF cell = nextCell();
            caption(p, cell,
                    QStringLiteral("%1 ×%2").arg(QString::fromUtf8(f.name)).arg(scale, 0, 'g', 2));
            const QPointF anchor(cell.center().x() - f.frame.center().x() * scale,
                                 std::min(cell.bottom() - 40,
                                          cell.center().y() + 12 - f.frame.center().y() * scale));
            bioKitPlace(p, look, anchor, f.paint, scale);
            p.save();
            p.translate(anchor);
            p.scale(scale, scale);
            frameBox(p, f.frame);
            p.restore();
        }
    }

    // The figure files' figures, each fitted to its cell with its frame box.
    for (const GalleryFigure& f : fittedFigures()) {
        const QRectF cell = nextCell();
        caption(p, cell, QString::fromUtf8(f.name));
        const QRectF room = cell.adjusted(20, 30, -20, -20);
        const double scale =
            std::min(room.width() / f.frame.width(), room.height() / f.frame.height());
        const QPointF anchor = room.center() - f.frame.center() * scale;
        bioKitPlace(p, look, anchor, f.paint, scale);
        p.save();
        p.translate(anchor);
        p.scale(scale, scale);
        frameBox(p, f.frame);
        p.restore();
    }
    // Strips two cells wide: two copies 600 apart, each period framed.
    if (index % columns % 2 == 1)
        nextCell();
    for (const auto& [name, strip] : strips()) {
        const QRectF left = nextCell();
        const QRectF right = nextCell();
        const QRectF cell = left.united(right);
        caption(p, cell, QStringLiteral("%1, two copies").arg(QString::fromUtf8(name)));
        const double scale = (cell.width() - 40) / 1200;
        const QPointF anchor(cell.left() + 20, cell.bottom() - 40);
        for (int copy = 0; copy < 2; ++copy) {
            bioKitPlace(p, look, anchor + QPointF(copy * 600 * scale, 0), strip, scale);
            p.save();
            p.translate(anchor + QPointF(copy * 600 * scale, 0));
            p.scale(scale, scale);
            frameBox(p, QRectF(0, -200, 600, 200));
            p.restore();
        }
    }

    // The scene calls.
    {
        const QRectF cell = nextCell();
        caption(p, cell, QStringLiteral("bkBench, hot plate and beaker"));
        p.save();
        p.translate(cell.center().x(), cell.bottom() - 60);
        bkBench(p, look, QRectF(-140, 0, 280, 40), 8);
        bioKitPlace(p, look, {0, 0}, paintHpPlate, 1.2);
        bioKitPlace(p, look, {0, -34 * 1.2}, beakerWithLiquid, 0.9);
        p.restore();
    }
    {
        const QRectF cell = nextCell();
        caption(p, cell, QStringLiteral("bkTube (ink scale 1, 2, no shade)"));
        for (int i = 0; i < 3; ++i) {
            QPainterPath path;
            const double y = cell.top() + 70 + i * 70;
            path.moveTo(cell.left() + 30, y);
            path.cubicTo(cell.left() + 110, y - 50, cell.left() + 190, y + 50, cell.right() - 30,
                         y);
            const BioKitLook l = i == 1 ? look.withInkScale(2) : look;
            bkTube(p, l, path, 0xFFD9534F, 14, std::nullopt, i != 2, i != 2);
        }
    }
    {
        const QRectF cell = nextCell();
        caption(p, cell, QStringLiteral("bkSoftOval, bkSoftFill, bkSoftStroke"));
        p.save();
        p.translate(cell.topLeft());
        bkSoftOval(p, look, QRectF(30, 60, 100, 40), 0x992A1F1D, 8);
        bkSoftOval(p, look, QRectF(170, 50, 80, 80), 0xCCF0A830, 14);
        static QPainterPath blob = [] {
            QPainterPath b;
            b.addRoundedRect(QRectF(40, 160, 90, 70), 20, 20);
            return b;
        }();
        bkMarkLasting(blob);
        bkSoftFill(p, look, blob, 0xFF6AAF50, 6);
        QPainterPath wave;
        wave.moveTo(160, 200);
        wave.quadTo(200, 140, 270, 200);
        bkSoftStroke(p, look, wave, 0xFF3A6EA5, 4, 3);
        p.restore();
    }
    {
        const QRectF cell = nextCell();
        caption(p, cell, QStringLiteral("bkNumeral under ticks at ×1, ×1.2, ×2"));
        int row = 0;
        for (double scale : {1.0, 1.2, 2.0}) {
            p.save();
            p.translate(cell.left() + 20, cell.top() + 50 + row * 75);
            p.scale(scale, scale);
            for (int i = 0; i <= 4; ++i) {
                QPainterPath tick;
                tick.moveTo(i * 25, 0);
                tick.lineTo(i * 25, 12);
                bkInk(p, look, tick, 1.4);
                bkNumeral(p, look, QString::number(i), kBkInk, i * 25);
            }
            p.restore();
            ++row;
        }
    }
    p.end();
    if (!image.save(out)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%s\n", qPrintable(out));
    return 0;
}
