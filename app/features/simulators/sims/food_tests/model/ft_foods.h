#pragma once
// The words of the food-test bench: the five tests, the shelf of foods with what each contains,
// the steps that can be done on a tube, the faults that spoil a result, and one test tube.
// The enumerations are in shelf, rack and task order; their colours come from the lab kit's
// appearance data so copper sulfate, copper hydroxide, ethanol and oil look as they do in the
// chemistry labs.
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>
#include <vector>

namespace zirvel {

enum class FtTest { iodine, benedict, biuret, emulsion, dcpip };
inline constexpr int kFtTestCount = 5;
inline constexpr std::array<FtTest, kFtTestCount> kFtTests = {
    FtTest::iodine, FtTest::benedict, FtTest::biuret, FtTest::emulsion, FtTest::dcpip};

enum class FtFood {
    water, bread, potato, rice, milk, eggWhite, meat, oil, sucrose, glucose, apple, bean,
    sunflower, seaBuckthorn, boiledJuice, unknown
};
inline constexpr int kFtFoodCount = 16;

enum class FtUnknown { starch, glucose, protein };
enum class FtFocus { full, starch, seeds, vitaminC };
enum class FtAction {
    addSample, addIodine, addBenedict, heat, addNaOH, addCuSO4, addEthanol, pourWater, addDcpip,
    addDrop
};
inline constexpr int kFtActionCount = 10;
enum class FtProblem { dirty, iodineHeated, biuretOrder, biuretExcess, emulsionOrder };
enum class FtSign { positive, weak, negative };
enum class FtNoticeKind { info, warn, danger, ok };
enum class FtTask { milk, sucrose, unknown, mostSugar, vitaminC };
inline constexpr int kFtTaskCount = 5;

// Member names ("iodine", "eggWhite"): the control keys of the screen.
QString ftTestId(FtTest test);
QString ftFoodId(FtFood food);
QString ftActionId(FtAction action);

// Display texts, translated ("DCPIP" stays as it is).
QString ftTestName(FtTest test);
QString ftActionLabel(FtAction action);
QString ftFocusTitle(FtFocus focus);
// The test's name as it stands inside a sentence ("иод", "бенедикт"), translated as its own
// word: lower-casing the display name would lower a proper name in other languages.
QString ftTestInSentence(FtTest test);

// Amounts of a sample, compared with the thresholds of the readings.
struct FtComp {
    double starch = 0, sugar = 0, protein = 0, fat = 0, vitC = 0;
    FtComp operator+(const FtComp& o) const
    {
        return {starch + o.starch, sugar + o.sugar, protein + o.protein, fat + o.fat,
                vitC + o.vitC};
    }
    FtComp operator*(double k) const
    {
        return {starch * k, sugar * k, protein * k, fat * k, vitC * k};
    }
};

struct FtFoodInfo {
    const char* name;   // Mongolian source, short
    const char* label;  // Mongolian source, the sample's description
    quint32 color;
    bool solid;  // mashed (or, the powder, mixed with water) before it goes into a tube
    FtComp comp;
};

// The shelf table: one row per food, the powder's row with an all-zero composition.
const FtFoodInfo& ftFoodInfo(FtFood food);
// What the unknown powder contains when it is this substance.
FtComp ftUnknownComp(FtUnknown unknown);

// The named colours, read from the lab kit's appearance tables once.
quint32 ftBenedictBlue();
quint32 ftCopperHydroxide();
quint32 ftEthanol();
quint32 ftOil();
// Blue, green, yellow, orange, brick red: no reducing sugar to much.
const std::array<quint32, 5>& ftBenedictScale();
// The colour that stands for a test's reagent (the dots of the results table).
quint32 ftReagentColor(FtTest test);

// One test tube.
struct FtTube {
    explicit FtTube(FtTest t = FtTest::iodine)
        : test(t)
    {
    }
    FtTest test;
    std::vector<FtAction> steps;
    std::optional<FtFood> food;
    std::optional<FtFood> residue;
    bool dirty = false;
    int cuDrops = 0;
    int drops = 0;
    double bathMinutes = 0;
    bool inBath = false;

    bool isEmpty() const { return steps.empty(); }
    int indexOf(FtAction action) const;
    bool has(FtAction action) const { return indexOf(action) >= 0; }
    void wash();
};

}  // namespace zirvel
