// The selection screen: the records and slugs open their modes, the compact layout starts below
// a body of 592, taps on the trunk come down at once, the buttons follow the populations, and every mode
// reads whole in every shipped language.
#include "../shipped_language.h"
#include "../sim_screen_host.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/selection/view/sl_screen.h"
#include "app/features/simulators/sims/selection/view/sl_trunk_painter.h"
#include "app/features/simulators/sims/sim_kits.h"

#include <QCoreApplication>
#include <QTest>

using namespace zirvel;
using namespace zirvel::selection;

namespace {

struct SlScreen : SimScreenOf<BioSelectionSimulator> {
    SlController& c() { return screen->controller(); }
    QString text(const char* key) const { return textOf(QString::fromLatin1(key)); }
    bool enabled(const char* key) const
    {
        auto* button = find<BioButton>(QString::fromLatin1(key));
        EXPECT_TRUE(button) << key;
        return button && button->isEnabled();
    }
    void tapKey(const char* key) { tap(QString::fromLatin1(key)); }
    // A finger put down on the trunk at a moth's place.
    void pressMoth(int index)
    {
        QCoreApplication::processEvents();
        auto* area = find<QGraphicsWidget>(QStringLiteral("sl-stage"));
        ASSERT_TRUE(area);
        const SlMoth& m = c().pop().moths[size_t(index)];
        const QPointF local(m.pos.x() * area->size().width(), m.pos.y() * area->size().height());
        QTest::mousePress(view.viewport(), Qt::LeftButton, {},
                          view.mapFromScene(area->mapToScene(local)));
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {},
                            view.mapFromScene(area->mapToScene(local)));
        QCoreApplication::processEvents();
    }
};

}  // namespace

TEST(SlScreenTest, TheRecordAndTheLessonSlugsOpenTheirModes)
{
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    const std::vector<Simulator> records = shippedBioSimulators("bio_selection");
    ASSERT_EQ(records.size(), 1u);
    {
        SlScreen x;
        x.openRecord(records[0]);
        ASSERT_TRUE(x.screen);
        EXPECT_EQ(x.c().mode(), SlMode::moth);
        EXPECT_TRUE(x.shown(QStringLiteral("sl-trunk")));
    }
    struct Row {
        const char* slug;
        SlMode mode;
        const char* stage;
    };
    const Row rows[] = {{"bio-antibiotik", SlMode::antibiotic, "sl-dish"},
                        {"bio-tesver", SlMode::antibiotic, "sl-dish"},
                        {"bio-yamaa", SlMode::breeding, "sl-goat-15"},
                        {"bio-selekts", SlMode::breeding, "sl-goat-0"},
                        {"bio-noolu", SlMode::breeding, "sl-herd-chart"},
                        {"", SlMode::moth, "sl-chart"}};
    for (const Row& r : rows) {
        SlScreen x;
        x.openSlug(r.slug);
        EXPECT_EQ(x.c().mode(), r.mode) << r.slug;
        EXPECT_TRUE(x.shown(QString::fromLatin1(r.stage))) << r.slug;
    }
}

// The biology frame turns compact below 792, where its body is narrower than 592.
TEST(SlScreenTest, TheScreenIsCompactBelowABodyOf592)
{
    SlScreen narrow;
    narrow.openSlug("", {791, 480});
    EXPECT_TRUE(narrow.screen->compact());
    EXPECT_TRUE(narrow.shown(QStringLiteral("sl-controls-scroll")));
    SlScreen wide;
    wide.openSlug("", {792, 480});
    EXPECT_FALSE(wide.screen->compact());
}

TEST(SlScreenTest, ATapDownOnTheTrunkCatchesDuringAHuntOnly)
{
    SlScreen x;
    x.openSlug("");
    x.pressMoth(0);
    EXPECT_EQ(x.c().pop().caughtCount(), 0) << "no hunt runs";
    x.tapKey("sl-hunt");
    ASSERT_TRUE(x.c().hunting());
    EXPECT_EQ(x.text("sl-hunt-status"), QStringLiteral("10 с · барьсан 0/12"));
    x.pressMoth(3);
    EXPECT_TRUE(x.c().pop().moths[3].caught);
    EXPECT_EQ(std::count(x.sounds.begin(), x.sounds.end(), LabSound::pop), 1);
    EXPECT_EQ(x.text("sl-hunt-status"), QStringLiteral("10 с · барьсан 1/12"));
    x.tapKey("sl-hunt");  // "Ан дуусгах"
    EXPECT_FALSE(x.c().hunting());
    EXPECT_EQ(x.c().pop().generation(), 1);
    EXPECT_FALSE(x.shown(QStringLiteral("sl-hunt-status")));
}

// A running hunt repaints the trunk on every frame but lays nothing out: its countdown is
// renewed in place.
TEST(SlScreenTest, AHuntRepaintsTheTrunkWithoutALayout)
{
    SlScreen x;
    x.openSlug("");
    x.tapKey("sl-hunt");
    x.frames(100);
    auto* trunk = x.find<platform::ui::PainterView>(QStringLiteral("sl-trunk"));
    ASSERT_TRUE(trunk);
    const int builds = x.screen->buildCount();
    const int paints = trunk->paintCount();
    x.frames(2000);
    EXPECT_EQ(x.screen->buildCount(), builds);
    EXPECT_GT(trunk->paintCount(), paints + 20);
    EXPECT_EQ(x.text("sl-hunt-status"), QStringLiteral("8 с · барьсан 0/12"));
}

TEST(SlScreenTest, TheButtonsFollowTheDishTheHerdAndTheBirds)
{
    SlScreen x;
    x.openSlug("bio-antibiotik");
    EXPECT_FALSE(x.enabled("sl-reinfect")) << "day 0";
    EXPECT_TRUE(x.enabled("sl-day"));
    x.tapKey("sl-day14");
    EXPECT_FALSE(x.enabled("sl-day")) << "the days run by themselves";
    EXPECT_FALSE(x.enabled("sl-day14"));
    x.frames(7000);
    ASSERT_EQ(x.c().dish().day, 14);
    EXPECT_TRUE(x.shown(QStringLiteral("sl-verdict")));
    EXPECT_FALSE(x.enabled("sl-day"));
    EXPECT_EQ(x.enabled("sl-reinfect"), !x.c().dish().cured());

    x.tapKey("sl-mode-2");
    EXPECT_FALSE(x.enabled("sl-breed"));
    x.tapKey("sl-pick-best");
    EXPECT_TRUE(x.enabled("sl-breed")) << "one buck and four does";
    x.tapKey("sl-breed");
    EXPECT_EQ(x.c().herd().generation(), 1);

    x.tapKey("sl-mode-0");
    x.tapKey("sl-hunter-bird");
    x.tapKey("sl-gen5");
    EXPECT_FALSE(x.enabled("sl-gen1")) << "generations are queued";
    x.frames(3000);
    EXPECT_EQ(x.c().pop().generation(), 5);
    EXPECT_TRUE(x.enabled("sl-gen1"));
}

namespace {

class SlEveryLanguage : public ::testing::TestWithParam<const char*> {};

}  // namespace

// On the smallest window, on 854×480 zoomed in once and twice and on the wide window, each mode keeps its
// texts whole, apart and inside the window, untouched and under way with the tasks on.
TEST_P(SlEveryLanguage, EachModeLaysOutOnEveryWindow)
{
    ShippedLanguage language(GetParam());
    struct Window {
        QSize size;
        double zoom;
    };
    for (const Window window :
         {Window{{667, 375}, 1.0}, Window{{854, 480}, 1.07}, Window{{854, 480}, 1.28},
          Window{{1280, 720}, 1.0}}) {
        for (const char* slug : {"", "bio-antibiotik", "bio-yamaa"}) {
            for (const bool tasks : {false, true}) {
                SCOPED_TRACE(std::string(slug) + (tasks ? " with the tasks" : "") + " at " +
                             std::to_string(window.size.width()));
                SlScreen x;
                x.openSlug(slug, QSizeF(window.size) / window.zoom);
                x.zoom(x.screen, window.size, window.zoom);
                if (tasks) {
                    x.tapKey("sl-task");
                    // The task's own mode, then something under way in it.
                    const SlMode mode = x.c().mode();
                    if (mode == SlMode::moth)
                        x.tapKey("sl-hunt");
                    else if (mode == SlMode::antibiotic)
                        x.tapKey("sl-day");
                }
                x.frames(300);
                const QStringList faults = x.layoutFaults();
                EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
                // In the full layout a goat's tag ("female" is a long word in some languages)
                // stays inside its tile.
                const bool tilesHoldTags = x.c().mode() == SlMode::breeding && !x.screen->compact();
                for (int i = 0; tilesHoldTags && i < int(x.c().herd().goats.size()); ++i) {
                    auto* tile = x.find<QGraphicsWidget>(QStringLiteral("sl-goat-%1").arg(i));
                    auto* tag = x.find<QGraphicsWidget>(QStringLiteral("sl-goat-sex-%1").arg(i));
                    ASSERT_TRUE(tile && tag);
                    const QRectF room = tile->sceneBoundingRect().adjusted(-0.5, -0.5, 0.5, 0.5);
                    EXPECT_TRUE(room.contains(tag->sceneBoundingRect())) << "goat " << i;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SlScreenTest, SlEveryLanguage, ::testing::ValuesIn(kShippedLanguageCodes),
                         [](const auto& info) { return std::string(info.param); });
