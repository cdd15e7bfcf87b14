#pragma once
// One run of the soda lab as the screen plays it: the drink, the step on screen, the warning pill,
// the stage clock's marks (when the cap came off, the last shake) and the delayed hiss. Each action
// applies the lab's rules and reports what the learner should hear and feel through `Effects`;
// the screen plays them, redraws and owns the timers. Also the stage record the painter draws from.
#include "app/features/labs/kit/lab_step_flow.h"
#include "app/features/labs/soda/model/soda_model.h"
#include "app/features/labs/soda/model/soda_stage_geo.h"
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "platform/media/haptics.h"

#include <QString>
#include <functional>
#include <optional>

namespace zirvel::labs::soda {

struct SodaEffects {
    std::function<void(LabSound)> sound;
    std::function<void(platform::media::Haptic)> haptic;
};

// The water temperatures' display data, in tile order.
struct SodaTempInfo {
    SodaTemp temp;
    const char* key;     // "cold", "room", "warm"
    const char* label;   // Mongolian source text
    const char* picture;
    int celsius;
    const char* word;    // how much CO₂ dissolves: Mongolian source text
    quint32 liquid;
    double thermo;
};
const SodaTempInfo& sodaTempInfo(SodaTemp t);

class SodaRun {
public:
    static constexpr int kWarnMs = 2200;
    static constexpr double kHissDelay = 0.24; // s after the pop
    static constexpr double kNoShake = -100;

    explicit SodaRun(SodaEffects effects = {});
    // The step table acts on this run.
    SodaRun(const SodaRun&) = delete;
    SodaRun& operator=(const SodaRun&) = delete;

    SodaLab lab;
    SodaStep step = SodaStep::water;
    std::optional<QString> warn;  // Mongolian source text
    bool hissPending = false;
    double openedAt = 0;
    double shakeAt = kNoShake;

    // What the screen must do besides redrawing.
    using Outcome = LabStepOutcome;

    void go(SodaStep to);
    Outcome next() { return m_steps.next(step); }
    Outcome back() { return m_steps.back(step); }
    void pickTemp(SodaTemp t);
    void pump();
    void release();
    void addIngredient(SodaIngredient i);
    // `now` is the stage clock's value in seconds.
    bool shake(double now);
    void open(double now);
    void again();
    void restart(std::optional<SodaTemp> temp);
    void clockTick(double now);
    void clearWarn() { warn.reset(); }

    // Whether a device shake would count now: the open step with the bottle closed.
    bool acceptsShake() const { return step == SodaStep::open && !lab.opened; }
    // Whether a back request may pop the page (otherwise it steps back inside the lab).
    bool backLeavesPage() const { return m_steps.backLeaves(step); }

private:
    void play(LabSound s) const;
    void feel(platform::media::Haptic h) const;

    SodaEffects m_effects;
    LabStepFlow<SodaStep> m_steps;
};

// What the stage painter draws for one layout.
struct SodaStageView {
    quint32 liquid = 0;
    quint32 liquidDeep = 0;
    double levelDrop = 0;
    int bubbles = 0;
    bool ice = false;
    bool capOn = true;
    bool opened = false;
    bool overPressure = false;
    double thermo = 0;
    int zoomDots = 0;
    double foam = 0;
    double foamScale = 0;
    double geyserScale = 0;
    int shakes = 0;
    double openedAt = 0;
    double shakeAt = SodaRun::kNoShake;
    int gasPuffs = 0;
    QRectF chipRect;
};

SodaStageView sodaViewFor(const SodaRun& run, const SodaStageGeo& geo);

// The drink once flavoured: its colour (light blue plain water, golden with honey alone, caramel
// brown deepening with each portion) and the deeper tone of its shading.
struct SodaDrinkLook {
    quint32 liquid = 0;
    quint32 liquidDeep = 0;
    bool operator==(const SodaDrinkLook&) const = default;
};
SodaDrinkLook sodaDrinkLook(const SodaLab& lab);
// The foam chip's place on the open step's stage.
QRectF sodaChipRect(const SodaStageGeo& geo);

// A number as the lab shows it: whole numbers without a point, others with one decimal; the
// point is a point in every language.
QString sodaFmt(double x);
// One decimal, point as separator.
QString sodaFixed1(double x);

}  // namespace zirvel::labs::soda
