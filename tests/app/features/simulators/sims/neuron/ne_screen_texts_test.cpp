#include "app/features/simulators/sims/neuron/model/ne_screen_texts.h"

#include "../shipped_language.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <gtest/gtest.h>
#include <limits>

namespace zirvel::neuron {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

TEST(NeScreenTexts, TheLayoutTurnsCompactBelow792)
{
    const struct {
        double width;
        bool compact;
    } cases[] = {{791, true}, {791.9, true}, {792, false}, {1280, false}, {400, true},
                 {std::numeric_limits<double>::infinity(), false}};
    for (const auto& c : cases)
        EXPECT_EQ(neCompactFor(c.width), c.compact) << c.width;
    EXPECT_EQ(neChartTitle(true), u("ХҮЧДЭЛ, мВ"));
    EXPECT_EQ(neChartTitle(false), u("ХҮЧДЭЛ, мВ · БҮДҮҮВЧ"));
    EXPECT_EQ(neInsideLabel(true), u("Дотор тал"));
    EXPECT_EQ(neInsideLabel(false), u("Дотор тал · аксон"));
}

TEST(NeScreenTexts, ThePhaseChipIsTintedOnlyWhileIonsOrThePumpMove)
{
    const struct {
        NePhase phase;
        QRgb fill;
    } cases[] = {{NePhase::naIn, 0xFFFFE7CC},  {NePhase::kOut, 0xFFDCE7FA},     {NePhase::pump, 0xFFF1DDF7},
                 {NePhase::rest, 0xFFFFFFFF},  {NePhase::rising, 0xFFFFFFFF},   {NePhase::sub, 0xFFFFFFFF},
                 {NePhase::blocked, 0xFFFFFFFF}, {NePhase::refractory, 0xFFFFFFFF}};
    for (const auto& c : cases)
        EXPECT_EQ(nePhaseFill(c.phase), c.fill) << int(c.phase);
}

// Only whole rows: a row that the height cannot hold is left out rather than shown cut.
TEST(NeScreenTexts, AsManyWholeTrialRowsAsTheHeightHolds)
{
    const struct {
        double height;
        bool compact;
        int rows;
    } cases[] = {{0, false, 0},  {26.9, false, 0}, {27, false, 1},  {28, false, 1}, {56, false, 2},
                 {55.9, false, 1}, {116, false, 4}, {31.9, true, 0}, {32, true, 1},  {66, true, 2},
                 {65.9, true, 1}, {1000, true, 29}};
    for (const auto& c : cases)
        EXPECT_EQ(neTrialRows(c.height, c.compact), c.rows) << c.height << (c.compact ? " compact" : " wide");
}

TEST(NeScreenTexts, TheTrialsShowNewestFirstAndThePageHoldsEveryKeptOne)
{
    NeLab lab;
    for (int i = 0; i < kNeTrialsKept; ++i)
        lab.trials.push_back(NeTrial{.longStim = false, .strength = 5.0 + 5 * i});
    const QStringList two = neTrialLines(lab, 2);
    ASSERT_EQ(two.size(), 2);
    EXPECT_EQ(two[0], neTrialText(lab.trials.back()));
    EXPECT_EQ(two[1], neTrialText(lab.trials[size_t(kNeTrialsKept - 2)]));
    const NeReadingPage page = neTrialsPage(lab);
    EXPECT_EQ(page.heading, u("Туршилт"));
    ASSERT_EQ(page.paragraphs.size(), kNeTrialsKept);
    EXPECT_EQ(page.paragraphs.last(), neTrialText(lab.trials.front()));
    EXPECT_TRUE(neTrialLines(NeLab{}, 3).isEmpty());

    EXPECT_EQ(nePumpNotePage().heading, u("Загвар"));
    EXPECT_EQ(nePumpNotePage().paragraphs.size(), 2);
    const NeReadingPage hint = neHintPage(u("Хүчдэлийг ажигла"));
    EXPECT_TRUE(hint.heading.isEmpty());
    ASSERT_EQ(hint.paragraphs.size(), 2);
    EXPECT_EQ(hint.paragraphs[0], u("Хүчдэлийг ажигла"));
    EXPECT_TRUE(hint.paragraphs[1].contains(u("−55 мВ")));
}

TEST(NeScreenTexts, ThePreviewShowsOneLabEarlyInItsSpikeWithSodiumPassingIn)
{
    const NeLab& lab = nePreviewLab();
    EXPECT_EQ(&lab, &nePreviewLab()) << "made once";
    ASSERT_TRUE(lab.sweep);
    EXPECT_EQ(lab.sweep->spikes.size(), 1u);
    EXPECT_EQ(lab.phase(), NePhase::naIn);
    EXPECT_GT(lab.v(), -55);
    EXPECT_LT(lab.v(), 35) << "still rising";
    int crossing = 0;
    for (const NeIon& ion : lab.ions.all())
        crossing += ion.transit && ion.kind == NeIonKind::na ? 1 : 0;
    EXPECT_GT(crossing, 0);
}

// A hint names a button as the button reads in every language, in the quotation marks of that
// language: the Swedish and Uzbek hints named a "Stimulate" button that is not on the screen,
// and English, German, Polish and Swedish showed «», which they do not use.
TEST(NeScreenTexts, HintsNameTheButtonsAsTheyRead)
{
    const struct {
        const char* hint;
        const char* button;
    } cases[] = {
        {"Тайван үед дотор тал −70 мВ, сөрөг цэнэгтэй. Хүчийг тохируулаад «Цочроох» дар.", "Цочроох"},
        {"Импульс гармагц шууд дахин «Цочроох» дар.", "Цочроох"},
        {"«Богино» цочрол сонго.", "Богино"},
        {"«Удаан, 10 мс» цочрол сонго.", "Удаан, 10 мс"},
    };
    const struct {
        const char* code;
        const char* open;
        const char* close;
    } quotes[] = {{"mn", "«", "»"}, {"ru", "«", "»"}, {"kk", "«", "»"}, {"uz", "«", "»"},
                  {"ky", "«", "»"}, {"en", "“", "”"}, {"de", "„", "“"}, {"fr", "«", "»"},
                  {"es", "«", "»"}, {"pl", "„", "”"}, {"sv", "”", "”"}};
    ASSERT_EQ(std::size(quotes), std::size(kShippedLanguageCodes));
    for (const auto& q : quotes) {
        ShippedLanguage language(q.code);
        for (const auto& c : cases) {
            const QString hint = bioText(u(c.hint));
            EXPECT_TRUE(hint.contains(u(q.open) + bioText(u(c.button)) + u(q.close))) << q.code << ": " << hint.toStdString();
        }
    }
}

}  // namespace
}  // namespace zirvel::neuron
