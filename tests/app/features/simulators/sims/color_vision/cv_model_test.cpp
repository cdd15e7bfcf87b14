// The colour vision model: what the cones and rods answer, what the brain sees and how it is
// named, the display colours, the explanations, the five task checks and the slug's start.
#include "../shipped_language.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/color_vision/model/cv_model.h"
#include "app/features/simulators/sims/color_vision/model/cv_standard.h"

#include <QColor>
#include <gtest/gtest.h>

namespace zirvel::colorvision {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

class CvModelTest : public ::testing::Test {
protected:
    void SetUp() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
    void TearDown() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

TEST_F(CvModelTest, ConesNeedBrightLightAndRodsAnswerDimLight)
{
    struct Case {
        const char* name;
        CvLight light;
        CvEye eye;
        CvSeenKind kind;
        double rod;
        bool cones;
    };
    const Case cases[] = {
        {"red at 5 %: only rods, a grey", {0.05, 0, 0}, CvEye::normal, CvSeenKind::grey, 0.075, false},
        {"all at 5 %: rods 0.925", {0.05, 0.05, 0.05}, CvEye::normal, CvSeenKind::grey, 0.925, false},
        {"red 10 %: the red cone wakes", {0.1, 0.05, 0.05}, CvEye::normal, CvSeenKind::color, 1, true},
        {"dark: black", {0, 0, 0}, CvEye::normal, CvSeenKind::black, 0, false},
        {"1 % green: rods still see", {0, 0.01, 0}, CvEye::normal, CvSeenKind::grey, 0.1, false},
        {"red-blind eye, red 10 %: the red cone is gone", {0.1, 0, 0}, CvEye::noRed,
         CvSeenKind::grey, 0.15, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CvSeen seen = cvSeen(c.light, c.eye);
        EXPECT_EQ(seen.kind, c.kind);
        EXPECT_NEAR(cvResponse(c.light, CvCell::rod, c.eye), c.rod, 1e-12);
        EXPECT_EQ(cvConesActive(c.light, c.eye), c.cones);
        if (c.kind == CvSeenKind::grey)
            EXPECT_NEAR(seen.grey, c.rod, 1e-12);
    }
    // The red cone's stimulus at red 10 % with green 5 %: 0.1 + 0.45 · 0.05.
    EXPECT_NEAR(cvResponse({0.1, 0.05, 0.05}, CvCell::red, CvEye::normal), 0.1225, 1e-12);
    // Every whole percent of light makes the rods answer: black only for a dark light.
    for (int p = 1; p <= 100; ++p) {
        EXPECT_NE(cvSeen(cvMixLight(p, 0, 0), CvEye::normal).kind, CvSeenKind::black) << p;
        EXPECT_NE(cvSeen(cvMixLight(0, 0, p), CvEye::noGreen).kind, CvSeenKind::black) << p;
    }
}

TEST_F(CvModelTest, ANormalEyeSeesTheLightAndADichromatSeesRedYellowGreenAsOneHue)
{
    for (const CvLight& l : {CvLight{1, 0, 0}, CvLight{0.3, 0.7, 0.2}, CvLight{1, 1, 1}}) {
        const CvSeen seen = cvSeen(l, CvEye::normal);
        EXPECT_NEAR(seen.r, l.r, 1e-12);
        EXPECT_NEAR(seen.g, l.g, 1e-12);
        EXPECT_NEAR(seen.b, l.b, 1e-12);
    }
    for (CvEye eye : {CvEye::noRed, CvEye::noGreen}) {
        for (CvLamp lamp : {CvLamp::red, CvLamp::yellow, CvLamp::green}) {
            const CvSeen seen = cvSeen(cvLampLight(lamp, 100), eye);
            ASSERT_EQ(seen.kind, CvSeenKind::color);
            EXPECT_NEAR(seen.r / seen.g, 0.55 / 0.7, 1e-12) << int(eye) << int(lamp);
            EXPECT_EQ(cvColorCategory(seen), CvColorCategory::yellow);
        }
    }
    // Blue stays apart for both.
    EXPECT_EQ(cvColorCategory(cvSeen({0, 0, 1}, CvEye::noRed)), CvColorCategory::blue);
}

TEST_F(CvModelTest, ColourNamesFollowTheHueBands)
{
    struct Case {
        CvLight light;
        const char* name;
        double hue;  // < 0: no hue
    };
    const Case cases[] = {
        {{1, 0.7, 0}, "улбар шар", 42},
        {{1, 0.75, 0}, "шар", 45},
        {{1, 1, 0}, "шар", 60},
        {{1, 0, 0}, "улаан", 0},
        {{0, 1, 0}, "ногоон", 120},
        {{0, 1, 1}, "хөх ногоон", 180},
        {{0, 0, 1}, "хөх", 240},
        {{1, 0, 1}, "ягаан", 300},
        {{1, 0, 0.3}, "улаан", 342},
        {{1, 1, 1}, "цагаан", -1},
        {{0.5, 0.5, 0.5}, "цагаан", -1},
        {{0.3, 0.3, 0.3}, "саарал", -1},
        {{0.015, 0, 0}, "саарал", -1},  // too dim for cones: rods see grey
    };
    for (const Case& c : cases) {
        const CvSeen seen = cvSeen(c.light, CvEye::normal);
        SCOPED_TRACE(seen.text().toStdString());
        EXPECT_EQ(cvColorName(seen), u(c.name));
        const auto hue = cvHue(seen);
        if (c.hue < 0) {
            EXPECT_FALSE(hue.has_value());
        } else {
            ASSERT_TRUE(hue.has_value());
            EXPECT_NEAR(*hue, c.hue, 1e-9);
        }
    }
    // The yellow edge lands a hair above 45 and stays yellow.
    EXPECT_GE(*cvHue(cvSeen({1, 0.75, 0}, CvEye::normal)), 45.0);
    EXPECT_EQ(cvColorName(kCvBlack), u("хар"));
    EXPECT_EQ(cvColorName(CvSeen{CvSeenKind::color, 0.01, 0, 0, 0}), u("хар"));
}

TEST_F(CvModelTest, DisplayColoursOfMixturesAndGreys)
{
    struct Case {
        double r, g, b;
        QRgb rgb;
    };
    const Case cases[] = {
        {1, 1, 0, qRgb(255, 248, 148)}, {0, 1, 1, qRgb(140, 255, 255)},
        {1, 0, 1, qRgb(255, 180, 255)}, {1, 1, 1, qRgb(255, 255, 255)},
        {0, 0, 0, qRgb(0, 0, 0)},       {1, 0, 0, qRgb(0xE0, 0x45, 0x3A)},
        {-1, 2, 0, qRgb(0x4F, 0xB3, 0x5A)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cvMixColor(c.r, c.g, c.b), c.rgb) << c.r << " " << c.g << " " << c.b;
    EXPECT_EQ(cvGreyColor(1), qRgb(142, 142, 142));
    EXPECT_EQ(cvGreyColor(0), qRgb(0, 0, 0));
    EXPECT_EQ(cvGreyColor(0.075), qRgb(44, 44, 44));
}

TEST_F(CvModelTest, PercentsAndSliderSteps)
{
    EXPECT_EQ(cvPct(0.285), 29);
    EXPECT_EQ(cvPct(0.075), 8);
    EXPECT_EQ(cvPct(1), 100);
    EXPECT_EQ(cvSliderStep(37), 35);
    EXPECT_EQ(cvSliderStep(37.5), 40);
    EXPECT_EQ(cvSliderStep(38), 40);
    EXPECT_EQ(cvSliderStep(2.4), 0);
    EXPECT_EQ(cvSliderStep(100), 100);
}

TEST_F(CvModelTest, FiltersPassTheTextbookPrimaries)
{
    struct Case {
        CvFilter filter;
        CvLight light;
    };
    const Case cases[] = {{CvFilter::none, {1, 1, 1}},   {CvFilter::red, {1, 0, 0}},
                          {CvFilter::yellow, {1, 1, 0}}, {CvFilter::green, {0, 1, 0}},
                          {CvFilter::cyan, {0, 1, 1}},   {CvFilter::blue, {0, 0, 1}},
                          {CvFilter::magenta, {1, 0, 1}}};
    for (const Case& c : cases)
        EXPECT_EQ(cvFilterLight(100, c.filter), c.light) << cvFilterKey(c.filter).toStdString();
    EXPECT_EQ(cvFilterLight(40, CvFilter::yellow), (CvLight{0.4, 0.4, 0}));
}

TEST_F(CvModelTest, ConePhrasesAndJoins)
{
    auto phrase = [](double r, double g, double b, CvEye eye = CvEye::normal) {
        return cvConesPhrase({{r, g, b}, eye});
    };
    EXPECT_EQ(phrase(1, 1, 1), u("Гурван төрлийн лонхонцор бүгд хариулж"));
    EXPECT_EQ(phrase(0, 0, 1), u("Зөвхөн хөх лонхонцор хариулж"));
    EXPECT_EQ(phrase(1, 1, 0), u("Улаан ба ногоон лонхонцор хариулж"));
    EXPECT_EQ(phrase(0, 0, 0.3), u("Хөх лонхонцор сул хариулж"));
    // Red 1 with green 0.1: the red cone strong (1.045 → 1), the green cone weak (0.4).
    EXPECT_EQ(phrase(1, 0.1, 0), u("Улаан лонхонцор хүчтэй, ногоон нь сул хариулж"));
    EXPECT_EQ(cvJoin({u("улаан"), u("ногоон"), u("хөх")}), u("улаан, ногоон ба хөх"));
    EXPECT_EQ(cvJoin({u("улаан")}), u("улаан"));
    EXPECT_EQ(cvJoin({}), QString());

    // Another language: every joined part is translated, capitals included.
    L10n::current().setTable(QStringLiteral("en"), {{u("улаан"), QStringLiteral("red")},
                                                    {u("ногоон"), QStringLiteral("green")},
                                                    {u("{0} ба {1}"), QStringLiteral("{0} and {1}")},
                                                    {u("{0} лонхонцор хариулж"),
                                                     QStringLiteral("{0} cones answer")},
                                                    {u("{0} лонхонцор сул хариулж"),
                                                     QStringLiteral("{0} cones answer weakly")}});
    EXPECT_EQ(phrase(1, 1, 0), QStringLiteral("Red and green cones answer"));
    EXPECT_EQ(phrase(0.2, 0, 0), QStringLiteral("Red cones answer weakly"));
}

TEST_F(CvModelTest, SummariesExplainWhatTheCellsDo)
{
    CvState s;
    s.r = 100;
    s.g = 100;
    EXPECT_EQ(cvSummary(s),
              u("Улаан ба ногоон лонхонцор хариулж, тархи шар өнгө харна. Шар гэрэл огт тусаагүй!"));
    s.b = 100;
    EXPECT_EQ(cvSummary(s), u("Гурван лонхонцор ижил хариулж, тархи цагаан өнгө харна."));
    s.r = s.g = s.b = 0;
    EXPECT_EQ(cvSummary(s), u("Гар чийдэнгүүд унтарсан. Гулсуураар гэрэл асаагаарай."));
    s.r = 5;
    EXPECT_TRUE(cvSummary(s).startsWith(u("Гэрэл хэт бүдэг")));
    s.r = 100;
    s.eye = CvEye::noRed;
    EXPECT_TRUE(cvSummary(s).startsWith(u("Улаан лонхонцор ажиллахгүй: тархи зөвхөн ногоон,")));

    CvState f;
    f.mode = CvMode::filter;
    f.filter = CvFilter::magenta;
    EXPECT_TRUE(cvSummary(f).startsWith(
        u("Ягаан шүүлтүүр улаан ба хөх гэрлийг нэвтрүүлж, ногоон гэрлийг шингээнэ. ")));
    f.filter = CvFilter::blue;
    EXPECT_TRUE(cvSummary(f).startsWith(
        u("Хөх шүүлтүүр зөвхөн хөх гэрлийг нэвтрүүлж, улаан ба ногоон гэрлийг шингээнэ. ")));
    // No yellow remark outside the mixing mode.
    f.filter = CvFilter::yellow;
    EXPECT_FALSE(cvSummary(f).contains(u("Шар гэрэл огт")));
    f.white = 0;
    EXPECT_EQ(cvSummary(f), u("Гэрэл шүүлтүүрээр нэвтрээгүй — эсүүд хариулахгүй, тархи хар харна."));
}

// In the shipped English table the filter sentence joins two colours with "and", and a filter
// is named as the colour the brain sees through it.
TEST_F(CvModelTest, AFilterSentenceReadsWellInEnglish)
{
    const ShippedLanguage en("en");
    struct Case {
        CvFilter filter;
        const char* start;
    };
    const Case cases[] = {
        {CvFilter::blue, "The filter “Blue” lets only blue light through and absorbs red and green light. "},
        {CvFilter::magenta, "The filter “Pink” lets red and blue light through and absorbs green light. "},
        {CvFilter::yellow, "The filter “Yellow” lets red and green light through and absorbs blue light. "},
    };
    CvState f;
    f.mode = CvMode::filter;
    for (const Case& k : cases) {
        f.filter = k.filter;
        EXPECT_TRUE(cvSummary(f).startsWith(QString::fromUtf8(k.start))) << cvSummary(f).toStdString();
    }
    // Red and blue through the pink filter: the brain sees the colour the filter is named by.
    f.filter = CvFilter::magenta;
    EXPECT_EQ(cvColorName(f.reading().seen()).toLower(), cvFilterName(CvFilter::magenta).toLower());
}

TEST_F(CvModelTest, CompareSummaryAndSameLook)
{
    CvState s;
    s.mode = CvMode::compare;
    s.eye = CvEye::noRed;
    s.pctB = 30;
    EXPECT_TRUE(s.abSame());
    EXPECT_TRUE(cvCompareSummary(s).startsWith(u("Энэ нүдэнд А, Б гэрэлд лонхонцор ижил")));
    s.pctB = 35;
    EXPECT_FALSE(s.abSame());
    EXPECT_TRUE(cvCompareSummary(s).startsWith(u("А, Б ялгаатай харагдана.")));
    s.eye = CvEye::normal;
    EXPECT_TRUE(cvCompareSummary(s).startsWith(u("Хэвийн нүдэнд")));
    s.pctB = 0;
    EXPECT_FALSE(s.abSame());
    EXPECT_EQ(cvCompareSummary(s), u("Хоёр гар чийдэнг хоёуланг нь асаагаарай."));
    s.lampB = CvLamp::red;
    s.pctB = 100;
    EXPECT_EQ(cvCompareSummary(s), u("Ижил өнгийн, ижил тод гэрэл — адилхан харагдана."));
    s.pctB = 50;
    EXPECT_EQ(cvCompareSummary(s), u("Ижил өнгийн гэрэл, тод бүдэг нь өөр."));
    s.lampB = CvLamp::green;
    s.pctA = s.pctB = 5;
    EXPECT_TRUE(cvCompareSummary(s).startsWith(u("Бүдэг гэрэлд зөвхөн савханцар")));
}

struct TaskCase {
    const char* name;
    CvTask task;
    std::function<void(CvState&)> set;
    const char* hint;  // nullptr: solved
};

TEST_F(CvModelTest, TaskChecksGiveTheirHintsInOrder)
{
    const TaskCase cases[] = {
        {"yellow: start", CvTask::yellow, [](CvState&) {}, "Аль хоёр гэрлийг хамт асаах вэ?"},
        {"yellow: wrong mode", CvTask::yellow, [](CvState& s) { s.mode = CvMode::filter; },
         "«Гэрэл холих» горимд ажилла."},
        {"yellow: wrong eye", CvTask::yellow, [](CvState& s) { s.eye = CvEye::noGreen; },
         "«Гурван төрөл ажиллана»-г сонго."},
        {"yellow: blue on", CvTask::yellow, [](CvState& s) { s.r = s.g = 100; s.b = 5; },
         "Хөх гэрлийг унтраа."},
        {"yellow: green too low", CvTask::yellow, [](CvState& s) { s.r = 100; s.g = 35; },
         "Аль хоёр гэрлийг хамт асаах вэ?"},
        {"yellow: orange", CvTask::yellow, [](CvState& s) { s.r = 100; s.g = 60; },
         "Улаан, ногоон гэрлийг ижил тод болго."},
        {"yellow: solved", CvTask::yellow, [](CvState& s) { s.r = s.g = 100; }, nullptr},
        {"white: only red", CvTask::white, [](CvState&) {}, "Гурван гэрлийг бүгдийг нь асаа."},
        {"white: uneven", CvTask::white, [](CvState& s) { s.g = 100; s.b = 40; },
         "Гурван лонхонцор ижил хариулах ёстой."},
        {"white: too dim", CvTask::white, [](CvState& s) { s.r = s.g = s.b = 30; },
         "Гэрлийг илүү тод болго."},
        {"white: solved", CvTask::white, [](CvState& s) { s.g = s.b = 100; }, nullptr},
        {"blue only: start", CvTask::blueOnly, [](CvState&) {},
         "Зөвхөн хөх гэрлийг нэвтрүүлэх шүүлтүүр сонго."},
        {"blue only: cyan", CvTask::blueOnly, [](CvState& s) { s.filter = CvFilter::cyan; },
         "Зөвхөн хөх гэрлийг нэвтрүүлэх шүүлтүүр сонго."},
        {"blue only: dim torch", CvTask::blueOnly,
         [](CvState& s) { s.filter = CvFilter::blue; s.white = 25; }, "Гар чийдэнг илүү тод болго."},
        {"blue only: mix mode", CvTask::blueOnly, [](CvState& s) { s.mode = CvMode::mix; },
         "«Шүүлтүүр» горимд шилж."},
        {"blue only: solved", CvTask::blueOnly, [](CvState& s) { s.filter = CvFilter::blue; }, nullptr},
        {"dim: start", CvTask::dim, [](CvState&) {}, "Гэрлийг 5% хүртэл бүдэг болго."},
        {"dim: one torch", CvTask::dim, [](CvState& s) { s.r = 5; s.g = s.b = 0; },
         "Дор хаяж хоёр гэрлийг асаа."},
        {"dim: solved", CvTask::dim, [](CvState& s) { s.r = s.g = s.b = 5; }, nullptr},
        {"same look: start", CvTask::sameLook, [](CvState&) {},
         "«Улаан лонхонцор ажиллахгүй»-г сонго."},
        {"same look: mix mode", CvTask::sameLook, [](CvState& s) { s.mode = CvMode::mix; },
         "«Харьцуулах» горимд шилж."},
        {"same look: yellow torch", CvTask::sameLook,
         [](CvState& s) { s.eye = CvEye::noRed; s.lampB = CvLamp::yellow; },
         "Нэг гар чийдэнг улаан, нөгөөг ногоон болго."},
        {"same look: green 35", CvTask::sameLook,
         [](CvState& s) { s.eye = CvEye::noRed; s.pctB = 35; }, "Ногоон гэрлийг бүдэг болго."},
        {"same look: green 30", CvTask::sameLook,
         [](CvState& s) { s.eye = CvEye::noRed; s.pctB = 30; }, nullptr},
        {"same look: swapped", CvTask::sameLook,
         [](CvState& s) {
             s.eye = CvEye::noRed;
             s.lampA = CvLamp::green;
             s.pctA = 30;
             s.lampB = CvLamp::red;
         },
         nullptr},
        {"same look: too dim for cones", CvTask::sameLook,
         [](CvState& s) { s.eye = CvEye::noRed; s.pctA = 5; s.pctB = 5; },
         "Ногоон гэрлийг бүдэг болго."},
    };
    for (const TaskCase& c : cases) {
        SCOPED_TRACE(c.name);
        CvState s = cvTaskStart(c.task);
        c.set(s);
        const CvCheck check = cvCheckTask(c.task, s);
        EXPECT_EQ(check.ok, c.hint == nullptr);
        if (c.hint)
            EXPECT_EQ(check.hint.value_or(QString()), u(c.hint));
        else
            EXPECT_FALSE(check.hint.has_value());
    }
    for (CvTask task : kCvTasks)
        EXPECT_FALSE(cvCheckTask(task, cvTaskStart(task)).ok) << int(task);
}

TEST_F(CvModelTest, TheSlugPicksTheStart)
{
    struct Case {
        const char* slug;
        CvMode mode;
        int r, g, b;
    };
    const Case cases[] = {{"bio-nud-ongo-shuultuur", CvMode::filter, 100, 0, 0},
                          {"ongo-haritsuulah", CvMode::compare, 100, 0, 0},
                          {"x-budeg", CvMode::mix, 5, 5, 5},
                          {"-budeg", CvMode::mix, 5, 5, 5},
                          {"budeg", CvMode::mix, 100, 0, 0},
                          {"shuultuur-ongo", CvMode::mix, 100, 0, 0},
                          {"", CvMode::mix, 100, 0, 0}};
    for (const Case& c : cases) {
        const CvState s = cvStateForSlug(QString::fromUtf8(c.slug));
        EXPECT_EQ(s.mode, c.mode) << c.slug;
        EXPECT_EQ(s.r, c.r) << c.slug;
        EXPECT_EQ(s.g, c.g) << c.slug;
        EXPECT_EQ(s.b, c.b) << c.slug;
        EXPECT_EQ(s.eye, CvEye::normal);
        EXPECT_EQ(s.white, 100);
        EXPECT_EQ(s.lampA, CvLamp::red);
        EXPECT_EQ(s.lampB, CvLamp::green);
    }
    EXPECT_EQ(cvSeen(cvStateForSlug(QStringLiteral("a-budeg")).light(), CvEye::normal).kind,
              CvSeenKind::grey);
}

}  // namespace
}  // namespace zirvel::colorvision
