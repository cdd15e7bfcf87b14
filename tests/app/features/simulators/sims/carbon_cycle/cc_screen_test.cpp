#include "../shipped_language.h"
#include "../sim_screen_host.h"
#include "../small_windows.h"
#include "app/features/simulators/sims/carbon_cycle/model/cc_text.h"
#include "app/features/simulators/sims/carbon_cycle/view/cc_screen.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "platform/ui/text/text_scale.h"

#include <QBackingStore>

using namespace zirvel;

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

struct CcScreen : SimScreenOf<BioCarbonSimulator> {
    CcController& c() { return screen->controller(); }
};

TEST(CcScreenTest, EachLessonOpensInItsModeWithItsStage)
{
    struct Case {
        const char* slug;
        const char* stageItem;
    };
    const Case cases[] = {
        {"bio-nuurstorogchiin-ergelt", "cc-flow-photosynthesis"},
        {"bio-nuurstorogch-tentsver", "cc-chart"},
        {"bio-hulemjiin-nuluu", "cc-temp"},
        {"bio-hulemjiin-molekul", "cc-mol-name"},
        {"bio-hulemjiin-sav", "cc-jar-air"},
    };
    test_support::TestEnv env;
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    const auto records = shippedBioSimulators("bio_carbon");
    ASSERT_EQ(records.size(), std::size(cases));
    for (const Case& k : cases) {
        const auto it = std::find_if(records.begin(), records.end(),
                                     [&](const Simulator& r) { return r.slug == s(k.slug); });
        ASSERT_NE(it, records.end()) << k.slug;
        CcScreen x;
        x.openRecord(*it);
        ASSERT_TRUE(x.screen) << k.slug;
        EXPECT_EQ(x.c().mode(), ccModeForSlug(s(k.slug))) << k.slug;
        EXPECT_TRUE(x.shown(QString::fromLatin1(k.stageItem))) << k.slug;
        EXPECT_TRUE(x.shown(QStringLiteral("cc-action"))) << k.slug;
    }
}

TEST(CcScreenTest, TheAtomWalksByItsArrowButtonsAndTheCycleRunShowsPercentages)
{
    CcScreen x;
    x.open({1280, 720}, [] { return new BioCarbonSimulator(Simulator{}, [](LabSound) {}); });
    EXPECT_TRUE(x.shown(QStringLiteral("cc-flow-dissolve")));
    EXPECT_FALSE(x.shown(QStringLiteral("cc-flow-feeding")));
    x.tap(QStringLiteral("cc-flow-photosynthesis"));
    EXPECT_EQ(x.c().atom().store(), CcStore::plants);
    // No buttons during the hop; the plants' three after it.
    EXPECT_FALSE(x.shown(QStringLiteral("cc-flow-feeding")));
    x.run(750);
    EXPECT_TRUE(x.shown(QStringLiteral("cc-flow-feeding")));
    EXPECT_TRUE(x.shown(QStringLiteral("cc-flow-plantDeath")));
    EXPECT_EQ(x.textOf(QStringLiteral("cc-trail-flow")), s("фотосинтез"));

    x.tap(QStringLiteral("cc-nodec"));
    x.tap(QStringLiteral("cc-action"));
    x.run(3100);
    ASSERT_TRUE(x.c().finished());
    EXPECT_FALSE(x.shown(QStringLiteral("cc-flow-feeding")));
    EXPECT_EQ(x.textOf(QStringLiteral("cc-step")), s("10-р жил"));
    EXPECT_TRUE(x.textOf(QStringLiteral("cc-store-soil")).endsWith(QStringLiteral("%")));
    EXPECT_EQ(x.textOf(QStringLiteral("cc-action")), s("Дахин"));
}

TEST(CcScreenTest, BalanceBarsShowThatNoCarbonIsLost)
{
    CcScreen x;
    x.open({1280, 720}, [] {
        Simulator record;
        record.slug = QStringLiteral("bio-nuurstorogch-tentsver");
        return new BioCarbonSimulator(record, [](LabSound) {});
    });
    x.tap(QStringLiteral("cc-burn-10"));
    EXPECT_EQ(x.c().levers().burn, 10);
    x.tap(QStringLiteral("cc-action"));
    x.run(7000);
    ASSERT_TRUE(x.c().finished());
    EXPECT_EQ(x.textOf(QStringLiteral("cc-bar-4")), s("\u22121000"));
    EXPECT_EQ(x.textOf(QStringLiteral("cc-total")), s("Нийт: 0 — алга болоогүй"));
    EXPECT_TRUE(x.textOf(QStringLiteral("cc-warming")).startsWith(s("Дулаарал +")));
}

// A balance run renews its chart, bars, numbers and explanation where they stand, and its end
// renews the bottom bar alone: the screen is not built again, and the window the frames left is
// the window painted anew from what it shows.
TEST(CcScreenTest, ABalanceRunRenewedInPlaceLooksAsTheWindowPaintedAnew)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        SCOPED_TRACE(size.width());
        CcScreen x;
        x.open(size, [] {
            Simulator record;
            record.slug = QStringLiteral("bio-nuurstorogch-tentsver");
            return new BioCarbonSimulator(record, [](LabSound) {});
        });
        x.tap(QStringLiteral("cc-burn-10"));
        x.tap(QStringLiteral("cc-action"));
        QCoreApplication::processEvents();
        const int builds = x.screen->buildCount();
        const auto frames = [&](int ms) {
            for (int t = 0; t < ms; t += 50) {
                x.run(50);
                QCoreApplication::processEvents();
            }
        };
        frames(1500);
        ASSERT_GT(x.c().balanceBox().year(), 20);
        EXPECT_LE(x.levelsFromRepaint(), 1);

        frames(5000);
        ASSERT_TRUE(x.c().finished());
        EXPECT_EQ(x.textOf(QStringLiteral("cc-action")), s("Дахин"));
        EXPECT_EQ(x.textOf(QStringLiteral("cc-step")), s("100-р жил"));
        EXPECT_EQ(x.screen->buildCount(), builds);
        EXPECT_LE(x.levelsFromRepaint(), 1);
    }
}

// The atom's walk is renewed where it stands: a hop moves the atom, hides the arrow buttons and
// adds to the trail, its end lights the next store's arrows and shows their buttons; the screen
// is not built again after the first hop, and the window the frames left is the window painted
// anew, halfway through a hop and after each one.
TEST(CcScreenTest, AnAtomWalkRenewedInPlaceLooksAsTheWindowPaintedAnew)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        SCOPED_TRACE(size.width());
        CcScreen x;
        x.open(size, [] { return new BioCarbonSimulator(Simulator{}, [](LabSound) {}); });
        const auto frames = [&](int ms) {
            for (int t = 0; t < ms; t += 50) {
                x.run(50);
                QCoreApplication::processEvents();
            }
        };
        const auto paintedAnew = [&](const char* when) {
            // The atom's old and new places and a relit arrow are repainted alone, some while
            // the scene's still face is being made again after the arrows changed: where a
            // translucent arrow was drawn directly and is later blitted from the face, a few
            // pixels come out two levels apart. A stale atom or arrow is tens of levels off.
            EXPECT_LE(x.levelsFromRepaint(), 2) << when;
        };
        x.tap(QStringLiteral("cc-flow-photosynthesis"));
        frames(800);
        const int builds = x.screen->buildCount();
        struct Hop {
            const char* flow;
            const char* step;
        };
        const Hop hops[] = {
            {"cc-flow-feeding", "2. Ургамал → Хонь"},
            {"cc-flow-animalResp", "3. Хонь → Агаар"},
            {"cc-flow-dissolve", "4. Агаар → Нуур, далай"},
        };
        for (const Hop& hop : hops) {
            SCOPED_TRACE(hop.flow);
            ASSERT_TRUE(x.shown(QString::fromLatin1(hop.flow)));
            x.tap(QString::fromLatin1(hop.flow));
            EXPECT_FALSE(x.shown(QString::fromLatin1(hop.flow)));
            frames(350);
            paintedAnew("halfway");
            frames(450);
            EXPECT_EQ(x.textOf(QStringLiteral("cc-trail-step")), s(hop.step));
            paintedAnew("after the hop");
        }
        EXPECT_EQ(x.screen->buildCount(), builds);
        EXPECT_EQ(x.c().atom().store(), CcStore::ocean);
    }
}

// A jar run writes its minutes, readings, jars and chart in place: the stage is built once for
// the run and once when it is done, and the window stays the window painted anew.
TEST(CcScreenTest, AJarRunRenewsItsMinutesInPlace)
{
    CcScreen x;
    x.open({1280, 720}, [] {
        Simulator record;
        record.slug = QStringLiteral("bio-hulemjiin-sav");
        return new BioCarbonSimulator(record, [](LabSound) {});
    });
    x.tap(QStringLiteral("cc-action"));
    QCoreApplication::processEvents();
    const auto frames = [&](int ms) {
        for (int t = 0; t < ms; t += 50) {
            x.run(50);
            QCoreApplication::processEvents();
        }
    };
    frames(200);
    const int builds = x.screen->buildCount();
    const double started = x.c().jarMinutes();
    frames(1500);
    ASSERT_GT(x.c().jarMinutes(), started + 2);
    ASSERT_LT(x.c().jarMinutes(), 20);
    EXPECT_EQ(x.screen->buildCount(), builds);
    EXPECT_EQ(x.textOf(QStringLiteral("cc-step")),
              QString::number(ccRound(x.c().jarMinutes())) + s("-р минут"));
    EXPECT_LE(x.levelsFromRepaint(), 1);
}

// The jars' title keeps one line beside the minute chip through a whole run: the chip is as wide
// as its widest minute from the start, and where the title would wrap beside the example chip
// (German with the text enlarged) the example chip gives way.
TEST(CcScreenTest, TheJarsTitleKeepsItsLineThroughARun)
{
    struct Case {
        const char* language;
        QSizeF size;
        double reading;
    };
    const Case cases[] = {
        {"de", {1280, 720}, 1.0}, {"de", {1280, 720}, 2.0}, {"de", {854, 480}, 1.3},
        {"mn", {1280, 720}, 2.0}, {"ky", {854, 480}, 2.0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.language) + " " + std::to_string(int(k.size.width())) + " text x" +
                     std::to_string(k.reading));
        ShippedLanguage language(k.language);
        platform::ui::TextScale::setApp(k.reading);
        CcScreen x;
        x.open(k.size, [] {
            Simulator record;
            record.slug = QStringLiteral("bio-hulemjiin-sav");
            return new BioCarbonSimulator(record, [](LabSound) {});
        });
        const auto check = [&](const char* when) {
            const QGraphicsWidget* title = x.find(QStringLiteral("cc-jar-title"));
            ASSERT_TRUE(title) << when;
            std::vector<const FitText*> found;
            const std::function<void(const QGraphicsItem*)> walk = [&](const QGraphicsItem* item) {
                if (auto* t = dynamic_cast<const FitText*>(item); t && t->isVisible())
                    found.push_back(t);
                for (const QGraphicsItem* child : item->childItems())
                    walk(child);
            };
            walk(title);
            int texts = 0;
            for (const FitText* text : found) {
                ++texts;
                EXPECT_FALSE(text->paragraphExceeded()) << when;
                // At the width it was given it is no higher than on one line of its own.
                EXPECT_LE(platform::ui::LayoutBox::measure(text, {text->size().width(), -1}).height(),
                          platform::ui::LayoutBox::measure(text).height() + 0.5)
                    << when;
            }
            EXPECT_GT(texts, 0) << when;
        };
        check("at the start");
        const double chip = x.find(QStringLiteral("cc-step"))->size().width();
        x.tap(QStringLiteral("cc-action"));
        x.run(7000);
        ASSERT_GE(x.c().jarMinutes(), 20);
        check("at the end of the run");
        EXPECT_EQ(x.find(QStringLiteral("cc-step"))->size().width(), chip);
        platform::ui::TextScale::setApp(1.0);
    }
}

TEST(CcScreenTest, MoleculeButtonsWaitWhileAPhotonFlies)
{
    CcScreen x;
    x.open({1280, 720}, [] {
        Simulator record;
        record.slug = QStringLiteral("bio-hulemjiin-molekul");
        return new BioCarbonSimulator(record, [](LabSound) {});
    });
    x.tap(QStringLiteral("cc-mol-n2"));
    x.tap(QStringLiteral("cc-action"));
    ASSERT_TRUE(x.c().photonFlying());
    x.tap(QStringLiteral("cc-mol-co2"));
    EXPECT_EQ(x.c().molecule(), CcMolecule::n2);
    x.run(2500);
    EXPECT_FALSE(x.c().photonFlying());
    EXPECT_EQ(x.textOf(QStringLiteral("cc-mol-result")), s("Нэвтрүүлэв"));
    x.tap(QStringLiteral("cc-mol-co2"));
    EXPECT_EQ(x.c().molecule(), CcMolecule::co2);
}

}  // namespace

// In every language, at the small window and zoomed in twice, the balance lesson's restart button
// shows its name whole in the head above the chart.
TEST(CcScreenTest, TheBalanceHeadShowsAllItsLinesOnTheSmallWindows)
{
    expectEveryLineShown<CcScreen>({"bio-nuurstorogch-tentsver"});
}

// Every lesson at the small window and zoomed in twice, in English, Russian and Kyrgyz, drawn at
// a readable size with its words whole: the balance's store names («Живые организмы»,
// «Жандыктар») take two lines of whole words, a long question head takes a second line, and
// the pills («Молекуланы көрүү») shrink rather than break a word.
TEST(CcScreenTest, EveryLessonReadsWholeAtTheSmallWindows)
{
    const QStringList faults = entryFaultsOfKind<BioCarbonSimulator>("bio_carbon").filter(
        QRegularExpression(QStringLiteral("too small to read|breaks a word|ends in an ellipsis")));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The lessons in Russian, German, Mongolian and Spanish at the small window and zoomed in twice:
// the soil's chip stands clear of the fossil fuels' chip (Russian «Почва, остатки» zoomed in),
// and the jars' title keeps 9 px, the example chip beside it giving way where both do not fit
// («GESCHLOSSENE GLÄSER»); no panel title shrinks under 9 px.
TEST(CcScreenTest, TheStoresAndTheJarTitleReadWholeInLongerLanguages)
{
    const QStringList faults = entryFaultsOfKind<BioCarbonSimulator>("bio_carbon", {"ru", "de", "mn", "es"});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
