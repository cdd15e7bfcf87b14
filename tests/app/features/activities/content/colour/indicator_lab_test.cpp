#include "../kept_pictures_check.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/colour/indicator_lab.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/text/text_box.h"
#include "support/ui/image_difference.h"

#include "support/run_task.h"
#include "support/test_env.h"

#include <QFontMetricsF>
#include <QPointer>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

using Model = IndicatorLabModel;

int substanceNamed(const char* name)
{
    const auto& subs = Model::substances();
    for (int i = 0; i < subs.size(); ++i)
        if (subs[i].name == QString::fromUtf8(name))
            return i;
    return -1;
}

int indicatorNamed(const char* name)
{
    const auto& inds = Model::indicators();
    for (int i = 0; i < inds.size(); ++i)
        if (inds[i].name == QString::fromUtf8(name))
            return i;
    return -1;
}

TEST(IndicatorLabModelTest, ZonesTakeTheLowerSideOfABoundAndTheVerdictFollowsThePh)
{
    struct Row {
        const char* substance;
        const char* indicator;
        const char* colour;
        Medium medium;
    };
    for (const Row& row : {
             Row{"Тараг", "Универсал индикаторын цаас", "улбар шар", Medium::acidic},
             Row{"Тараг", "Метилоранж", "шар", Medium::acidic},
             Row{"Нимбэгний шүүс", "Фенолфталеин", "өнгөгүй", Medium::acidic},
             Row{"Сүү", "Бромтимолын хөх", "ногоон", Medium::neutral},
             Row{"Өндөгний цагаан", "Хөх лакмус цаас", "нил ягаан", Medium::alkaline},
             Row{"Идэмхий натрийн уусмал", "Хүрэн байцааны шүүс", "ногоон", Medium::alkaline},
             Row{"Цайруулагч", "Тимолфталеин", "цэнхэр", Medium::alkaline},
         }) {
        const int s = substanceNamed(row.substance);
        const int i = indicatorNamed(row.indicator);
        ASSERT_GE(s, 0) << row.substance;
        ASSERT_GE(i, 0) << row.indicator;
        const double ph = Model::substances()[s].ph;
        EXPECT_EQ(Model::indicators()[i].zoneFor(ph).colourName, QString::fromUtf8(row.colour))
            << row.substance << " + " << row.indicator;
        EXPECT_EQ(Model::mediumOf(ph), row.medium) << row.substance;
    }
    EXPECT_EQ(Model::mediumOf(6.5), Medium::neutral);
    EXPECT_EQ(Model::mediumOf(7.5), Medium::neutral);
    EXPECT_EQ(Model::mediumOf(7.51), Medium::alkaline);
    EXPECT_EQ(Model::verdict(2.4), QStringLiteral("Хүчиллэг орчин"));
}

TEST(IndicatorLabModelTest, TheStripDipsStaysAndComesBackUp)
{
    struct Row {
        double t;
        double top;
    };
    for (const Row& row : {Row{0, 0}, Row{0.15, 30}, Row{0.3, 60}, Row{0.45, 60}, Row{0.55, 60},
                           Row{0.7, 30}, Row{0.85, 0}, Row{1, 0}})
        EXPECT_NEAR(Model::stripTop(row.t), row.top, 1e-9) << row.t;
    EXPECT_DOUBLE_EQ(Model::stageScale({400, 450}), 1.6);
    EXPECT_DOUBLE_EQ(Model::stageScale({400, 399}), 1.0);  // short: never enlarged
    EXPECT_DOUBLE_EQ(Model::stageScale({95, 399}), 0.5);
}

TEST(IndicatorLabModelTest, PapersNeverColourTheLiquidAndDropsTurnItLate)
{
    Model model;
    const QColor lemon = QColor::fromRgba(0xFFF5E37A);
    model.tapIndicator(indicatorNamed("Фенолфталеин"));  // colourless in lemon juice
    EXPECT_EQ(model.liquid(1), lemon);
    EXPECT_EQ(model.bubbleFill().rgb(), platform::ui::overWhite(lemon, 0.18).rgb());
    EXPECT_EQ(model.resultLine(), QStringLiteral("Фенолфталеин + Нимбэгний шүүс → өнгөгүй"));

    model.tapSubstance(substanceNamed("Кола"));
    model.tapIndicator(indicatorNamed("Хөх лакмус цаас"));
    EXPECT_EQ(model.liquid(1), QColor::fromRgba(0xFF6B4226));
    EXPECT_EQ(model.stripEnd(0.45), QColor::fromRgba(0xFF1971C2));
    EXPECT_EQ(model.stripEnd(0.6), QColor::fromRgba(0xFFE03131));
    EXPECT_TRUE(model.drops(0.2).isEmpty());

    model.tapIndicator(indicatorNamed("Метилоранж"));  // red in cola
    EXPECT_EQ(model.liquid(0.5), QColor::fromRgba(0xFF6B4226));
    EXPECT_EQ(model.liquid(0.95), QColor::fromRgba(0xFFE03131));
    // At t 0.2 the first two drops are falling, the third not yet.
    const auto drops = model.drops(0.2);
    ASSERT_EQ(drops.size(), 2);
    EXPECT_NEAR(drops[0].at.y(), 30 + 82 * (0.14 / 0.3) * (0.14 / 0.3), 1e-9);
    EXPECT_EQ(drops[1].at.x(), 90);
    EXPECT_NEAR(model.drops(0.33)[0].opacity, (1 - 0.9) / 0.2, 1e-9);
    EXPECT_DOUBLE_EQ(Model::bubbleOpacity(0.86), 0.5);
}

TEST(IndicatorLabModelTest, OnlyTestsCountAndProgressIsUncapped)
{
    Model model;
    for (int s = 0; s < 5; ++s)
        EXPECT_FALSE(model.tapSubstance(s));
    EXPECT_TRUE(model.triedSubstances().isEmpty());
    EXPECT_EQ(model.progress(), QStringLiteral("Бодис 0/5 · Индикатор 0/4"));
    EXPECT_TRUE(model.tapIndicator(0));
    EXPECT_EQ(model.triedSubstances(), QSet<int>{4});
    for (int s = 5; s < 13; ++s)
        model.tapSubstance(s);
    model.tapIndicator(1);
    model.tapIndicator(1);
    EXPECT_EQ(model.progress(), QStringLiteral("Бодис 9/5 · Индикатор 2/4"));
    EXPECT_EQ(model.examScore(), 7);
    EXPECT_FALSE(model.explored());
    model.tapIndicator(2);
    model.tapIndicator(3);
    EXPECT_TRUE(model.explored());
    EXPECT_EQ(model.progress(), QStringLiteral("Судалгаа хийгдлээ — ✓ товчийг дараарай!"));
}

class IndicatorLabTest : public ::testing::Test {
protected:
    ~IndicatorLabTest() override { delete root; }

    IndicatorLab* open(bool inExam = false)
    {
        delete root;
        auto* game = new IndicatorLab({QStringLiteral("Индикатор"),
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

TEST_F(IndicatorLabTest, ATestRunsTwoSecondsAndAnotherSubstanceRestartsIt)
{
    IndicatorLab* game = open();
    EXPECT_EQ(game->resultShown(), QStringLiteral("Баруун талаас индикатор сонгоорой 👉"));
    game->tapIndicator(5);
    time.advanceMs(1000);
    EXPECT_NEAR(game->runTime(), 0.5, 0.02);
    game->tapSubstance(3);
    time.advanceMs(100);
    EXPECT_LT(game->runTime(), 0.1);
    time.advanceMs(2000);
    EXPECT_DOUBLE_EQ(game->runTime(), 1);
    EXPECT_EQ(game->resultShown(), QStringLiteral("Фенолфталеин + Хүнсний содын уусмал → ягаан"));
}

TEST_F(IndicatorLabTest, DoneNeedsFiveSubstancesAndFourIndicators)
{
    IndicatorLab* game = open();
    game->tapIndicator(0);
    for (int s = 1; s < 5; ++s)
        game->tapSubstance(s);
    game->tapIndicator(1);
    game->tapIndicator(2);
    game->pressDone();
    EXPECT_EQ(game->feedback(), FeedbackState::info);
    time.advanceMs(2200);
    game->tapIndicator(3);
    game->pressDone();
    EXPECT_EQ(game->feedback(), FeedbackState::correct);
    time.advanceMs(3000);
    EXPECT_EQ(doneCalls, 1);

    game = open(true);
    game->tapIndicator(0);
    for (int s = 1; s < 5; ++s)
        game->tapSubstance(s);
    game->tapIndicator(1);
    game->tapIndicator(2);
    game->pressDone();
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{8, 9}}));
    EXPECT_EQ(game->feedback(), FeedbackState::none);
}

// The cards, the result and the beaker's glass are kept as pictures; after each kind of change
// the game looks as a new one in the same state does.
TEST_F(IndicatorLabTest, KeptPicturesFollowEveryChange)
{
    using kept_pictures::Shown;
    struct Row {
        const char* name;
        std::function<void(IndicatorLab&)> before;
        int beforeMs;
        std::function<void(IndicatorLab&, Shown&)> change;
        int changeMs = 0;
        double zoom = 1;
    };
    const auto dip = [](IndicatorLab& g) { g.tapIndicator(0); };
    const auto none = [](IndicatorLab&, Shown&) {};
    const std::vector<Row> rows = {
        {"another substance", dip, 2100, [](IndicatorLab& g, Shown&) { g.tapSubstance(3); }},
        {"a drop runs on", [](IndicatorLab& g) { g.tapIndicator(5); }, 300, none, 900},
        {"a smaller window", dip, 2100, [](IndicatorLab&, Shown& s) { s.root->resize(760, 430); }},
        {"a zoom", dip, 2100, none, 0, 2},
    };
    for (const Row& row : rows) {
        const auto make = [] {
            return new IndicatorLab({QStringLiteral("Индикатор"), {}, {}, nullptr});
        };
        IndicatorLab* game = make();
        IndicatorLab* fresh = make();
        Shown shown(game, {1064, 600});
        Shown reference(fresh, {1064, 600});
        row.before(*game);
        row.before(*fresh);
        time.advanceMs(row.beforeMs);
        shown.draw(1);
        shown.draw(1);
        row.change(*game, shown);
        row.change(*fresh, reference);
        time.advanceMs(row.changeMs);
        EXPECT_LE(test_support::largestDifference(shown.draw(row.zoom),
                                                  reference.drawUncached(row.zoom),
                                                  test_support::Alpha::compared),
                  2)
            << row.name;
    }
}

// Each substance and indicator card holds its whole name, no word broken, inside its outline: at
// 1280 × 720 and at the app's smallest window (about 800 × 450 for the game), in Mongolian and in
// German, whose names are longest.
TEST_F(IndicatorLabTest, CardsHoldTheirWholeNames)
{
    for (const char* language : {"mn", "de"}) {
        test::runTask(L10n::current().load(QString::fromLatin1(language)));
        for (const QSizeF size : {QSizeF(1280, 720), QSizeF(800, 450)}) {
            IndicatorLab* game = open();
            root->resize(size);
            int cards = 0;
            for (QGraphicsItem* item : game->childItems()) {
                auto* card = qobject_cast<QGraphicsWidget*>(item->toGraphicsObject());
                if (!card || !card->objectName().startsWith(QStringLiteral("lab-")))
                    continue;
                ++cards;
                FitText* name = card->findChild<FitText*>();
                if (!name) {
                    for (QGraphicsItem* child : card->childItems())
                        if (auto* text = qobject_cast<FitText*>(child->toGraphicsObject()))
                            name = text;
                }
                ASSERT_TRUE(name);
                const QString where = QStringLiteral("%1 %2×%3 %4")
                                          .arg(QString::fromLatin1(language))
                                          .arg(size.width())
                                          .arg(size.height())
                                          .arg(name->shownText());
                const QRectF box = name->geometry();
                EXPECT_TRUE(card->rect().contains(box)) << where.toStdString();
                const auto style = name->style()
                                       .toUi(Qt::AlignLeft)
                                       .withSize(name->fittedSize() * name->effectiveTextScale());
                platform::ui::TextBoxOptions options;
                options.maxWidth = box.width();
                const platform::ui::TextBox laidOut(name->shownText(), style, options);
                EXPECT_LE(laidOut.lineCount(), 2) << where.toStdString();
                EXPECT_LE(laidOut.size().height(), box.height() + 0.5) << where.toStdString();
                const QFontMetricsF metrics(style.resolvedFont());
                for (const QString& word : name->shownText().split(u' ', Qt::SkipEmptyParts))
                    EXPECT_LE(metrics.horizontalAdvance(word), box.width() + 0.5)
                        << where.toStdString();
            }
            EXPECT_EQ(cards, Model::substances().size() + Model::indicators().size());
        }
    }
    test::runTask(L10n::current().load(QStringLiteral("mn")));
}

}  // namespace
}  // namespace zirvel
