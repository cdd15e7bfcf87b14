#pragma once
// The senses screen: the biology frame with the four mode pills (eye, pupil, skin, ear) and the
// tasks toggle; the mode's stage over its strip (the mode's summary, or the task strip) beside the
// mode's control card. The controller holds every value: a frame that moves the pupils or the
// sound renews the pictures, chips and rows in place, and the screen is laid out again only when a
// choice, the tasks or what a row shows change in kind.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_strip.h"
#include "app/features/simulators/sims/senses/model/sn_controller.h"

#include <QPointer>
#include <memory>

namespace zirvel {

class BioSensesSimulator : public BioTaskLabScreenOf<senses::SnController> {
    Q_OBJECT
public:
    explicit BioSensesSimulator(Simulator record, senses::SnController::SoundSink sounds = {}, bool ticking = true,
                                QGraphicsItem* parent = nullptr);
    ~BioSensesSimulator() override;

    // The picture of the mode's stage (the eye, the pupils, the skin or the ear).
    platform::ui::PainterView* stageView() const { return m_stage; }

protected:
    bool compactFor(double width, double height) const override;
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    QString layoutKey() const override;
    void refresh() override;

private:
    QGraphicsWidget* stage();
    QGraphicsWidget* eyeStage();
    QGraphicsWidget* pupilStage();
    QGraphicsWidget* skinStage();
    QGraphicsWidget* earStage();
    QGraphicsWidget* controls();
    QGraphicsWidget* eyeControls();
    QGraphicsWidget* pupilControls();
    QGraphicsWidget* skinControls();
    QGraphicsWidget* earControls();
    QGraphicsWidget* chainTable();
    QGraphicsWidget* arcBox();
    QGraphicsWidget* strip();

    // A stage in its rounded frame: unclipped for the eye and pupil stages, whose pictures keep
    // inside it; clipped to the rounded box for the skin and ear.
    QGraphicsWidget* frameBox(QGraphicsWidget* content, const QString& key);
    QGraphicsWidget* clippedFrameBox(QGraphicsWidget* content, const QString& key);
    QGraphicsWidget* title(const QString& shown);
    QGraphicsWidget* pill(const QString& label, bool selected, std::function<void()> onTap, const QString& key,
                          double size);
    QGraphicsWidget* button(const QString& label, quint32 fill, quint32 ink, std::function<void()> onTap,
                            const QString& key, double height);
    QGraphicsWidget* legend(const std::vector<std::tuple<QString, quint32, bool>>& rows, const QString& key);
    QGraphicsWidget* slider(const char* label, const QString& key, double value, double min, double max,
                            int divisions, std::function<void(double)> onChanged, std::function<double()> now,
                            std::function<QString()> text);

    QPointer<platform::ui::PainterView> m_stage;
};

}  // namespace zirvel
