#pragma once
// The ion analysis lab's state: the dealt set of ten samples, the selected one, each sample's
// observation log (one row per run title, latest last), the stage step of the selected sample,
// the identification panel with its two picks, and the score (identified samples, mistakes).
// Plain state and rules; the screen shows it and replays its reveal after each run.
#include "app/features/simulators/sims/ion_test/model/ion_model.h"

#include <functional>
#include <map>
#include <memory>
#include <set>

namespace platform::app {
class RandomSource;
}

namespace zirvel::ion {

// The identification panel's chips, in panel order.
const std::vector<QString>& ionCationChoices();
const std::vector<QString>& ionAnionChoices();
// "A" … "J": the letter of the sample at `index` in the dealt set.
QString ionSampleLetter(int index);

class IonLab {
public:
    // One generator per deal; without a factory every deal draws from a fresh unseeded one.
    using RandomFactory = std::function<std::unique_ptr<platform::app::RandomSource>()>;
    explicit IonLab(RandomFactory random = {});

    // Deals a new order and starts the set over: no selection but the first sample, no logs,
    // picks, feedback or mistakes, the panel closed.
    void shuffle();
    // Returns false when `index` is already selected or out of range (nothing changes).
    bool select(int index);
    // The reagent runs and follow-ups on the selected sample; false once the set is finished.
    bool runReagent(IonReagent reagent);
    bool runFollow(IonFollow follow);
    // Makes `run` the current step and logs its row, replacing a row of the same title.
    void apply(const IonRun& run);
    // The identification pills and chips.
    void setIdentifying(bool open);
    void toggleIdentifying() { setIdentifying(!m_identifying); }
    // Closes the panel and keeps the picks and the feedback.
    void closeIdentifying() { m_identifying = false; }
    void pickCation(const QString& symbol);
    void pickAnion(const QString& symbol);
    // Checks the picks against the selected sample; the only scored action.
    void confirm();
    // Tells the step and every log row again in the current language (the picks, the score and
    // the order of the rows stay).
    void retranslate();

    const std::vector<IonSample>& bag() const { return m_bag; }
    int index() const { return m_idx; }
    const IonSample& current() const { return m_bag[size_t(m_idx)]; }
    const std::vector<IonObs>& currentLog() const;
    const std::vector<IonObs>& logOf(int index) const;
    bool solved(int index) const { return m_solved.count(index) > 0; }
    bool currentSolved() const { return solved(m_idx); }
    int solvedCount() const { return int(m_solved.size()); }
    bool allDone() const { return m_solved.size() == m_bag.size(); }
    const std::optional<IonStep>& step() const { return m_step; }
    std::vector<IonFollowChip> follows() const { return ionFollows(current(), m_step); }
    bool identifying() const { return m_identifying; }
    const std::optional<QString>& pickedCation() const { return m_pickCat; }
    const std::optional<QString>& pickedAnion() const { return m_pickAn; }
    const std::optional<QString>& feedback() const { return m_feedback; }
    bool feedbackOk() const { return m_feedbackOk; }
    int mistakes() const { return m_mistakes; }
    // "Дээж A", translated.
    QString currentLabel() const;
    QString labelOf(int index) const;

private:
    RandomFactory m_random;
    std::vector<IonSample> m_bag;
    int m_idx = 0;
    std::set<int> m_solved;
    std::map<int, std::vector<IonObs>> m_logs;
    std::optional<IonStep> m_step;
    bool m_identifying = false;
    std::optional<QString> m_pickCat;
    std::optional<QString> m_pickAn;
    std::optional<QString> m_feedback;
    bool m_feedbackOk = false;
    int m_mistakes = 0;
};

}  // namespace zirvel::ion
