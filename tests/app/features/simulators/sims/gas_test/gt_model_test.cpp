#include "app/features/simulators/sims/gas_test/model/gt_lab.h"
#include "app/features/simulators/sims/gas_test/model/gt_model.h"
#include "platform/app/random.h"

#include <gtest/gtest.h>

#include <set>

using namespace zirvel;
using namespace zirvel::gt;

namespace {

const char* fxName(GtFx fx)
{
    static const char* names[] = {"relight", "emberOut", "emberStays", "pop",   "bright",
                                  "out",     "same",     "smoky",      "burns", "lime",
                                  "litmus",  "copper",   "boil",       "n/a"};
    return names[int(fx)];
}

const char* soundName(GtSound sound)
{
    static const char* names[] = {"-", "pop", "whoosh", "hiss", "bubble"};
    return names[int(sound)];
}

}  // namespace

// Every cell of the sample × test grid: the effect, the sound and whether it is the tell-tale
// result ("+"), in the order of the samples panel and of the test bar.
TEST(GtOutcome, EveryCellOfTheGridShowsItsEffectSoundAndResult)
{
    struct Cell {
        const char* fx;
        const char* sound;
        bool positive;
    };
    const struct {
        const char* id;
        Cell cells[kGtTestCount];  // glowing, burning, lime water, litmus, copper, boil
    } grid[] = {
        {"o2",
         {{"relight", "whoosh", true}, {"bright", "whoosh", true}, {"lime", "bubble", false},
          {"litmus", "-", false}, {"copper", "-", false}, {"n/a", "-", false}}},
        {"h2",
         {{"emberOut", "hiss", false}, {"pop", "pop", true}, {"lime", "bubble", false},
          {"litmus", "-", false}, {"copper", "-", false}, {"n/a", "-", false}}},
        {"co2",
         {{"emberOut", "hiss", false}, {"out", "hiss", false}, {"lime", "bubble", true},
          {"litmus", "-", false}, {"copper", "-", false}, {"n/a", "-", false}}},
        {"nh3",
         {{"emberOut", "hiss", false}, {"out", "hiss", false}, {"lime", "bubble", false},
          {"litmus", "-", true}, {"copper", "-", false}, {"n/a", "-", false}}},
        {"cl2",
         {{"emberOut", "hiss", false}, {"smoky", "-", false}, {"lime", "bubble", false},
          {"litmus", "-", true}, {"copper", "-", false}, {"n/a", "-", false}}},
        {"n2",
         {{"emberOut", "hiss", false}, {"out", "hiss", false}, {"lime", "bubble", false},
          {"litmus", "-", false}, {"copper", "-", false}, {"n/a", "-", false}}},
        {"air",
         {{"emberStays", "-", false}, {"same", "-", false}, {"lime", "bubble", false},
          {"litmus", "-", false}, {"copper", "-", false}, {"n/a", "-", false}}},
        {"h2o",
         {{"n/a", "-", false}, {"out", "hiss", false}, {"n/a", "-", false},
          {"litmus", "-", false}, {"copper", "-", true}, {"boil", "bubble", true}}},
        {"nacl",
         {{"n/a", "-", false}, {"out", "hiss", false}, {"n/a", "-", false},
          {"litmus", "-", false}, {"copper", "-", true}, {"boil", "bubble", false}}},
        {"etoh",
         {{"n/a", "-", false}, {"burns", "whoosh", true}, {"n/a", "-", false},
          {"litmus", "-", false}, {"copper", "-", false}, {"boil", "bubble", false}}},
    };
    ASSERT_EQ(gtSubstances().size(), std::size(grid));
    std::set<const GtOutcome*> distinct;
    for (size_t s = 0; s < std::size(grid); ++s) {
        const GtSubstance& sample = gtSubstances()[s];
        ASSERT_EQ(sample.id, QString::fromUtf8(grid[s].id));
        EXPECT_EQ(&gtSubstance(sample.id), &sample);
        for (int t = 0; t < kGtTestCount; ++t) {
            const GtTest test = GtTest(t);
            SCOPED_TRACE(std::string(grid[s].id) + " / " + gtTestKey(test).toStdString());
            const GtOutcome& o = gtOutcome(sample, test);
            EXPECT_EQ(&gtOutcome(sample, test), &o) << "the same constant every time";
            distinct.insert(&o);
            EXPECT_STREQ(fxName(o.fx), grid[s].cells[t].fx);
            EXPECT_STREQ(soundName(o.sound), grid[s].cells[t].sound);
            EXPECT_EQ(o.positive, grid[s].cells[t].positive);
            EXPECT_FALSE(o.headline.isEmpty());
            EXPECT_FALSE(o.explanation.isEmpty());
            // Colours belong to their own effects, and a test of the wrong state shows none.
            EXPECT_EQ(o.tint.has_value(), o.fx == GtFx::lime || o.fx == GtFx::copper);
            EXPECT_EQ(o.redStrip.has_value(), o.fx == GtFx::litmus);
            EXPECT_EQ(o.blueStrip.has_value(), o.fx == GtFx::litmus);
            EXPECT_EQ(o.boilAt.has_value(), o.fx == GtFx::boil);
            EXPECT_EQ(o.bleaches, sample.id == u"cl2" && test == GtTest::litmus);
            if (o.fx == GtFx::notForState) {
                EXPECT_EQ(o.sound, GtSound::none);
                EXPECT_EQ(sample.state == GtState::liquid,
                          test == GtTest::glowingSplint || test == GtTest::limewater);
            }
        }
    }
    EXPECT_EQ(distinct.size(), 35u) << "one constant per distinct observation";
}

// The colours and readings that carry the results, and the texts of the runs the lab's
// explanations lean on.
TEST(GtOutcome, ResultColoursBoilingPointsAndHeadlines)
{
    const struct {
        const char* id;
        GtTest test;
        std::optional<quint32> tint, red, blue;
        std::optional<double> boilAt;
        const char* headline;
    } rows[] = {
        {"co2", GtTest::limewater, kGtMilky, {}, {}, {}, "Шохойн ус сүү шиг булингартлаа!"},
        {"air", GtTest::limewater, kGtClear, {}, {}, {}, "Шохойн ус тунгалаг хэвээр"},
        {"n2", GtTest::limewater, kGtClear, {}, {}, {}, "Шохойн ус тунгалаг хэвээр"},
        {"nh3", GtTest::litmus, {}, kGtBlueStrip, kGtBlueStrip, {}, "Улаан лакмус ЦЭНХЭР боллоо!"},
        {"cl2", GtTest::litmus, {}, kGtBleached, kGtBleached, {},
         "Цэнхэр лакмус улайгаад, дараа нь ЦАЙРЛАА!"},
        {"co2", GtTest::litmus, {}, kGtRedStrip, kGtDullRed, {}, "Цэнхэр лакмус бага зэрэг улайлаа"},
        {"h2o", GtTest::litmus, {}, kGtRedStrip, kGtBlueStrip, {}, "Лакмусын өнгө өөрчлөгдсөнгүй"},
        {"o2", GtTest::copperSulfate, kGtWhitePowder, {}, {}, {}, "Нунтаг цагаан хэвээр"},
        {"h2o", GtTest::copperSulfate, kGtBluePowder, {}, {}, {}, "Цагаан нунтаг ЦЭНХЭР боллоо!"},
        {"nacl", GtTest::copperSulfate, kGtBluePowder, {}, {}, {}, "Цагаан нунтаг цэнхэр боллоо"},
        {"etoh", GtTest::copperSulfate, kGtWhitePowder, {}, {}, {}, "Нунтаг цагаан хэвээр"},
        {"h2o", GtTest::boil, {}, {}, {}, 100, "Яг 100°C-т буцаллаа"},
        {"nacl", GtTest::boil, {}, {}, {}, 101, "100°C-аас дээш (≈101°C) буцаллаа"},
        {"etoh", GtTest::boil, {}, {}, {}, 78, "≈78°C-т буцаллаа"},
        {"co2", GtTest::boil, {}, {}, {}, {}, "Энэ сорил шингэнд зориулагдсан"},
        {"nacl", GtTest::glowingSplint, {}, {}, {}, {}, "Энэ сорил хийд зориулагдсан"},
        {"h2o", GtTest::limewater, {}, {}, {}, {}, "Шохойн ус хий илрүүлдэг"},
        {"h2", GtTest::burningSplint, {}, {}, {}, {}, "«Пис!» гэж дуугарч асав"},
        {"air", GtTest::glowingSplint, {}, {}, {}, {}, "Цог бүдэг гэрэлтсээр — дахин асаагүй"},
    };
    for (const auto& r : rows) {
        const GtOutcome& o = gtOutcome(gtSubstance(QString::fromUtf8(r.id)), r.test);
        SCOPED_TRACE(std::string(r.id) + " / " + gtTestKey(r.test).toStdString());
        EXPECT_EQ(o.tint, r.tint);
        EXPECT_EQ(o.redStrip, r.red);
        EXPECT_EQ(o.blueStrip, r.blue);
        EXPECT_EQ(o.boilAt, r.boilAt);
        EXPECT_EQ(o.headline, QString::fromUtf8(r.headline));
    }
}

TEST(GtModel, SamplesAndTestsInPanelOrderWithTheirLabels)
{
    QStringList labels;
    for (const GtSubstance& s : gtSubstances())
        labels << gtSampleLabel(s, s.name);
    EXPECT_EQ(labels.join(u'|'),
              QStringLiteral("Хүчилтөрөгч · O₂|Устөрөгч · H₂|Нүүрсхүчлийн хий · CO₂|Аммиак · NH₃|"
                             "Хлор · Cl₂|Азот · N₂|Агаар|Ус · H₂O|Давсны уусмал · NaCl + H₂O|"
                             "Спирт (этанол) · C₂H₅OH"));
    EXPECT_EQ(gtSubstance(QStringLiteral("air")).colorFormula, QStringLiteral("N2"));
    QStringList keys;
    for (const GtTestInfo& info : gtTests()) {
        EXPECT_EQ(&gtTestInfo(info.test), &info);
        keys << gtTestKey(info.test);
    }
    EXPECT_EQ(keys.join(u' '),
              QStringLiteral("glowingSplint burningSplint limewater litmus copperSulfate boil"));
}

// The run's moments: the outcome's sound (22 % for lime water, 66 % for boiling, 32 % else), the
// observation at 72 % and the ding at 80 % for positive reagent and heating results only.
TEST(GtRun, EventsFallAtTheirMomentsOnceWhateverTheTicks)
{
    const struct {
        const char* id;
        GtTest test;
        std::vector<std::pair<int, GtRunEvent>> expected;  // ms into the 2600 ms run
    } runs[] = {
        {"co2", GtTest::limewater,
         {{572, GtRunEvent::sound}, {1872, GtRunEvent::observe}, {2080, GtRunEvent::ding}}},
        {"n2", GtTest::limewater, {{572, GtRunEvent::sound}, {1872, GtRunEvent::observe}}},
        {"h2o", GtTest::boil,
         {{1716, GtRunEvent::sound}, {1872, GtRunEvent::observe}, {2080, GtRunEvent::ding}}},
        {"o2", GtTest::glowingSplint, {{832, GtRunEvent::sound}, {1872, GtRunEvent::observe}}},
        {"h2", GtTest::burningSplint, {{832, GtRunEvent::sound}, {1872, GtRunEvent::observe}}},
        {"cl2", GtTest::litmus,
         {{832, GtRunEvent::sound}, {1872, GtRunEvent::observe}, {2080, GtRunEvent::ding}}},
    };
    for (const auto& run : runs) {
        const GtOutcome& o = gtOutcome(gtSubstance(QString::fromUtf8(run.id)), run.test);
        for (const double tick : {1.0 / 30, 1.0 / 60, 1.0 / 144, 3.0}) {
            SCOPED_TRACE(std::string(run.id) + " tick " + std::to_string(tick));
            std::vector<std::pair<int, GtRunEvent>> seen;
            double t0 = 0;
            for (double elapsed = tick;; elapsed += tick) {
                const double t1 = std::min(elapsed * 1000 / kGtRunMs, 1.0);
                for (GtRunEvent e : gtRunEvents(o, t0, t1))
                    seen.push_back({int(std::ceil(t1 * kGtRunMs - 1e-6)), e});
                t0 = t1;
                if (t1 >= 1)
                    break;
            }
            ASSERT_EQ(seen.size(), run.expected.size());
            for (size_t i = 0; i < seen.size(); ++i) {
                EXPECT_EQ(seen[i].second, run.expected[i].second);
                if (tick < 1) {  // the event comes on the first tick at or past its moment
                    EXPECT_GE(seen[i].first, run.expected[i].first);
                    EXPECT_LT(seen[i].first, run.expected[i].first + tick * 1000 + 1);
                }
            }
        }
    }
}

// Study mode: the log keeps one mark per test in test-bar order, survives a change of sample and
// is gone after a mode change; a new test restarts the run with its own moments.
TEST(GtLab, StudyRunsLogAndRestart)
{
    platform::app::SeededRandom rng(1);
    std::vector<LabSound> sounds;
    GtLab lab(rng, [&](LabSound s) { sounds.push_back(s); });
    EXPECT_EQ(lab.sample().id, QStringLiteral("o2"));
    EXPECT_EQ(lab.outcome(), nullptr);
    EXPECT_TRUE(lab.logMarks().empty());
    EXPECT_FALSE(lab.tapSample(QStringLiteral("o2"))) << "the chosen sample again does nothing";

    lab.runTest(GtTest::limewater);
    lab.runTest(GtTest::glowingSplint);
    lab.runTest(GtTest::limewater);
    lab.runTest(GtTest::burningSplint);
    EXPECT_EQ(lab.logOf(QStringLiteral("o2")),
              (std::vector<GtTest>{GtTest::burningSplint, GtTest::limewater, GtTest::glowingSplint}));
    EXPECT_EQ(lab.logMarks(),
              (std::vector<GtTest>{GtTest::glowingSplint, GtTest::burningSplint, GtTest::limewater}));

    EXPECT_FALSE(lab.advanceRun(0.5));
    EXPECT_EQ(sounds, std::vector<LabSound>{LabSound::whoosh});
    lab.runTest(GtTest::glowingSplint);  // restarts mid-run
    EXPECT_FALSE(lab.observed());
    EXPECT_FALSE(lab.advanceRun(0.3));
    EXPECT_EQ(sounds.size(), 1u);
    EXPECT_TRUE(lab.advanceRun(1));
    EXPECT_FALSE(lab.advanceRun(1));
    EXPECT_EQ(sounds, (std::vector<LabSound>{LabSound::whoosh, LabSound::whoosh}))
        << "a relit splint never dings";

    EXPECT_TRUE(lab.tapSample(QStringLiteral("h2")));
    EXPECT_EQ(lab.test(), std::nullopt);
    EXPECT_TRUE(lab.logMarks().empty());
    EXPECT_TRUE(lab.tapSample(QStringLiteral("o2")));
    EXPECT_EQ(lab.logMarks().size(), 3u) << "oxygen's marks come back";
    EXPECT_FALSE(lab.observed());

    lab.toggleQuiz();
    lab.toggleQuiz();
    EXPECT_EQ(lab.studySampleId(), QStringLiteral("o2"));
    EXPECT_TRUE(lab.logOf(QStringLiteral("o2")).empty()) << "a mode change clears the log";
}

// Over many draws: five distinct samples, a point only for the right answer, no second answer,
// tests locked after the answer, and the finish after the fifth.
TEST(GtLab, QuizOverManySeeds)
{
    std::set<QString> everDrawn;
    std::set<QString> firstSamples;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        platform::app::SeededRandom rng(seed);
        std::vector<LabSound> sounds;
        GtLab lab(rng, [&](LabSound s) { sounds.push_back(s); });
        lab.runTest(GtTest::litmus);
        lab.toggleQuiz();
        ASSERT_TRUE(lab.quiz());
        EXPECT_EQ(lab.test(), std::nullopt);
        EXPECT_FALSE(lab.revealName());
        const std::vector<QString> ids = lab.quizIds();
        ASSERT_EQ(ids.size(), 5u);
        EXPECT_EQ(std::set<QString>(ids.begin(), ids.end()).size(), 5u);
        everDrawn.insert(ids.begin(), ids.end());
        firstSamples.insert(ids.front());
        int expectedScore = 0;
        for (int q = 0; q < 5; ++q) {
            ASSERT_EQ(lab.quizPosition(), q + 1);
            EXPECT_EQ(lab.sample().id, ids[size_t(q)]);
            EXPECT_TRUE(lab.logMarks().empty());
            ASSERT_TRUE(lab.runTest(GtTest::burningSplint));
            const bool right = (seed + q) % 2 == 0;
            const QString answer = right ? ids[size_t(q)] : ids[size_t((q + 1) % 5)];
            sounds.clear();
            ASSERT_TRUE(lab.tapSample(answer));
            expectedScore += right ? 1 : 0;
            EXPECT_EQ(sounds, std::vector<LabSound>{right ? LabSound::ding : LabSound::hiss});
            EXPECT_EQ(lab.score(), expectedScore);
            EXPECT_TRUE(lab.revealName());
            EXPECT_FALSE(lab.testsEnabled());
            EXPECT_FALSE(lab.runTest(GtTest::litmus));
            EXPECT_FALSE(lab.tapSample(ids[size_t(q)])) << "one answer per sample";
            EXPECT_EQ(lab.score(), expectedScore);
            lab.next();
            EXPECT_EQ(lab.test(), std::nullopt);
        }
        EXPECT_TRUE(lab.finished());
        EXPECT_EQ(lab.quizPosition(), 5);
        EXPECT_FALSE(lab.testsEnabled());
        lab.restartQuiz();
        EXPECT_FALSE(lab.finished());
        EXPECT_EQ(lab.score(), 0);
        EXPECT_EQ(lab.quizPosition(), 1);
    }
    EXPECT_EQ(everDrawn.size(), 10u) << "every sample, gas or liquid, can be drawn";
    EXPECT_EQ(firstSamples.size(), 10u);
}
