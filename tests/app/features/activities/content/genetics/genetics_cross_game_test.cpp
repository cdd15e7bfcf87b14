#include "app/core/json/json_text.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_frame.h"
#include "app/features/activities/content/genetics/genetics_cross_game.h"
#include "app/features/activities/content/genetics/genetics_cross_painters.h"

#include "platform/time/fake_time.h"
#include "support/test_env.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <gtest/gtest.h>

namespace zirvel::biokit {
namespace {

constexpr const char* kPea = R"({"kind": "genetics_cross", "title": "Вандуй", "mode": "punnett",
    "gene": "pea-color", "mother": "Yy", "father": "Yy",
    "ask": ["gametes", "grid", "genotypeRatio", "phenotypeRatio"],
    "hints": {"grid": "Мөр ба баганыг нийлүүл."}})";

struct Fixture {
    test_support::TestEnv env;
    platform::time::FakeTime time;
    QGraphicsScene scene;
    int done = 0;
    std::vector<std::pair<int, int>> reports;
    GeneticsCrossGame* game = nullptr;
    QGraphicsWidget* root = nullptr;

    explicit Fixture(const char* json, bool exam = false, QSizeF size = {1280, 720})
    {
        auto def = GxDef::tryParse(*jsonf::parseObject(QString::fromUtf8(json)));
        EXPECT_TRUE(def);
        game = new GeneticsCrossGame("Гарчиг", "", "Баяр хүргэе! ✨", std::move(*def), true,
                                     {false, false, [this] { ++done; }});
        root = game;
        if (exam)
            root = new ExamAttempt(game, [this](int c, int t) -> QCoro::Task<void> {
                reports.emplace_back(c, t);
                co_return;
            });
        scene.addItem(root);
        root->setGeometry(QRectF(QPointF(), size));
        settle();
    }
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }
    void fill(std::initializer_list<const char*> labels)
    {
        int slot = 0;
        for (const char* l : labels)
            game->place(slot++, QString::fromUtf8(l));
    }
    void type(std::initializer_list<const char*> entries)
    {
        int slot = 0;
        for (const char* e : entries) {
            game->tapNumber(slot++);
            for (const QChar c : QString::fromUtf8(e))
                game->key(QString(c));
        }
    }
    QGraphicsWidget* find(const QString& name) const
    {
        for (QGraphicsItem* item : scene.items()) {
            auto* w = item->isWidget() ? static_cast<QGraphicsWidget*>(item) : nullptr;
            if (w && w->objectName() == name && w->isVisible())
                return w;
        }
        return nullptr;
    }
};

TEST(GeneticsCrossGame, HintOnlyAfterACompleteWrongAnswer)
{
    Fixture f(kPea);
    ASSERT_EQ(f.game->step().kind, GxStepKind::gametes);
    f.game->pressDone();  // nothing placed: every slot marked, no hint
    EXPECT_EQ(f.game->flow().feedback(), FeedbackState::wrong);
    EXPECT_EQ(f.game->wrong(), (std::set<int>{0, 1, 2, 3}));
    EXPECT_FALSE(f.game->showHint());
    f.fill({"y", "Y", "Y", "y"});  // either order on a side
    EXPECT_TRUE(f.game->wrong().empty());
    f.game->pressDone();
    ASSERT_EQ(f.game->step().kind, GxStepKind::grid);
    EXPECT_EQ(f.game->flow().feedback(), FeedbackState::correct);

    // The grid goes by the gametes where the learner put them: row y first.
    f.fill({"YY", "Yy", "Yy", "yy"});
    f.game->pressDone();
    EXPECT_EQ(f.game->wrong(), (std::set<int>{0, 1, 2, 3}));
    EXPECT_TRUE(f.game->showHint());
    f.time.advanceMs(BioDoneFlow::kWrongMs);
    EXPECT_TRUE(f.game->wrong().empty());
    EXPECT_TRUE(f.game->showHint());  // until the next step
    f.fill({"Yy", "yy", "YY", "Yy"});
    f.game->pressDone();
    ASSERT_EQ(f.game->step().kind, GxStepKind::ratios);
    EXPECT_FALSE(f.game->showHint());
    EXPECT_EQ(f.game->activeNum(), 0);
}

// The parents' hint speaks of the parents the story has: two hybrids are not told about
// pure-bred lines.
TEST(GeneticsCrossGame, TheParentsHintFitsTheCrossedParents)
{
    struct Row {
        const char* mother;
        const char* father;
        const char* hint;
    };
    const Row rows[] = {
        {"Yy", "Yy", "«Эрлийз» — гетерозигот: хос аллелийн нэг нь давамгай, нөгөө нь нуугдмал (Yy)."},
        {"YY", "yy", "«Цэвэр удам» — гомозигот. Нуугдмал шинжтэй бодгаль нуугдмал гомозигот."},
        {"Yy", "yy", "«Эрлийз» — гетерозигот (Yy), «цэвэр удам» — гомозигот (YY эсвэл yy)."},
    };
    for (const Row& row : rows) {
        const std::string json =
            std::string(R"({"kind": "genetics_cross", "title": "Вандуй", "mode": "punnett", "gene": "pea-color",
            "story": "Хоёр вандуйг хооронд нь тоосжуулав. Эх, эцгийн генотипийг тавь.",
            "ask": ["parents", "gametes", "grid"], "mother": ")")
            + row.mother + R"(", "father": ")" + row.father + R"("})";
        ASSERT_TRUE(validateGeneticsCrossContent(*jsonf::parseObject(QString::fromStdString(json)))
                        .isEmpty())
            << validateGeneticsCrossContent(*jsonf::parseObject(QString::fromStdString(json)))
                   .join(" | ")
                   .toStdString();
        Fixture f(json.c_str());
        ASSERT_EQ(f.game->step().kind, GxStepKind::parents) << row.mother << row.father;
        EXPECT_EQ(f.game->hintText(), QString::fromUtf8(row.hint)) << row.mother << row.father;
    }
}

TEST(GeneticsCrossGame, PickedChipFillsSeveralSlotsAndATapEmpties)
{
    Fixture f(kPea);
    f.game->tapChip("Y");
    f.game->tapSlot(0);
    f.game->tapSlot(2);
    EXPECT_EQ(f.game->crossData(0)->gameteSlots[0], "Y");
    EXPECT_EQ(f.game->crossData(0)->gameteSlots[2], "Y");
    EXPECT_EQ(f.game->picked(), "Y");
    f.game->tapChip("Y");  // picked again: none
    f.game->tapSlot(0);
    EXPECT_FALSE(f.game->crossData(0)->gameteSlots[0]);
}

TEST(GeneticsCrossGame, RatiosTakeAnyProportionalNumbersAndFinishWithTheBanner)
{
    Fixture f(kPea);
    f.fill({"Y", "y", "Y", "y"});
    f.game->pressDone();
    f.fill({"YY", "Yy", "Yy", "yy"});
    f.game->pressDone();
    ASSERT_EQ(f.game->step().kind, GxStepKind::ratios);
    f.type({"2", "4", "2", "6", "2"});
    f.game->pressDone();
    EXPECT_TRUE(f.game->flow().solved());
    f.game->pressDone();  // ignored while solved
    f.time.advanceMs(BioDoneFlow::kFinishMs);
    EXPECT_EQ(f.done, 1);
}

TEST(GeneticsCrossGame, LeavingDuringTheBannerStillCompletes)
{
    auto f = std::make_unique<Fixture>(R"({"kind": "genetics_cross", "title": "T", "mode": "punnett",
        "gene": "pea-color", "mother": "YY", "father": "yy", "ask": ["grid"]})");
    f->fill({"Yy", "Yy", "Yy", "Yy"});
    f->game->pressDone();
    ASSERT_TRUE(f->game->flow().solved());
    int done = 0;
    f->game->setInputs({false, false, [&done] { ++done; }});
    delete f->root;
    f->root = nullptr;
    EXPECT_EQ(done, 1);
}

TEST(GeneticsCrossGame, ExamReportsTheTallyAndNeverShowsFeedback)
{
    Fixture f(R"({"kind": "genetics_cross", "title": "T", "mode": "punnett", "gene": "pea-color",
        "crosses": [{"mother": "YY", "father": "yy"}, {"mother": "Yy", "father": "Yy"}],
        "ask": ["gametes", "grid"]})",
              true);
    f.fill({"Y", "Y", "y", "y"});
    f.game->pressDone();
    EXPECT_EQ(f.game->stepIndex(), 1);
    EXPECT_EQ(f.game->flow().feedback(), FeedbackState::none);
    f.game->pressDone();  // incomplete: the tally so far, and it stays
    ASSERT_EQ(f.reports.size(), 1u);
    EXPECT_EQ(f.reports.back(), std::pair(1, 4));
    EXPECT_EQ(f.game->stepIndex(), 1);
    f.fill({"Yy", "Yy", "Yy", "YY"});  // one cell wrong
    f.game->pressDone();
    f.fill({"Y", "y", "Y", "y"});
    f.game->pressDone();
    f.fill({"YY", "Yy", "Yy", "yy"});
    f.game->pressDone();
    EXPECT_EQ(f.reports.back(), std::pair(3, 4));
    EXPECT_FALSE(f.game->showHint());
    EXPECT_EQ(f.done, 0);
}

TEST(GeneticsCrossGame, BuildingGametesThenCounting)
{
    Fixture f(R"({"kind": "genetics_cross", "title": "T", "mode": "gametes", "pairs": 2,
        "then": [3], "explain": "Хос бүр бие даан салдаг."})");
    EXPECT_FALSE(f.game->canAdd());  // nothing chosen
    const GxChrom p0{0, true}, m0{0, false}, p1{1, true}, m1{1, false};
    const std::vector<std::pair<GxChrom, GxChrom>> sets = {{p0, p1}, {p0, m1}, {m0, p1}, {m0, m1},
                                                           {m0, m1}, {p0, p1}};
    for (const auto& [a, b] : sets) {
        f.game->toggleChrom(a);
        f.game->toggleChrom(b);
        f.game->addGamete();
    }
    EXPECT_EQ(f.game->built().size(), 6u);
    f.game->toggleChrom(p0);
    EXPECT_FALSE(f.game->canAdd());  // 2² + 2 built
    f.game->toggleChrom(p0);
    f.game->pressDone();
    EXPECT_EQ(f.game->wrong(), (std::set<int>{4, 5}));
    EXPECT_TRUE(f.game->showHint());
    f.game->removeGamete(5);
    EXPECT_TRUE(f.game->wrong().empty());
    f.game->removeGamete(4);
    f.game->pressDone();
    ASSERT_EQ(f.game->step().kind, GxStepKind::count);
    f.game->toggleChrom(p0);  // the cell no longer reacts
    EXPECT_TRUE(f.game->chosen().empty());
    f.type({"8,0"});
    f.game->pressDone();
    EXPECT_TRUE(f.game->flow().reviewing());
    const auto items = f.game->reviewItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].heading, "2 хос хромосом");
    EXPECT_EQ(items[0].answer, "2² = 4 янзын бэлгийн эс");
    EXPECT_EQ(items[0].explanation, "Хос бүр бие даан салдаг.");
    EXPECT_EQ(f.done, 0);
}

TEST(GeneticsCrossGame, ReviewOfACross)
{
    Fixture f(R"({"kind": "genetics_cross", "title": "T", "mode": "punnett", "gene": "pea-color",
        "mother": "Yy", "father": "Yy", "ask": ["grid"], "explain": "Менделийн хууль.",
        "choice": {"q": "Ногоон хэдэн хувь?", "options": ["25%", "50%"], "answer": 0}})");
    const auto items = f.game->reviewItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].heading, "P: эх Yy × эцэг Yy");
    EXPECT_EQ(items[0].answer, "Генотип: 1 YY : 2 Yy : 1 yy · Фенотип: 3 шар : 1 ногоон");
    f.fill({"YY", "Yy", "Yy", "yy"});
    f.game->pressDone();
    ASSERT_EQ(f.game->step().kind, GxStepKind::choice);
    f.game->pressDone();  // no option: wrong banner, no marks, no hint
    EXPECT_EQ(f.game->flow().feedback(), FeedbackState::wrong);
    EXPECT_FALSE(f.game->showHint());
    f.game->pickOption(1);
    f.game->pickOption(0);
    f.game->pressDone();
    EXPECT_TRUE(f.game->flow().reviewing());
    ASSERT_NE(f.game->frame()->reviewView(), nullptr);
}

TEST(GeneticsCrossViews, SquareCellsKeepTheirChipsReadable)
{
    // A narrow stage: the cells shrink, but never below the longest chip plus 26 nor below 56.
    const GxSquareMetrics narrow = gxSquareMetrics({480, 300}, false, 70);
    EXPECT_GE(narrow.cell, 70);
    EXPECT_GE(gxSquareMetrics({480, 300}, false, 30).cell, 56);
    const GxSquareMetrics roomy = gxSquareMetrics({1200, 400}, true, 70);
    EXPECT_LE(roomy.card, 600);
    EXPECT_EQ(gxTileGrid(1), std::pair(4, 1));
    EXPECT_EQ(gxTileGrid(2), std::pair(3, 2));
    EXPECT_EQ(gxTileGrid(3), std::pair(5, 2));
}

TEST(GeneticsCrossViews, ChromosomeGeometryAndShrinking)
{
    const GxChromGeometry clipped = gxChromGeometry({0, true}, 100, 10, {30, 40});
    EXPECT_DOUBLE_EQ(clipped.length, 40);
    EXPECT_DOUBLE_EQ(clipped.centromereY - clipped.top, 40 * 0.46);
    const GxChromGeometry thin = gxChromGeometry({1, false}, 100, 2, {30, 200});
    EXPECT_DOUBLE_EQ(thin.margin, 1.2);
    EXPECT_DOUBLE_EQ(thin.radius, 1.6);
    EXPECT_DOUBLE_EQ(gxChromGeometry({0, true}, 100, 50, {20, 200}).thickness, 20);

    const auto small = gxShrinkFit({460, 200}, {300, 1000});
    EXPECT_DOUBLE_EQ(small.scale, 300.0 / 460);
    EXPECT_EQ(small.offset, QPointF(0, 0));
    const auto large = gxShrinkFit({460, 200}, {600, 1000});
    EXPECT_DOUBLE_EQ(large.scale, 1.0);
    EXPECT_DOUBLE_EQ(large.layoutSize.width(), 460);
}

TEST(GeneticsCrossViews, EveryStepKindBuildsAtBothSizes)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        Fixture f(R"({"kind": "genetics_cross", "title": "T", "mode": "punnett", "gene": "fly-eye",
            "story": "Улаан нүдтэй эм ялааг цагаан нүдтэй эртэй эрлийзжүүлэв.",
            "crosses": [{"mother": "XRXr", "father": "XrY", "label": "F1"}],
            "ask": ["parents", "gametes", "grid", "phenotypeRatio",
                    {"percent": {"phenotype": "цагаан"}, "label": "Цагаан нүдтэй"}],
            "choice": {"q": "Цагаан нүдтэй эм ялаа гарах уу?", "options": ["Тийм", "Үгүй"], "answer": 0}})",
                  false, size);
        EXPECT_NE(f.find("gx-parent-0"), nullptr);
        EXPECT_NE(f.find("gx-story"), nullptr);
        EXPECT_EQ(f.find("gx-cell-0"), nullptr);  // no square in the parents step
        f.fill({"XRXr", "XrY"});
        f.game->pressDone();
        f.settle();
        EXPECT_NE(f.find("gx-gamete-0"), nullptr);
        f.fill({"XR", "Xr", "Xr", "Y"});
        f.game->pressDone();
        f.fill({"XRXr", "XRY", "XrXr", "XrY"});
        f.game->pressDone();
        f.settle();
        ASSERT_EQ(f.game->step().kind, GxStepKind::ratios);
        EXPECT_NE(f.find("gx-num-4"), nullptr);
        EXPECT_EQ(f.find("gx-p"), nullptr);
        f.type({"1", "1", "1", "1", "50"});
        f.game->pressDone();
        f.settle();
        ASSERT_EQ(f.game->step().kind, GxStepKind::choice);
        EXPECT_NE(f.find("gx-opt-0"), nullptr);
    }
}

}  // namespace
}  // namespace zirvel::biokit
