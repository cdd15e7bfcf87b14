#pragma once
// The enzyme lab's experiments: the conditions set now, the current timed run (iodine spots for
// amylase, foam for catalase, a progress curve) and the recorded results, at most 60.
#include "app/features/simulators/sims/enzyme_lab/model/el_cond.h"

#include <optional>
#include <vector>

namespace zirvel {

// An amylase run takes a drop for the iodine test every this many seconds.
inline constexpr int kElSpotEverySec = 30;

enum class ElTask { fairTemp, coldReversible, heatIrreversible, phOptima, saturation };

struct ElResult {
    int no = 0;
    ElCond cond;
    double rate = 0;         // the run's rate at its start
    double activityPct = 0;
    std::optional<int> endSec;
    std::optional<double> foam;
};

struct ElProgressPoint {
    double t = 0;
    double share = 0;  // product share 0…1
    double rate = 0;
};

struct ElRun {
    explicit ElRun(const ElCond& cond);

    ElCond cond;
    double elapsed = 0;
    double left = 0;
    double native = 1;
    double initialRate = 0;
    double rate = 0;
    std::vector<quint32> spots;
    std::optional<int> endSec;
    std::optional<double> foamAt60;
    bool done = false;
    // The number of the result recorded for this run; the result itself lives in the lab's list
    // (it may have been dropped from there, or cleared, while the run still shows).
    std::optional<int> resultNo;
    std::vector<ElProgressPoint> progress;

    // The live foam height on the foam tube's scale (110 is its top).
    double foam() const;
    double productFraction() const;
};

struct ElEvents {
    bool spot = false;
    bool endPoint = false;
    bool finished = false;
    std::optional<ElResult> result;
};

struct ElSetup {
    ElCond cond;
    ElVar graphVar = ElVar::temp;
    std::optional<ElTask> task;
};

class ElLab {
public:
    explicit ElLab(const ElSetup& setup);

    const ElCond& cond() const { return m_cond; }
    const std::optional<ElRun>& run() const { return m_run; }
    const std::vector<ElResult>& results() const { return m_results; }
    int nextNo() const { return m_nextNo; }
    ElVar graphVar() const { return m_graphVar; }
    void setGraphVar(ElVar var) { m_graphVar = var; }
    bool running() const { return m_run && !m_run->done; }

    // Begins a new run with the current conditions; an earlier run is dropped.
    void start();
    // Marks the current run done, if there is one.
    void stop();
    // Drops the current run (done or not); its recorded result stays.
    void removeRun();
    // Stores the conditions; true when a running run had to stop because of them (anything but
    // a new temperature or pH).
    bool setCond(const ElCond& cond);
    void clearResults();
    // Advances the current run by dt simulated seconds in sub-steps of at most 0.1 s.
    ElEvents step(double dt);

private:
    ElResult record(ElRun& run);
    void syncResult(const ElRun& run);

    ElCond m_cond;
    std::optional<ElRun> m_run;
    std::vector<ElResult> m_results;
    int m_nextNo = 1;
    ElVar m_graphVar = ElVar::temp;
};

double elActivityPct(const ElCond& cond);
quint32 elIodineColor(double left);
ElSetup elSetupForSlug(const QString& slug);

}  // namespace zirvel
