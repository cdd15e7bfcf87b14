#include "../sim_screen_host.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/precip_lab/view/precip_lab_screen.h"
#include "app/features/simulators/sims/precip_lab/view/precip_lab_stage_painter.h"
#include "platform/ui/paint/painter_view.h"
#include "support/run_task.h"
#include "support/ui/item_identity.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::pl;

namespace {

struct Host : SimScreenOf<PrecipLabSimulator> {
    // Lets frames pass until the lab rests again; fails when it has not after `limitMs`.
    void waitUntilResting(int limitMs = 5000)
    {
        for (int t = 0; t < limitMs && screen->lab().busy(); t += 10)
            time.advanceMs(10);
        ASSERT_FALSE(screen->lab().busy()) << "still running after " << limitMs << " ms";
    }
    // How long the running step takes to end, to the frame.
    int msUntilResting()
    {
        int t = 0;
        for (; t < 10000 && screen->lab().busy(); t += 10)
            time.advanceMs(10);
        return t;
    }
    void choose(int cat, int an)
    {
        tap(QStringLiteral("pl-cat-%1").arg(cat));
        tap(QStringLiteral("pl-an-%1").arg(an));
    }
    bool enabled(const char* key) const
    {
        auto* w = find(QString::fromLatin1(key));
        return w && w->opacity() > 0.9;
    }
    PlStageInput drawn() const
    {
        auto painter = std::dynamic_pointer_cast<const PlStagePainter>(screen->stage()->painter());
        EXPECT_TRUE(painter);
        return painter ? painter->input() : PlStageInput{};
    }
};

int anionOf(const char* ion)
{
    for (size_t i = 0; i < plAnions().size(); ++i)
        if (plAnions()[i].ion == QString::fromUtf8(ion))
            return int(i);
    return -1;
}

int cationOf(const char* ion)
{
    for (size_t i = 0; i < plCations().size(); ++i)
        if (plCations()[i].ion == QString::fromUtf8(ion))
            return int(i);
    return -1;
}

}  // namespace

TEST(PrecipLabScreen, OpensOnSilverAndChlorideWithOnlyMixingOffered)
{
    Host host;
    host.open(QSizeF(1280, 720));
    EXPECT_EQ(host.textOf(QStringLiteral("pl-title")), QStringLiteral("Тунадасны лаборатори"));
    EXPECT_EQ(host.textOf(QStringLiteral("pl-counter")), QStringLiteral("Тунадас 0/27"));
    EXPECT_EQ(host.textOf(QStringLiteral("pl-headline")), QStringLiteral("AgNO₃ + NaCl — юу болохыг таамагла"));
    EXPECT_TRUE(host.enabled("pl-mix"));
    for (const char* off : {"pl-filter", "pl-dry", "pl-reset"}) {
        EXPECT_FALSE(host.enabled(off)) << off;
        host.tap(QString::fromLatin1(off));
        EXPECT_EQ(host.screen->lab().phase(), PlPhase::idle) << off;
    }
    EXPECT_EQ(host.drawn().phase, PlPhase::idle);
    EXPECT_EQ(host.textOf(QStringLiteral("pl-rule")), plRules()[0]);
}

// A precipitate found, filtered and dried: taps while a step runs do nothing, the badge shows
// only on the first find, and cleaning up keeps the count.
TEST(PrecipLabScreen, MixFilterAndDryAHydroxideThenFindItAgain)
{
    Host host;
    host.open(QSizeF(1280, 720));
    const int cu = cationOf("Cu²⁺"), oh = anionOf("OH⁻");
    host.choose(cu, oh);
    host.tap(QStringLiteral("pl-mix"));
    EXPECT_EQ(host.screen->lab().phase(), PlPhase::mixing);
    for (const char* key : {"pl-cat-0", "pl-an-0", "pl-mix", "pl-reset"})
        host.tap(QString::fromLatin1(key));
    EXPECT_EQ(host.screen->lab().cat(), cu);
    EXPECT_EQ(host.screen->lab().an(), oh);
    EXPECT_EQ(host.screen->lab().phase(), PlPhase::mixing);
    const int mixMs = host.msUntilResting();
    EXPECT_GE(mixMs, kPlMixMs);
    EXPECT_LE(mixMs, kPlMixMs + 20);
    EXPECT_EQ(host.screen->lab().phase(), PlPhase::settled);
    EXPECT_TRUE(host.shown(QStringLiteral("pl-new")));
    EXPECT_EQ(host.textOf(QStringLiteral("pl-counter")), QStringLiteral("Тунадас 1/27"));
    EXPECT_EQ(host.textOf(QStringLiteral("pl-line-title")), QStringLiteral("Cu(NO₃)₂ + 2NaOH → Cu(OH)₂↓ + 2NaNO₃"));
    EXPECT_EQ(host.drawn().precipitate, plPair(cu, oh)->color());

    host.tap(QStringLiteral("pl-filter"));
    EXPECT_EQ(host.screen->lab().phase(), PlPhase::filtering);
    host.waitUntilResting();
    EXPECT_EQ(host.screen->lab().phase(), PlPhase::filtered);
    EXPECT_FALSE(host.shown(QStringLiteral("pl-new")));
    host.tap(QStringLiteral("pl-dry"));
    host.waitUntilResting();
    EXPECT_EQ(host.screen->lab().phase(), PlPhase::dried);
    // A hydroxide is not called a salt, on the panel or on the dish.
    EXPECT_EQ(host.textOf(QStringLiteral("pl-headline")), QStringLiteral("Цэвэр Cu(OH)₂ гарган авлаа"));
    EXPECT_EQ(host.drawn().kind, PlKind::hydroxide);

    host.tap(QStringLiteral("pl-reset"));
    EXPECT_EQ(host.screen->lab().phase(), PlPhase::idle);
    EXPECT_EQ(host.textOf(QStringLiteral("pl-counter")), QStringLiteral("Тунадас 1/27"));
    host.tap(QStringLiteral("pl-mix"));
    host.waitUntilResting();
    EXPECT_EQ(host.screen->lab().phase(), PlPhase::settled);
    EXPECT_FALSE(host.shown(QStringLiteral("pl-new")));
    EXPECT_EQ(host.textOf(QStringLiteral("pl-counter")), QStringLiteral("Тунадас 1/27"));
}

TEST(PrecipLabScreen, AClearPairMixesFasterAndCannotBeFiltered)
{
    Host host;
    host.open(QSizeF(1280, 720));
    host.choose(cationOf("Ba²⁺"), anionOf("OH⁻"));
    host.tap(QStringLiteral("pl-mix"));
    const int ms = host.msUntilResting();
    EXPECT_GE(ms, kPlClearMixMs);
    EXPECT_LE(ms, kPlClearMixMs + 20);
    EXPECT_EQ(host.screen->lab().phase(), PlPhase::dissolved);
    EXPECT_FALSE(host.enabled("pl-filter"));
    host.tap(QStringLiteral("pl-filter"));
    EXPECT_EQ(host.screen->lab().phase(), PlPhase::dissolved);
    EXPECT_EQ(host.textOf(QStringLiteral("pl-line-body")), plNoReason(cationOf("Ba²⁺"), anionOf("OH⁻")));
    EXPECT_FALSE(host.drawn().hasPrecipitate);
    EXPECT_EQ(host.textOf(QStringLiteral("pl-counter")), QStringLiteral("Тунадас 0/27"));
}

// A bottle carries its tick once every precipitate it gives is found; sodium and nitrate never do.
TEST(PrecipLabScreen, TicksMarkTheBottlesWhosePrecipitatesAreAllFound)
{
    Host host;
    host.open(QSizeF(1280, 720));
    EXPECT_FALSE(host.shown(QStringLiteral("pl-cat-0-done")));
    for (int an = 0; an < int(plAnions().size()); ++an) {
        host.choose(0, an);
        host.tap(QStringLiteral("pl-mix"));
        host.waitUntilResting();
    }
    EXPECT_TRUE(host.shown(QStringLiteral("pl-cat-0-done")));
    EXPECT_EQ(host.textOf(QStringLiteral("pl-counter")), QStringLiteral("Тунадас 6/27"));
    // Sodium's bottle mixed with everything settles nothing and earns no tick.
    const int na = cationOf("Na⁺");
    for (int an = 0; an < int(plAnions().size()); ++an) {
        host.choose(na, an);
        host.tap(QStringLiteral("pl-mix"));
        host.waitUntilResting();
        EXPECT_EQ(host.screen->lab().phase(), PlPhase::dissolved);
    }
    EXPECT_FALSE(host.shown(QStringLiteral("pl-cat-%1-done").arg(na)));
    EXPECT_FALSE(host.shown(QStringLiteral("pl-an-%1-done").arg(anionOf("NO₃⁻"))));
}

// The rules card is built again (and so starts at its top) only for a new anion; the texts' box
// only when its text changes.
TEST(PrecipLabScreen, ANewAnionBringsItsRuleFromTheTop)
{
    Host host;
    host.open(QSizeF(1280, 720));
    QGraphicsWidget* rules = host.find(QStringLiteral("pl-rules-scroll"));
    ASSERT_TRUE(rules);
    const auto rulesMark = test_support::markItem(rules);
    host.tap(QStringLiteral("pl-cat-3"));
    EXPECT_TRUE(test_support::isMarked(host.find(QStringLiteral("pl-rules-scroll")), rulesMark));
    host.tap(QStringLiteral("pl-an-3"));
    ASSERT_TRUE(host.find(QStringLiteral("pl-rules-scroll")));
    EXPECT_FALSE(test_support::isMarked(host.find(QStringLiteral("pl-rules-scroll")), rulesMark));
    EXPECT_EQ(host.textOf(QStringLiteral("pl-rule")), plRules()[3]);
    EXPECT_EQ(host.textOf(QStringLiteral("pl-rule-heading")), QStringLiteral("УУСАХ ЧАНАРЫН ДҮРЭМ · Карбонат"));
    const auto lines = test_support::markItem(host.find(QStringLiteral("pl-lines")));
    host.tap(QStringLiteral("pl-an-3"));
    EXPECT_TRUE(test_support::isMarked(host.find(QStringLiteral("pl-lines")), lines));
}

// The lab runs on time, not on frames: a second into a mix the stage shows the same moment at
// 30, 60 and 144 frames a second.
TEST(PrecipLabScreen, TheStageShowsTheSameMomentAtAnyFrameRate)
{
    std::vector<PlStageInput> seen;
    for (const int hz : {30, 60, 144}) {
        SCOPED_TRACE(hz);
        Host host;
        host.time->setFrameRate(hz);
        host.open(QSizeF(1280, 720));
        host.choose(cationOf("Fe³⁺"), anionOf("CO₃²⁻"));
        host.tap(QStringLiteral("pl-mix"));
        host.time.advanceMs(1000);
        seen.push_back(host.drawn());
        EXPECT_EQ(seen.back().phase, PlPhase::mixing);
        EXPECT_TRUE(seen.back().gas);
    }
    EXPECT_NEAR(seen[0].run, 1000.0 / kPlMixMs, 1e-9);
    EXPECT_EQ(seen[1], seen[0]);
    EXPECT_EQ(seen[2], seen[0]);
}

TEST(PrecipLabScreen, FitsTheSmallestWindowAndSpeaksEnglish)
{
    Host host;
    host.open(QSizeF(854, 480));
    for (const char* key : {"pl-reset", "pl-rules", "pl-cat-7", "pl-an-6", "pl-counter", "pl-info"}) {
        auto* w = host.find(QString::fromLatin1(key));
        ASSERT_TRUE(w) << key;
        const QRectF r = w->mapRectToScene(w->rect());
        EXPECT_LE(r.bottom(), 480.5) << key;
        EXPECT_LE(r.right(), 854.5) << key;
        EXPECT_GE(r.left(), 70) << key << " keeps clear of the back button";
    }
    test::runTask(L10n::current().load(QStringLiteral("en")));
    host.time.advanceMs(20);
    QCoreApplication::processEvents();
    auto* title = dynamic_cast<FitText*>(host.find(QStringLiteral("pl-title")));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->shownText(), QStringLiteral("Precipitation lab"));
    EXPECT_EQ(host.textOf(QStringLiteral("pl-counter")), QStringLiteral("Precipitates 0/27"));
    EXPECT_EQ(host.textOf(QStringLiteral("pl-headline")), QStringLiteral("AgNO₃ + NaCl — guess what will happen"));
    test::runTask(L10n::current().load(QStringLiteral("mn")));
}
