#include "app/features/simulators/sims/skeleton_muscle/model/sm_arm.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_composition.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_controller.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_mode_texts.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_stage_layout.h"

#include "app/core/l10n/l10n_string.h"

#include <QColor>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::sm {
namespace {

constexpr double kFrame = 1.0 / 60;

struct Screen {
    std::vector<LabSound> sounds;
    std::unique_ptr<SmController> c;

    Screen()
    {
        L10n::current().setTable(QStringLiteral("mn"), {});
        c = std::make_unique<SmController>(QString(), [this](LabSound s) { sounds.push_back(s); }, false);
    }
    int pops() const { return int(std::count(sounds.begin(), sounds.end(), LabSound::pop)); }
    void run(double seconds)
    {
        for (int i = 0, n = int(std::lround(seconds * 60)); i < n; ++i)
            c->frame(kFrame);
    }
};

TEST(SmStage, TheArmSitsCentredInItsBoxAndTheCardMovesItBelowThePills)
{
    // Height-bound: k = 730 / 73 = 10, the 46-unit box centred across 600.
    const SmArmLayout tall = SmArmLayout::of(QSizeF(600, 730));
    EXPECT_DOUBLE_EQ(tall.scale, 10);
    EXPECT_EQ(tall.origin, QPointF(70 + 130, 70));
    EXPECT_EQ(tall.elbow(), QPointF(200, 370));
    // Width-bound: k = 460 / 46 = 10, centred down 1000.
    const SmArmLayout wide = SmArmLayout::of(QSizeF(460, 1000));
    EXPECT_EQ(wide.origin, QPointF(130, 135 + 70));
    const SmArmLayout card = SmArmLayout::stage(QSizeF(600, 730 + kSmArmTop));
    EXPECT_DOUBLE_EQ(card.scale, 10);
    EXPECT_EQ(card.origin, QPointF(200, 70 + kSmArmTop));
}

TEST(SmStage, BelliesKeepTheirWidthsAtRestAndThickenAsTheyShorten)
{
    const auto biceps = [](double angle) {
        return smBellyThickness(4.6, smBicepsBelly(0), smArmGeom(angle).bicepsLength(), 4, 5);
    };
    const auto triceps = [](double angle) {
        return smBellyThickness(4.4, smTricepsBelly(0), smArmGeom(angle).tricepsLength(), 3, 3);
    };
    EXPECT_EQ(biceps(0), 4.6);
    EXPECT_EQ(triceps(0), 4.4);
    EXPECT_GT(biceps(145), 4.6);
    EXPECT_LT(triceps(145), 4.4);
    // Four times shorter, twice as thick.
    EXPECT_DOUBLE_EQ(smBellyThickness(2, 8, 2 + 2, 1, 1), 4);
}

TEST(SmStage, TheForearmFollowsTheFingerAboutTheElbow)
{
    const QPointF elbow(300, 300);
    const auto at = [&](double degrees, double r) {
        const double a = degrees * std::numbers::pi / 180;
        return elbow + QPointF(r * std::sin(a), r * std::cos(a));
    };
    struct Case {
        double fingerDegrees, r;
        std::optional<double> target;
    };
    const Case cases[] = {{0, 100, 0},        {90, 100, 90},   {45, 21, 45},   {120, 19.9, std::nullopt},
                          {-150, 100, -10},   {175, 100, 170}, {-5, 60, -5}};
    for (const Case& c : cases) {
        const std::optional<double> got = smArmPanTarget(at(c.fingerDegrees, c.r), elbow);
        ASSERT_EQ(got.has_value(), c.target.has_value()) << c.fingerDegrees << " at " << c.r;
        if (got)
            EXPECT_NEAR(*got, *c.target, 1e-9) << c.fingerDegrees;
    }

    // Through the screen: up and to the left of the elbow drags the bent arm straight, and within
    // the dead zone nothing moves.
    Screen s;
    const QSizeF card(700, 500);
    const QPointF e = SmArmLayout::stage(card).elbow();
    s.c->armMoveTo(80);
    s.c->armPan(e + QPointF(-10, -10), card);
    EXPECT_DOUBLE_EQ(s.c->arm().angle, 80);
    s.c->armPan(e + QPointF(-50, -50 * std::sqrt(3.0)), card);
    EXPECT_DOUBLE_EQ(s.c->arm().angle, 0);
}

// The pull-only task's flag: a straightening refused with the triceps off, from 60° or more.
TEST(SmStage, AFailedPushIsNotedOnlyFromABentArmWithTheTricepsOff)
{
    struct Case {
        const char* what;
        double angle;
        bool tricepsOn;
        bool byDrive;  // the drive segment, else a drag to straight
        bool flag;
    };
    const Case cases[] = {{"drive at 90", 90, false, true, true},   {"drag at 60", 60, false, false, true},
                          {"drive at 50", 50, false, true, false},  {"drag at 59.9", 59.9, false, false, false},
                          {"triceps on", 90, true, true, false}};
    for (const Case& c : cases) {
        Screen s;
        s.c->armMoveTo(c.angle);
        s.c->setMuscleOn(SmMuscle::triceps, c.tricepsOn);
        if (c.byDrive)
            s.c->armDrive(SmDrive::triceps);
        else
            s.c->armMoveTo(0);
        EXPECT_EQ(s.c->memory().pushedStraight, c.flag) << c.what;
        if (!c.tricepsOn) {
            // Refused either way: the arm stays and the extensor's pill shows.
            EXPECT_DOUBLE_EQ(s.c->arm().angle, c.angle) << c.what;
            EXPECT_EQ(s.c->arm().blockDir, -1) << c.what;
        }
    }
    // A bend asked of a switched-off biceps shows the flexor's refusal; the drive stays at rest.
    Screen s;
    s.c->setMuscleOn(SmMuscle::biceps, false);
    s.c->armDrive(SmDrive::biceps);
    EXPECT_EQ(s.c->arm().blockDir, 1);
    EXPECT_EQ(s.c->arm().drive, SmDrive::rest);
    EXPECT_FALSE(s.c->memory().pushedStraight);
}

TEST(SmStage, ALeverTapPutsTheBookOnTheNearestMarkUnderTheFinger)
{
    for (QSizeF size : {QSizeF(700, 300), QSizeF(420, 140), QSizeF(1200, 200)}) {
        const SmLeverLayout l = SmLeverLayout::of(size);
        for (int cm = 0; cm <= 30; ++cm)
            EXPECT_NEAR(l.cmAt(l.x(cm)), cm, 1e-9) << size.width() << "x" << size.height();
    }
    const QSizeF card(700, 300);
    const SmLeverLayout l = SmLeverLayout::of(QSizeF(card.width(), card.height() - kSmLeverTop));
    struct Case {
        double at, book;
    };
    for (const Case& c : {Case{12, 10}, Case{27.5, 30}, Case{40, 30}, Case{2, 5}, Case{-3, 5}, Case{17.4, 15}}) {
        Screen s;
        s.c->leverPoint(QPointF(l.x(c.at), 100), card);
        EXPECT_DOUBLE_EQ(s.c->lever().loadCm, c.book) << c.at;
    }
}

TEST(SmStage, TheStandHasNoRoomAt72PixelsAndBendsAlongAParabola)
{
    EXPECT_LE(SmStandLayout::of(QSizeF(800, 72)).scale, 0);
    EXPECT_FALSE(SmStandLayout::of(QSizeF(800, 72)).drawable());
    EXPECT_FALSE(SmStandLayout::of(QSizeF(800, 40)).drawable());
    EXPECT_TRUE(SmStandLayout::of(QSizeF(800, 73)).drawable());

    // 600 × 352: foot 320, b = min(3.5, 1.1538) — the width holds it.
    const SmStandLayout l = SmStandLayout::of(QSizeF(600, 352));
    const double b = 600.0 / 520;
    EXPECT_NEAR(l.left.x(), 300 - 91 * b, 1e-9);
    EXPECT_NEAR(l.right.y(), 320 - 79.8 * b, 1e-9);
    EXPECT_NEAR(l.thickness, 16.9 * b, 1e-9);
    EXPECT_NEAR(l.scale, 1.3 * b, 1e-9);

    const SmBoneWarp straight{l, 0};
    EXPECT_NEAR(straight.map({0, 0}).x(), 300, 1e-9);
    EXPECT_NEAR(straight.map({0, 0}).y(), l.left.y(), 1e-9);
    EXPECT_NEAR(straight.map({4, 30}).y(), l.left.y() + 4 * l.scale, 1e-9) << "below the axis, straight";
    // Bent a third of the span: the middle hangs `sag` low, the axis meets the supports, and the
    // ends beyond them rise above the support line.
    const double sag = 0.33 * (l.right.x() - l.left.x());
    const SmBoneWarp bent{l, sag};
    EXPECT_NEAR(bent.map({0, 0}).y(), l.left.y() + sag, 1e-9);
    const double atSupport = bent.half() / l.scale;
    EXPECT_NEAR(bent.map({0, atSupport}).y(), l.left.y(), 1e-9);
    EXPECT_NEAR(bent.map({0, -atSupport}).x(), l.left.x(), 1e-9);
    EXPECT_LT(bent.map({0, 78}).y(), l.left.y());
    // Off the axis a point moves along the normal: as far from the axis as it was.
    const QPointF on = bent.map({0, 40});
    const QPointF off = bent.map({5, 40});
    EXPECT_NEAR(std::hypot(off.x() - on.x(), off.y() - on.y()), 5 * l.scale, 1e-9);
}

TEST(SmStage, AStandDragPressesFromWhereItStartedAndLettingGoEasesOff)
{
    EXPECT_DOUBLE_EQ(smStandDragScale(100), 60);
    EXPECT_DOUBLE_EQ(smStandDragScale(200), 90);

    Screen s;
    s.c->selectBone(SmBoneKind::vinegar);
    s.c->standDragStart(50);
    s.c->standDragUpdate(95, 200);
    EXPECT_DOUBLE_EQ(s.c->lab().force(), 0.5);
    s.c->standDragUpdate(50 + 200, 200);
    EXPECT_DOUBLE_EQ(s.c->lab().force(), 1) << "held within 0..1";
    s.c->standDragEnd();
    EXPECT_DOUBLE_EQ(s.c->lab().force(), 0);
    EXPECT_FALSE(s.c->standDragging());
    s.c->standDragUpdate(120, 200);
    EXPECT_DOUBLE_EQ(s.c->lab().force(), 0) << "no drag, no press";

    // While the vinegar bone soaks the drag changes nothing.
    s.c->startSoak();
    s.c->standDragStart(0);
    s.c->standDragUpdate(80, 100);
    EXPECT_DOUBLE_EQ(s.c->lab().force(), 0);
    EXPECT_DOUBLE_EQ(s.c->lab().bone().bend, 0);
    s.c->standDragEnd();
}

// A heated bone broken by the drag pops once and is not eased back on release; the same break
// by the slider pops once too.
TEST(SmStage, ABreakByTheDragOrTheSliderPopsOnce)
{
    for (bool byDrag : {true, false}) {
        Screen s;
        s.c->startHeat();
        s.run(2.6);
        ASSERT_TRUE(s.c->lab().heatDone());
        s.c->selectBone(SmBoneKind::heated);
        // A burnt bone gives way at 0.18.
        if (byDrag) {
            s.c->standDragStart(10);
            s.c->standDragUpdate(10 + 9, 200);
            EXPECT_FALSE(s.c->lab().bone().broken);
            s.c->standDragUpdate(10 + 18, 200);
            s.c->standDragUpdate(10 + 27, 200);
            s.c->standDragEnd();
            EXPECT_DOUBLE_EQ(s.c->lab().force(), 0.3) << "a broken bone keeps the force on release";
        } else {
            s.c->setForce(0.1);
            s.c->setForce(0.2);
            s.c->setForce(0.5);
        }
        EXPECT_TRUE(s.c->lab().bone().broken) << byDrag;
        EXPECT_EQ(s.pops(), 1) << byDrag;
    }
}

TEST(SmStage, ABonesColourTellsItsTreatment)
{
    struct Case {
        double mineral, collagen;
        QRgb colour;
    };
    const Case cases[] = {{1, 1, 0xFFF2EBCE},   {0, 1, 0xFFF5E7B5}, {0.5, 1, qRgb(244, 233, 194)},
                          {1, 0.5, 0xFF9C7B57}, {1, 0, 0xFFE3E3E0}, {1, 0.75, qRgb(199, 179, 147)}};
    for (const Case& c : cases) {
        SmBone bone;
        bone.mineral = c.mineral;
        bone.collagen = c.collagen;
        EXPECT_EQ(QColor(smBoneColor(bone)).name(), QColor(c.colour).name()) << c.mineral << " " << c.collagen;
    }
}

// The composition rows: the vinegar bone reads "<⅔" while it soaks and "0" after; the others
// keep their shares; the oven's bone loses its collagen the same way.
TEST(SmStage, TheCompositionTextsFollowTheSoakAndTheHeating)
{
    SmBoneLab lab;
    const auto texts = [&](SmBoneKind kind) -> QString {
        const SmBone& b = lab.boneOf(kind);
        return smMineralText(b) + QLatin1Char('/') + smCollagenText(b);
    };
    EXPECT_EQ(texts(SmBoneKind::vinegar), QStringLiteral("⅔/⅓"));
    lab.startSoak();
    lab.startHeat();
    lab.advance(0.05);
    EXPECT_EQ(texts(SmBoneKind::vinegar), QStringLiteral("<⅔/⅓"));
    EXPECT_EQ(texts(SmBoneKind::heated), QStringLiteral("⅔/<⅓"));
    for (int i = 0; i < 400; ++i)
        lab.advance(0.01);
    EXPECT_EQ(texts(SmBoneKind::vinegar), QStringLiteral("0/⅓"));
    EXPECT_EQ(texts(SmBoneKind::heated), QStringLiteral("⅔/0"));
    EXPECT_EQ(texts(SmBoneKind::normal), QStringLiteral("⅔/⅓"));
    EXPECT_DOUBLE_EQ(smMineralShare(lab.boneOf(SmBoneKind::normal)), 2.0 / 3);
    EXPECT_DOUBLE_EQ(smMineralShare(lab.boneOf(SmBoneKind::vinegar)), 0);
    // The thresholds.
    struct Case {
        double left;
        const char* text;
    };
    for (const Case& c : {Case{1, "⅔"}, Case{0.991, "⅔"}, Case{0.99, "<⅔"}, Case{0.01, "<⅔"}, Case{0.0099, "0"}}) {
        SmBone b;
        b.mineral = c.left;
        EXPECT_EQ(smMineralText(b), QString::fromUtf8(c.text)) << c.left;
    }
}

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

TEST(SmStage, TheMuscleModesWordsFollowTheArmAndTheLever)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    SmArm arm;
    arm.angle = 89.6;
    EXPECT_EQ(smArmPill(arm), u8("Тохой 90°"));
    arm.block(-1);
    EXPECT_EQ(smArmPill(arm), u8("Тэнийлгэх булчин ажиллахгүй"));
    arm.block(1);
    EXPECT_EQ(smArmPill(arm), u8("Нугалах булчин ажиллахгүй"));
    arm.advance(SmArm::kBlockShown);
    EXPECT_EQ(smArmPill(arm), u8("Тохой 90°")) << "the notice shows 1.6 s";
    EXPECT_EQ(smMuscleSwitchLabel(SmMuscle::triceps, false), u8("Гурван толгойт: унтраалттай"));
    EXPECT_EQ(smMassLabel(2), u8("2 кг ≈ 20 Н"));
    // The palm's travel depends on the insertion only.
    for (double load : {5.0, 30.0}) {
        SmLever lever;
        lever.setLoadCm(load);
        lever.insertionCm = 4;
        EXPECT_EQ(smPalmLine(lever), u8("Булчин 1 см → алга 7,5 см"));
        lever.insertionCm = 5;
        EXPECT_EQ(smPalmLine(lever), u8("Булчин 1 см → алга 6 см"));
    }
    EXPECT_DOUBLE_EQ(smBellyShare(SmMuscle::biceps, 0), 1);
    EXPECT_DOUBLE_EQ(smBellyShare(SmMuscle::triceps, 145), 1);
    EXPECT_LT(smBellyShare(SmMuscle::biceps, 145), 0.8);
    EXPECT_LT(smBellyShare(SmMuscle::triceps, 0), 1);
}

TEST(SmStage, TheBoneModesButtonsAndStationLabelsFollowThePreparation)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    SmBoneLab lab;
    struct Want {
        const char* soak;
        bool soakOn;
        const char* heat;
        bool heatOn;
        const char* vinegar;
        const char* oven;
    };
    const auto check = [&](const Want& w, const char* when) {
        EXPECT_EQ(smSoakButton(lab).label, u8(w.soak)) << when;
        EXPECT_EQ(smSoakButton(lab).enabled, w.soakOn) << when;
        EXPECT_EQ(smHeatButton(lab).label, u8(w.heat)) << when;
        EXPECT_EQ(smHeatButton(lab).enabled, w.heatOn) << when;
        EXPECT_EQ(smStationLabel(SmBoneKind::vinegar, lab), u8(w.vinegar)) << when;
        EXPECT_EQ(smStationLabel(SmBoneKind::heated, lab), u8(w.oven)) << when;
        EXPECT_EQ(smStationLabel(SmBoneKind::normal, lab), u8("Хэвийн")) << when;
    };
    check({"Цуунд 7 хоног", true, "Зууханд халаах", true, "Цуу · 0 хоног", "Зуух"}, "before");
    lab.startSoak();
    lab.startHeat();
    lab.advance(1.95);  // 3.9 days
    check({"Цуунд 7 хоног", false, "Зууханд халаах", false, "Цуу · 3 хоног", "Зуух · халж байна"}, "during");
    for (int i = 0; i < 200; ++i)
        lab.advance(0.01);
    check({"Цуунд 7 хоног ✓", false, "Зууханд халаах ✓", false, "Цуу · 7 хоног", "Зуух · халаасан"}, "after");
}

}  // namespace
}  // namespace zirvel::sm
