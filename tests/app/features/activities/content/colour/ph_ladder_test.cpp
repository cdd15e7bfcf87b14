#include "app/core/icons/emoji_icon.h"
#include "app/core/icons/icon_assets.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/features/activities/content/colour/ph_ladder.h"
#include "platform/ui/motion/find_item.h"

#include "support/run_task.h"
#include "support/test_env.h"
#include "support/ui/image_difference.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

using Model = PhLadderModel;

TEST(PhLadderModelTest, TheLadderFollowsTheBodysWidthAndHeight)
{
    const PhLadderLayout wide = Model::layoutFor({600, 440}, 1);
    EXPECT_DOUBLE_EQ(wide.w, 40);
    EXPECT_DOUBLE_EQ(wide.B, 74);
    EXPECT_DOUBLE_EQ(wide.F, 36);
    EXPECT_DOUBLE_EQ(wide.s, 1);
    // Wide bodies stop at columns of 76, blocks of 84 and boxes of 64.
    const PhLadderLayout huge = Model::layoutFor({1140, 440}, 1);
    EXPECT_DOUBLE_EQ(huge.w, 76);
    EXPECT_DOUBLE_EQ(huge.B, 84);
    EXPECT_DOUBLE_EQ(huge.F, 64);

    const PhLadderLayout mid = Model::layoutFor({600, 322}, 1);
    EXPECT_NEAR(mid.s, 0.809, 5e-4);
    EXPECT_DOUBLE_EQ(mid.G, 38);
    // The icon takes what the row leaves beside two lines of name.
    const PhLadderLayout low = Model::layoutFor({600, 272}, 1);
    EXPECT_NEAR(low.G, 84 * low.s - 2 * 1.35 * 9.5 - 2, 1e-9);
    EXPECT_LT(Model::layoutFor({600, 322}, 1.3).s, mid.s);
    EXPECT_DOUBLE_EQ(Model::layoutFor({600, 100}, 1).s, 0.35);
    EXPECT_DOUBLE_EQ(Model::layoutFor({600, 100}, 1).G, 18);

    // Even values stand above the cells, odd ones below, each centred on its column with room
    // for the ticks between; the end blocks keep their width inside the ladder and grow inwards,
    // their pictures over their columns.
    const double room = PhLadderLayout::kTickRoom;
    EXPECT_EQ(wide.cell(7), QRectF(280, 84 + room, 40, 58));
    EXPECT_EQ(wide.block(7), QRectF(263, 84 + 58 + 2 * room, 74, 84));
    EXPECT_EQ(wide.block(0), QRectF(0, 0, 74, 84));
    EXPECT_EQ(wide.block(14), QRectF(526, 0, 74, 84));
    EXPECT_EQ(wide.blockAnchor(7), QPointF(37, 0));
    EXPECT_EQ(wide.blockAnchor(0), QPointF(0, 84));
    EXPECT_EQ(wide.blockAnchor(14), QPointF(74, 84));
    EXPECT_EQ(wide.columnIn(0), 20);
    EXPECT_EQ(wide.columnIn(7), 37);
    EXPECT_EQ(wide.columnIn(14), 54);
    EXPECT_EQ(wide.ladder(), QSizeF(600, 2 * 84 + 58 + 2 * room));
}

TEST(PhLadderModelTest, PicksCountOncePerValueAndTheCaptionNamesThePick)
{
    Model model;
    EXPECT_EQ(model.caption(), QStringLiteral("Бүтээгдэхүүн дээр дарж pH-ийг нь мэдээрэй 👆"));
    EXPECT_EQ(model.progress(), QStringLiteral("Үзсэн: 0/5"));
    model.pick(7);
    model.pick(7);
    model.pick(15);
    EXPECT_EQ(model.selected(), 7);
    EXPECT_EQ(model.viewed().size(), 1);
    EXPECT_EQ(model.caption(),
              QStringLiteral("Цэвэр ус — pH 7. Яг саармаг — хүчил ч биш, суурь ч биш."));
    for (int ph : {0, 1, 2})
        model.pick(ph);
    EXPECT_EQ(model.progress(), QStringLiteral("Үзсэн: 4/5"));
    model.pick(14);
    EXPECT_TRUE(model.explored());
    EXPECT_EQ(model.progress(), QStringLiteral("Хангалттай үзлээ — ✓ товчийг дараарай!"));
}

// A picture token drawn as an icon of 64 px, as the ladder shows it, with the shipped pictures.
QImage iconPicture(const QString& token)
{
    QGraphicsScene scene;
    scene.addItem(new EmojiIcon(token, 64));
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    scene.render(&p, QRectF(0, 0, 64, 64), QRectF(0, 0, 64, 64));
    return image;
}

// Every product of the ladder has a picture of its own: two products drawn alike (stomach acid
// and oven cleaner as the same test tube) teach nothing about either.
TEST(PhLadderModelTest, EveryProductHasAPictureOfItsOwn)
{
    test_support::TestEnv env;
    zirvel::test::runTask(IconAssets::load());
    const QList<PhProduct>& products = Model::products();
    std::vector<QImage> pictures;
    for (const PhProduct& p : products)
        pictures.push_back(iconPicture(p.icon));
    for (size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_GT(test_support::glanceDistance(pictures[i], iconPicture(QStringLiteral(" "))), 20)
            << products[int(i)].name.toStdString() << " shows nothing";
        for (size_t j = 0; j < i; ++j) {
            // The same test tube drawn twice, a little larger once, is about 15 apart; the
            // closest two different pictures (salt and milk) about 22.
            EXPECT_GT(test_support::glanceDistance(pictures[i], pictures[j]), 18)
                << products[int(i)].name.toStdString() << " looks like "
                << products[int(j)].name.toStdString();
        }
    }
}

class PhLadderTest : public ::testing::Test {
protected:
    ~PhLadderTest() override { delete root; }

    PhLadder* open(bool inExam = false)
    {
        delete root;
        auto* game = new PhLadder({QStringLiteral("pH шат"),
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

TEST_F(PhLadderTest, TheCellAndTheProductOfAValueGrowTogether)
{
    PhLadder* game = open();
    for (int ph = 0; ph < Model::kCells; ++ph) {
        EXPECT_EQ(game->cellScale(ph), 1.0);
        EXPECT_EQ(game->blockScale(ph), 1.0);
    }
    game->pick(7);
    EXPECT_EQ(game->cellScale(7), 1.1);
    EXPECT_EQ(game->blockScale(7), 1.1);
    EXPECT_EQ(game->cellScale(6), 1.0);
    EXPECT_EQ(game->captionShown(),
              QStringLiteral("Цэвэр ус — pH 7. Яг саармаг — хүчил ч биш, суурь ч биш."));
    game->pick(3);
    EXPECT_EQ(game->cellScale(7), 1.0);
    EXPECT_EQ(game->progressShown(), QStringLiteral("Үзсэн: 2/5"));
    // The ladder is centred and never wider than its body.
    EXPECT_LE(game->ladder()->size().width(), 1064 - 110);
}

// Every value picked in turn, at the smallest window and a large one: a picked product grows
// inside the ladder, and no tick of a viewed cell lies over any product's name.
TEST_F(PhLadderTest, APickedProductStaysInsideTheLadderAndNoTickCoversAName)
{
    for (const QSizeF size : {QSizeF(854, 480), QSizeF(1064, 600), QSizeF(1280, 720)}) {
        PhLadder* game = open();
        root->resize(size);
        const QRectF ladder = game->ladder()->sceneBoundingRect();
        for (int ph = 0; ph < Model::kCells; ++ph) {
            game->pick(ph);
            time.advanceMs(400);
            const QRectF block =
                platform::ui::findByKey(root.data(), QStringLiteral("ph-item/%1").arg(ph))
                    ->sceneBoundingRect();
            EXPECT_GE(block.left(), ladder.left() - 1e-6) << ph << " at " << size.width();
            EXPECT_LE(block.right(), ladder.right() + 1e-6) << ph << " at " << size.width();
            for (int named = 0; named < Model::kCells; ++named) {
                const QRectF name =
                    platform::ui::findByKey(root.data(), QStringLiteral("ph-name/%1").arg(named))
                        ->sceneBoundingRect();
                for (int viewed = 0; viewed <= ph; ++viewed) {
                    QGraphicsItem* tick = platform::ui::findByKey(
                        root.data(), QStringLiteral("ph-tick/%1").arg(viewed));
                    ASSERT_TRUE(tick->isVisible());
                    EXPECT_FALSE(tick->sceneBoundingRect().intersects(name))
                        << "the tick of " << viewed << " covers the name of " << named << " with "
                        << ph << " picked at " << size.width();
                }
            }
        }
    }
}

// At the smallest window, in every language, each product's name keeps its words whole on its
// two lines and reads at a readable size.
TEST_F(PhLadderTest, EveryProductNameKeepsItsWordsWholeInEveryLanguage)
{
    for (const char* lang : {"mn", "en", "ru", "kk", "ky", "uz", "de", "fr", "es", "pl", "sv"}) {
        test::runTask(L10n::current().load(QString::fromLatin1(lang)));
        for (const QSizeF size : {QSizeF(854, 480), QSizeF(1280, 720)}) {
            open();
            root->resize(size);
            time.advanceMs(100);
            for (int ph = 0; ph < Model::kCells; ++ph) {
                auto* name = dynamic_cast<FitText*>(
                    platform::ui::findByKey(root.data(), QStringLiteral("ph-name/%1").arg(ph)));
                ASSERT_TRUE(name);
                platform::ui::FitRequest whole;
                whole.text = name->shownText();
                whole.style = name->style().toUi(Qt::AlignHCenter | Qt::AlignTop);
                whole.maxWidth = name->size().width();
                whole.maxHeight = name->size().height();
                whole.maxLines = 2;
                whole.wholeWords = true;
                whole.textScale = name->effectiveTextScale();
                EXPECT_TRUE(platform::ui::textFits(whole, name->fittedSize()))
                    << lang << " " << size.width() << ": «" << whole.text.toStdString() << "» at "
                    << name->fittedSize();
                EXPECT_GE(name->paragraphFontPx() * name->sceneTransform().m22(), 8.0)
                    << lang << " " << size.width() << ": «" << whole.text.toStdString() << "»";
            }
        }
    }
    test::runTask(L10n::current().load(QStringLiteral("mn")));
}

TEST_F(PhLadderTest, DoneAsksForFiveValuesThenFinishes)
{
    PhLadder* game = open();
    for (int ph : {1, 2, 3, 4, 4})
        game->pick(ph);
    game->pressDone();
    EXPECT_EQ(game->feedback(), FeedbackState::info);
    time.advanceMs(2200);
    EXPECT_EQ(game->feedback(), FeedbackState::none);
    game->pick(5);
    game->pressDone();
    EXPECT_EQ(game->feedback(), FeedbackState::correct);
    time.advanceMs(3000);
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(PhLadderTest, AnExamReportsViewsCappedAtFive)
{
    PhLadder* game = open(true);
    for (int ph : {0, 1, 2})
        game->pick(ph);
    game->pressDone();
    for (int ph : {3, 4, 5, 6, 7})
        game->pick(ph);
    game->pressDone();
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{3, 5}, {5, 5}}));
    EXPECT_EQ(game->feedback(), FeedbackState::none);
}

}  // namespace
}  // namespace zirvel
