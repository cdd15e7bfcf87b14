#include "app/features/simulators/sims/homeostasis/model/hs_texts.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using namespace zirvel;
using namespace zirvel::homeostasis;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

class HsTextsTest : public ::testing::Test {
protected:
    HsTextsTest() { L10n::current().setTable(QStringLiteral("mn"), {}); }
    ~HsTextsTest() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

void setLevel(HsThermo& t, const char* name, double level)
{
    t.loop.effector(QString::fromLatin1(name)).level = level;
}

// The first matching row decides; each case is built so the rows above it do not match.
TEST_F(HsTextsTest, ThermoHintAndBannerFollowTheBody)
{
    struct Case {
        const char* name;
        std::function<void(HsThermo&)> setUp;
        const char* hint;
        const char* banner;  // nullptr: none
    };
    const Case cases[] = {
        {"calm", [](HsThermo&) {},
         "Агаар, салхи, хувцас, хөдөлгөөнийг өөрчилж гүний температурыг ажигла.", nullptr},
        {"shivering a little", [](HsThermo& t) { setLevel(t, "shiver", 0.06); },
         "Хүйтэн: арьсны судас нарийсч, булчин чичирнэ. Гүний температур 37 °C орчим үлдэнэ.",
         nullptr},
        {"shiver at 0.05 is not yet cold", [](HsThermo& t) { setLevel(t, "shiver", 0.05); },
         "Агаар, салхи, хувцас, хөдөлгөөнийг өөрчилж гүний температурыг ажигла.", nullptr},
        {"vessels widened", [](HsThermo& t) { setLevel(t, "dilate", 0.31); },
         "Халуун: арьсны судас өргөсөж, хөлс ууршина. Гүний температур 37 °C орчим үлдэнэ.",
         nullptr},
        {"losing heat, shivering fully",
         [](HsThermo& t) {
             t.coreC = 35.5;
             setLevel(t, "shiver", 0.9);
         },
         "Гомеостаз хязгаартай: эффекторууд бүрэн ажиллаж байгаа ч дулаан алдалт их байна.",
         "Дулаан алдаж байна: чичрэх ч хүрэлцэхгүй"},
        {"losing heat", [](HsThermo& t) { t.coreC = 35.9; },
         "Гомеостаз хязгаартай: эффекторууд бүрэн ажиллаж байгаа ч дулаан алдалт их байна.",
         "Дулаан алдаж байна"},
        {"overheating in humid air, sweating fully",
         [](HsThermo& t) {
             t.coreC = 38;
             t.humid = true;
             setLevel(t, "sweat", 0.9);
         },
         "Гомеостаз хязгаартай: чийглэг агаарт хөлс муу ууршдаг тул бие хөрч амжихгүй байна.",
         "Хэт халж байна: чийглэг агаарт хөлс муу ууршина"},
        {"overheating, sweating fully",
         [](HsThermo& t) {
             t.coreC = 38;
             setLevel(t, "sweat", 0.9);
         },
         "Гомеостаз хязгаартай: үүсэх дулаан хөлсний ууршилтаас их байна.",
         "Хэт халж байна: хөлс ч хүрэлцэхгүй"},
        {"overheating", [](HsThermo& t) { t.coreC = 37.6; },
         "Гомеостаз хязгаартай: үүсэх дулаан хөлсний ууршилтаас их байна.", "Хэт халж байна"},
        {"positive feedback, high",
         [](HsThermo& t) {
             t.coreC = 38.5;
             t.loop.positive = true;
         },
         "Гомеостаз хязгаартай: үүсэх дулаан хөлсний ууршилтаас их байна.",
         "Эерэг холбоо: температур улам өслөө"},
        {"positive feedback, low",
         [](HsThermo& t) {
             t.coreC = 35.2;
             t.loop.positive = true;
         },
         "Гомеостаз хязгаартай: эффекторууд бүрэн ажиллаж байгаа ч дулаан алдалт их байна.",
         "Эерэг холбоо: температур улам буурлаа"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HsThermo t;
        c.setUp(t);
        EXPECT_EQ(hsThermoHint(t), s(c.hint));
        const std::optional<QString> banner = hsThermoBanner(t);
        if (c.banner)
            EXPECT_EQ(banner.value_or(QString()), s(c.banner));
        else
            EXPECT_FALSE(banner.has_value());
    }
}

TEST_F(HsTextsTest, GlucoseHintAndBannerFollowTheBlood)
{
    struct Case {
        const char* name;
        std::function<void(HsGlucose&)> setUp;
        const char* hint;
        const char* banner;
    };
    const Case cases[] = {
        {"fasting healthy", [](HsGlucose&) {},
         "Хоол идүүлж, гүйлгэж эсвэл өлсгөж глюкоз, инсулин, глюкагоныг ажигла.", nullptr},
        {"above the renal threshold",
         [](HsGlucose& g) {
             g.setBody(HsBody::noInsulin);
             g.bloodGlucose = 10.5;
         },
         "Глюкоз 10 ммоль/л-ээс дээш: бөөр бүгдийг буцааж шимж амжихгүй тул шээсэнд глюкоз гарна.",
         "Бөөрний босгоос дээш: шээсэнд глюкоз гарна"},
        {"no insulin, high",
         [](HsGlucose& g) {
             g.setBody(HsBody::noInsulin);
             g.bloodGlucose = 9.5;
         },
         "Инсулингүй үед эсүүд глюкоз авч чадахгүй, элэг гликоген үүсгэхгүй — глюкоз өндөр хэвээр.",
         nullptr},
        {"poor response, high",
         [](HsGlucose& g) {
             g.setBody(HsBody::lowResponse);
             g.bloodGlucose = 7.9;
         },
         "Эсүүд инсулинд муу хариу үзүүлэхэд глюкоз цуснаас аажим л буурна.", nullptr},
        {"running", [](HsGlucose& g) { g.run(); },
         "Гүйж байна: булчин глюкоз ба өөрийн гликогеноо хэрэглэнэ. Глюкагон элэгнээс глюкоз "
         "гаргуулна.",
         nullptr},
        {"after a meal",
         [](HsGlucose& g) {
             g.eat(HsFood::meal);
             g.advance(30);
         },
         "Глюкоз ихсэв: β-эс инсулин ялгаруулж, эсүүд глюкоз авч, элэг гликоген үүсгэнэ.", nullptr},
        {"long fast", [](HsGlucose& g) { g.liverGlycogen = 0.14; },
         "Удаан өлсөв: элэгний гликоген бараг дууссан. Элэг бусад бодисоос глюкоз нийлэгжүүлнэ.",
         nullptr},
        {"low, glucagon working",
         [](HsGlucose& g) {
             g.bloodGlucose = 3.8;
             g.loop.effector(u"glucagon").level = 0.5;
         },
         "Глюкоз буурав: α-эс глюкагон ялгаруулж, элэг гликогеноо задалж глюкоз гаргана.",
         "Глюкоз хэвийнээс бага"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HsGlucose g;
        c.setUp(g);
        EXPECT_EQ(hsGlucoseHint(g), s(c.hint));
        const std::optional<QString> banner = hsGlucoseBanner(g);
        if (c.banner)
            EXPECT_EQ(banner.value_or(QString()), s(c.banner));
        else
            EXPECT_FALSE(banner.has_value());
    }
}

TEST_F(HsTextsTest, LoopHintFollowsSignAndDelay)
{
    EXPECT_EQ(hsLoopHint(HsThermo::loopLab(1)),
              s("Цочрол өгөөд рецептор, хяналтын төв, эффектор хэрхэн утгыг буцаахыг ажигла."));
    EXPECT_EQ(hsLoopHint(HsThermo::loopLab(4)),
              s("Дохио хоцордог тул эффектор оройтож асч, оройтож унтарна — утга хэлбэлзэнэ."));
    EXPECT_EQ(hsLoopHint(HsThermo::loopLab(4, true)),
              s("Эерэг эргэх холбоо: эффектор өөрчлөлтийг буцаахгүй, улам нэмэгдүүлнэ."));
}

TEST_F(HsTextsTest, LevelWordsChangeAtTheirThresholds)
{
    struct Case {
        double level;
        const char* shiver;
        const char* sweat;
    };
    const Case cases[] = {
        {0.0, "Үгүй", "Гарахгүй"},
        {0.049, "Үгүй", "Гарахгүй"},
        {0.05, "Бага зэрэг", "Бага"},
        {0.399, "Бага зэрэг", "Бага"},
        {0.4, "Хүчтэй", "Их"},
        {0.849, "Хүчтэй", "Их"},
        {0.85, "Хамгийн их", "Хамгийн их"},
        {1.0, "Хамгийн их", "Хамгийн их"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(hsShiverWord(c.level), s(c.shiver));
        EXPECT_EQ(hsSweatWord(c.level), s(c.sweat));
    }
    EXPECT_EQ(hsVesselWord(-0.31), s("Нарийссан"));
    EXPECT_EQ(hsVesselWord(-0.3), s("Хэвийн"));
    EXPECT_EQ(hsVesselWord(0.3), s("Хэвийн"));
    EXPECT_EQ(hsVesselWord(0.31), s("Өргөссөн"));
}

TEST_F(HsTextsTest, TemperatureTextsKeepTheirSign)
{
    const QString minus(QChar(0x2212));
    struct Case {
        double x;
        QString text;
    };
    const Case cases[] = {
        {-20, minus + "20"}, {24, "+24"},         {0, "0"},
        {0.3, "+0"},         {-0.4, minus + "0"}, {2.5, "+3"},
        {-2.5, minus + "3"}, {std::nan(""), "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hsTempText(c.x), c.text) << c.x;
}

TEST_F(HsTextsTest, BodyCaptionsAreTranslated)
{
    L10n::current().setTable(
        QStringLiteral("en"),
        {{s("Эсүүд инсулинд муу хариу үзүүлнэ (2-р хэлбэрийн шижин шиг). Глюкоз цусанд үлдэнэ."),
          s("The cells respond poorly to insulin (as in type 2 diabetes).")}});
    EXPECT_EQ(hsBodyCaption(HsBody::lowResponse),
              s("The cells respond poorly to insulin (as in type 2 diabetes)."));
    EXPECT_NE(hsBodyCaption(HsBody::healthy), hsBodyCaption(HsBody::noInsulin));
}

}  // namespace
