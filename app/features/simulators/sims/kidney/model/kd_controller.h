#pragma once
// What the kidney screen holds while it is open: the two particle streams (nephron and urine
// test), the followed particle, the water day, the dialysis run, the mode shown and the five
// tasks. One frame loop drives only the model of the mode shown; a mode left running goes on
// where it stopped when it is shown again. Every frame and every action ends in one rebuild that
// has checked the current task first.
#include "app/features/simulators/sims/bio_common/model/bio_lab_loop.h"
#include "app/features/simulators/sims/bio_common/model/bio_task_cycle.h"
#include "app/features/simulators/sims/kidney/model/kd_geom.h"
#include "app/features/simulators/sims/kidney/model/kd_tasks.h"
#include "platform/time/frame_step.h"

#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <set>

namespace zirvel::kidney {

class KdController : public QObject {
    Q_OBJECT
public:
    using SoundSink = BioSoundSink;
    static constexpr std::uint64_t kNephronSeed = 7;
    static constexpr std::uint64_t kAnalysisSeed = 8;
    static constexpr double kFollowSpeed = 1.6;
    static constexpr double kPhasePerSecond = 0.35;
    static constexpr double kDayHoursPerSecond = 24.0 / 8;
    static constexpr double kDialysisHoursPerSecond = 4.0 / 8;

    // The slug chooses the start mode, never a task. Without a sink the sounds go to the lab's
    // player. With `ticking` the frame loop starts at once (tests and benches call tick()).
    explicit KdController(const QString& slug = {}, SoundSink sounds = {}, bool ticking = true);
    ~KdController() override;

    KdMode mode() const { return m_mode; }
    double phase() const { return m_phase; }
    BioTaskCycle& tasks() { return m_tasks; }
    const BioTaskCycle& tasks() const { return m_tasks; }

    // ---- Nephron ----
    const KdStream& stream() const { return m_stream; }
    const std::optional<KdParticle>& followed() const { return m_followed; }
    const std::set<KdKind>& doneKinds() const { return m_doneKinds; }
    const std::optional<KdRoute>& lastRoute() const { return m_lastRoute; }
    std::optional<KdPart> selected() const { return m_selected; }
    // The part card: the followed particle's part while one moves, else the tapped one.
    std::optional<KdPart> cardPart() const;

    // ---- Water balance ----
    const KdWaterDay& day() const { return m_day; }
    KdDrink drink() const { return m_drink; }
    bool hot() const { return m_hot; }
    bool salty() const { return m_salty; }
    bool dayRunning() const { return m_dayRunning; }

    // ---- Urine test ----
    const KdStream& analysisStream() const { return m_aStream; }
    KdAnalysis analysis() const { return {m_glucose, m_damaged}; }

    // ---- Dialysis ----
    const KdDialysis& dialysis() const { return m_dialysis; }
    bool dialysisRunning() const { return m_dialRunning; }

    // The info strip with the tasks closed, and whether the mode has shown its result.
    QString modeHint() const;
    bool modeReached() const;

    // ---- Actions (each one checks the task and rebuilds) ----
    void setMode(KdMode mode);
    void follow(KdKind kind);
    // A tap at a point of the nephron stage of this size (only the nephron mode takes taps).
    void tapStage(QPointF at, QSizeF stage);
    void setDrink(KdDrink drink);
    void setHot(bool hot);
    void setSalty(bool salty);
    void dayAction();
    // The glucose slider's value, kept to half steps within 4 to 16 mmol/L.
    void setGlucose(double mmol);
    void setDamaged(bool damaged);
    void resetAnalysis();
    void setMatched(bool matched);
    // The hour slider's value, kept to half hours; stops a running dialysis.
    void setDialysisHours(double hours);
    void dialysisAction();

    // One frame of the ticker (elapsed time since it started).
    void tick(platform::time::Micros elapsed);
    // One frame of dt seconds, already cleaned up.
    void frame(double dt);

    std::function<void()> onRebuild;

Q_SIGNALS:
    // After every frame and every change the screen shows.
    void rebuilt();

private:
    BioTaskHooks hooks();
    void sound(LabSound s);
    void redraw();
    void resetDay();
    void setAnalysis(std::optional<double> glucose, std::optional<bool> damaged);
    void finishFollow();

    SoundSink m_sounds;
    KdMode m_mode;
    double m_phase = 0;
    KdStream m_stream{kNephronSeed};
    std::optional<KdParticle> m_followed;
    std::set<KdKind> m_doneKinds;
    std::optional<KdRoute> m_lastRoute;
    std::optional<KdPart> m_selected;
    KdDrink m_drink = KdDrink::normal;
    bool m_hot = false;
    bool m_salty = false;
    KdWaterDay m_day;
    bool m_dayRunning = false;
    double m_glucose = 5;
    bool m_damaged = false;
    KdStream m_aStream{kAnalysisSeed};
    bool m_matched = true;
    KdDialysis m_dialysis{true};
    bool m_dialRunning = false;
    BioTaskCycle m_tasks;
    platform::time::FrameDelta m_delta = platform::time::FrameDelta::substituting();
    std::unique_ptr<platform::time::Ticker> m_ticker;
};

}  // namespace zirvel::kidney
