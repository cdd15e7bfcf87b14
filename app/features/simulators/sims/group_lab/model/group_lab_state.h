#pragma once
// The group lab screen's state and what its controls do, without a scene: the choices a learner
// has made, the actions that change them (each says whether the run stops, or starts again with
// a sound), the control bar of an experiment as a list of items, the colour the indicator in the
// water shows and the radioactive badge. The screen owns the run's clock and applies the effects.
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "app/features/simulators/sims/group_lab/model/group_lab_model.h"

#include <optional>
#include <vector>

namespace zirvel::gl {

// What an action asks of the run besides its change of state: to stop it (back to 0), or to
// start it again from 0 with a sound.
struct GlEffect {
    bool stop = false;
    std::optional<LabSound> start;
    bool operator==(const GlEffect&) const = default;
};

enum class GlIcon { none, play, replay, fire, bolt };

// What a control does when tapped; `arg` names the metric, water, metal or reagent.
enum class GlAct { reset, start, startWater, hotWater, metric, addWater, metal, glowOn, glowOff, reagent };

struct GlControl {
    enum class Kind { pill, hint, heading, indicators };
    Kind kind = Kind::pill;
    QString key;    // the pill's key ("gl-start"), empty for a hint or heading
    QString label;  // Mongolian source text
    GlIcon icon = GlIcon::none;
    bool on = false;
    bool enabled = true;
    std::optional<quint32> onColor;  // none: the lab's orange
    GlAct act = GlAct::reset;
    QString arg;
    std::optional<LabSound> sound;  // what a plain start plays
    int medium = 0;                 // the indicator bar's medium
    bool operator==(const GlControl&) const = default;
};

class GlLabState {
public:
    explicit GlLabState(GlGroup group);

    GlGroup group() const { return m_group; }
    GlExp exp() const { return m_exp; }
    const QString& sym() const { return m_sym; }
    GlMetric metric() const { return m_metric; }
    bool running() const { return m_running; }
    const std::optional<VlIndicator>& indicator() const { return m_indicator; }
    bool hotWater() const { return m_hotWater; }
    const std::optional<QString>& halogenWater() const { return m_halogenWater; }
    const QStringList& addedWaters() const { return m_addedWaters; }
    const QString& metal() const { return m_metal; }
    bool glowOn() const { return m_glowOn; }
    bool glowSeen() const { return m_glowSeen; }
    const QStringList& tried() const { return m_tried; }

    // The view the stage and the panel read, with the run's progress now.
    GlView view(double progress) const;

    GlEffect start(LabSound sound);
    GlEffect reset();
    GlEffect pickExp(GlExp exp);
    GlEffect pickSym(const QString& sym);
    GlEffect addHalogenWater(const QString& water);
    GlEffect startWater();
    GlEffect toggleGlow(bool on);
    GlEffect tryReagent(const QString& id);
    GlEffect pickMetal(const QString& metal);
    GlEffect toggleHotWater();
    GlEffect pickMetric(GlMetric metric);
    GlEffect pickIndicator(std::optional<VlIndicator> indicator);
    // What a tap on a control of the bar does.
    GlEffect apply(const GlControl& control);

private:
    void stopRun() { m_running = false; }

    GlGroup m_group;
    GlExp m_exp;
    QString m_sym;
    GlMetric m_metric;
    bool m_running = false;
    std::optional<VlIndicator> m_indicator;
    bool m_hotWater = false;
    std::optional<QString> m_halogenWater;
    QStringList m_addedWaters;
    QString m_metal = QStringLiteral("Na");
    bool m_glowOn = false;
    bool m_glowSeen = false;
    QStringList m_tried;
};

// The element a group starts on: Na, Ca, Cl, Ne.
QString glFirstSymbol(GlGroup group);
// The sound of a water run of that vigor: bubbles up to 1, a hiss at 2 and 3, a pop from 4.
LabSound glWaterSound(int vigor);
// The medium the water's indicator shows: the reaction's once a run is past 80 %, else neutral.
int glIndicatorMedium(const GlView& view);
// The control bar under the stage, in order.
std::vector<GlControl> glControls(const GlView& view);
// The badge over the stage for a radioactive element in an experiment (Mongolian source text).
std::optional<QString> glRadioBadge(const GlView& view);

}  // namespace zirvel::gl
