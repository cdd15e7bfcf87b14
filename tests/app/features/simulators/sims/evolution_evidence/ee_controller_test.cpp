#include "app/features/simulators/sims/evolution_evidence/model/ee_controller.h"

#include "platform/time/fake_time.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace zirvel;
using platform::time::FakeTime;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// A dig stage of aspect 0.6 in design units.
const QSizeF kStage(400, 240);

QPointF onStage(QPointF fraction)
{
    return QPointF(fraction.x() * kStage.width(), fraction.y() * kStage.height());
}

class EeControllerTest : public ::testing::Test {
protected:
    EeControllerTest()
        : ee([this](LabSound sound) { sounds.push_back(sound); })
    {
        QObject::connect(&ee, &EeController::changed, [this] { ++changes; });
    }

    int count(LabSound sound) const { return int(std::count(sounds.begin(), sounds.end(), sound)); }

    // Brushes every find free with one drag per layer row, as a learner sweeping the cut.
    void brushAll()
    {
        ee.brushStart(QPointF(0, onStage({0, 0.13}).y()), kStage);
        for (int row = 0; row < kEeGrid; row += 2) {
            const double y = eeCellCentre(row, 0).y();
            ee.brushUpdate(onStage({1, y}), kStage);
            ee.brushUpdate(onStage({0, y + 0.04}), kStage);
        }
        ee.brushEnd();
    }
    void tapFind(EeFind f) { ee.tapFind(f); }

    FakeTime time;
    std::vector<LabSound> sounds;
    EeController ee;
    int changes = 0;
};

TEST_F(EeControllerTest, BrushingTheWholeCutExposesEachFindOnceWithAPopAndANotice)
{
    ee.brushStart(onStage({0.02, 0.5}), kStage);
    EXPECT_EQ(ee.brushPoint(), onStage({0.02, 0.5}));
    const int before = ee.digVersion();
    brushAll();
    EXPECT_FALSE(ee.brushPoint()) << "the brush leaves the picture when the drag ends";
    EXPECT_GT(ee.digVersion(), before);
    EXPECT_TRUE(ee.dig().allFound());
    EXPECT_LE(count(LabSound::pop), 6);
    EXPECT_GE(count(LabSound::pop), 1);
    ASSERT_TRUE(ee.selectedFind());
    EXPECT_EQ(*ee.selectedFind(), ee.dig().found().back());
    EXPECT_EQ(*ee.notice(), s("Олдлоо: %1, давхарга %2.")
                                .arg(eeFindName(*ee.selectedFind()))
                                .arg(eeLayerNumber(*ee.selectedFind())));
    EXPECT_EQ(ee.digTitle(), s("ҮЛДЭГДЭЛ 6/6"));
    EXPECT_EQ(ee.foundChip(), s("Ил гарсан 6/6"));
}

TEST_F(EeControllerTest, OneStrokeOverSeveralFindsGivesOneNoticeAndOnePop)
{
    // The two top finds brushed short of exposure from their outer sides...
    const double y5 = eeFindRect(EeFind::eohippus).center().y();
    const double y4 = eeFindRect(EeFind::protoceratops).center().y();
    ee.brushStart(onStage({0.22, y5}), kStage);
    ee.brushUpdate(onStage({0.26, y5}), kStage);
    ee.brushEnd();
    ee.brushStart(onStage({0.74, y4}), kStage);
    ee.brushUpdate(onStage({0.80, y4}), kStage);
    ee.brushEnd();
    ASSERT_LT(ee.dig().clearedShare(EeFind::eohippus), 0.6);
    ASSERT_LT(ee.dig().clearedShare(EeFind::protoceratops), 0.6);
    ASSERT_TRUE(ee.dig().found().empty());
    // ...then one move down through both from the sky.
    ee.brushStart(onStage({0.46, 0.05}), kStage);
    ASSERT_TRUE(ee.dig().found().empty());
    sounds.clear();
    ee.brushUpdate(onStage({0.46, y4 + 0.05}), kStage);
    ASSERT_EQ(ee.dig().found().size(), 2u);
    EXPECT_EQ(sounds, std::vector<LabSound>{LabSound::pop});
    const EeFind last = ee.dig().found().back();
    EXPECT_EQ(ee.selectedFind(), last);
    EXPECT_EQ(*ee.notice(),
              s("Олдлоо: %1, давхарга %2.").arg(eeFindName(last)).arg(eeLayerNumber(last)));
}

TEST_F(EeControllerTest, ATapBrushesOverACoveredFindAndSelectsAnExposedOneWithinItsMargin)
{
    const QRectF r = eeFindRect(EeFind::fish);
    const QPointF centre = onStage(r.center());
    ee.digTapUp(centre, kStage);
    EXPECT_GT(ee.dig().clearedShare(EeFind::fish), 0) << "a tap on a covered find brushes there";
    EXPECT_FALSE(ee.selectedFind());
    ee.digTapUp(onStage(r.center() + QPointF(0.075, 0)), kStage);
    ee.digTapUp(onStage(r.center() - QPointF(0.075, 0)), kStage);
    ASSERT_TRUE(ee.dig().isFound(EeFind::fish));
    ee.tapFind(EeFind::stromatolite);
    EXPECT_EQ(ee.selectedFind(), EeFind::fish) << "a covered find cannot be chosen";
    const auto cleared = ee.dig().cleared();
    ee.digTapUp(onStage(QPointF(r.right() + 0.015, r.center().y())), kStage);
    EXPECT_EQ(ee.dig().cleared(), cleared) << "a tap on an exposed find does not brush";
    EXPECT_EQ(ee.selectedFind(), EeFind::fish);
}

TEST_F(EeControllerTest, OrderingFlashesAWrongFindAndDingsOnTheLastRightOne)
{
    brushAll();
    ASSERT_TRUE(ee.dig().allFound());
    sounds.clear();
    ee.startOrdering();
    EXPECT_TRUE(ee.noticeOk());
    struct Step {
        EeFind tap;
        const char* notice;  // null: none set by this tap
        bool ok;
        bool flashed;
        int order;
    };
    const Step steps[] = {
        {EeFind::stromatolite, "1. Строматолит", true, false, 1},
        {EeFind::fish, "2. Загасны үлдэгдэл", true, false, 2},
        {EeFind::eohippus,
         "Эохиппус давхарга 6-д байна. Түүнээс доор, хараахан дугаарлаагүй үлдэгдэл бий — "
         "давхарга 3.",
         false, true, 2},
        {EeFind::tiktaalik, "3. Тиктаалик", true, false, 3},
        {EeFind::archaeopteryx, "4. Археоптерикс", true, false, 4},
        {EeFind::protoceratops, "5. Протоцератопс", true, false, 5},
        {EeFind::eohippus, "Зөв! Нас нь давхаргын дарааллаар — доороос дээш шинэ болно.", true,
         false, 6},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(eeFindMember(st.tap).toStdString());
        const int version = ee.digVersion();
        ee.tapFind(st.tap);
        EXPECT_EQ(ee.notice(), s(st.notice));
        EXPECT_EQ(ee.noticeOk(), st.ok);
        EXPECT_EQ(ee.wrongFind().has_value(), st.flashed);
        EXPECT_EQ(int(ee.dig().order().size()), st.order);
        EXPECT_EQ(ee.selectedFind(), st.tap);
        EXPECT_EQ(ee.digVersion(), version + 1);
        time.advanceMs(1100);  // the flash and notice are gone before the next tap
    }
    EXPECT_EQ(sounds, std::vector<LabSound>{LabSound::ding});
    EXPECT_TRUE(ee.dig().ordered());
    EXPECT_EQ(ee.dig().wrongOrders(), 1);
    time.advanceMs(3400);
    EXPECT_EQ(ee.hint(), s("Эрэмбэ зөв: доод давхарга хуучин, дээд нь шинэ. Үлдэгдэл бүрийн нас гарлаа."));
    // A numbered find tapped again says nothing.
    ee.startOrdering();
    ee.tapFind(EeFind::stromatolite);
    const auto notice = ee.notice();
    ee.tapFind(EeFind::stromatolite);
    EXPECT_EQ(ee.notice(), notice);
}

TEST_F(EeControllerTest, SeekingNamesBothGroupsOfATransitionalFormAndKeepsThemAcrossPhases)
{
    brushAll();
    ee.startSeeking();
    sounds.clear();
    struct Step {
        EeFind tap;
        const char* notice;
        bool ok;
        int dings;
    };
    const Step steps[] = {
        {EeFind::tiktaalik, "Завсрын хэлбэр: Тиктаалик — загас → дөрвөн хөлт.", true, 1},
        {EeFind::fish, "Загасны үлдэгдэл — загас. Хоёр бүлгийн шинжийг хослуулаагүй.", false, 1},
        {EeFind::archaeopteryx, "Завсрын хэлбэр: Археоптерикс — үлэг гүрвэл → шувуу.", true, 2},
        {EeFind::tiktaalik, "Завсрын хэлбэр: Тиктаалик — загас → дөрвөн хөлт.", true, 3},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(eeFindMember(st.tap).toStdString());
        ee.tapFind(st.tap);
        EXPECT_EQ(ee.notice(), s(st.notice));
        EXPECT_EQ(ee.noticeOk(), st.ok);
        EXPECT_EQ(ee.wrongFind().has_value(), !st.ok);
        EXPECT_EQ(count(LabSound::ding), st.dings);
        time.advanceMs(1100);
    }
    EXPECT_TRUE(ee.dig().transDone());
    ee.startOrdering();
    ee.startSeeking();
    EXPECT_TRUE(ee.dig().transDone());
    EXPECT_EQ(ee.hint(), s("Хоёр бүлгийн шинжийг хослуулсан үлдэгдэл дээр дар."))
        << "the phase's own notice stands";
}

TEST_F(EeControllerTest, TheHintFollowsTheDigsPhasesInTheirOrder)
{
    const auto quiet = [this] { time.advanceMs(3400); };
    EXPECT_EQ(ee.hint(), s("Давхарга дээгүүр чирж арчаад чулуужсан үлдэгдэл ил гарга. Үлдэгдэл "
                           "дээр дарвал тайлбар гарна."));
    brushAll();
    quiet();
    EXPECT_EQ(ee.hint(),
              s("Бүх үлдэгдэл ил гарлаа. Насаар нь эрэмбэлж эсвэл завсрын хэлбэрийг хайж үз."));
    ee.startOrdering();
    ee.tapFind(EeFind::stromatolite);
    quiet();
    EXPECT_EQ(ee.hint(), s("Хамгийн эртний үлдэгдлээс эхлэн дарааллаар нь дар: 1/6."));
    ee.startSeeking();
    ee.tapFind(EeFind::tiktaalik);
    quiet();
    EXPECT_EQ(ee.hint(), s("Хоёр бүлгийн шинжийг хослуулсан үлдэгдэл дээр дар: 1/2."));
    // The action reburies the cut and says so; the card forgets its find.
    ee.action();
    EXPECT_EQ(ee.notice(), s("Давхаргыг дахин тоос дарлаа."));
    EXPECT_FALSE(ee.selectedFind());
    EXPECT_TRUE(ee.dig().found().empty());
    EXPECT_EQ(ee.actionLabel(), s("Дахин булах"));
}

TEST_F(EeControllerTest, NoticesAndFlashesAgeOutAndOnlyTheirEndsAnnounceAChange)
{
    brushAll();
    time.advanceMs(4000);
    ee.startSeeking();
    ee.tapFind(EeFind::fish);  // a red flash and a correction notice
    ASSERT_TRUE(ee.wrongFind());
    ASSERT_TRUE(ee.correcting());
    changes = 0;
    time.advanceMs(950);
    EXPECT_TRUE(ee.wrongFind());
    EXPECT_EQ(changes, 0) << "frames that change nothing shown announce nothing";
    time.advanceMs(100);
    EXPECT_FALSE(ee.wrongFind()) << "the flash is gone after 1 s";
    EXPECT_EQ(changes, 1);
    time.advanceMs(2100);
    EXPECT_TRUE(ee.notice());
    time.advanceMs(100);
    EXPECT_FALSE(ee.notice()) << "the notice is gone after 3.2 s";
    EXPECT_EQ(changes, 2);
    // A mode switch clears a notice at once and keeps the dig.
    ee.startOrdering();
    ee.setMode(EeMode::limbs);
    EXPECT_FALSE(ee.notice());
    ee.setMode(EeMode::dig);
    EXPECT_TRUE(ee.dig().ordering());
    EXPECT_TRUE(ee.dig().allFound());
}

TEST(EeControllerFrameRate, AgesAfterOneSecondDoNotDependOnTheFrameRate)
{
    std::vector<std::pair<double, double>> ages;
    for (const int hz : {30, 60, 144}) {
        FakeTime time;
        time->setFrameRate(hz);
        EeController ee([](LabSound) {});
        ee.limbTap(QPointF(1, 1), QSizeF(400, 240));  // off the panel: nothing
        ee.chooseColour(std::nullopt);
        ee.limbTap(QPointF(300, 120), QSizeF(400, 240));  // "choose a colour first"
        ASSERT_TRUE(ee.notice());
        time.advanceMs(1000);
        ages.emplace_back(ee.noticeAge(), ee.flashAge());
    }
    // The ages are read at frames, so they agree to within about one 30 Hz frame; ages counted
    // in frames would be half a second at 30 Hz and 2.4 s at 144 Hz.
    for (const auto& a : ages) {
        EXPECT_NEAR(a.first, ages.front().first, 0.06);
        EXPECT_NEAR(a.first, 1.0, 0.04);
        EXPECT_NEAR(a.second - 99, a.first, 1e-9);
    }
}

// ---- Limb tapping, in the limb stage's units ----

class EeLimbTapTest : public EeControllerTest {
protected:
    // Where on the stage a bone lies, and the stage's pixels per model unit.
    QPointF bonePoint(int index, double along = 0.5) const
    {
        const auto bones = ee.limbs().bones();
        const auto fit = EeLimbFit::of(bones, EeLimbLayout::of(kStage).rightPanel.adjusted(4, 4, -4, -4));
        const EeBone& b = bones[std::size_t(index)];
        return fit.toPx(b.base + (b.tip - b.base) * along);
    }
    double scale() const
    {
        return EeLimbFit::of(ee.limbs().bones(), EeLimbLayout::of(kStage).rightPanel.adjusted(4, 4, -4, -4)).scale;
    }
};

TEST_F(EeLimbTapTest, ATapPaintsFlashesAndSaysWhatHappened)
{
    struct Step {
        const char* name;
        std::optional<EeBoneGroup> colour;
        int bone;
        const char* notice;  // null: the notice stays as it was
        std::optional<EeBoneGroup> flash;
        bool flashOk;
        int pops;
        int wrongs;
    };
    const Step steps[] = {
        {"no colour", std::nullopt, 0, "Эхлээд баруун талаас өнгө сонго.", std::nullopt, false, 0, 0},
        {"wrong group", EeBoneGroup::humerus, 2,
         "Энэ яс бугалганы яс биш. Хүний гартай байрлалаар нь харьцуул.", EeBoneGroup::forearm,
         false, 0, 1},
        {"painted", EeBoneGroup::forearm, 2, "Зөв! Шууны яс.", EeBoneGroup::forearm, true, 1, 1},
        {"already painted: silent", EeBoneGroup::forearm, 1, nullptr, EeBoneGroup::forearm, true, 1, 1},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.name);
        ee.chooseColour(st.colour);
        const auto before = ee.notice();
        time.advanceMs(1100);  // flashes of the last step are gone
        ee.limbTap(bonePoint(st.bone), kStage);
        if (st.notice)
            EXPECT_EQ(ee.notice(), s(st.notice));
        else
            EXPECT_EQ(ee.notice(), before);
        if (st.notice)
            EXPECT_EQ(ee.flashGroup(), st.flash);
        else
            EXPECT_FALSE(ee.flashGroup()) << "a tap on a painted group sets no flash";
        if (st.flash && st.notice)
            EXPECT_EQ(ee.flashOk(), st.flashOk);
        EXPECT_EQ(count(LabSound::pop), st.pops);
        EXPECT_EQ(ee.limbs().wrongs(), st.wrongs);
    }
}

TEST_F(EeLimbTapTest, SixteenPixelsFromABoneHitsSeventeenMisses)
{
    ee.chooseColour(EeBoneGroup::humerus);
    // Out to the left of the humerus's middle: across its axis, the nearest bone surface.
    const auto bones = ee.limbs().bones();
    const EeBone& h = bones[0];
    const QPointF u = (h.tip - h.base) / h.length();
    const QPointF across(-u.y(), u.x());
    const QPointF mid = bonePoint(0);
    const double surface = h.width / 2 * scale();
    struct Case {
        double px;
        bool hit;
    };
    for (const Case c : {Case{15.9, true}, Case{16.0 - 1e-6, true}, Case{17.0, false}}) {
        SCOPED_TRACE(c.px);
        EeController fresh([](LabSound) {});
        fresh.chooseColour(EeBoneGroup::humerus);
        // On the side away from the bend of the wing.
        const QPointF p = mid + across * (surface + c.px);
        fresh.limbTap(p, kStage);
        EXPECT_EQ(fresh.limbs().paintedNow().size(), c.hit ? 1u : 0u);
        if (!c.hit) {
            const bool inPanel = EeLimbLayout::of(kStage).rightPanel.adjusted(-8, -8, 8, 8).contains(p);
            EXPECT_EQ(fresh.notice().has_value(), inPanel);
            if (inPanel)
                EXPECT_EQ(*fresh.notice(), s("Ясан дээр яг дараарай."));
        }
    }
    // Far outside the grown panel a miss says nothing.
    ee.limbTap(QPointF(2, 2), kStage);
    EXPECT_FALSE(ee.notice());
}

TEST_F(EeLimbTapTest, TheFifthGroupOfTheBatGivesTheHomologySentence)
{
    const std::pair<EeBoneGroup, int> groups[] = {
        {EeBoneGroup::humerus, 0}, {EeBoneGroup::forearm, 1}, {EeBoneGroup::carpus, 3},
        {EeBoneGroup::metacarpal, 7}, {EeBoneGroup::phalanx, 8}};
    for (const auto& [g, bone] : groups) {
        ee.chooseColour(g);
        ee.limbTap(bonePoint(bone), kStage);
    }
    EXPECT_TRUE(ee.limbs().done(EeAnimal::bat));
    EXPECT_EQ(ee.notice(), s("Бүх яс хүний гартай ижил — сарьсан багваахайн далавч гомолог эрхтэн."));
    EXPECT_EQ(count(LabSound::pop), 5);
    // Choosing an animal clears the notice; the bat keeps its paint.
    ee.selectAnimal(EeAnimal::whale);
    EXPECT_FALSE(ee.notice());
    ee.selectAnimal(EeAnimal::bat);
    EXPECT_TRUE(ee.limbs().done(EeAnimal::bat));
}

TEST(EeScreenRules, TitleAndSharesFollowTheWidthAndMode)
{
    EXPECT_EQ(eeTitleFor(912), s("Эволюцийн нотолгоо"));
    EXPECT_EQ(eeTitleFor(900), s("Эволюцийн\nнотолгоо"));
    struct Case {
        EeMode mode;
        bool compact;
        std::pair<int, int> shares;
    };
    const Case cases[] = {
        {EeMode::dig, false, {58, 42}}, {EeMode::dig, true, {52, 48}},
        {EeMode::limbs, true, {64, 36}}, {EeMode::dna, false, {64, 36}},
        {EeMode::dna, true, {60, 40}},  {EeMode::time, false, {64, 36}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eeBodyShares(c.mode, c.compact), c.shares) << int(c.mode) << c.compact;
    EXPECT_EQ(eeModeText(EeMode::time), QStringLiteral("EeMode.time"));
}

}  // namespace
