#include "app/core/services/analytics.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/features/activities/content/builtin_activities.h"
#include "app/features/activities/content/chem_build/element_tray.h"
#include "app/features/activities/content/chem_build/molecule_builder.h"

#include "support/run_task.h"
#include "support/test_env.h"
#include "support/ui/painted_bounds.h"
#include "support/ui/pointer_scene_fixture.h"

#include <QCoreApplication>
#include <cmath>
#include <numbers>
#include <QPointer>
#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

MoleculeTarget waterTarget()
{
    return {{"H", "O", "Na"}, {{"O", 1}, {"H", 2}}, {{"O", 2}, {"H", 1}}};
}

class MoleculeBuilderTest : public test_support::ui::PointerSceneTest {
protected:
    ~MoleculeBuilderTest() override { delete m_root; }

    void open(QSizeF size = {1280, 720}, bool inExam = false)
    {
        scene.setSceneRect(0, 0, size.width(), size.height());
        view.resize(size.toSize());
        game = new MoleculeBuilder(QStringLiteral("Усны молекул бүтээцгээе"),
                                   QStringLiteral("Баяр хүргэе! ✨"), waterTarget(),
                                   {false, false, [this] { ++doneCalls; }}, nullptr);
        QGraphicsWidget* root = game;
        if (inExam)
            root = new ExamAttempt(game, [this](int c, int t) -> QCoro::Task<void> {
                reports.emplace_back(c, t);
                co_return;
            });
        delete m_root;
        m_root = root;
        scene.addItem(root);
        root->setGeometry(QRectF(QPointF(), size));
        settle();
    }
    void settle(int ms = 300)
    {
        for (int i = 0; i < ms / 20; ++i) {
            time.advanceMs(20);
            QCoreApplication::processEvents();
        }
    }
    QPointF inZone(QPointF p) const { return game->zone()->mapToScene(p); }
    QPointF chip(const QString& symbol) const
    {
        for (ElementChip* c : game->tray()->chips())
            if (c->symbol() == symbol)
                return c->mapToScene(c->rect().center());
        return {};
    }
    // A tray atom dragged and let go over a zone point.
    void dragIn(const QString& symbol, QPointF zonePoint)
    {
        drag(chip(symbol), inZone(zonePoint));
        settle();
    }
    QString lastId() const { return game->board().atoms().back().id; }

    test_support::TestEnv env;
    QPointer<QGraphicsWidget> m_root;
    MoleculeBuilder* game = nullptr;
    int doneCalls = 0;
    std::vector<std::pair<int, int>> reports;
};

TEST_F(MoleculeBuilderTest, TheStageIsTallFrom560High)
{
    struct Row {
        QSizeF window;
        bool tall;
        QSizeF zone;
        double chipSide;
    };
    // The board starts at 89, under the title and the band kept for the check's pill.
    for (const Row& row : {Row{{1280, 720}, true, {1232, 503}, 48.6},
                           Row{{854, 480}, false, {806, 281}, 36}}) {
        SCOPED_TRACE(row.window.width());
        open(row.window);
        EXPECT_EQ(game->tall(), row.tall);
        EXPECT_EQ(game->zone()->size(), row.zone);
        EXPECT_EQ(game->zone()->pos(), QPointF(24, 89));
        EXPECT_EQ(game->chipSide(), row.chipSide);
        const QRectF tray = game->tray()->geometry();
        EXPECT_NEAR(tray.left(), 96, 1e-9);
        EXPECT_NEAR(tray.right(), row.window.width() - 24, 1e-9);
        EXPECT_NEAR(tray.bottom(), row.window.height() - 18, 1e-9);
    }
}

TEST_F(MoleculeBuilderTest, TrayDragsPlaceAndBondAtomsWithBlueGlowOnTheTarget)
{
    open();
    dragIn("O", {300, 200});
    ASSERT_EQ(game->board().atoms().size(), 1u);
    const QString o = lastId();
    EXPECT_EQ(game->board().atom(o)->position, QPointF(300, 200));

    // Mid-drag over the O: the zone is lit and the O glows blue.
    press(chip("H"));
    moveTo(chip("H"), inZone({310, 200}), 6);
    EXPECT_TRUE(game->dragOver());
    EXPECT_EQ(game->hoverId(), o);
    EXPECT_EQ(game->glowOf(o), QColor::fromRgba(0xFF3D84C6));
    release(inZone({310, 200}));
    settle();
    EXPECT_FALSE(game->dragOver());
    EXPECT_FALSE(game->hoverId());
    ASSERT_EQ(game->board().atoms().size(), 2u);
    EXPECT_EQ(game->board().atom(lastId())->position, QPointF(356, 200));
    EXPECT_EQ(game->board().atom(o)->bonds.size(), 1);
}

// The view repaints only what changes, each item only where its bounds meet the change: the
// tray, the atoms, the bonds and the ball held in a drag paint inside their bounds, or a drag
// over them leaves pale patches where their shadows and glows were.
TEST_F(MoleculeBuilderTest, EveryItemPaintsInsideItsBoundsThroughADrag)
{
    auto outside = [this] {
        return test_support::ui::itemsPaintingOutsideBounds(scene).join("\n").toStdString();
    };
    open();
    EXPECT_EQ(outside(), "") << "opened";
    dragIn("O", {300, 200});
    press(chip("H"));
    moveTo(chip("H"), inZone({310, 200}), 6);
    ASSERT_TRUE(game->dragOver());
    EXPECT_EQ(outside(), "") << "held over the O";
    release(inZone({310, 200}));
    settle();
    EXPECT_EQ(outside(), "") << "let go";
}

// Each move is applied once: the atom ends under the pointer, less the slop before the pan began.
TEST_F(MoleculeBuilderTest, AMovedAtomFollowsThePointer)
{
    open();
    dragIn("O", {300, 200});
    const QString o = lastId();
    const QPointF from = inZone({300, 200});
    press(from);
    moveTo(from, inZone({300, 120}), 8);
    const QPointF at = game->board().atom(o)->position;
    EXPECT_EQ(at.x(), 300);
    EXPECT_NEAR(at.y(), 130, 0.5);
    release(inZone({300, 120}));
}

// Sodium pulled off water's oxygen: the sodium glows red and goes, the oxygen stays.
TEST_F(MoleculeBuilderTest, PullingAnAtomOutGlowsItRedAndReleasingRemovesItAlone)
{
    open();
    dragIn("O", {300, 200});
    const QString o = lastId();
    dragIn("Na", {300, 200});
    const QString na = lastId();
    const QPointF from = inZone(game->board().atom(na)->position);
    press(from);
    moveTo(from, inZone({game->board().atom(na)->position.x(), -30}), 8);
    EXPECT_TRUE(game->board().dragOutside());
    EXPECT_EQ(game->glowOf(na), QColor::fromRgba(0xFFD94B3D));
    EXPECT_NE(game->glowOf(o), QColor::fromRgba(0xFFD94B3D));
    release(inZone({game->board().atom(na)->position.x(), -30}));
    settle();
    ASSERT_EQ(game->board().atoms().size(), 1u);
    EXPECT_EQ(game->board().atoms().front().id, o);
    EXPECT_EQ(game->board().atoms().front().position, QPointF(300, 200));
}

TEST_F(MoleculeBuilderTest, BoardChangesClearWrongButNeverASuccess)
{
    open();
    struct Row {
        const char* name;
        std::function<void()> change;
    };
    const Row rows[] = {
        {"drop", [this] { game->dropAtom("Na", {600, 300}); }},
        {"pan end",
         [this] {
             game->panAtomStart(lastId());
             game->panAtomUpdate({5, 0});
             game->panAtomEnd();
         }},
        {"deletion", [this] { game->tapAtom(lastId()); }},
    };
    game->dropAtom("H", {100, 100});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        game->pressDone();
        EXPECT_EQ(game->feedback(), FeedbackState::wrong);
        row.change();
        EXPECT_EQ(game->feedback(), FeedbackState::none);
    }

    while (!game->board().atoms().empty())
        game->tapAtom(game->board().atoms().front().id);
    game->dropAtom("O", {300, 200});
    game->dropAtom("H", {300, 200});
    game->dropAtom("H", {300, 200});
    game->pressDone();
    EXPECT_EQ(game->feedback(), FeedbackState::correct);
    game->dropAtom("Na", {600, 300});
    EXPECT_EQ(game->feedback(), FeedbackState::correct);
    time.advanceMs(3000);
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(MoleculeBuilderTest, AWrongCheckRingsTheWrongAtomsAndAFullAtomRefusesADrop)
{
    open();
    game->dropAtom("O", {300, 200});
    game->dropAtom("H", {300, 200});   // at (356, 200)
    game->dropAtom("H", {356, 200});   // onto that H: O–H–H, no hidden atom
    ASSERT_EQ(game->board().atoms().size(), 3u);
    EXPECT_TRUE(game->marked().isEmpty());
    game->pressDone();
    EXPECT_EQ(game->feedback(), FeedbackState::wrong);
    EXPECT_EQ(game->marked(), (QSet<QString>{"a0", "a1", "a2"}));
    settle(2400);  // the pill goes, the rings stay until the board changes
    EXPECT_EQ(game->feedback(), FeedbackState::none);
    EXPECT_EQ(game->marked().size(), 3);
    game->tapAtom("a2");
    EXPECT_TRUE(game->marked().isEmpty());

    // Six atoms round one take every side: the seventh drop is refused with a word, not hidden.
    const QPointF c(700, 300);
    game->dropAtom("Na", c);
    for (int k = 0; k < 6; ++k)
        game->dropAtom("H", c + QPointF(std::cos(k * std::numbers::pi / 3), std::sin(k * std::numbers::pi / 3)) * 20);
    const size_t before = game->board().atoms().size();
    game->dropAtom("H", c);
    EXPECT_EQ(game->board().atoms().size(), before);
    EXPECT_EQ(game->feedback(), FeedbackState::info);
    game->dropAtom("H", {1000, 150});  // a free drop lands, and the word goes
    EXPECT_EQ(game->board().atoms().size(), before + 1);
    EXPECT_EQ(game->feedback(), FeedbackState::none);
}

TEST_F(MoleculeBuilderTest, InAnExamEveryPressReportsPartialCredit)
{
    open({1280, 720}, true);
    game->pressDone();
    game->dropAtom("O", {300, 200});
    game->dropAtom("H", {300, 200});
    game->pressDone();
    game->dropAtom("H", {300, 200});
    game->pressDone();
    game->pressDone();
    time.advanceMs(5000);
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {3, 3}, {3, 3}}));
    EXPECT_EQ(game->feedback(), FeedbackState::none);
    EXPECT_EQ(doneCalls, 0);
}

TEST_F(MoleculeBuilderTest, ContentIsReadRefusedOrReportedAsUnbuildable)
{
    registerActivityKits();
    zirvel::test::runTask(service(analyticsProvider).init(QStringLiteral("1.0")), 5000);
    auto errorReports = [] {
        int n = 0;
        for (const auto& r : service(analyticsProvider).queuedRecords())
            n += r.at("event").as_string() == "app_error";
        return n;
    };
    struct Row {
        const char* name;
        const char* data;
        bool playable;
        int reports;
    };
    const Row rows[] = {
        {"ammonia",
         R"({"trayElements":["N","H",7],"expectedCounts":{"N":1,"H":3.9,"X":"2"},)"
         R"("expectedDegree":{"N":3,"H":1}})",
         true, 0},
        {"no tray", R"({"expectedCounts":{"O":1}})", false, 0},
        {"counts not a map", R"({"trayElements":["O"],"expectedCounts":[1]})", false, 0},
        {"no degree for H",
         R"({"trayElements":["O","H"],"expectedCounts":{"O":1,"H":2},"expectedDegree":{"O":2}})",
         false, 1},
        // Unbuildable content is reported once per run, not on every build.
        {"no chip for H",
         R"({"trayElements":["O"],"expectedCounts":{"O":1,"H":2},)"
         R"("expectedDegree":{"O":2,"H":1}})",
         false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int before = errorReports();
        ActivityContent content{QStringLiteral("molecule"),
                                boost::json::parse(row.data).as_object()};
        std::unique_ptr<ActivityGame> built(
            buildActivityContent({QStringLiteral("act-1"), {}, content, {}}));
        auto* builder = qobject_cast<MoleculeBuilder*>(built.get());
        EXPECT_EQ(builder != nullptr, row.playable);
        EXPECT_EQ(errorReports() - before, row.reports);
        if (builder)
            EXPECT_EQ(builder->tray()->chips().size(), 3u);
    }

    // The four built-in builds wait no more.
    for (const char* id : {"986a6309-953b-4353-8662-ff87668abb96",
                           "aaec3e55-4a9d-4083-82a6-ab2ae04f87b2",
                           "3af5b427-ba51-4489-a914-7ffe83e6a02e",
                           "65c87957-36a7-4a3d-b6ff-0832a5a8e0c7"}) {
        EXPECT_FALSE(waitingBuiltInActivityIds().contains(QString::fromLatin1(id))) << id;
        std::unique_ptr<ActivityGame> built((*builtInContentFor(QString::fromLatin1(id)))({}, {}));
        EXPECT_TRUE(qobject_cast<MoleculeBuilder*>(built.get())) << id;
    }
}

}  // namespace
}  // namespace zirvel
