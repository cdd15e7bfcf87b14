#include "rt_screen_host.h"
#include "../shipped_language.h"
#include "app/features/simulators/sims/reaction_time/model/rt_texts.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

using namespace zirvel;
using namespace zirvel::reaction_time;

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

const QSizeF kSizes[] = {QSizeF(1280, 720), QSizeF(854, 480), QSizeF(667, 375)};

// Presses and holds the item keyed `key` until `done` holds (checked every 10 ms of the fake
// clock, at most `ms`), then lets go.
template <class Done>
void holdUntil(RtScreen& x, const char* key, Done done, int ms = 10000)
{
    QCoreApplication::processEvents();
    QGraphicsWidget* item = x.find(QString::fromLatin1(key));
    ASSERT_TRUE(item) << key;
    const QPoint at = x.view.mapFromScene(item->mapToScene(item->boundingRect().center()));
    QTest::mousePress(x.view.viewport(), Qt::LeftButton, {}, at);
    for (int t = 0; t < ms && !done(); t += 10)
        x.time.advanceMs(10);
    QTest::mouseRelease(x.view.viewport(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}

// Sorts the factor's variables right (through the controller) and checks them.
void sortRight(RtScreen& x)
{
    const auto& rows = rtVariables(*x.c().factor());
    for (int i = 0; i < int(rows.size()); ++i)
        x.c().setRole(i, rows[std::size_t(i)].role);
    x.c().checkVars();
}

// The fair test of `factor` measured to its analysis with the given catches.
void measureFair(RtScreen& x, RtFactor factor, const std::vector<int>& first, const std::vector<int>& second)
{
    x.tapKey("rt-mode-1");
    x.c().pickFactor(factor);
    sortRight(x);
    x.tapKey("rt-measure-start");
    for (int cm : first)
        x.catchAt(cm);
    for (int cm : second)
        x.catchAt(cm);
    ASSERT_EQ(x.c().fairStep(), 3);
}

}  // namespace

// The set-up card: the factor picker offers the sight-and-hearing test only with sound, the
// check waits for every role, a wrong sorting marks its rows red and hisses, any change clears
// the marks, and only a right check offers the start, which then measures.
TEST(RtScreenCardsTest, TheSetUpCardSortsTheVariablesBeforeMeasuringStarts)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        SCOPED_TRACE(int(size.width()));
        {
            RtScreen silent;
            silent.soundOk = false;
            silent.openAt(size);
            silent.tapKey("rt-mode-1");
            EXPECT_TRUE(silent.shows("rt-factor-hand"));
            EXPECT_FALSE(silent.shows("rt-factor-signal"));
            EXPECT_TRUE(silent.shows("rt-no-sound"));
            EXPECT_EQ(silent.cut(), "");
        }
        RtScreen x;
        x.openAt(size);
        x.tapKey("rt-mode-1");
        EXPECT_TRUE(x.shows("rt-factor-signal"));
        EXPECT_FALSE(x.shows("rt-no-sound"));
        EXPECT_FALSE(x.shows("rt-data"));

        // Back to the picker and the same factor again: every slot is empty.
        x.tapKey("rt-factor-hand");
        x.tapKey("rt-var-0-keep");
        x.tapKey("rt-vars-back");
        EXPECT_TRUE(x.shows("rt-factor-practice"));
        x.tapKey("rt-factor-hand");
        EXPECT_EQ(x.text("rt-vars-question"), rtFactorQuestion(RtFactor::hand));
        for (const auto& role : x.c().roles())
            EXPECT_FALSE(role);

        // The hand's rows: measured, kept, changed, kept, kept. Two wrong and one missing.
        for (const char* key : {"rt-var-0-change", "rt-var-1-keep", "rt-var-2-measure", "rt-var-3-keep"})
            x.tapKey(key);
        x.tapKey("rt-vars-check");
        EXPECT_FALSE(x.c().varWrong()) << "judged with a row unsorted";
        x.tapKey("rt-var-4-keep");
        x.tapKey("rt-vars-check");
        EXPECT_EQ(x.sounds.back(), LabSound::hiss);
        EXPECT_TRUE(x.shows("rt-var-0-wrong"));
        EXPECT_FALSE(x.shows("rt-var-1-wrong"));
        EXPECT_TRUE(x.shows("rt-var-2-wrong"));
        EXPECT_EQ(x.text("rt-vars-result"), s("Буруу байна. Улаан мөрийг дахин үз."));
        EXPECT_FALSE(x.shows("rt-measure-start"));
        EXPECT_EQ(x.cut(), "");

        // Mending one row clears every mark; the other wrong row keeps its role.
        x.tapKey("rt-var-0-measure");
        EXPECT_FALSE(x.shows("rt-var-2-wrong"));
        EXPECT_FALSE(x.shows("rt-vars-result"));
        EXPECT_EQ(x.c().roles()[2], RtRole::measure);
        x.tapKey("rt-var-2-change");
        x.tapKey("rt-vars-check");
        EXPECT_EQ(x.sounds.back(), LabSound::ding);
        EXPECT_EQ(x.text("rt-vars-result"), s("Зөв! Нөхцөл бүрт 5 удаа хэмжинэ"));
        EXPECT_FALSE(x.shows("rt-vars-check"));
        x.tapKey("rt-var-1-change");
        EXPECT_EQ(x.c().roles()[1], RtRole::keep) << "a right sorting is locked";
        EXPECT_EQ(x.cut(), "");

        const std::size_t heard = x.sounds.size();
        x.tapKey("rt-measure-start");
        EXPECT_EQ(x.c().fairStep(), 2);
        EXPECT_EQ(x.sounds.size(), heard) << "only the signal test pops at its start";
        EXPECT_TRUE(x.shows("rt-trial-chip"));
        EXPECT_TRUE(x.shows("rt-start"));
        EXPECT_TRUE(x.shows("rt-data"));
    }
}

// The signal test pops once when it starts measuring.
TEST(RtScreenCardsTest, StartingTheSignalTestPopsOnce)
{
    RtScreen x;
    x.openAt({1280, 720});
    x.tapKey("rt-mode-1");
    x.tapKey("rt-factor-signal");
    sortRight(x);
    x.sounds.clear();
    x.tapKey("rt-measure-start");
    EXPECT_EQ(x.sounds, std::vector<LabSound>{LabSound::pop});
}

// The quick analysis card after five catches of 20, 21, 19, 22 and 45 cm: the missed anomaly is
// named, a strike clears the result, a tap steps the mean by half a centimetre, a held button
// steps it every 90 ms until let go, and the right mean is accepted with the anomaly note.
TEST(RtScreenCardsTest, TheQuickCardJudgesStrikesAndTheSteppedMean)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        SCOPED_TRACE(int(size.width()));
        RtScreen x;
        x.openAt(size);
        for (int cm : {20, 21, 19, 22, 45})
            x.catchAt(cm);
        ASSERT_TRUE(x.shows("rt-analysis"));
        EXPECT_EQ(x.text("rt-mean-q-value"), s("50 см"));

        x.tapKey("rt-check");
        EXPECT_EQ(x.sounds.back(), LabSound::hiss);
        EXPECT_EQ(x.text("rt-result"), s("5-р оролдлого 45 см — бусад нь 19–22 см. Гажиг утгыг зураасла."));
        EXPECT_EQ(x.cut(), "");
        x.tapKey("rt-row-4");
        EXPECT_FALSE(x.shows("rt-result"));

        x.tapKey("rt-mean-q-minus");
        EXPECT_EQ(x.text("rt-mean-q-value"), s("49,5 см"));
        holdUntil(x, "rt-mean-q-minus", [&] { return x.c().mean(RtMeanOf::quick) <= 20.5; });
        EXPECT_FALSE(x.c().holding());
        EXPECT_EQ(x.text("rt-mean-q-value"), s("20,5 см"));
        x.time.advanceMs(500);
        EXPECT_EQ(x.c().mean(RtMeanOf::quick), 20.5) << "the hold ended with the press";

        x.tapKey("rt-check");
        const RtCheck& check = *x.c().check(RtMeanOf::quick);
        EXPECT_EQ(check.kind, RtCheckKind::ok);
        EXPECT_EQ(x.text("rt-result"), rtCheckText(check, rtDistances(x.c().quickTrials())));
        EXPECT_EQ(x.text("rt-anomaly-note"), s("5-р оролдлого 45 см — бусад нь 19–22 см. Гажиг утгыг устгахгүй, зурааслана."));
        x.tapKey("rt-mean-q-plus");
        EXPECT_EQ(x.c().mean(RtMeanOf::quick), 21) << "the stepper stays usable";
        EXPECT_EQ(x.cut(), "");
    }
}

// A hold that starts over a wrong result keeps stepping: the result goes at the first step (in
// place, so the held button stays under the finger) and the card is laid out anew once let go.
TEST(RtScreenCardsTest, AHoldOverAWrongResultKeepsSteppingAndClearsTheResult)
{
    RtScreen x;
    x.openAt({1280, 720});
    for (int cm : {20, 21, 19, 22, 45})
        x.catchAt(cm);
    x.tapKey("rt-check");
    ASSERT_TRUE(x.shows("rt-result"));
    const int longPress = QGuiApplication::styleHints()->mousePressAndHoldInterval();
    int checkedWhileHeld = 0;
    holdUntil(x, "rt-mean-q-plus", [&] {
        if (x.c().holding() && !x.shows("rt-result"))
            ++checkedWhileHeld;
        return x.c().mean(RtMeanOf::quick) >= 52;
    }, longPress + 2000);
    EXPECT_EQ(x.c().mean(RtMeanOf::quick), 52);
    EXPECT_GT(checkedWhileHeld, 0) << "the wrong result stayed while the mean moved";
    EXPECT_FALSE(x.c().check(RtMeanOf::quick));
    EXPECT_FALSE(x.shows("rt-result"));
    EXPECT_EQ(x.text("rt-mean-q-value"), s("52 см"));
}

// The fair analysis: a check that finds one condition right shows its tick badge and keeps the
// other's stepper and red result; both right lead to the conclusion, where touching ranges make
// "unclear" the right answer and a wrong answer can be changed.
TEST(RtScreenCardsTest, TheFairCardJudgesBothMeansThenTheVerdict)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        SCOPED_TRACE(int(size.width()));
        RtScreen x;
        x.openAt(size);
        measureFair(x, RtFactor::practice, {20, 22, 24, 26, 21}, {14, 16, 18, 20, 17});
        ASSERT_TRUE(x.shows("rt-analysis"));
        EXPECT_EQ(x.text("rt-mean-a-label"), s("1-р: Эхний 5"));
        EXPECT_EQ(x.text("rt-mean-b-label"), s("2-р: Сүүлийн 5"));

        x.c().setMean(RtMeanOf::first, 22.5);  // 22.6 is right, within half a centimetre
        x.c().setMean(RtMeanOf::second, 30);
        x.tapKey("rt-check");
        EXPECT_EQ(x.sounds.back(), LabSound::hiss);
        EXPECT_EQ(x.text("rt-mean-a-done"), s("1-р: 22,6 см ✓"));
        EXPECT_FALSE(x.shows("rt-mean-a-value"));
        EXPECT_TRUE(x.shows("rt-mean-b-value"));
        EXPECT_EQ(x.text("rt-result"), s("2-р: Дундаж буруу байна. Үлдсэн утгуудын нийлбэрийг тоонд нь хуваа."));
        EXPECT_EQ(x.cut(), "");

        x.tapKey("rt-mean-b-minus");
        EXPECT_FALSE(x.shows("rt-result"));
        x.c().setMean(RtMeanOf::second, 17);
        x.tapKey("rt-check");
        EXPECT_EQ(x.sounds.back(), LabSound::ding);
        EXPECT_EQ(x.text("rt-conclusion"), x.c().conclusionText());

        x.tapKey("rt-verdict-longer");
        EXPECT_EQ(x.sounds.back(), LabSound::hiss);
        EXPECT_EQ(x.text("rt-verdict-result"), s("Буруу байна. Хоёр мужийг харьцуул."));
        EXPECT_FALSE(x.shows("rt-verdict-why"));
        x.tapKey("rt-verdict-unclear");
        EXPECT_EQ(x.sounds.back(), LabSound::ding);
        EXPECT_EQ(x.text("rt-verdict-result"), s("Зөв! Ялгаа тодорхойгүй"));
        EXPECT_EQ(x.text("rt-verdict-why"), x.c().verdictExplanation());
        EXPECT_FALSE(x.shows("rt-signal-note"));
        EXPECT_EQ(x.cut(), "");
        x.tapKey("rt-verdict-shorter");
        EXPECT_EQ(x.text("rt-verdict-result"), s("Буруу байна. Хоёр мужийг харьцуул."));
        EXPECT_FALSE(x.shows("rt-verdict-why"));
    }
}

// Every card of this step reads whole in every shipped language at the wide, the small and the
// phone-sized window: both set-up steps with their results, the quick card wrong and right, the
// fair card's means with a wrong one and its conclusion with the lesson's note.
// One case per language, so no case runs long.
class RtCardsEveryLanguage : public ::testing::TestWithParam<const char*> {};

TEST_P(RtCardsEveryLanguage, EveryCardReadsWhole)
{
    const char* code = GetParam();
    ShippedLanguage language(code);
    for (const QSizeF size : kSizes) {
        SCOPED_TRACE(std::string(code) + " at " + std::to_string(int(size.width())));
        RtScreen x;
        x.openAt(size);
        for (int cm : {20, 21, 19, 22, 45})
            x.catchAt(cm);
        x.c().checkQuick();
        EXPECT_EQ(x.cut(), "") << "quick, wrong";
        x.c().toggleStrike(RtMeanOf::quick, 4);
        x.c().setMean(RtMeanOf::quick, 20.5);
        x.c().checkQuick();
        EXPECT_EQ(x.cut(), "") << "quick, right";

        x.tapKey("rt-mode-1");
        EXPECT_EQ(x.cut(), "") << "picker";
        x.c().pickFactor(RtFactor::signal);
        for (int i = 0; i < kRtVarRows; ++i)
            x.c().setRole(i, RtRole::change);
        x.c().checkVars();
        EXPECT_EQ(x.cut(), "") << "variables, wrong";
        sortRight(x);
        EXPECT_EQ(x.cut(), "") << "variables, right";

        x.c().startFair();  // below the card's fold in the phone-sized window
        for (int cm : {26, 28, 30, 27, 29, 18, 20, 22, 19, 21})
            x.catchAt(cm);
        x.c().setMean(RtMeanOf::second, 50);
        x.c().checkFair();
        EXPECT_EQ(x.cut(), "") << "fair means, wrong";
        x.c().setMean(RtMeanOf::first, 28);
        x.c().setMean(RtMeanOf::second, 20);
        x.c().checkFair();
        ASSERT_TRUE(x.c().fairMeansOk());
        x.c().chooseVerdict(RtVerdict::shorter);
        ASSERT_EQ(x.c().verdictOk(), true);
        EXPECT_TRUE(x.shows("rt-signal-note"));
        EXPECT_EQ(x.cut(), "") << "conclusion";
    }
}

INSTANTIATE_TEST_SUITE_P(RtScreenCardsTest, RtCardsEveryLanguage, ::testing::ValuesIn(kShippedLanguageCodes),
                         [](const auto& info) { return std::string(info.param); });
