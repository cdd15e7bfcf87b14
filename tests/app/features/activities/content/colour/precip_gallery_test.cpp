#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/colour/ion_colours.h"
#include "app/features/activities/content/colour/precip_gallery.h"
#include "platform/ui/motion/find_item.h"

#include "support/run_task.h"
#include "support/test_env.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

using Model = PrecipGalleryModel;

TEST(PrecipGalleryModelTest, TheFirstRackIsTheIonColourTableAndOnlyTheOthersHoldPrecipitates)
{
    const auto& tabs = Model::tabs();
    ASSERT_EQ(tabs.size(), Model::kTabs);
    EXPECT_EQ(tabs[0].tubes.size(), 11);
    EXPECT_EQ(tabs[1].tubes.size(), 11);
    EXPECT_EQ(tabs[2].tubes.size(), 12);
    for (int i = 0; i < ionColours().size(); ++i) {
        const GalleryTube& tube = tabs[0].tubes[i];
        EXPECT_EQ(tube.formula, ionColours()[i].ion);
        EXPECT_EQ(tube.colour, ionColours()[i].colour);
        EXPECT_FALSE(tube.precipitate);
    }
    for (int tab : {1, 2})
        for (const GalleryTube& tube : tabs[tab].tubes)
            EXPECT_TRUE(tube.precipitate) << tube.formula.toStdString();
    EXPECT_EQ(tabs[2].tubes[3].note,
              QStringLiteral("Тод шар тунадас — \"алтан бороо\" гэж алдартай!"));
}

TEST(PrecipGalleryModelTest, CaptionsJoinFormulaAndNameUnlessTheTubeHasANote)
{
    Model model;
    EXPECT_EQ(model.caption(), QStringLiteral("Хуруу шил дээр дараад үзээрэй 👆"));
    model.select(1);  // Fe²⁺
    EXPECT_EQ(model.caption(), QStringLiteral("Fe²⁺ — цайвар ногоон"));
    model.select(7);  // MnO₄⁻
    EXPECT_EQ(model.caption(), QStringLiteral("Гүн ягаан уусмал — перманганат ионы онцлог өнгө!"));
    model.select(99);
    EXPECT_EQ(model.selected(), 7);
    // A tab clears the selection; the viewed set only grows.
    model.openTab(2);
    EXPECT_FALSE(model.selected());
    model.openTab(0);
    model.openTab(2);
    EXPECT_EQ(model.viewed(), (QSet<int>{0, 2}));
    EXPECT_FALSE(model.explored());
}

TEST(PrecipGalleryModelTest, LowRacksShrinkTheirTubesAndTallOnesScaleIntoTheWidthBy260)
{
    struct Row {
        const char* name;
        double height;
        double tube;
        double padding;
    };
    for (const Row& row : {Row{"room to spare", 250, 118, 12}, Row{"just under 190", 189, 118, 6},
                           Row{"150 high", 150, 80, 6}, Row{"100 high", 100, 50, 6},
                           Row{"nearly nothing", 10, 50, 6}}) {
        const GalleryRack rack = Model::rackFor({700, row.height}, 11);
        EXPECT_FALSE(rack.tall) << row.name;
        EXPECT_DOUBLE_EQ(rack.tubeHeight, row.tube) << row.name;
        EXPECT_DOUBLE_EQ(rack.padding, row.padding) << row.name;
        EXPECT_DOUBLE_EQ(rack.cellWidth, (700 - 12) / 11.0) << row.name;
        EXPECT_DOUBLE_EQ(rack.scale, 1) << row.name;
    }
    // 11 cells of 68 with 10 gaps of 6 and 14 at each side: 836 × 195 natural.
    const GalleryRack wide = Model::rackFor({1200, 300}, 11);
    ASSERT_TRUE(wide.tall);
    EXPECT_EQ(wide.box, QSizeF(836, 195));
    EXPECT_DOUBLE_EQ(wide.scale, 260.0 / 195);
    const GalleryRack narrow = Model::rackFor({600, 400}, 12);
    EXPECT_DOUBLE_EQ(narrow.scale, 600.0 / (12 * 68 + 11 * 6 + 28));
}

class PrecipGalleryTest : public ::testing::Test {
protected:
    ~PrecipGalleryTest() override { delete root; }

    PrecipGallery* open(bool inExam = false)
    {
        delete root;
        auto* game = new PrecipGallery({QStringLiteral("Тунадасын өнгө"),
                                        QStringLiteral("Баяр хүргэе! ✨"),
                                        {false, false, [this] { ++doneCalls; }},
                                        nullptr});
        root = game;
        if (inExam)
            root = new ExamAttempt(game, [this](int c, int t) -> QCoro::Task<void> {
                reports.emplace_back(c, t);
                co_return;
            });
        root->resize(1064, 600);
        return game;
    }

    test_support::TestEnv env;
    platform::time::FakeTime& time = env.fakeTime();
    QPointer<QGraphicsWidget> root;
    int doneCalls = 0;
    std::vector<std::pair<int, int>> reports;
};

TEST_F(PrecipGalleryTest, AnExamCountsTheTabsOpenedWithTheFirstFromTheStart)
{
    PrecipGallery* game = open(true);
    game->pressDone();
    game->openTab(2);
    game->pressDone();
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}}));
    EXPECT_EQ(game->feedback(), FeedbackState::none);
}

TEST_F(PrecipGalleryTest, DoneTellsToSeeAllThreeTabsThenSucceedsAndFinishes)
{
    PrecipGallery* game = open();
    game->openTab(1);
    game->openTab(0);
    game->tapTube(3);  // tubes do not count
    game->pressDone();
    EXPECT_EQ(game->feedback(), FeedbackState::info);
    time.advanceMs(2200);
    EXPECT_EQ(game->feedback(), FeedbackState::none);
    game->openTab(2);
    game->pressDone();
    EXPECT_EQ(game->feedback(), FeedbackState::correct);
    time.advanceMs(3000);
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(PrecipGalleryTest, TheRackFollowsTheTabAndTheCaptionTheTappedTube)
{
    PrecipGallery* game = open();
    game->tapTube(1);
    EXPECT_EQ(game->captionShown(), QStringLiteral("Fe²⁺ — цайвар ногоон"));
    game->openTab(2);
    int cells = 0;
    for (QGraphicsItem* child : game->rack()->childItems())
        cells +=
            child->toGraphicsObject()
            && child->toGraphicsObject()->objectName().startsWith(QStringLiteral("gallery-tube/"));
    EXPECT_EQ(cells, 12);
    EXPECT_EQ(game->captionShown(), QStringLiteral("Хуруу шил дээр дараад үзээрэй 👆"));
    // 600 high leaves more than 300 for the rack: it is drawn at natural size, scaled up.
    EXPECT_TRUE(game->rack()->layout().tall);
    EXPECT_LE(game->rack()->shownBox().height(), 260.001);
}

// At the smallest window, in every language, each tube's colour name that can break (at a blank
// or a hyphen) reads whole: "бледно-розовый" on two lines at its hyphen, at a readable size, not
// cut to "бледно-розов…".
TEST_F(PrecipGalleryTest, EveryColourNameReadsWholeInEveryLanguage)
{
    for (const char* lang : {"mn", "en", "ru", "kk", "ky", "uz", "de", "fr", "es", "pl", "sv"}) {
        test::runTask(L10n::current().load(QString::fromLatin1(lang)));
        for (const QSizeF size : {QSizeF(854, 480), QSizeF(1280, 720)}) {
            PrecipGallery* game = open();
            root->resize(size);
            for (int tab = 0; tab < int(PrecipGalleryModel::tabs().size()); ++tab) {
                game->openTab(tab);
                time.advanceMs(100);
                const int tubes = int(PrecipGalleryModel::tabs()[tab].tubes.size());
                for (int i = 0; i < tubes; ++i) {
                    auto* name = dynamic_cast<FitText*>(platform::ui::findByKey(
                        root.data(), QStringLiteral("gallery-name/%1").arg(i)));
                    ASSERT_TRUE(name) << i;
                    const std::string where = std::string(lang) + " "
                                              + std::to_string(int(size.width())) + " tab "
                                              + std::to_string(tab) + ": «"
                                              + name->shownText().toStdString() + "»";
                    // A name of one word keeps to its one line.
                    const QString shown = zirvel::tr(name->text());
                    if (!shown.contains(QLatin1Char(' ')) && !shown.contains(QLatin1Char('-')))
                        continue;
                    EXPECT_FALSE(name->exceedsAt(name->size())) << where;
                    EXPECT_FALSE(name->wordBroken()) << where;
                    EXPECT_GE(name->paragraphFontPx() * name->sceneTransform().m22(), 7.5) << where;
                }
            }
        }
    }
    test::runTask(L10n::current().load(QStringLiteral("mn")));
}

}  // namespace
}  // namespace zirvel
