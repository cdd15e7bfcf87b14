#pragma once
// The nerve reflex lab's model: the timeline of each reflex arc with the outcome of a cut and the
// order of its events, a run along the arc, the learner's assembled knee arc and its check, the
// two-axon race with its membrane curve, the synapse with its seven steps and three blocking
// substances, and the five task checks. It holds no screen state and draws nothing. Times are
// animation seconds unless named real.
#include <QPointF>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace zirvel::nerve_reflex {

enum class NrMode { arc, synapse, speed };
enum class NrStimulus { knee, hot, light };
enum class NrPart { receptor, sensory, relay, motor, effector, brain };
enum class NrLeg { sensory, relay, motor, brain };
enum class NrLoss { movement, feeling, both, none };
enum class NrFirst { movement, feeling };
enum class NrStrength { weak, threshold, strong };
enum class NrSubstance { none, curare, organophosphate, caBlock };
enum class NrSynStep { arrive, calcium, release, diffuse, bind, newImpulse, clear };
enum class NrSynTry { already, blocked, done, stopped, tooEarly };
enum class NrChainCheck { ok, relayInKnee, wrongOrder, incomplete, empty };
enum class NrTask { whichFirst, cutMotor, assemble, synapse, race };

inline constexpr int kNrStimuli = 3;
inline constexpr int kNrParts = 6;
inline constexpr int kNrLosses = 4;
inline constexpr int kNrSynSteps = 7;
inline constexpr int kNrSubstances = 4;
inline constexpr int kNrTasks = 5;
// The learner's chain holds at most the five parts of the bank.
inline constexpr int kNrChainMax = 5;
// The wait at each synapse of an arc.
inline constexpr double kNrSynapseDelay = 0.25;
// The effector's whole movement after the motor impulse arrives.
inline constexpr double kNrEffectTime = 0.6;

// ---- Arc ----

struct NrLegTiming {
    NrLeg leg;
    double start;
    double duration;
    double end() const { return start + duration; }
};

struct NrOutcome {
    bool movement = true;
    bool feeling = true;
    bool operator==(const NrOutcome&) const = default;
};
QString nrDebugText(const NrOutcome& outcome);

// Where a cut lies: the leg it lies on (none for the receptor and the effector) and the fraction
// of that leg. The painters draw the cut marks there.
struct NrCutSite {
    std::optional<NrLeg> leg;
    double fraction;
};
NrCutSite nrCutSite(NrPart part);

std::vector<NrLegTiming> nrTimeline(NrStimulus stimulus);
bool nrHasLeg(NrStimulus stimulus, NrLeg leg);
// The leg must be present (nrHasLeg).
NrLegTiming nrLegTiming(NrStimulus stimulus, NrLeg leg);
double nrMovementTime(NrStimulus stimulus);
double nrBrainTime(NrStimulus stimulus);
NrOutcome nrOutcome(NrStimulus stimulus, std::optional<NrPart> cut);
// True for the movement and false for the feeling, in the order they happen.
std::vector<bool> nrEventOrder(NrStimulus stimulus, std::optional<NrPart> cut);
NrLoss nrLossOf(const NrOutcome& outcome);
// The arc in impulse order: two neurons for the knee, a relay for the other two.
std::vector<NrPart> nrArcParts(NrStimulus stimulus);
// The arc followed by the path to the brain.
std::vector<NrPart> nrCuttable(NrStimulus stimulus);
bool nrPartIsNerve(NrStimulus stimulus, NrPart part);

struct NrArcRun {
    NrStimulus stimulus = NrStimulus::hot;
    std::optional<NrPart> cut;
    double time = 0;

    NrOutcome outcome() const { return nrOutcome(stimulus, cut); }
    // How far a leg may travel before the cut stops it, 0 to 1.
    double limit(NrLeg leg) const;
    // The drawn fraction of a leg now (0 for a leg the arc does not have).
    double progress(NrLeg leg) const;
    // The effector's movement, 0 to 1.
    double effect() const;
    bool feelingShown() const;
    bool moved() const { return outcome().movement && time >= nrMovementTime(stimulus); }
    double endTime() const;
    bool finished() const { return time >= endTime(); }
};

NrChainCheck nrCheckChain(const std::vector<NrPart>& chain);

// ---- Race ----

struct NrAxon {
    bool thick = true;
    bool myelin = true;
    bool operator==(const NrAxon&) const = default;
};
// Metres per second along one metre of axon.
double nrSpeed(const NrAxon& axon);
// Real seconds to the end of the metre.
double nrArrival(const NrAxon& axon);

// The strong stimulus's second impulse starts this many real seconds after the first.
inline constexpr double kNrSecondImpulseLag = 0.0024;
// The slower lane takes this many animation seconds; a weak race ends after 1.2.
inline constexpr double kNrRaceSeconds = 4;
inline constexpr double kNrWeakSeconds = 1.2;

struct NrRace {
    std::array<NrAxon, 2> axons{NrAxon{true, true}, NrAxon{true, false}};
    NrStrength strength = NrStrength::threshold;
    double time = 0;
    bool running = false;
    bool done = false;

    void start();
    void stop();
    void advance(double dt);
    double slowest() const;
    double slowFactor() const { return kNrRaceSeconds / slowest(); }
    double realTime() const { return time / slowFactor(); }
    bool fires() const { return strength != NrStrength::weak; }
    int impulses() const { return int(strength); }
    bool arrived(int lane) const;
    bool finished() const;
    // Share of lane's metre impulse k has covered; none before it starts or when it never fires.
    std::optional<double> position(int lane, int k) const;
    // The faster lane; none for a tie.
    std::optional<int> winner() const;
    bool onlyMyelinDiffers() const;
    bool onlyThicknessDiffers() const;
};

// (ms, mV) points of the membrane voltage after a stimulus of that strength.
std::vector<QPointF> nrMembraneCurve(NrStrength strength);

// ---- Synapse ----

struct NrSynResult {
    NrSynTry kind;
    QString text;  // translated
};

std::optional<NrSynStep> nrBlockedStep(NrSubstance substance);

struct NrSynapse {
    NrSubstance substance = NrSubstance::none;
    // Done steps in the order they were done.
    std::vector<NrSynStep> completed;
    std::optional<NrSynStep> blockedAt;
    bool sentBack = false;

    void setSubstance(NrSubstance s);
    // Empties the steps and the block; a send-back already tried stays.
    void reset();
    bool has(NrSynStep step) const;
    bool complete() const { return int(completed.size()) == kNrSynSteps; }
    bool fired() const { return has(NrSynStep::newImpulse); }
    std::optional<NrSynStep> next() const;
    bool over() const { return !next(); }
    NrSynResult tryStep(NrSynStep step);
    // Marks the try and gives the untranslated explanation.
    QString sendBackward();
    // What the synapse shows now, translated.
    QString status() const;
};

// ---- Tasks ----

struct NrTaskState {
    bool ran = false;
    std::optional<NrStimulus> stimulus;
    std::optional<NrPart> cut;
    std::optional<NrLoss> lossGuess;
    std::optional<NrFirst> firstGuess;
    std::optional<NrChainCheck> chainCheck;
    const NrSynapse* synapse = nullptr;
    const NrRace* race = nullptr;
};

struct NrCheck {
    bool ok = false;
    QString hint;  // translated; empty when met
};

struct NrStart {
    NrMode mode = NrMode::arc;
    NrStimulus stim = NrStimulus::hot;
    std::optional<NrTask> task;
};

NrMode nrTaskMode(NrTask task);
NrStart nrStartForSlug(const QString& slug);
NrCheck nrCheckTask(NrTask task, const NrTaskState& state);

}  // namespace zirvel::nerve_reflex
