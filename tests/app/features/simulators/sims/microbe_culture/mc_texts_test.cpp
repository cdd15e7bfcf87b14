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
        };
        for (const auto& [hint, button] : rows) {
            EXPECT_TRUE(hint.contains(button)) << code << ": " << hint.toStdString() << " / "
                                               << button.toStdString();
        }
    }
}

}  // namespace
}  // namespace zirvel::microbe
