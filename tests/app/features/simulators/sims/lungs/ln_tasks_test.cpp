#include "app/features/simulators/sims/lungs/model/ln_tasks.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

namespace zirvel::lungs {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

struct LnTasksTest : ::testing::Test {
    void SetUp() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
    LnChest chest;
    LnJar jar;
    LnSpiro spiro;
    LnCheck check(LnTask task, std::optional<int> pick = std::nullopt)
    {
        return lnCheckTask(task, pick, chest, jar, spiro);
    }
};

TEST_F(LnTasksTest, SlugsChooseModeAndScene)
{
    struct Case {
        const char* slug;
        LnMode mode;
        LnScene scene;
    };
    const Case cases[] = {
        {"uushig-spiro-tamhi", LnMode::spiro, LnScene::jar},
        {"Amidralyn-BAGTAAMJ", LnMode::spiro, LnScene::jar},
        {"SPIROMETR", LnMode::spiro, LnScene::jar},
        {"tamhi-hor", LnMode::smoke, LnScene::jar},
        {"utaa", LnMode::smoke, LnScene::jar},
        {"uushig-TSEEJ", LnMode::model, LnScene::chest},
        {"", LnMode::model, LnScene::jar},
    };
    for (const Case& c : cases) {
        const QString slug = QString::fromLatin1(c.slug);
        EXPECT_EQ(lnModeForSlug(slug), c.mode) << c.slug;
        EXPECT_EQ(lnSceneForSlug(slug), c.scene) << c.slug;
    }
}

TEST_F(LnTasksTest, JarOrderJudgesThePickOnlyOnceTheBalloonsFilled)
{
    struct Case {
        bool hole;
        double maxFill;
        std::optional<int> pick;
        bool ok;
        const char* hint;
    };
    const Case cases[] = {
        {true, 0.85, 1, false, "Нүхийг битүүлээрэй."},
        {false, 0.79, 1, false, "Хальсыг бүтэн доош тат."},
        {false, 0.85, std::nullopt, false, "Одоо гинжээс хамгийн түрүүнд өөрчлөгдсөнийг дар."},
        {false, 0.85, 0, false, "Хальсыг чи өөрөө татсан — түүний дараа юу өөрчлөгдсөн бэ?"},
        {false, 0.85, 2, false, "Даралт өөрчлөгдөхөөс өмнө лонхонд юу болсон бэ?"},
        {false, 0.85, 3, false, "Агаар даралт буурсны дараа л орж ирнэ."},
        {false, 0.85, 1, true, ""},
    };
    for (const Case& c : cases) {
        jar.hole = c.hole;
        jar.maxFill = c.maxFill;
        const LnCheck r = check(LnTask::jarOrder, c.pick);
        EXPECT_EQ(r.ok, c.ok) << c.hint;
        EXPECT_EQ(r.hint, u(c.hint));
    }
}

TEST_F(LnTasksTest, JarHoleAsksForTheHoleThePullAndASecondOfWatching)
{
    struct Case {
        bool hole;
        double sheet, held, fill;
        bool ok;
        const char* hint;
    };
    const Case cases[] = {
        {false, 1, 1, 0.2, false, "«Нүх гаргах»-ыг дар."},
        {true, 0.89, 1, 0.2, false, "Хальсыг бүтэн доош тат."},
        {true, 1, 0.99, 0.2, false, "Бөмбөлгийг ажигла."},
        {true, 1, 1.0, 0.2, true, "Нүхийг битүүлээд дахин оролдоорой."},
        {true, 1, 1.0, 0.3, false, "Нүхийг битүүлээд дахин оролдоорой."},
    };
    for (const Case& c : cases) {
        jar.hole = c.hole;
        jar.sheet = c.sheet;
        jar.holeHeld = c.held;
        jar.balloonVolume = 0.15 + 0.25 * c.fill;
        const LnCheck r = check(LnTask::jarHole);
        EXPECT_EQ(r.ok, c.ok) << c.hint << " fill " << c.fill;
        EXPECT_EQ(r.hint, u(c.hint));
    }
}

TEST_F(LnTasksTest, ChestRibsNeedsTheDiaphragmBelowATenth)
{
    struct Case {
        double diaphragm;
        LnRibs ribs;
        double air;
        bool ok;
        const char* hint;
    };
    const Case cases[] = {
        {0.09, LnRibs::external, 0.3, true, ""},
        {0.1, LnRibs::external, 0.5, false, "Өрцийг «Суларсан» болго."},
        {0.0, LnRibs::external, 0.29, false, "Хавиргыг сул болгоод дахин агшаа."},
        {0.0, LnRibs::internal, 0.5, false, "«Гадаад» хавирга завсрын булчинг агшаа."},
    };
    for (const Case& c : cases) {
        chest.diaphragm = c.diaphragm;
        chest.ribs = c.ribs;
        chest.ribsOnlyAir = c.air;
        const LnCheck r = check(LnTask::chestRibs);
        EXPECT_EQ(r.ok, c.ok) << c.diaphragm;
        EXPECT_EQ(r.hint, u(c.hint));
    }
}

TEST_F(LnTasksTest, SpirometerTasksFollowTheTrace)
{
    EXPECT_EQ(check(LnTask::vitalCapacity).hint, u("«Хамгийн гүн авах»-ыг дар."));
    EXPECT_EQ(lnSpiroHint(spiro), u("Тайван долгион бичигдэж байна. «Хамгийн гүн авах»-ыг дараад хар."));
    spiro.advance(0.5);
    spiro.deepBreath();
    spiro.advance(5);
    EXPECT_EQ(check(LnTask::vitalCapacity).hint, u("«Хамгийн хүчтэй гаргах»-ыг дар."));
    spiro.fullOut();
    spiro.advance(8);
    EXPECT_EQ(check(LnTask::vitalCapacity).hint, u("Шугамын хамгийн өндөр ба хамгийн нам цэг дээр дар."));
    spiro.markTop = 4.19;
    spiro.markBottom = 1.12;
    EXPECT_TRUE(check(LnTask::vitalCapacity).ok);
    EXPECT_EQ(lnSpiroHint(spiro), u("Хэмжсэн зай 3,1 л. Үлдэгдэл агаарыг спирометр шууд хэмжихгүй."));
    spiro.markTop = 4.1;
    EXPECT_FALSE(check(LnTask::vitalCapacity).ok);

    EXPECT_EQ(check(LnTask::minuteAir).hint, u("«Тайван»-ыг сонгоод 2 долгион хүлээ."));
    spiro.minutes[LnScenario::exercise] = LnMinute{2, 1};
    EXPECT_EQ(check(LnTask::minuteAir).hint, u("«Тайван»-ыг сонгоод 2 долгион хүлээ.")) << "exercise alone";
    spiro.minutes.erase(LnScenario::exercise);
    spiro.minutes[LnScenario::rest] = LnMinute{4, 0.5};
    EXPECT_EQ(check(LnTask::minuteAir).hint, u("«Дасгалын дараа»-г сонгоод 2 долгион хүлээ."));
    spiro.minutes[LnScenario::exercise] = LnMinute{2, 1};
    EXPECT_TRUE(check(LnTask::minuteAir).ok);
}

TEST_F(LnTasksTest, SuccessTextsCarryThePersonsNumbers)
{
    EXPECT_EQ(lnTaskSuccess(LnTask::vitalCapacity, spiro),
              u("Зөв! 4,2 − 1,1 = 3,1 л — уушгины амьдралын багтаамж. 1,1 л үлдэгдэл агаар үргэлж үлддэг тул шугам "
                "түүнээс доош ордоггүй."));
    spiro.setPerson(LnPerson::male);
    EXPECT_TRUE(lnTaskSuccess(LnTask::vitalCapacity, spiro).startsWith(u("Зөв! 6,0 − 1,2 = 4,8 л")));
    EXPECT_TRUE(lnTaskSuccess(LnTask::minuteAir, spiro)
                    .startsWith(u("Тайван: 7,5 л/мин, дасгалын дараа: 30 л/мин — 4 дахин их.")));
}

TEST_F(LnTasksTest, TaskModesAndHints)
{
    EXPECT_EQ(lnTaskMode(LnTask::jarOrder), LnMode::model);
    EXPECT_EQ(lnTaskMode(LnTask::chestRibs), LnMode::model);
    EXPECT_EQ(lnTaskMode(LnTask::vitalCapacity), LnMode::spiro);
    EXPECT_EQ(lnTaskMode(LnTask::minuteAir), LnMode::spiro);

    EXPECT_EQ(lnJarHint(jar), u("Хальсыг доош чирж тат — бөмбөлөг яах вэ?"));
    jar.setSheet(1);
    jar.advance(0.1);
    EXPECT_EQ(lnJarHint(jar), u("Бөмбөлөг доторх даралт гаднахаас бага — агаар гуурсаар орж байна."));
    jar.advance(10);
    EXPECT_EQ(lnJarHint(jar), u("Даралт тэнцэв — агаар урсахаа болив. Хальсыг суллаад юу болохыг хар."));
    jar.setSheet(0);
    jar.advance(0.1);
    EXPECT_EQ(lnJarHint(jar), u("Бөмбөлөг доторх даралт гаднахаас их — агаар гарч байна."));
    jar.setHole(true);
    jar.setSheet(0.5);
    EXPECT_EQ(lnJarHint(jar), u("Нүхээр агаар лонх руу орно — бөмбөлөг тэлэхгүй."));

    LnSmoke smoke;
    EXPECT_EQ(lnSmokeHint(smoke), u("«Тоос нэмэх»-ийг дараад хоёр замд тоос хаашаа явахыг ажигла."));
    smoke.addDust();
    EXPECT_TRUE(lnSmokeHint(smoke).startsWith(u("Эрүүл замд сормуус")));
    smoke.view = LnSmokeView::alveoli;
    EXPECT_TRUE(lnSmokeHint(smoke).startsWith(u("Эмфиземд")));
}

TEST(LnSmoke, HealthyAirwayClearsItsDustTheSmokersKeepsIt)
{
    LnSmoke smoke;
    smoke.addDust();
    EXPECT_EQ(smoke.onHealthy(), 3);
    EXPECT_EQ(smoke.stuck(), 3);
    EXPECT_EQ(smoke.added, 3);
    for (const LnDust& d : smoke.dust) {
        EXPECT_GE(d.along, 0.3);
        EXPECT_LT(d.along, 0.95);
        EXPECT_GE(d.depth, 0.2);
        EXPECT_LT(d.depth, 0.8);
    }
    for (int i = 0; i < 60 * 8; ++i)
        smoke.advance(1.0 / 60);
    EXPECT_EQ(smoke.onHealthy(), 0) << "0.95 / 0.12 ≈ 7.9 s";
    EXPECT_EQ(smoke.cleared, 3);
    EXPECT_EQ(smoke.stuck(), 3);
    smoke.clear();
    EXPECT_EQ(smoke.stuck() + smoke.onHealthy() + smoke.cleared + smoke.added, 0);
}

TEST(LnSmoke, GrainsRepeatForTheSeedAndNeverRestart)
{
    LnSmoke a;
    LnSmoke b;
    a.addDust();
    b.addDust();
    ASSERT_EQ(a.dust.size(), b.dust.size());
    for (std::size_t i = 0; i < a.dust.size(); ++i) {
        EXPECT_EQ(a.dust[i].along, b.dust[i].along);
        EXPECT_EQ(a.dust[i].depth, b.dust[i].depth);
    }
    const double first = a.dust[0].along;
    a.clear();
    a.addDust();
    EXPECT_NE(a.dust[0].along, first) << "the generator runs on after a clear";

    platform::app::ScriptedRandom scripted({0.0, 0.5, 1.0 - 1e-12, 0.25});
    LnSmoke s(scripted);
    s.addDust();
    EXPECT_DOUBLE_EQ(s.dust[0].along, 0.3);
    EXPECT_DOUBLE_EQ(s.dust[0].depth, 0.5);
    EXPECT_NEAR(s.dust[1].along, 0.95, 1e-9);
    EXPECT_EQ(s.lane(1).size(), 3u);
    EXPECT_EQ(s.lane(1)[0].lane, 1);
}

TEST(LnSmoke, EmphysemaSurfaceRatio)
{
    EXPECT_DOUBLE_EQ(LnAlveoli::ratio(), 0.6051525682142558);
}

}  // namespace
}  // namespace zirvel::lungs
