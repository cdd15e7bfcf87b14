#include "app/features/simulators/sims/microscope/model/ms_tasks.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/microscope/model/ms_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zirvel::microscope {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

class MsTasks : public ::testing::Test {
protected:
    void SetUp() override { L10n::current().setTable(QStringLiteral("mn"), {}); }

    // In focus with good light, centred on the slide.
    static MsScope sharp(MsSlide slide, MsObjective objective, MsStain stain = MsStain::none)
    {
        MsScope s;
        s.slide = slide;
        s.stain = stain;
        s.objective = objective;
        s.stageUm = msOptics(objective).focusHeightUm;
        s.diaphragm = 1;
        return s;
    }

    // A point of a cell under the centre and a line along its axis of `share` of its length at
    // `degrees` off the axis.
    static std::pair<QPointF, QPointF> line(const MsCell& c, double share, double degrees)
    {
        const double a = c.tilt + degrees * M_PI / 180;
        const QPointF half = QPointF(std::cos(a), std::sin(a)) * c.length * share / 2;
        return {c.center - half, c.center + half};
    }

    MsPond pond;
};

TEST_F(MsTasks, TheWrongSlideBeatsEveryOtherCondition)
{
    const QString pick = u("Эхлээд «Сонгины хальс» бэлдмэлийг сонго");
    for (MsObjective o : {MsObjective::x4, MsObjective::x10, MsObjective::x40}) {
        for (double diaphragm : {0.05, 1.0}) {
            MsScope s = sharp(MsSlide::pond, o);
            s.diaphragm = diaphragm;
            s.stageUm = 0;
            EXPECT_EQ(msCheckTask(MsTask::findOnion, s, pond).message, pick);
        }
    }
    EXPECT_EQ(msCheckTask(MsTask::paramecium, sharp(MsSlide::onion, MsObjective::x40), pond).message,
              u("Эхлээд «Цөөрмийн ус» бэлдмэлийг сонго"));
}

TEST_F(MsTasks, ChecksTellTheFirstMissingCondition)
{
    struct Row {
        MsTask task;
        MsScope scope;
        const char* message;
    };
    MsScope dark = sharp(MsSlide::onion, MsObjective::x40, MsStain::iodine);
    dark.diaphragm = 0.7;
    MsScope off = sharp(MsSlide::onion, MsObjective::x4);
    off.slideOffset = {-5000, 0};
    MsScope blurred = sharp(MsSlide::onion, MsObjective::x4);
    blurred.stageUm += 100;
    MsScope darkSharp = sharp(MsSlide::onion, MsObjective::x10);
    darkSharp.diaphragm = 0.3;
    const Row rows[] = {
        {MsTask::findOnion, sharp(MsSlide::onion, MsObjective::x10), "×4 объективыг сонго — нийт өсгөлт ×40"},
        {MsTask::onionNucleus, sharp(MsSlide::onion, MsObjective::x10),
         "Эхлээд бага өсгөлтөөр тодруулаад ×40 объектив руу шилж"},
        {MsTask::measureCell, sharp(MsSlide::onion, MsObjective::x4),
         "×10 эсвэл ×40 объективыг сонго — эс том харагдана"},
        {MsTask::onionNucleus, dark, "Хэт бараан — диафрагмаа нээ"},
        {MsTask::measureCell, darkSharp, "Хэт бараан — диафрагмаа нээ"},
        {MsTask::findOnion, off, "Бэлдмэл талбайд алга — бэлдмэлээ хөдөлгөж ол"},
        {MsTask::findOnion, blurred, "Дүрс бүдэг — тохируулгаа эргүүлж тодруул"},
        {MsTask::measureCell, sharp(MsSlide::onion, MsObjective::x10),
         "«Хэмжих»-ийг дараад эсийн нэг үзүүрээс нөгөө үзүүр хүртэл чирж зур"},
        {MsTask::onionNucleus, sharp(MsSlide::onion, MsObjective::x40), "Бөөм бүдэг байна — будаж үз"},
        {MsTask::cheekNucleus, sharp(MsSlide::cheek, MsObjective::x40, MsStain::iodine),
         "Иод амьтны эсийн бөөмийг бүдэг будна — метилений хөхөөр будаж үз"},
        {MsTask::cheekNucleus, sharp(MsSlide::cheek, MsObjective::x40), "Бөөм бүдэг байна — будаж үз"},
    };
    for (const Row& r : rows) {
        const MsCheck c = msCheckTask(r.task, r.scope, pond);
        EXPECT_FALSE(c.ok) << r.message;
        EXPECT_EQ(c.message, u(r.message));
    }
    // Too much light is fine for finding the peel at low power.
    const MsCheck bright = msCheckTask(MsTask::findOnion, sharp(MsSlide::onion, MsObjective::x4), pond);
    EXPECT_TRUE(bright.ok);
    EXPECT_TRUE(bright.message.isEmpty());
}

TEST_F(MsTasks, NucleiCountOnlyWhenStainedAndNotWashedOut)
{
    EXPECT_TRUE(msCheckTask(MsTask::onionNucleus, sharp(MsSlide::onion, MsObjective::x40, MsStain::iodine), pond).ok);
    EXPECT_TRUE(msCheckTask(MsTask::cheekNucleus, sharp(MsSlide::cheek, MsObjective::x40, MsStain::methylene), pond).ok);
    MsScope away = sharp(MsSlide::cheek, MsObjective::x40, MsStain::methylene);
    away.slideOffset = {-2000, -1500};  // over the peel but between cells
    const MsSample& cheek = msSample(MsSlide::cheek);
    if (cheek.inTissue(away.viewCenter()) && cheek.nearestNucleus(away.viewCenter()) > 112.5)
        EXPECT_EQ(msCheckTask(MsTask::cheekNucleus, away, pond).message, u("Нэг эсийн бөөмийг талбайн голд аваач"));

    // Washout only comes at low power; the visibility itself shows where the stains give out.
    const auto visibility = [](MsStain stain, double washout) {
        MsScope s;
        s.stain = stain;
        s.diaphragm = 0.62 + 0.38 * washout;
        return msNucleusVisibility(s);
    };
    EXPECT_GE(visibility(MsStain::iodine, 0.71), 0.75);
    EXPECT_LT(visibility(MsStain::iodine, 0.72), 0.75);
    EXPECT_GE(visibility(MsStain::methylene, 0.47), 0.75);
    EXPECT_LT(visibility(MsStain::methylene, 0.48), 0.75);
    EXPECT_LT(visibility(MsStain::none, 0), 0.75);
    MsScope cheekDim;
    cheekDim.slide = MsSlide::cheek;
    cheekDim.stain = MsStain::methylene;
    cheekDim.diaphragm = 0.3;
    EXPECT_DOUBLE_EQ(msNucleusVisibility(cheekDim), 0.5);
}

TEST_F(MsTasks, TheRulerMeasuresOneCellAlongItsLength)
{
    const MsSample& onion = msSample(MsSlide::onion);
    const MsCell& cell = onion.cells[onion.cells.size() / 2];
    struct Row {
        double share, degrees;
        bool counts;
    };
    const Row rows[] = {
        {1, 0, true},       {0.76, 0, true},  {1.24, 0, true}, {0.74, 0, false}, {1.26, 0, false},
        {1, 19.5, true},    {1, -19.5, true}, {1, 20.5, false}, {1, 90, false},  {1, 180, true},
        {1, 180 + 19, true}, {1, 155, false},
    };
    for (const Row& r : rows) {
        const auto [a, b] = line(cell, r.share, r.degrees);
        const MsMeasure m = msMeasure(onion, a, b);
        EXPECT_EQ(m.cell != nullptr, r.counts) << r.share << " at " << r.degrees << "°";
        if (r.counts)
            EXPECT_EQ(m.cell, onion.cellAt(cell.center));
    }
    EXPECT_EQ(msMeasure(onion, cell.center, cell.center + QPointF(0.5, 0)).cell, nullptr);

    const MsSample& cheek = msSample(MsSlide::cheek);
    const auto [ca, cb] = line(cheek.cells[0], 1, 0);
    ASSERT_NE(cheek.cellAt((ca + cb) / 2), nullptr);
    EXPECT_EQ(msMeasure(cheek, ca, cb).cell, nullptr);

    // With the line along a cell the task is met; across it, it asks for a line along one.
    MsScope s = sharp(MsSlide::onion, MsObjective::x10);
    s.diaphragm = 0.8;
    s.slideOffset = -cell.center;
    const auto [a, b] = line(cell, 1.1, 10);
    EXPECT_TRUE(msCheckTask(MsTask::measureCell, s, pond, msMeasure(onion, a, b)).ok);
    const auto [ax, bx] = line(cell, 1, 90);
    EXPECT_EQ(msCheckTask(MsTask::measureCell, s, pond, msMeasure(onion, ax, bx)).message,
              u("Нэг эсийн уртын дагуу, нэг үзүүрээс нөгөө үзүүр хүртэл зур"));
    EXPECT_EQ(msTaskSuccess(MsTask::measureCell, 281.6), u("Гоё! Эсийн урт ≈ 282 мкм"));
    EXPECT_EQ(msTaskSuccess(MsTask::measureCell), u("Гоё! Эсийн урт ≈ 0 мкм"));
}

TEST_F(MsTasks, AParameciumCountsNearTheFieldCentre)
{
    MsScope s = sharp(MsSlide::pond, MsObjective::x40);
    s.diaphragm = 1;
    s.slideOffset = -QPointF(320, 160) - QPointF(101, 0);
    EXPECT_TRUE(msCheckTask(MsTask::paramecium, s, pond).ok);
    s.slideOffset = -QPointF(320, 160) - QPointF(0, 102);
    const double nearest = pond.nearestParamecium(s.viewCenter());
    if (nearest > 101.25)
        EXPECT_EQ(msCheckTask(MsTask::paramecium, s, pond).message,
                  u("Шаахайг талбайн голд аваач — бэлдмэлийг эсрэг тийш хөдөлгө"));
}

TEST_F(MsTasks, HintsFollowTheirOrder)
{
    struct Row {
        const char* name;
        MsScope scope;
        MsHintKind kind;
        const char* text;
    };
    MsScope dark = sharp(MsSlide::onion, MsObjective::x40);
    dark.diaphragm = 0.5;
    dark.stageUm = 0;
    MsScope blurred = sharp(MsSlide::onion, MsObjective::x4);
    blurred.stageUm += 1000;
    blurred.slideOffset = {-5000, 0};
    MsScope off = sharp(MsSlide::onion, MsObjective::x4);
    off.slideOffset = {-5000, 0};
    MsScope near = sharp(MsSlide::onion, MsObjective::x10);
    near.stageUm += 40;
    MsScope bubble = sharp(MsSlide::onion, MsObjective::x10);
    bubble.diaphragm = 0.8;
    bubble.slideOffset = -QPointF(820, -470);
    MsScope cheekMoved = sharp(MsSlide::cheek, MsObjective::x40);
    cheekMoved.moveSlide({10, 0});
    MsScope leafLow = sharp(MsSlide::leaf, MsObjective::x4);
    leafLow.diaphragm = 0.5;
    MsScope tooHigh = sharp(MsSlide::onion, MsObjective::x4);
    tooHigh.stageUm += 3000;  // far above the focus, still clear of the lens
    const Row rows[] = {
        {"dark first", dark, MsHintKind::warn, "Хэт бараан — диафрагмаа нээж гэрэл нэм"},
        {"lost", MsScope{}, MsHintKind::info, "Дүрс алга — хажуунаас харж ширээг том тохируулгаар өргө"},
        {"lost above the focus", tooHigh, MsHintKind::info,
         "Дүрс алга — хажуунаас харж ширээг том тохируулгаар буулга"},
        {"blurred before off the peel", blurred, MsHintKind::info, "Дүрс бүдэг — тохируулгаа эргүүл"},
        {"off the peel", off, MsHintKind::info, "Бэлдмэл талбайд алга — бэлдмэлээ хөдөлгөж голд нь тавь"},
        {"near", near, MsHintKind::info, "Бараг тод — жижиг тохируулгаар нарийн тохируул"},
        {"bright", sharp(MsSlide::onion, MsObjective::x4), MsHintKind::warn,
         "Хэт гэгээтэй — диафрагмаа бага зэрэг хааж хилийг тодруул"},
        {"bubble", bubble, MsHintKind::ok, "Хар зузаан хүрээтэй дугуй — агаарын бөмбөлөг, эс биш"},
        {"letter", sharp(MsSlide::letter, MsObjective::x10), MsHintKind::ok, "«р» үсэг «d» шиг харагдана — дүрс урвуу"},
        {"leaf", sharp(MsSlide::leaf, MsObjective::x40), MsHintKind::ok, "Хос ногоон эс — амсрын эс, дунд нь амсар"},
        {"living pond", sharp(MsSlide::pond, MsObjective::x40), MsHintKind::ok,
         "Нэг эстэн хөдөлж байна — бэлдмэлээ хөдөлгөж дага"},
        {"stained pond", sharp(MsSlide::pond, MsObjective::x40, MsStain::iodine), MsHintKind::ok,
         "Будагч эсийг үхүүлдэг — нэг эстэн хөдлөхөө больсон"},
        {"unstained cheek beats the move", cheekMoved, MsHintKind::info, "Бөөм бүдэг байна — будаад үз"},
        {"nothing else", leafLow, MsHintKind::ok, "Тод харагдаж байна · ×40"},
    };
    for (const Row& r : rows) {
        const MsHint h = msHint(r.scope);
        EXPECT_EQ(h.text, u(r.text)) << r.name;
        EXPECT_EQ(h.kind, r.kind) << r.name;
    }

    struct Move {
        QPointF d;
        const char* text;
    };
    const Move moves[] = {
        {{30, 10}, "Бэлдмэл баруун тийш → дүрс зүүн тийш. Дүрс урвуу"},
        {{-30, 30}, "Бэлдмэл зүүн тийш → дүрс баруун тийш. Дүрс урвуу"},
        {{5, 30}, "Бэлдмэл доош → дүрс дээш. Дүрс урвуу"},
        {{5, -30}, "Бэлдмэл дээш → дүрс доош. Дүрс урвуу"},
    };
    for (const Move& m : moves) {
        MsScope s = leafLow;
        s.moveSlide(m.d);
        EXPECT_EQ(msHint(s).text, u(m.text)) << m.d.x() << ", " << m.d.y();
    }
}

}  // namespace
}  // namespace zirvel::microscope
