#pragma once
// The diffusion lab's settings and its run, frame by frame: the learner's mode, medium, substance,
// hot or cold and the rate settings; the field, walkers and solvent particles of the current
// run; the start animation, the nose, the evenness that ends a run, the four newest results and
// the lab sounds. Every setting change ends the run at once without a result.
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "app/features/simulators/sims/diffusion_lab/model/dl_field.h"
#include "platform/time/frame_step.h"

#include <QPointF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zirvel::dl {

enum class DlPhase { idle, prep, running, done };

struct DlResult {
    QString subId;
    DlMedium medium;
    double tempC;
    double volL;  // 1 outside the rate mode
    double pAtm;
    bool rate;
    double seconds;
};

// Background particles: 54 in water; in air round(34 p) within 16…100.
int dlSolventCount(DlMedium medium, double pAtm);
// "12.3 с" below 60 s (so 59.96 shows 60.0 с), "1:05" from a minute on.
QString dlFormatTime(double seconds);

class DlRun {
public:
    using SoundSink = std::function<void(LabSound)>;
    static constexpr double kPrepSeconds = 0.45;
    static constexpr double kMaxFieldPerFrame = 40;
    static constexpr int kMaxResults = 4;

    // Starts in the rate mode when `rateMode`; sounds go to `sounds`, or to the lab sounds.
    explicit DlRun(bool rateMode, SoundSink sounds = {});

    bool rate() const { return m_rate; }
    DlMedium medium() const { return m_medium; }
    const QString& subId() const { return m_subId; }
    const DlSubstance& substance() const { return dlSubstance(m_subId); }
    bool hot() const { return m_hot; }
    double tempSetting() const { return m_temp; }
    double volSetting() const { return m_vol; }
    double pressureSetting() const { return m_pressure; }
    bool showParticles() const { return m_showParticles; }
    // What the run works with: basic mode is 80 °C hot, 5 °C cold water, −10 °C cold air.
    double tempC() const;
    double pAtm() const;
    double volL() const;

    // Ignored while preparing or running; from idle or done a new run begins.
    void start();
    void reset();
    void setMode(bool rate);
    void pickMedium(DlMedium medium);
    void pickSubstance(const QString& id);
    void setHot(bool hot);
    void setTemp(double value);      // rounded to a whole degree
    void setVolume(double value);    // rounded to 0.1 L
    void setPressure(double value);  // rounded to 0.1 atm
    // Leaves a run going.
    void toggleParticles();

    // One frame at this ticker time; a step that is not positive or over 0.1 s counts as 1/60 s.
    void tick(platform::time::Micros elapsed);
    // One frame of `dt` seconds, already cleaned up.
    void frame(double dt);

    DlPhase phase() const { return m_phase; }
    double prep() const { return m_prep; }
    // The run's time in seconds; shown as 0 before it runs.
    double elapsed() const { return m_elapsed; }
    double shownElapsed() const;
    std::optional<double> smellAt() const { return m_smellAt; }
    const DlField* field() const { return m_field.get(); }
    double uniformity() const { return m_field ? m_field->uniformity() : 0.0; }
    const DlWalkers& walkers() const { return m_walkers; }
    const std::vector<DlResult>& results() const { return m_results; }
    const std::vector<QPointF>& solvent() const { return m_solvent; }
    int frames() const { return m_frames; }

    // Called when the screen should build again: a setting, a phase, the smell.
    std::function<void()> onRebuild;

private:
    void change(const std::function<void()>& action);
    void clearRun();
    void resetSolvent();
    void play(LabSound sound);
    void rebuild();

    SoundSink m_sounds;
    platform::time::FrameDelta m_delta = platform::time::FrameDelta::substituting();
    platform::app::SeededRandom m_rng{3};
    bool m_rate;
    DlMedium m_medium = DlMedium::water;
    QString m_subId = QStringLiteral("ink");
    bool m_hot = true;
    double m_temp = 20;
    double m_vol = 1;
    double m_pressure = 1;
    bool m_showParticles = false;
    DlPhase m_phase = DlPhase::idle;
    std::unique_ptr<DlField> m_field;
    DlWalkers m_walkers;
    double m_prep = 0;
    double m_elapsed = 0;
    std::optional<double> m_smellAt;
    bool m_dinged = false;
    std::vector<DlResult> m_results;
    std::vector<QPointF> m_solvent;
    int m_frames = 0;
};

}  // namespace zirvel::dl
