// Number texts, conclusions, hints and the five task checks of the fermentation lab, in the
// Mongolian source texts.
#include "app/features/simulators/sims/fermentation/model/fm_text.h"

#include <gtest/gtest.h>
#include <string_view>

namespace {

using namespace zirvel;
using namespace zirvel::fm;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

class FmTextTest : public ::testing::Test {
protected:
    void SetUp() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

TEST_F(FmTextTest, NumbersAndTimes)
{
    const QString minus = QStringLiteral("\u2212");
    const struct {
        const char* name;
        QString text;
        QString mn;
    } cases[] = {
        {"no negative zero", fmNum(-0.04, 1), s("0,0")},
        {"true minus", fmNum(-1.25, 1).left(1), minus},
        {"small rise has no plus", fmSigned(0.04), s("0,0")},
        {"rise", fmSigned(5), s("+5,0")},
        {"fall", fmSigned(-0.26), minus + s("0,3")},
        {"ml", fmMl(12.46), s("12,5\u00A0мл")},
        {"whole ml", fmVolText(102.5), s("103\u00A0мл")},
        {"pH", fmPh(4.6), s("pH 4,6")},
        {"0 h", fmHourText(0), s("0 цаг")},
        {"23.9 h", fmHourText(23.9), s("23 цаг")},
        {"24 h", fmHourText(24), s("1 хоног")},
        {"25 h", fmHourText(25), s("25 цаг")},
        {"72 h", fmHourText(72), s("3 хоног")},
        {"minutes round down", fmMinuteText(11.99), s("11 минут")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, c.mn) << c.name;

    FmFlask moved;
    moved.steps = {{0, 4}, {4, 35}};
    EXPECT_EQ(fmFlaskTempText(moved, 3), s("4\u00A0°C"));
    EXPECT_EQ(fmFlaskTempText(moved, 5), s("4→35\u00A0°C"));

    for (const char* language : {"en", "ru", "de"}) {
        L10n::current().setTable(QString::fromLatin1(language), {});
        const bool en = language == std::string_view("en");
        EXPECT_EQ(fmNum(-0.04, 1), s(en ? "0.0" : "0,0")) << language;
        EXPECT_EQ(fmSigned(5), s(en ? "+5.0" : "+5,0")) << language;
    }
}

TEST_F(FmTextTest, YeastConclusionsNeedAFairPairAndFiveMinutes)
{
    FmYeastLab lab;
    lab.start();
    lab.time = 4.9;
    EXPECT_FALSE(fmYeastDiscovery(lab));
    EXPECT_EQ(fmYeastHint(lab), s("Хий тариурт цугларч байна. Хийг «Шохойн ус»-аар шалгаж болно."));
    lab.time = 5;
    EXPECT_EQ(
        fmYeastDiscovery(lab),
        s("Элсэн чихэргүй колбонд 0,0\u00A0мл, 10%-д 10,0\u00A0мл — хөрөнгө мөөг элсэн чихрээр "
          "хооллож хий ялгаруулна."));
    EXPECT_EQ(fmYeastHint(lab), *fmYeastDiscovery(lab));

    const struct {
        const char* name;
        std::vector<int> pair;
        QString text;
    } pairs[] = {
        {"yeast",
         {2, 0},
         s("Буцалгасан хөрөнгө мөөгтэй колбонд 0,0\u00A0мл, амьдад 10,0\u00A0мл — хийг амьд "
           "хөрөнгө "
           "мөөг ялгаруулна. Хяналт үүнийг харуулна.")},
        {"air",
         {3, 0},
         s("Агаартай колбонд 10,0\u00A0мл, тосон давхаргатайд 6,0\u00A0мл — хүчилтөрөгчгүй үед хий "
           "бага, спирт үүснэ.")},
    };
    for (const auto& c : pairs) {
        lab.pair = c.pair;
        EXPECT_EQ(fmYeastDiscovery(lab), c.text) << c.name;
    }

    // Two factors: a warning, unless a change of bath speaks first.
    lab.pair = {1, 3};
    EXPECT_FALSE(fmYeastDiscovery(lab));
    EXPECT_EQ(fmYeastHint(lab), s("Хоёр нөхцөлийг зэрэг өөрчилбөл аль нь нөлөөлснийг мэдэх "
                                  "боломжгүй. Нэг л нөхцлөөрөө ялгаатай колбыг сонго."));
    lab.time = 0;
    lab.running = false;
    EXPECT_EQ(fmYeastHint(lab).left(10), s("Колбо бүри"));
}

TEST_F(FmTextTest, ABathChangeWinsOverThePairEvenOutsideIt)
{
    FmYeastLab lab;
    lab.flasks[2] = FmFlask{};
    lab.flasks[2].steps = {{0, 4}};
    lab.flasks[3].air = FmAir::open;
    lab.flasks[3].steps = {{0, 60}};
    lab.start();
    lab.time = 4;
    lab.setTemp(2, 35);
    lab.setTemp(3, 35);
    lab.time = 6.9;
    EXPECT_EQ(
        fmYeastDiscovery(lab),
        s("Элсэн чихэргүй колбонд 0,0\u00A0мл, 10%-д 13,8\u00A0мл — хөрөнгө мөөг элсэн чихрээр "
          "хооллож хий ялгаруулна."));
    lab.time = 7;
    EXPECT_EQ(fmYeastDiscovery(lab),
              s("3-р колбыг бүлээнд шилжүүлэхэд хий дахин ялгарав — хүйтэнд хөрөнгө мөөг үхдэггүй, "
                "энзим нь удаан ажилладаг."));
    lab.flasks[2].steps = {{0, 4}};
    EXPECT_EQ(fmYeastDiscovery(lab),
              s("4-р колбыг 60 °C-аас бүлээнд шилжүүлсэн ч хий гарсангүй — энзим денатурацад орж, "
                "буцаж засрахгүй."));
}

TEST_F(FmTextTest, OtherLabsConcludeOnlyAfterTheirTime)
{
    FmThermosLab thermos;
    FmYogurtLab yogurt;
    FmDoughLab dough;
    thermos.start();
    yogurt.start();
    dough.start();
    const struct {
        const char* name;
        FmLab* lab;
        double before, from;
        std::function<std::optional<QString>()> discovery;
        QString text;
    } cases[] = {
        {"thermos", &thermos, 23.9, 72, [&] { return fmThermosDiscovery(thermos); },
         s("Соёолж буй үр +5,0\u00A0°C, чанасан үр 0,0\u00A0°C — амьд үрийн амьсгалын энергийн нэг "
           "хэсэг дулаан болж ялгарав.")},
        {"yogurt", &yogurt, 2.9, 5, [&] { return fmYogurtDiscovery(yogurt); },
         s("20\u00A0°C-д pH 6,3, 42 °C-д pH 4,6 — тарагны бактери 40–45 °C-д хамгийн хурдан сүүний "
           "хүчил үүсгэнэ.")},
        {"dough", &dough, 9.9, 40, [&] { return fmDoughDiscovery(dough); },
         s("Исгэгчтэй 180\u00A0мл, исгэгчгүй 100\u00A0мл — хөрөнгө мөөгийн нүүрсхүчлийн хий "
           "зуурмагийг хөөлгөнө.")},
    };
    for (const auto& c : cases) {
        c.lab->time = c.before;
        EXPECT_FALSE(c.discovery()) << c.name;
        c.lab->time = c.from;
        EXPECT_EQ(c.discovery(), c.text) << c.name;
    }
    // Unwashed boiled peas against washed ones, in a thermos: the microbes' heat.
    thermos.pair = {3, 1};
    EXPECT_EQ(
        fmThermosDiscovery(thermos),
        s("Ариутгаагүй сав +3,0\u00A0°C, ариутгасан 0,0\u00A0°C — бичил биетний амьсгал ч дулаан "
          "ялгаруулна. Тиймээс үрийг ариутгадаг."));
    dough.pair = {0, 3};
    EXPECT_EQ(
        fmDoughDiscovery(dough),
        s("35\u00A0°C-д 180\u00A0мл, 60 °C-д 103\u00A0мл — халуунд хөрөнгө мөөг үхэж, зуурмаг "
          "хөөхөө болив."));
}

TEST_F(FmTextTest, NotesAndEquations)
{
    EXPECT_EQ(fmFlaskNote(FmFlask{FmYeast::boiled, FmSugar::more, FmAir::oil, {{0, 35}}}),
              s("Урьдчилан буцалгаж үхүүлсэн хөрөнгө мөөг — хяналт. Усыг буцалгаж хүчилтөрөгчийг "
                "зайлуулаад, гадаргууд тосон давхарга үүсгэсэн — агаар орохгүй."));
    EXPECT_EQ(fmMilkNote(FmMilk{false, 80}),
              s("Буцалгаж хөргөсөн сүү, хөрөнгөгүй. 80 °C-ийн халуун сүү — бактери үхнэ. pH 4,6 "
                "орчим сүүний уураг бүлэгнэж өтгөрнө."));
    EXPECT_EQ(fmEquation(FmAir::oil),
              s("глюкоз → этилийн спирт + нүүрсхүчлийн хий (+ бага энерги)"));
}

TEST_F(FmTextTest, SugarTaskWalksToTheLimeTest)
{
    FmYeastLab yeast;
    const FmThermosLab thermos;
    const FmYogurtLab yogurt;
    const auto hint = [&] { return fmCheckTask(FmTask::sugar, thermos, yeast, yogurt).hint; };
    EXPECT_EQ(hint(), s("«Эхлүүлэх»-ийг дараад 10 минут хүлээ."));
    yeast.pair = {2, 3};
    EXPECT_EQ(hint(), s("Дээд мөрөөс тэр хоёр колбыг сонго."));
    for (const std::vector<int>& pair : {std::vector<int>{0, 1}, std::vector<int>{1, 0}}) {
        yeast.pair = pair;
        yeast.limeTests.clear();
        yeast.start();
        yeast.time = 10;
        EXPECT_EQ(hint(), s("1-р колбыг сонгоод «Шохойн ус»-ыг дар."));
        yeast.testLime(0);
        EXPECT_TRUE(fmCheckTask(FmTask::sugar, thermos, yeast, yogurt).ok);
        EXPECT_FALSE(hint());
    }
    // No good pair once started: the vessels can no longer change.
    yeast.flasks[1].sugar = FmSugar::more;
    EXPECT_EQ(hint(), s("Хугацааг 0 болгоод дахин бэлд."));
    yeast.reset();
    EXPECT_EQ(hint(),
              s("Амьд хөрөнгө мөөгтэй, зөвхөн элсэн чихрээр ялгаатай хоёр колбо хэрэгтэй."));
}

TEST_F(FmTextTest, TemperatureAndRecoveryTasks)
{
    FmYeastLab yeast;
    const FmThermosLab thermos;
    const FmYogurtLab yogurt;
    const auto check = [&](FmTask t) { return fmCheckTask(t, thermos, yeast, yogurt); };
    EXPECT_EQ(check(FmTask::temperature).hint, s("Дөрвөн колбыг 4, 20, 35, 60 °C-д тавь."));
    for (int i = 0; i < 4; ++i) {
        yeast.flasks[size_t(i)] = FmFlask{};
        yeast.setTemp(i, kFmBathTemps[size_t(i)]);
    }
    EXPECT_EQ(check(FmTask::temperature).hint, s("«3 удаа» давт."));
    yeast.repeats = 3;
    yeast.start();
    yeast.time = 11.9;
    EXPECT_EQ(check(FmTask::temperature).hint, s("«Эхлүүлэх»-ийг дараад 12 минут хүлээ."));
    yeast.time = 12;
    EXPECT_TRUE(check(FmTask::temperature).ok);

    // Recovery: flask 1 at 4 °C, flask 4 at 60 °C.
    yeast.reset();
    yeast.start();
    yeast.time = 3;
    yeast.setTemp(0, 35);
    EXPECT_EQ(check(FmTask::recovery).hint,
              s("Колбыг 35 °C-д шилжүүлэхээс өмнө 4 минут хүлээ. Хугацааг 0 болгоод дахин бэлд."));
    yeast.reset();
    yeast.start();
    yeast.time = 2;
    EXPECT_EQ(check(FmTask::recovery).hint, s("«Эхлүүлэх»-ийг дараад 4 минут хүлээ."));
    yeast.time = 4;
    EXPECT_EQ(check(FmTask::recovery).hint, s("1-р колбыг сонгоод температурыг 35 °C болго."));
    yeast.setTemp(0, 35);
    EXPECT_EQ(check(FmTask::recovery).hint, s("4-р колбыг сонгоод температурыг 35 °C болго."));
    yeast.setTemp(3, 35);
    yeast.time = 7.9;
    EXPECT_EQ(check(FmTask::recovery).hint, s("35 °C-д шилжүүлснээс хойш 4 минут хүлээ."));
    yeast.time = 8;
    EXPECT_TRUE(check(FmTask::recovery).ok);
}

// The temperature task's finding tells the learner when the gas at 60 °C stopped: the minute the
// flask's own curve stops rising, not a rounder number beside it.
TEST_F(FmTextTest, TheTemperatureFindingNamesTheMinuteTheHotFlaskStops)
{
    FmFlask hot;
    hot.steps = {FmTempStep{0, 60}};
    const FmCurve curve = fmGasCurve(hot, 1);
    std::size_t last = 0;
    for (std::size_t k = 1; k < curve.size(); ++k)
        if (curve[k] > curve[k - 1])
            last = k;
    ASSERT_GT(last, 0u);
    const double stops = double(last) * kFmCurveStep;
    const QString finding = fmTaskSuccess(FmTask::temperature);
    EXPECT_TRUE(
        finding.contains(QStringLiteral("60 °C-д ") + fmNum(stops, 1) + s(" минутын дараа зогсов")))
        << stops << ": " << finding.toStdString();
}

TEST_F(FmTextTest, ThermosAndYogurtTasksAndTheOpeningLab)
{
    FmThermosLab thermos;
    FmYogurtLab yogurt;
    const FmYeastLab yeast;
    thermos.pair = {0, 2};
    EXPECT_EQ(fmCheckTask(FmTask::thermos, thermos, yeast, yogurt).hint,
              s("Дээд мөрөөс тэр хоёр термосыг сонго."));
    thermos.pair = {0, 1};
    thermos.time = 47;
    EXPECT_EQ(fmCheckTask(FmTask::thermos, thermos, yeast, yogurt).hint,
              s("«Эхлүүлэх»-ийг дараад 2 хоног хүлээ."));
    thermos.time = 48;
    EXPECT_TRUE(fmCheckTask(FmTask::thermos, thermos, yeast, yogurt).ok);

    EXPECT_EQ(fmCheckTask(FmTask::yogurt, thermos, yeast, yogurt).hint,
              s("Дээд мөрөөс тэр хоёр шилийг сонго."));
    yogurt.pair = {2, 0};
    yogurt.time = 4.9;
    EXPECT_EQ(fmCheckTask(FmTask::yogurt, thermos, yeast, yogurt).hint,
              s("42 °C-ийн шил тараг болтол хүлээ."));
    yogurt.time = 5;
    EXPECT_TRUE(fmCheckTask(FmTask::yogurt, thermos, yeast, yogurt).ok);

    const struct {
        const char* slug;
        FmMode mode;
    } slugs[] = {
        {"bio-AMISGAL-lab", FmMode::thermos},
        {"TERMOS", FmMode::thermos},
        {"dough-tarag", FmMode::yogurt},
        {"talh_hiih", FmMode::dough},
        {"", FmMode::yeast},
        {"fermentation", FmMode::yeast},
    };
    for (const auto& c : slugs)
        EXPECT_EQ(fmModeForSlug(QString::fromLatin1(c.slug)), c.mode) << c.slug;
}

}  // namespace
