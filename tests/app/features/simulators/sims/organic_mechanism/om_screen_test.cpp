#include "app/features/simulators/sims/organic_mechanism/view/om_screen.h"
#include "app/features/simulators/sims/organic_mechanism/data/om_reactions.h"
#include "app/features/simulators/sims/organic_mechanism/view/om_quiz_view.h"

#include "../sim_screen_host.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::om;

namespace {

Simulator record(const QString& slug)
{
    Simulator s;
    s.title = QStringLiteral("Органик урвалын механизм");
    s.slug = slug;
    s.kind = QStringLiteral("organic_mechanism");
    s.accentHex = QStringLiteral("#0D9D88");
    return s;
}

struct ScreenHost : SimScreenOf<OrganicMechanismSimulator> {
    void openSlug(const QString& slug, QSizeF size = {1280, 720}, std::span<const OmReaction> catalogue = {})
    {
        open(size, [slug, catalogue] {
            return new OrganicMechanismSimulator(record(slug), std::make_unique<platform::app::SeededRandom>(5),
                                                 catalogue);
        });
    }
    bool playIconIsPause() const { return firstTextIn(find("om-play")) == QStringLiteral("❚❚"); }
};

const OmReaction& row(const QString& id)
{
    for (const OmReaction& r : omReactions()) {
        if (r.id == id)
            return r;
    }
    static const OmReaction none;
    return none;
}

}  // namespace

TEST(OmScreen, APlainSlugOffersTheWholeCatalogueFromTheFirstReaction)
{
    ScreenHost host;
    host.openSlug("organic-reactions");
    EXPECT_EQ(host.screen->pool().size(), 61u);
    EXPECT_EQ(host.screen->types().size(), 9);
    EXPECT_EQ(host.screen->reaction()->id, QStringLiteral("sub-methane-cl-1"));
    EXPECT_TRUE(host.textOf("om-type-all").contains(QStringLiteral("61")));
    for (const QString& type : omTypes())
        EXPECT_TRUE(host.shown(QStringLiteral("om-type-") + type)) << type.toStdString();

    ScreenHost nitrogen;
    nitrogen.openSlug("organic-nitrogen-reactions");
    EXPECT_EQ(nitrogen.screen->pool().size(), 7u);
    EXPECT_EQ(nitrogen.screen->reaction()->id, QStringLiteral("sub-benzene-nitration"));
}

TEST(OmScreen, PlayAdvancesOnceEachFrameIsDoneAndStopsAfterTheLast)
{
    ScreenHost host;
    host.openSlug("organic-reactions");
    ASSERT_EQ(host.screen->frames().size(), 3u);  // one step
    host.tap("om-play");
    EXPECT_TRUE(host.playIconIsPause());
    host.run(890);
    EXPECT_EQ(host.screen->frameIndex(), 0);
    host.run(20);
    EXPECT_EQ(host.screen->frameIndex(), 1);
    host.run(900);
    EXPECT_EQ(host.screen->frameIndex(), 2);
    EXPECT_TRUE(host.screen->playing());
    host.run(900);
    EXPECT_FALSE(host.screen->playing());
    EXPECT_FALSE(host.playIconIsPause());

    // Play on the last frame starts over from the first.
    host.tap("om-play");
    EXPECT_EQ(host.screen->frameIndex(), 0);
    EXPECT_TRUE(host.screen->playing());
    host.tap("om-next");  // a step stops it
    EXPECT_FALSE(host.screen->playing());
    EXPECT_EQ(host.screen->frameIndex(), 1);
    host.tap("om-again");
    EXPECT_EQ(host.screen->frameIndex(), 0);
}

TEST(OmScreen, ATypePickKeepsTheReactionShownOrJumpsToTheTypesFirst)
{
    ScreenHost host;
    host.openSlug("organic-reactions");
    host.tap(QStringLiteral("om-type-нэгдэх"));
    EXPECT_EQ(host.screen->reaction()->id, QStringLiteral("add-ethene-h2"));
    host.tap("om-rx-add-propene-hbr");
    host.tap("om-next");
    host.tap("om-play");
    ASSERT_TRUE(host.screen->playing());
    EXPECT_TRUE(host.shown("om-markovnikov"));

    // The chips further along the strip are picked through the screen, as a scrolled tap would.
    host.tap("om-type-all");
    EXPECT_EQ(host.screen->reaction()->id, QStringLiteral("add-propene-hbr"));
    EXPECT_EQ(host.screen->frameIndex(), 1);
    EXPECT_TRUE(host.screen->playing());

    host.screen->pickType(QStringLiteral("исэлдэх"));
    EXPECT_EQ(host.screen->reaction()->id, QStringLiteral("ox-ethanol-aldehyde"));
    EXPECT_EQ(host.screen->frameIndex(), 0);
    EXPECT_FALSE(host.screen->playing());
    EXPECT_FALSE(host.shown("om-markovnikov"));
    EXPECT_FALSE(host.shown("om-rx-add-propene-hbr"));

    // Selecting the reaction shown returns it to its first frame.
    host.tap("om-next");
    host.tap("om-rx-ox-ethanol-aldehyde");
    EXPECT_EQ(host.screen->frameIndex(), 0);
}

TEST(OmScreen, TheDrawModeCyclesAndKeepsPlaying)
{
    ScreenHost host;
    host.openSlug("organic-reactions");
    const char* names[] = {"Хураангуй", "Холбоосон", "Дэлгэмэл"};
    EXPECT_EQ(host.textOf("om-repr"), QStringLiteral("Дэлгэмэл"));
    host.tap("om-play");
    for (const char* name : names) {
        host.tap("om-repr");
        EXPECT_EQ(host.textOf("om-repr"), QString::fromUtf8(name));
    }
    EXPECT_TRUE(host.screen->playing());
}

TEST(OmScreen, TheQuizAdvancesAfterItsPauseAndANewOneComesOnReturn)
{
    ScreenHost host;
    host.openSlug("organic-reactions");
    host.screen->pickType(QStringLiteral("полимержих"));
    host.tap("om-mode-quiz");
    ASSERT_EQ(host.screen->questions().size(), 10u);
    for (const OmQuestion& q : host.screen->questions())
        EXPECT_EQ(q.reaction->type, QStringLiteral("полимержих"));

    const int right = host.screen->questions()[0].correct;
    host.tap(QStringLiteral("om-opt-%1").arg(right));
    host.tap(QStringLiteral("om-opt-%1").arg((right + 1) % 4));  // ignored while shown
    EXPECT_EQ(host.screen->score(), 1);
    host.run(790);
    EXPECT_EQ(host.screen->questionIndex(), 0);
    host.run(20);
    EXPECT_EQ(host.screen->questionIndex(), 1);

    const int wrong = (host.screen->questions()[1].correct + 1) % 4;
    host.tap(QStringLiteral("om-opt-%1").arg(wrong));
    host.run(1490);
    EXPECT_EQ(host.screen->questionIndex(), 1);
    host.run(20);
    EXPECT_EQ(host.screen->questionIndex(), 2);

    for (int i = 2; i < 10; ++i) {
        host.tap(QStringLiteral("om-opt-%1").arg(host.screen->questions()[size_t(i)].correct));
        host.run(810);
    }
    EXPECT_TRUE(host.shown("om-quiz-done"));
    EXPECT_EQ(host.screen->score(), 9);

    const auto first = host.screen->questions();
    host.tap("om-mode-study");
    host.tap("om-mode-quiz");
    EXPECT_EQ(host.screen->questionIndex(), 0);
    EXPECT_EQ(host.screen->score(), 0);
    bool differs = false;
    for (size_t i = 0; i < first.size(); ++i)
        differs |= first[i].options != host.screen->questions()[i].options;
    EXPECT_TRUE(differs);
}

TEST(OmScreen, TheEndCardTiers)
{
    const struct {
        int score;
        const char* picture;
    } cases[] = {{10, "🏆"}, {9, "🎉"}, {7, "🎉"}, {6, "💪"}, {0, "💪"}};
    for (const auto& c : cases)
        EXPECT_EQ(omQuizEnd(c.score, 10).picture, QString::fromUtf8(c.picture)) << c.score;
}

TEST(OmScreen, NothingFiresOnceTheScreenIsGone)
{
    ScreenHost host;
    host.openSlug("organic-reactions");
    host.tap("om-play");
    host.tap("om-mode-quiz");
    host.tap(QStringLiteral("om-opt-%1").arg(host.screen->questions()[0].correct));
    host.tap("om-mode-study");
    host.tap("om-play");
    delete host.screen;
    host.screen = nullptr;
    host.run(3000);
    SUCCEED();
}

TEST(OmScreen, AReactionTheKitCannotDrawShowsItsMessageAndTheRestStillWork)
{
    std::vector<OmReaction> rows = {row(QStringLiteral("sub-methane-cl-1")), row(QStringLiteral("add-propene-hbr"))};
    rows[0].steps[0].structures = {QStringLiteral("[CH4"), QStringLiteral("ClCl")};
    ScreenHost host;
    host.openSlug("organic-reactions", {1280, 720}, rows);
    ASSERT_EQ(host.screen->frames().size(), 1u);
    EXPECT_FALSE(host.screen->frames()[0]->text.isEmpty());
    EXPECT_TRUE(host.shown("om-stage"));
    host.tap("om-play");
    host.run(1000);
    EXPECT_FALSE(host.screen->playing());
    host.tap("om-rx-add-propene-hbr");
    EXPECT_EQ(host.screen->frames().size(), 6u);
}

TEST(OmScreen, NarrowRowsAllowLongerTitlesAndWrapTheirPills)
{
    ScreenHost host;
    host.openSlug("organic-reactions", {640, 400});
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(host.shown("om-rx-sub-methane-cl-1"));
    EXPECT_TRUE(host.shown("om-stage"));
}
