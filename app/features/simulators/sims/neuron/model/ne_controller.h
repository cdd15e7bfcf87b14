#pragma once
// What the neuron screen holds while it is open: the lab, the stage clock, and the five guided
// tasks on the shared task cycle. One frame loop drives the lab; every frame and every action
// ends in one rebuild that has checked the current task first. A press in the refractory period
// shows a notice for 3200 ms.
#include "app/features/simulators/sims/bio_common/model/bio_task_cycle.h"
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "app/features/simulators/sims/neuron/model/ne_lab.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace platform::time {
class FrameLoop;
}

namespace zirvel::neuron {

// The strip's words with the tasks closed, and whether they tell of a success.
struct NeHint {
    QString text;
    bool success = false;
};

class NeController : public QObject {
    Q_OBJECT
public:
    using SoundSink = std::function<void(LabSound)>;
    // The catalogue slug may open a task. Without a sink the sounds go to the lab's player. With
    // `ticking` the frame loop starts at once (tests and benches drive frame() by hand).
    explicit NeController(const QString& slug = {}, SoundSink sounds = {}, bool ticking = true);
    ~NeController() override;

    const NeLab& lab() const { return m_lab; }
    double stageTime() const { return m_stageTime; }
    BioTaskCycle& tasks() { return m_tasks; }
    const BioTaskCycle& tasks() const { return m_tasks; }
    NeHint hint() const;
    QString readout() const { return neVoltText(m_lab.v()); }
    // The ATP chip shows while a pump stroke is between 0.3 and 0.9 through.
    bool showsAtp() const;

    // ---- Actions (each one checks the task and rebuilds) ----
    void stimulate();
    void setStrength(double mV);
    void setLong(bool isLong);
    void setPump(bool on);

    // One frame of real time, cleaned up by the frame loop.
    void frame(double dt);

Q_SIGNALS:
    // After every frame and every change the screen shows.
    void rebuilt();

private:
    void sound(LabSound s);

    SoundSink m_sounds;
    NeLab m_lab;
    double m_stageTime = 0;
    BioTaskCycle m_tasks;
    std::unique_ptr<platform::time::FrameLoop> m_loop;
};

}  // namespace zirvel::neuron
