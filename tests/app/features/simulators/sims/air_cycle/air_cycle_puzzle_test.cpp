#include "app/features/simulators/sims/air_cycle/model/air_cycle_puzzle.h"

#include <gtest/gtest.h>

using namespace zirvel::eco;

namespace {

const EcoItem& fixOf(int i) { return airSources()[size_t(i)].solution; }

}  // namespace

TEST(AirCyclePuzzle, TheIndexAndGradeFollowTheCountOfMoves)
{
    // Beside each AQI the US EPA category it would have; the puzzle keeps its own five words.
    struct Row {
        int aqi;
        const char* grade;
        quint32 colour;
        const char* epa;
    };
    const Row rows[] = {
        {300, "Маш муу", 0xFFD94B3D, "very unhealthy"},
        {265, "Маш муу", 0xFFD94B3D, "very unhealthy"},
        {235, "Муу", 0xFFE05A24, "very unhealthy"},
        {210, "Муу", 0xFFE05A24, "very unhealthy"},
        {185, "Муу", 0xFFE05A24, "unhealthy"},
        {160, "Дунд зэрэг", 0xFFEAB308, "unhealthy"},
        {130, "Дунд зэрэг", 0xFFEAB308, "unhealthy for sensitive groups"},
        {95, "Боломжийн", 0xFF4F9E53, "moderate"},
        {50, "Сайн", 0xFF1A936F, "good"},
    };
    // Moves made in an interleaved order: stops and fixes of different sources mixed.
    const std::vector<std::pair<bool, int>> moves{{true, 1}, {true, 0}, {false, 1}, {true, 3},
                                                  {true, 2}, {false, 3}, {false, 0}, {false, 2}};
    AirCyclePuzzle puzzle;
    for (int step = 0; step <= 8; ++step) {
        SCOPED_TRACE(rows[step].epa);
        if (step > 0) {
            const auto [stop, i] = moves[size_t(step - 1)];
            ASSERT_TRUE(stop ? puzzle.stop(i) : puzzle.fix(i, fixOf(i)));
        }
        EXPECT_EQ(puzzle.steps(), step);
        EXPECT_EQ(puzzle.aqi(), rows[step].aqi);
        EXPECT_DOUBLE_EQ(puzzle.pollution(), (rows[step].aqi - 50) / 250.0);
        EXPECT_EQ(airGrade(puzzle.aqi()), (AirGrade{QString::fromUtf8(rows[step].grade),
                                                    rows[step].colour}));
    }
    EXPECT_TRUE(puzzle.done());
    EXPECT_TRUE(puzzle.note().source.startsWith(QStringLiteral("Бүх эх үүсвэр цэвэршлээ!")));
    EXPECT_EQ(puzzle.noteEmoji(), QStringLiteral("☀️"));
    // The grade's boundaries.
    EXPECT_EQ(airGrade(250).label, QStringLiteral("Маш муу"));
    EXPECT_EQ(airGrade(249).label, QStringLiteral("Муу"));
    EXPECT_EQ(airGrade(180).label, QStringLiteral("Муу"));
    EXPECT_EQ(airGrade(179).label, QStringLiteral("Дунд зэрэг"));
    EXPECT_EQ(airGrade(120).label, QStringLiteral("Дунд зэрэг"));
    EXPECT_EQ(airGrade(119).label, QStringLiteral("Боломжийн"));
    EXPECT_EQ(airGrade(80).label, QStringLiteral("Боломжийн"));
    EXPECT_EQ(airGrade(79).label, QStringLiteral("Сайн"));
}

TEST(AirCyclePuzzle, StopsAndFixesSetNotesEmojiAndTheEffect)
{
    AirCyclePuzzle puzzle;
    EXPECT_EQ(puzzle.noteEmoji(), QStringLiteral("🏙️"));
    EXPECT_EQ(puzzle.fxIndex(), -1);
    ASSERT_TRUE(puzzle.stop(1));
    EXPECT_EQ(puzzle.status(1), AirStatus::Stopped);
    EXPECT_EQ(puzzle.aqi(), 265);
    EXPECT_EQ(puzzle.note(), (EcoNote{airSources()[1].stopNote, {}}));
    EXPECT_EQ(puzzle.noteEmoji(), QStringLiteral("💨"));
    EXPECT_EQ(puzzle.fxIndex(), 1);
    EXPECT_EQ(puzzle.fxKind(), 0);
    EXPECT_EQ(puzzle.fxCount(), 1);
    // A second tap on a stopped source changes nothing, not even the effect.
    EXPECT_FALSE(puzzle.stop(1));
    EXPECT_EQ(puzzle.fxCount(), 1);
    ASSERT_TRUE(puzzle.accepts(1, fixOf(1)));
    ASSERT_TRUE(puzzle.fix(1, fixOf(1)));
    EXPECT_EQ(puzzle.status(1), AirStatus::Fixed);
    EXPECT_EQ(puzzle.note(), (EcoNote{airSources()[1].fixNote, {}}));
    EXPECT_EQ(puzzle.noteEmoji(), QStringLiteral("✅"));
    EXPECT_EQ(puzzle.fxKind(), 1);
    EXPECT_EQ(puzzle.fxCount(), 2);
    EXPECT_FALSE(puzzle.stop(1));
    EXPECT_FALSE(puzzle.fix(1, fixOf(1)));
    EXPECT_EQ(puzzle.steps(), 2);
}

TEST(AirCyclePuzzle, RefusalsNameTheSourceAndDoNotRepeat)
{
    struct Case {
        const char* name;
        std::vector<int> stopFirst, fixFirst;
        int cell;
        int item;  // the solution of this source is dragged
        EcoNote note;
    };
    const Case cases[] = {
        {"onto a running source", {}, {}, 0, 1,
         {QStringLiteral("{0} ажиллаж байна — эхлээд дээр нь дарж зогсоо."),
          {QStringLiteral("Зуухны түлш")}}},
        {"onto a fixed source", {2}, {2}, 2, 2,
         {QStringLiteral("{0} аль хэдийн цэвэршсэн."), {QStringLiteral("Айлын галлагаа")}}},
        {"the wrong chip onto a stopped source", {3}, {}, 3, 0,
         {QStringLiteral("«{0}» энд тохирохгүй — {1} өөр шийдэл шаардана."),
          {QStringLiteral("Сайжруулсан түлш"), QStringLiteral("Хог шатаах")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AirCyclePuzzle puzzle;
        for (int i : c.stopFirst)
            ASSERT_TRUE(puzzle.stop(i));
        for (int i : c.fixFirst)
            ASSERT_TRUE(puzzle.fix(i, fixOf(i)));
        const auto statuses = puzzle.statuses();
        const int fx = puzzle.fxCount();
        EXPECT_FALSE(puzzle.accepts(c.cell, fixOf(c.item)));
        EXPECT_EQ(puzzle.note(), c.note);
        EXPECT_EQ(puzzle.noteEmoji(), QStringLiteral("⛔"));
        // The same hover again: the note is already that, so nothing changes (no new animation),
        // though the slot refuses again.
        EXPECT_FALSE(puzzle.reject(c.cell, fixOf(c.item)));
        EXPECT_FALSE(puzzle.accepts(c.cell, fixOf(c.item)));
        EXPECT_FALSE(puzzle.fix(c.cell, fixOf(c.item)));
        EXPECT_EQ(puzzle.statuses(), statuses);
        EXPECT_EQ(puzzle.fxCount(), fx);
    }
}

TEST(AirCyclePuzzle, CellsShowTheirStatus)
{
    const AirCellLook running = airCellLook(1, AirStatus::Running);
    EXPECT_EQ(running.accent, 0xFFD94B3D);
    ASSERT_NE(running.placed, nullptr);
    EXPECT_EQ(running.placed->label, QStringLiteral("Хуучин автобус"));
    EXPECT_TRUE(running.tappable);
    EXPECT_FALSE(running.dashedFrame);
    const AirCellLook stopped = airCellLook(1, AirStatus::Stopped);
    EXPECT_EQ(stopped.accent, 0xFFEAB308);
    EXPECT_EQ(stopped.placed, nullptr);
    EXPECT_EQ(stopped.emptyEmoji, QStringLiteral("⬇️"));
    EXPECT_TRUE(stopped.dashedFrame);
    EXPECT_FALSE(stopped.tappable);
    EXPECT_EQ(airSources()[1].slotLabel, QStringLiteral("Тээвэр солих"));
    const AirCellLook fixed = airCellLook(1, AirStatus::Fixed);
    EXPECT_EQ(fixed.accent, 0xFF1A936F);
    ASSERT_NE(fixed.placed, nullptr);
    EXPECT_EQ(fixed.placed->label, QStringLiteral("Цахилгаан автобус"));
    EXPECT_FALSE(fixed.tappable);
}

TEST(AirCyclePuzzle, ATallTrayEnlargesTheChipsByHalf)
{
    const AirTrayLayout tall = airTrayLayout(481, 200, 150, 400);
    EXPECT_TRUE(tall.tall);
    EXPECT_EQ(tall.panelHeight, 380);
    EXPECT_DOUBLE_EQ(tall.blockScale, 1.5);
    const AirTrayLayout roomy = airTrayLayout(480, 400, 150, 400);
    EXPECT_FALSE(roomy.tall);
    EXPECT_DOUBLE_EQ(roomy.blockScale, 1);  // never scaled up
    EXPECT_DOUBLE_EQ(airTrayLayout(300, 77, 150, 400).blockScale, 0.5);
    EXPECT_DOUBLE_EQ(airTrayLayout(300, 400, 150, 75).blockScale, 0.5);
}
