#pragma once
// The food-test bench: a shelf of foods, one tube per test, a mortar, a water bath and an
// unknown powder. It checks each step the learner takes on the selected test's tube, keeps every
// tube, records every finished reading as that food's result with that test (re-recorded after
// every later change, so a later fault spoils it), names the next step and judges the five tasks.
#include "app/features/simulators/sims/food_tests/model/ft_reading.h"

#include <map>
#include <set>

namespace zirvel {

struct FtResult {
    FtSign sign = FtSign::negative;
    quint32 color = 0;
    QString word;
    bool valid = true;
    std::optional<int> drops;
    // "?" when unreliable; else the end-point drops; else "+", "±" or "−".
    QString mark() const;
};

struct FtNotice {
    FtNoticeKind kind = FtNoticeKind::info;
    QString text;  // translated
    bool operator==(const FtNotice&) const = default;
};

struct FtTaskCheck {
    bool ok = false;
    std::optional<QString> hint;
};

// The lesson a catalogue slug asks for: "vitamin" first, then "tsardool", then a word ending in
// "-ur"; else the whole lab.
FtFocus ftFocusForSlug(const QString& slug);
// The steps the screen offers for a test, in order.
const std::vector<FtAction>& ftStepsOf(FtTest test);
QString ftProblemText(FtProblem problem);

class FtLab {
public:
    // The powder is starch, glucose or protein for |seed| mod 3 = 0, 1, 2.
    explicit FtLab(qint64 seed, FtFocus focus = FtFocus::full);

    FtFocus focus() const { return m_focus; }
    FtUnknown unknown() const { return m_unknown; }
    const std::vector<FtTest>& tests() const { return m_tests; }
    const std::vector<FtFood>& foods() const { return m_foods; }
    bool offers(FtTest test) const;
    bool offers(FtFood food) const;
    FtFood food() const { return m_food; }
    FtTest selected() const { return m_selected; }
    const FtTube& tubeOf(FtTest test) const;
    const FtTube& tube() const { return tubeOf(m_selected); }
    const FtFoodInfo& info() const { return ftFoodInfo(m_food); }
    bool needsPrep() const;
    bool isPrepared(FtFood food) const { return m_prepared.count(food) > 0; }
    bool anyHeating() const;
    const std::optional<FtNotice>& notice() const { return m_notice; }
    const std::vector<FtFood>& testedFoods() const { return m_testedFoods; }

    FtReading reading(FtTest test) const { return ftRead(tubeOf(test), m_unknown); }
    std::optional<FtResult> result(FtFood food, FtTest test) const;

    void selectFood(FtFood food);
    void selectTest(FtTest test);
    void prepare();
    // True when the tube changed.
    bool act(FtAction action);
    void wash();
    void washAll();
    // Heats every tube in the bath by dt bath minutes (each stops at 5).
    void step(double dt);
    FtNotice hint() const;
    bool done(FtAction action) const;

private:
    FtTube& tubeMut(FtTest test);
    void warn(const QString& text) { m_notice = FtNotice{FtNoticeKind::warn, text}; }
    void afterChange(FtTest test);

    FtFocus m_focus;
    FtUnknown m_unknown;
    std::vector<FtTest> m_tests;
    std::vector<FtFood> m_foods;
    std::vector<FtTube> m_tubes;  // in tests order
    FtFood m_food;
    FtTest m_selected;
    std::set<FtFood> m_prepared;
    std::map<FtFood, std::map<FtTest, FtResult>> m_results;
    std::vector<FtFood> m_testedFoods;
    std::optional<FtNotice> m_notice;
};

// ---- Tasks ----
QString ftTaskText(FtTask task);
// The answer options (translated), or none for a task judged from the results alone.
std::optional<QStringList> ftTaskOptions(FtTask task);
FtTaskCheck ftCheckTask(FtTask task, const FtLab& lab, std::optional<int> answer = std::nullopt);
QString ftTaskSuccess(FtTask task, const FtLab& lab);

// The five sample tubes of the catalogue picture, one typical positive result per test (bread
// with iodine, glucose heated in Benedict's, egg white with biuret, milk's emulsion, fresh
// sea-buckthorn juice with DCPIP), made once on a fresh bench.
const std::array<FtReading, kFtTestCount>& ftPreviewReadings();

}  // namespace zirvel
