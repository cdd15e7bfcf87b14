#include "app/features/simulators/sims/nerve_reflex/model/nr_model.h"

#include "app/features/simulators/sims/nerve_reflex/model/nr_texts.h"

#include <algorithm>
#include <cmath>

namespace zirvel::nerve_reflex {

namespace {

struct LegDurations {
    double sensory, relay, motor, brain;
};

// Seconds of animation each stretch of nerve takes; a relay of 0: the arc has no relay neuron.
LegDurations durations(NrStimulus stimulus)
{
    switch (stimulus) {
    case NrStimulus::knee:
        return {1.8, 0, 1.6, 2.4};
    case NrStimulus::hot:
        return {1.6, 0.3, 1.4, 1.6};
    case NrStimulus::light:
        break;
    }
    return {0.8, 0.3, 0.8, 1.2};
}

// A comparison slack for times built from sums and quotients.
constexpr double kEps = 1e-9;

}  // namespace

QString nrDebugText(const NrOutcome& outcome)
{
    const auto flag = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
    return QStringLiteral("NrOutcome(movement: ") + flag(outcome.movement) + QStringLiteral(", feeling: ") +
           flag(outcome.feeling) + QStringLiteral(")");
}

NrCutSite nrCutSite(NrPart part)
{
    switch (part) {
    case NrPart::receptor:
        return {std::nullopt, 0};
    case NrPart::sensory:
        return {NrLeg::sensory, 0.5};
    case NrPart::relay:
        return {NrLeg::relay, 0};
    case NrPart::motor:
        return {NrLeg::motor, 0.5};
    case NrPart::effector:
        return {std::nullopt, 1};
    case NrPart::brain:
        break;
    }
    return {NrLeg::brain, 0.5};
}

std::vector<NrLegTiming> nrTimeline(NrStimulus stimulus)
{
    const LegDurations d = durations(stimulus);
    std::vector<NrLegTiming> legs;
    legs.push_back({NrLeg::sensory, 0, d.sensory});
    double t = d.sensory + kNrSynapseDelay;
    if (d.relay > 0) {
        legs.push_back({NrLeg::relay, t, d.relay});
        t += d.relay + kNrSynapseDelay;
    }
    legs.push_back({NrLeg::motor, t, d.motor});
    // The way up to the brain branches off after the relay neuron for the hot object and after
    // the sensory neuron for the knee and the eye.
    const double branch =
        stimulus == NrStimulus::hot ? d.sensory + kNrSynapseDelay + d.relay : d.sensory;
    legs.push_back({NrLeg::brain, branch + kNrSynapseDelay, d.brain + 0.5});
    return legs;
}

bool nrHasLeg(NrStimulus stimulus, NrLeg leg)
{
    return leg != NrLeg::relay || stimulus != NrStimulus::knee;
}

NrLegTiming nrLegTiming(NrStimulus stimulus, NrLeg leg)
{
    for (const NrLegTiming& t : nrTimeline(stimulus)) {
        if (t.leg == leg)
            return t;
    }
    return {leg, 0, 0};
}

double nrMovementTime(NrStimulus stimulus)
{
    return nrLegTiming(stimulus, NrLeg::motor).end();
}

double nrBrainTime(NrStimulus stimulus)
{
    return nrLegTiming(stimulus, NrLeg::brain).end();
}

NrOutcome nrOutcome(NrStimulus stimulus, std::optional<NrPart> cut)
{
    if (!cut)
        return {true, true};
    const NrPart c = *cut;
    const bool feelingNeeds = c == NrPart::receptor || c == NrPart::sensory || c == NrPart::brain ||
                              (c == NrPart::relay && stimulus == NrStimulus::hot);
    return {c == NrPart::brain, !feelingNeeds};
}

std::vector<bool> nrEventOrder(NrStimulus stimulus, std::optional<NrPart> cut)
{
    const NrOutcome o = nrOutcome(stimulus, cut);
    std::vector<std::pair<double, bool>> events;
    if (o.movement)
        events.push_back({nrMovementTime(stimulus), true});
    if (o.feeling)
        events.push_back({nrBrainTime(stimulus), false});
    std::stable_sort(events.begin(), events.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<bool> out;
    for (const auto& e : events)
        out.push_back(e.second);
    return out;
}

NrLoss nrLossOf(const NrOutcome& outcome)
{
    if (!outcome.movement)
        return outcome.feeling ? NrLoss::movement : NrLoss::both;
    return outcome.feeling ? NrLoss::none : NrLoss::feeling;
}

std::vector<NrPart> nrArcParts(NrStimulus stimulus)
{
    if (stimulus == NrStimulus::knee)
        return {NrPart::receptor, NrPart::sensory, NrPart::motor, NrPart::effector};
    return {NrPart::receptor, NrPart::sensory, NrPart::relay, NrPart::motor, NrPart::effector};
}

std::vector<NrPart> nrCuttable(NrStimulus stimulus)
{
    std::vector<NrPart> parts = nrArcParts(stimulus);
    parts.push_back(NrPart::brain);
    return parts;
}

bool nrPartIsNerve(NrStimulus stimulus, NrPart part)
{
    switch (part) {
    case NrPart::sensory:
    case NrPart::motor:
    case NrPart::brain:
        return true;
    case NrPart::relay:
        return stimulus != NrStimulus::light;
    default:
        return false;
    }
}

// ---- Arc run ----

double NrArcRun::limit(NrLeg leg) const
{
    if (!cut)
        return 1;
    const NrPart c = *cut;
    if (c == NrPart::receptor)
        return 0;
    const NrCutSite site = nrCutSite(c);
    if (site.leg == leg)
        return site.fraction;
    if (c == NrPart::sensory)
        return 0;
    if (c == NrPart::relay && (leg == NrLeg::motor || (leg == NrLeg::brain && stimulus == NrStimulus::hot)))
        return 0;
    return 1;
}

double NrArcRun::progress(NrLeg leg) const
{
    if (!nrHasLeg(stimulus, leg))
        return 0;
    const NrLegTiming t = nrLegTiming(stimulus, leg);
    const double f = std::clamp((time - t.start) / t.duration, 0.0, 1.0);
    return std::min(f, limit(leg));
}

double NrArcRun::effect() const
{
    if (!outcome().movement)
        return 0;
    return std::clamp((time - nrMovementTime(stimulus)) / kNrEffectTime, 0.0, 1.0);
}

bool NrArcRun::feelingShown() const
{
    return outcome().feeling && time >= nrBrainTime(stimulus);
}

double NrArcRun::endTime() const
{
    double e = 0;
    for (const NrLegTiming& t : nrTimeline(stimulus)) {
        const double l = limit(t.leg);
        if (l > 0)
            e = std::max(e, t.start + t.duration * l);
    }
    if (outcome().movement)
        e = std::max(e, nrMovementTime(stimulus) + kNrEffectTime);
    return e + 0.4;
}

// ---- Chain ----

NrChainCheck nrCheckChain(const std::vector<NrPart>& chain)
{
    if (chain.empty())
        return NrChainCheck::empty;
    if (std::find(chain.begin(), chain.end(), NrPart::relay) != chain.end())
        return NrChainCheck::relayInKnee;
    const std::vector<NrPart> knee = nrArcParts(NrStimulus::knee);
    for (size_t i = 0; i < chain.size(); ++i) {
        if (i >= knee.size() || chain[i] != knee[i])
            return NrChainCheck::wrongOrder;
    }
    return chain.size() == knee.size() ? NrChainCheck::ok : NrChainCheck::incomplete;
}

// ---- Race ----

double nrSpeed(const NrAxon& axon)
{
    if (axon.myelin)
        return axon.thick ? 100 : 30;
    return axon.thick ? 3 : 1;
}

double nrArrival(const NrAxon& axon)
{
    return 1 / nrSpeed(axon);
}

void NrRace::start()
{
    time = 0;
    running = true;
    done = false;
}

void NrRace::stop()
{
    running = false;
    time = 0;
    done = false;
}

void NrRace::advance(double dt)
{
    if (!running)
        return;
    time += dt;
    if (finished()) {
        running = false;
        done = true;
    }
}

double NrRace::slowest() const
{
    return std::max(nrArrival(axons[0]), nrArrival(axons[1]));
}

bool NrRace::arrived(int lane) const
{
    // The slack keeps the slower lane from missing its arrival at exactly 4 s by a rounding.
    return fires() && realTime() >= nrArrival(axons[size_t(lane)]) * (1 - kEps);
}

bool NrRace::finished() const
{
    // Frame steps summed to 4 s may fall short of it by a rounding; that is still the end.
    if (!fires())
        return time >= kNrWeakSeconds - kEps;
    return arrived(0) && arrived(1) && time >= kNrRaceSeconds - kEps;
}

std::optional<double> NrRace::position(int lane, int k) const
{
    if (k >= impulses())
        return std::nullopt;
    const double x = time * slowest() / kNrRaceSeconds - k * kNrSecondImpulseLag;
    if (x < 0)
        return std::nullopt;
    return std::clamp(x * nrSpeed(axons[size_t(lane)]), 0.0, 1.0);
}

std::optional<int> NrRace::winner() const
{
    const double a0 = nrArrival(axons[0]);
    const double a1 = nrArrival(axons[1]);
    if (std::abs(a0 - a1) < 1e-9)
        return std::nullopt;
    return a0 >= a1 ? 1 : 0;
}

bool NrRace::onlyMyelinDiffers() const
{
    return axons[0].thick == axons[1].thick && axons[0].myelin != axons[1].myelin;
}

bool NrRace::onlyThicknessDiffers() const
{
    return axons[0].myelin == axons[1].myelin && axons[0].thick != axons[1].thick;
}

std::vector<QPointF> nrMembraneCurve(NrStrength strength)
{
    if (strength == NrStrength::weak) {
        return {{0, -70}, {1.0, -70}, {1.2, -62}, {1.6, -64}, {2.2, -68}, {2.8, -70}, {5.0, -70}};
    }
    static const std::vector<QPointF> base{{0, -70},   {0.5, -70}, {1.0, -70}, {1.2, -55}, {1.4, -20},
                                           {1.6, 20},  {1.8, 35},  {2.0, 10},  {2.2, -30}, {2.5, -70},
                                           {2.8, -78}, {3.2, -75}, {3.8, -71}, {4.5, -70}, {5.0, -70}};
    if (strength == NrStrength::threshold)
        return base;
    // Two equal action potentials 2.6 ms apart, the second cut off at the chart's end.
    constexpr double shift = 2.6, end = 5.0;
    std::vector<QPointF> out;
    for (const QPointF& p : base) {
        if (p.x() < 3.6 - kEps)
            out.push_back(p);
    }
    std::optional<QPointF> after;
    for (const QPointF& p : base) {
        if (p.x() < 1.2 - kEps)
            continue;
        const QPointF s(p.x() + shift, p.y());
        if (s.x() > end + kEps) {
            after = s;
            break;
        }
        out.push_back(s);
    }
    const QPointF last = out.back();
    if (after && last.x() < end - kEps) {
        const double f = (end - last.x()) / (after->x() - last.x());
        out.push_back({end, last.y() + f * (after->y() - last.y())});
    }
    return out;
}

// ---- Synapse ----

std::optional<NrSynStep> nrBlockedStep(NrSubstance substance)
{
    switch (substance) {
    case NrSubstance::curare:
        return NrSynStep::bind;
    case NrSubstance::organophosphate:
        return NrSynStep::clear;
    case NrSubstance::caBlock:
        return NrSynStep::calcium;
    case NrSubstance::none:
        break;
    }
    return std::nullopt;
}

void NrSynapse::setSubstance(NrSubstance s)
{
    substance = s;
    reset();
}

void NrSynapse::reset()
{
    completed.clear();
    blockedAt.reset();
}

bool NrSynapse::has(NrSynStep step) const
{
    return std::find(completed.begin(), completed.end(), step) != completed.end();
}

std::optional<NrSynStep> NrSynapse::next() const
{
    for (int i = 0; i < kNrSynSteps; ++i) {
        const NrSynStep s = NrSynStep(i);
        if (has(s))
            continue;
        if (!blockedAt)
            return s;
        const NrSynStep b = *blockedAt;
        if (s == b)
            continue;
        if (int(s) < int(b) || s == NrSynStep::clear)
            return s;
        // After a block at the receptor no impulse can arise, but the gap may still be cleared.
        if (b == NrSynStep::bind && s == NrSynStep::newImpulse)
            continue;
        return std::nullopt;
    }
    return std::nullopt;
}

NrSynResult NrSynapse::tryStep(NrSynStep step)
{
    if (has(step))
        return {NrSynTry::already, nrAlreadyText()};
    if (blockedAt == step)
        return {NrSynTry::blocked, nrBlockedText(substance)};
    const std::optional<NrSynStep> now = next();
    if (!now)
        return {NrSynTry::stopped, nrStoppedText()};
    if (step != *now)
        return {NrSynTry::tooEarly, nrTooEarlyText(step, blockedAt, has(NrSynStep::release))};
    if (nrBlockedStep(substance) == step) {
        blockedAt = step;
        return {NrSynTry::blocked, nrBlockedText(substance)};
    }
    completed.push_back(step);
    return {NrSynTry::done, nrSynStepText(step)};
}

QString NrSynapse::sendBackward()
{
    sentBack = true;
    return nrSendBackSource();
}

QString NrSynapse::status() const
{
    if (complete())
        return nrPassedText();
    if (blockedAt == NrSynStep::clear || blockedAt == NrSynStep::calcium)
        return nrBlockedText(substance);
    if (blockedAt == NrSynStep::bind)
        return over() ? nrCurareOverText() : nrBlockedText(substance);
    if (completed.empty())
        return nrSynIdleText();
    NrSynStep latest = completed.front();
    for (NrSynStep s : completed)
        latest = std::max(latest, s);
    return nrSynStepText(latest);
}

// ---- Tasks ----

NrMode nrTaskMode(NrTask task)
{
    switch (task) {
    case NrTask::synapse:
        return NrMode::synapse;
    case NrTask::race:
        return NrMode::speed;
    default:
        return NrMode::arc;
    }
}

NrStart nrStartForSlug(const QString& slug)
{
    if (slug.endsWith(QLatin1String("-hurd")))
        return {NrMode::speed, NrStimulus::hot, NrTask::race};
    if (slug.endsWith(QLatin1String("-sinaps")))
        return {NrMode::synapse, NrStimulus::hot, NrTask::synapse};
    if (slug.endsWith(QLatin1String("-num")))
        return {NrMode::arc, NrStimulus::hot, NrTask::whichFirst};
    return {NrMode::arc, NrStimulus::hot, std::nullopt};
}

NrCheck nrCheckTask(NrTask task, const NrTaskState& state)
{
    const NrCheck met{true, {}};
    switch (task) {
    case NrTask::whichFirst: {
        const bool sameRun = state.ran && state.stimulus == NrStimulus::hot && !state.cut;
        if (sameRun && state.firstGuess == NrFirst::movement)
            return met;
        if (sameRun && !state.firstGuess)
            return {false, nrTaskHint(task, 0)};
        if (sameRun)
            return {false, nrTaskHint(task, 1)};
        return {false, nrTaskHint(task, 2)};
    }
    case NrTask::cutMotor: {
        const bool sameRun =
            state.ran && state.stimulus == NrStimulus::hot && state.cut == NrPart::motor;
        if (sameRun && state.lossGuess == NrLoss::movement)
            return met;
        if (sameRun && !state.lossGuess)
            return {false, nrTaskHint(task, 0)};
        if (sameRun)
            return {false, nrTaskHint(task, 1)};
        return {false, nrTaskHint(task, 2)};
    }
    case NrTask::assemble:
        if (state.chainCheck == NrChainCheck::ok)
            return met;
        return {false, nrTaskHint(task, state.chainCheck == NrChainCheck::relayInKnee ? 0 : 1)};
    case NrTask::synapse: {
        const NrSynapse* s = state.synapse;
        const bool clean = s && s->complete() && s->substance == NrSubstance::none;
        if (clean && s->sentBack)
            return met;
        return {false, nrTaskHint(task, clean ? 0 : 1)};
    }
    case NrTask::race: {
        const NrRace* r = state.race;
        if (r && r->done && r->fires() && r->onlyMyelinDiffers())
            return met;
        return {false, nrTaskHint(task, r && r->done && !r->fires() ? 0 : 1)};
    }
    }
    return met;
}

}  // namespace zirvel::nerve_reflex
