#pragma once
// The photosynthesis screen: the biology frame with the two lab pills, the task pill and the help
// button; the conditions card, the stage card of the lab (chips, the drawing, its badges, the
// action row and, with tasks on, the task bar) and the results card of the lab side by side; the
// help card over the whole body. The controller holds every value: each frame renews the stage
// picture, the clocks and the counters in place, and the screen is laid out again only when the
// lab, the compact state, the task bar, the conditions or the results change.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_strip.h"
#include "app/features/simulators/sims/photosynthesis/model/ps_controller.h"

#include <QPointer>
#include <memory>

namespace zirvel {

class BioButton;

class BioPhotosynthesisSimulator : public BioTaskLabScreen {
    Q_OBJECT
public:
    explicit BioPhotosynthesisSimulator(Simulator record, photosynthesis::PsController::SoundSink sounds = {},
                                        bool ticking = true, QGraphicsItem* parent = nullptr);
    ~BioPhotosynthesisSimulator() override;

    photosynthesis::PsController& controller() { return *m_controller; }
    platform::ui::PainterView* stageView() const { return m_stage; }

protected:
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    QString layoutKey() const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The compact layout of the columns: a body narrower than 592.
    bool narrow() const;
    QGraphicsWidget* helpCard();
    QGraphicsWidget* controls();
    QGraphicsWidget* center();
    QGraphicsWidget* stageTop();
    QGraphicsWidget* bubbleStage();
    QGraphicsWidget* indicatorStage();
    QGraphicsWidget* overlays();
    QGraphicsWidget* actionRow(const QString& buttonKey, const QString& label, std::function<void()> onTap,
                               QGraphicsWidget* info, const QString& valueKey, std::function<QString()> value,
                               QGraphicsWidget* below = nullptr);
    QGraphicsWidget* taskBar();
    QGraphicsWidget* results();
    QGraphicsWidget* indicatorResults();
    QGraphicsWidget* indicatorLegend(bool compactForm);

    BioButton* chip(const QString& key, const QString& label, std::function<void()> onTap, bool selected,
                          std::optional<quint32> swatch = std::nullopt);
    QGraphicsWidget* label(const QString& text);
    QGraphicsWidget* cell(const QString& text, double factor, std::optional<quint32> bg = std::nullopt,
                          bool head = false, const QString& key = {});
    QGraphicsWidget* stageChip(const QString& text, const QString& key, quint32 background, quint32 colour);
    QGraphicsWidget* slider(const QString& labelText, const QString& value, double at, double min, double max,
                            int divisions, const QString& key, std::function<void(int)> set);

    Simulator m_record;
    std::unique_ptr<photosynthesis::PsController> m_controller;
    QPointer<platform::ui::PainterView> m_stage;
};

}  // namespace zirvel
