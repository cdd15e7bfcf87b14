#include "app/features/simulators/sims/microbe_culture/model/mc_texts.h"

#include "app/core/l10n/l10n_string.h"

#include "../shipped_language.h"

#include <gtest/gtest.h>

#include <set>

namespace zirvel::microbe {
namespace {

TEST(McTexts, EveryHintHasItsOwnWordsAndTheZoneCountIsFilledIn)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    std::set<QString> seen;
    for (int h = 0; h <= int(McHint::measureZones); ++h) {
        const QString text = mcHintText({false, McHint(h), 3});
        EXPECT_FALSE(text.isEmpty()) << h;
        EXPECT_FALSE(text.contains(QLatin1Char('{'))) << h;
        seen.insert(text);
    }
    EXPECT_EQ(int(seen.size()), int(McHint::measureZones) + 1);
    EXPECT_TRUE(mcHintText({false, McHint::measureZones, 3})
                    .startsWith(QString::fromUtf8("Хэмжсэн бүс: 3/5")));
    EXPECT_TRUE(mcHintText({true, std::nullopt, 0}).isEmpty());
    EXPECT_TRUE(mcHintText({false, std::nullopt, 0}).isEmpty());
    // Water is the control disc and says so as the control dish does.
    EXPECT_EQ(mcVerdictName(McVerdict::control), mcSampleName(McSample::control));
}

QString mn(const char* text)
{
    return QString::fromUtf8(text);
}

TEST(McTexts, TemperatureNotesChangeAtTheirLimits)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    EXPECT_EQ(mcTempText(24.6), mn("25 °C"));
    const QString fridge = mcTempNote(0), cool = mcTempNote(10), school = mcTempNote(22),
                  good = mcTempNote(35), hot = mcTempNote(60);
    EXPECT_EQ(std::set<QString>({fridge, cool, school, good, hot}).size(), 5u);
    const std::pair<double, QString> rows[] = {{5, fridge}, {5.5, cool},  {19.9, cool},
                                               {20, school}, {25, school}, {25.5, good},
                                               {45, good},  {45.5, hot}};
    for (const auto& [temp, note] : rows)
        EXPECT_EQ(mcTempNote(temp), note) << temp;
    McPlate dry;
    dry.moist = false;
    dry.temp = 30;
    EXPECT_EQ(mcPlateCaption(dry), mn("30 °C · хуурай"));
}

TEST(McTexts, DoublingTextFollowsTheSettings)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    struct Row {
        McGen gen;
        double temp;
        const char* text;
    };
    const Row rows[] = {
        {McGen::min20, 37, "g = 20 мин: 1 цагт n = 60 ÷ 20 = 3, тоо 2³ = 8 дахин өснө."},
        {McGen::min30, 37, "g = 30 мин: 1 цагт n = 60 ÷ 30 = 2, тоо 2² = 4 дахин өснө."},
        {McGen::hour1, 37, "g = 1 цаг: 3 цагт n = 3, тоо 2³ = 8 дахин өснө."},
        {McGen::min20, 25, "25 °C-д хуваагдал удааширна: g ≈ 31 мин. n = t ÷ g."},
        {McGen::min20, 10, "10 °C-д хуваагдал удааширна: g ≈ 3 цаг. n = t ÷ g."},
        {McGen::min20, 47, "47 °C-д бактери хуваагдахгүй — тоо өсөхгүй."},
        {McGen::min20, 0, "0 °C-д бактери хуваагдахгүй — тоо өсөхгүй."},
    };
    for (const Row& row : rows)
        EXPECT_EQ(mcDoublingText({row.gen, row.temp, McFood::mid}), mn(row.text)) << row.text;
    EXPECT_EQ(mcHours(23.99), mn("23 цаг"));
    EXPECT_EQ(mcHours(24), mn("24 цаг"));
}

// The growth factor is a count of its own: «в 4 раза», «в 8 раз».
TEST(McTexts, TheGrowthFactorTakesTheFormOfItsNumber)
{
    const ShippedLanguage ru("ru");
    EXPECT_EQ(mcDoublingText({McGen::min30, 37, McFood::mid}),
              QString::fromUtf8("g = 30 мин: за 1 ч n = 60 ÷ 30 = 2, число вырастет в 2² = 4 раза."));
    EXPECT_EQ(mcDoublingText({McGen::min20, 37, McFood::mid}),
              QString::fromUtf8("g = 20 мин: за 1 ч n = 60 ÷ 20 = 3, число вырастет в 2³ = 8 раз."));
}

TEST(McTexts, TheEndOfACultureSaysWhatItsDishesShow)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    const auto summary = [](auto set) {
        McCulture c;  // control, unwashed, rinsed, soap
        set(c.plates);
        c.seal();
        c.start();
        c.advance(48);
        EXPECT_EQ(c.stage, McStage::done);
        const QString text = mcCultureHint(c);
        EXPECT_TRUE(text.startsWith(mn("Аягыг нээлгүй гаднаас нь ажигла. "))) << text.toStdString();
        return text;
    };
    EXPECT_TRUE(summary([](auto&) {}).endsWith(mn("хамгийн цөөн колони ургалаа.")));
    EXPECT_TRUE(summary([](auto& p) { p[1].moist = p[3].moist = false; })
                    .contains(mn("Хуурай орчинд")));
    EXPECT_TRUE(summary([](auto& p) {
                    p[3].sample = McSample::rinsed;
                }).contains(mn("нэг бактериас")));
    EXPECT_TRUE(summary([](auto& p) {
                    p[3].sample = McSample::unwashed;
                    p[3].temp = 10;
                }).contains(mn("хүйтэнд үржил удааширна")));
}

TEST(McTexts, ActionLabelsFollowEachLab)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    McCulture c;
    EXPECT_EQ(mcCultureActionLabel(c), mn("Хүргээд таглах"));
    c.seal();
    EXPECT_EQ(mcCultureActionLabel(c), mn("Өсгөвөрлөх"));
    c.start();
    c.advance(1);
    EXPECT_EQ(mcCultureActionLabel(c), mn("Түр зогсоох"));
    c.pause();
    EXPECT_EQ(mcCultureActionLabel(c), mn("Үргэлжлүүлэх"));
    c.start();
    c.advance(48);
    EXPECT_EQ(mcCultureActionLabel(c), mn("Шинэ туршилт"));

    McCurveLab lab;
    EXPECT_EQ(mcCurveActionLabel(lab), mn("Эхлүүлэх"));
    lab.startOrPause();
    EXPECT_EQ(mcCurveActionLabel(lab), mn("Түр зогсоох"));
    lab.advance(2);
    lab.startOrPause();
    EXPECT_EQ(mcCurveActionLabel(lab), mn("Үргэлжлүүлэх"));
    lab.startOrPause();
    lab.advance(30);
    EXPECT_EQ(mcCurveActionLabel(lab), mn("Эхлүүлэх"));

    McDiscLab discs;
    EXPECT_EQ(mcDiscActionLabel(discs), mn("Өсгөвөрлөх"));
    EXPECT_EQ(mcDiscHint(discs), mcDiscHint(McDiscLab{}));
    discs.toggle(McDisc::vancomycin);
    EXPECT_TRUE(mcDiscHint(discs).startsWith(mn("Дугуйнуудаа тавьлаа.")));
    discs.start();
    discs.advance(1);
    EXPECT_EQ(mcDiscActionLabel(discs), mn("Түр зогсоох"));
    discs.advance(30);
    EXPECT_EQ(mcDiscActionLabel(discs), mn("Шинэ аяга"));
    EXPECT_EQ(mcDiscHint(discs), mn("Бүсийг хэмжихийн тулд аяган дахь дугуйг дараарай."));
    ASSERT_TRUE(discs.measure(0));
    EXPECT_EQ(mcDiscHint(discs), mcDiscNote(McDisc::vancomycin));
}

TEST(McTexts, CurveNoteNamesTheOptimumOnlyNear37Degrees)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    const QString none = mcCurveNote(47), cold = mcCurveNote(8), best = mcCurveNote(37),
                  slower = mcCurveNote(20);
    EXPECT_EQ(std::set<QString>({none, cold, best, slower}).size(), 4u);
    const std::pair<double, QString> rows[] = {{50, none}, {46, slower}, {40, slower},
                                               {39, best},  {35, best},  {34, slower},
                                               {9, slower}, {0, cold}};
    for (const auto& [temp, note] : rows)
        EXPECT_EQ(mcCurveNote(temp), note) << temp;
}

TEST(McTexts, CardsOfTheCultureFollowItsStage)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    McCulture c;
    c.plates[1].moist = false;
    EXPECT_EQ(mcPlateCount(c, 1), mn("Хүргээгүй"));
    EXPECT_EQ(mcCultureNote(c, 1), mcSampleNote(McSample::unwashed) + ' ' + mcTempNote(25));
    EXPECT_EQ(mcPlateTitle(1), mn("АЯГА 2 · ДЭЭЖ"));
    c.seal();
    c.start();
    c.advance(48);
    EXPECT_EQ(mcPlateCount(c, 1), mn("0 колони"));
    EXPECT_EQ(mcPlateCount(c, 2), mn("16 колони"));
    EXPECT_TRUE(mcCultureNote(c, 1).startsWith(mn("Аяга битүү")));
    EXPECT_TRUE(mcCultureNote(c, 1).endsWith(mcTempNote(25)));

    // Counts take the language's plural forms.
    struct Row {
        const char* code;
        int plate;
        const char* text;
    };
    for (const Row& row : {Row{"en", 3, "3 colonies"}, Row{"ru", 2, "16 колоний"},
                           Row{"ru", 3, "3 колонии"}, Row{"pl", 2, "16 kolonii"}}) {
        ShippedLanguage language(row.code);
        EXPECT_EQ(mcPlateCount(c, row.plate), mn(row.text)) << row.code;
    }
}

TEST(McTexts, TheDiscFootnoteGivesTheMeasuredZonesArea)
{
    McDiscLab lab;
    for (int i = 0; i < kMcDiscCount; ++i)
        lab.toggle(McDisc(i));
    lab.start();
    lab.advance(24);
    L10n::current().setTable(QStringLiteral("mn"), {});
    const QString howTo = mcDiscFootnote(lab);
    EXPECT_EQ(howTo, mn("Бүсийн диаметрийг дугуйтай нь хамт хэмжинэ. Дугуй 6 мм."));
    // Each measured zone is read in millimetres with its verdict, so the 6 and 16 mm limits can be
    // checked against it.
    const std::pair<McDisc, const char*> rows[] = {
        {McDisc::tetracycline, "Бүс 14 мм · Сул мэдрэг. Дугуй 6 мм. Талбай S = 3,14 × r² ≈ 154 мм²."},
        {McDisc::erythromycin, "Бүс 18 мм · Мэдрэг. Дугуй 6 мм. Талбай S = 3,14 × r² ≈ 254 мм²."},
        {McDisc::vancomycin, "Бүс 26 мм · Мэдрэг. Дугуй 6 мм. Талбай S = 3,14 × r² ≈ 531 мм²."},
        {McDisc::penicillin, "Бүс 6 мм · Тэсвэртэй. Бүсийн диаметрийг дугуйтай нь хамт хэмжинэ. Дугуй 6 мм."},
        {McDisc::water, "Бүс 6 мм · Хяналт. Бүсийн диаметрийг дугуйтай нь хамт хэмжинэ. Дугуй 6 мм."},
    };
    for (const auto& [disc, text] : rows) {
        ASSERT_TRUE(lab.measure(int(disc)));
        EXPECT_EQ(mcDiscFootnote(lab), mn(text)) << int(disc);
    }
    ShippedLanguage english("en");
    ASSERT_TRUE(lab.measure(int(McDisc::vancomycin)));
    EXPECT_EQ(mcDiscFootnote(lab), mn("Zone 26 mm · Sensitive. Disc 6 mm. Area S = 3.14 × r² ≈ 531 mm²."));
}

TEST(McTexts, TheLegendNamesTheBrothOfEachRunShown)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    McCurveLab lab;
    EXPECT_EQ(mcPhaseChip(lab), mn("Эхлээгүй"));
    EXPECT_EQ(mcLegendNow(lab), mn("Одоо: тэжээл дунд"));
    EXPECT_TRUE(mcLegendPrev(lab).isEmpty());
    lab.setParams({McGen::min20, 37, McFood::low});
    lab.startOrPause();
    lab.advance(30);
    EXPECT_EQ(mcPhaseChip(lab), mcPhaseName(McPhase::death));
    EXPECT_EQ(mcCurvePhaseNote(lab), mcPhaseNote(McPhase::death));
    lab.setParams({McGen::min20, 37, McFood::high});
    EXPECT_EQ(mcLegendNow(lab), mn("Одоо: тэжээл их"));
    EXPECT_EQ(mcLegendPrev(lab), mn("Өмнөх: тэжээл бага"));
}

// A hint that names a button quotes the button's own words, in every language.
TEST(McTexts, HintsQuoteTheButtonsTheyName)
{
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        McDiscLab placed;
        placed.toggle(McDisc::water);
        const std::pair<QString, QString> rows[] = {
            {mcHintText({false, McHint::sameTemperature, 0}), mcSameForAllLabel()},
            {mcCultureHint(McCulture{}), mcCultureActionLabel(McCulture{})},
            {mcDiscHint(placed), mcDiscActionLabel(placed)},
            {mcHintText({false, McHint::pressStart, 0}), mcCurveActionLabel(McCurveLab{})},
            {mcCurvePhaseNote(McCurveLab{}), mcCurveActionLabel(McCurveLab{})},
        };
        for (const auto& [hint, button] : rows) {
            EXPECT_TRUE(hint.contains(button)) << code << ": " << hint.toStdString() << " / "
                                               << button.toStdString();
        }
    }
}

}  // namespace
}  // namespace zirvel::microbe
