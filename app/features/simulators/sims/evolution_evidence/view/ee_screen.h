#pragma once
// The evidence-of-evolution screen: the biology frame with the four mode pills; in the dig mode
// the cut with its gestures and chips beside the finds panel (chips, find card, the two phase
// buttons); the bottom bar with the hint and the action button. The modes not built yet show
// that they come later. The controller holds every value; the screen rebuilds when what it lays
// out changes and otherwise only gives the cut a new picture.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/evolution_evidence/model/ee_controller.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/paint/painter_view.h"

#include <QPointer>
#include <memory>

namespace zirvel {

class BioSimFrame;

class BioEvolutionEvidenceSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit BioEvolutionEvidenceSimulator(Simulator record, EeController::SoundSink sounds = {},
                                           QGraphicsItem* parent = nullptr);
    ~BioEvolutionEvidenceSimulator() override;

    EeController& controller() { return *m_controller; }
    BioSimFrame* frame() const { return m_frame; }
    bool compact() const { return m_compact; }
    int buildCount() const { return m_builds; }
    QString title() const { return m_title; }
    // The cut's picture view and its gesture area, when the dig is shown.
    platform::ui::PainterView* digView() const { return m_digView; }
    platform::ui::GestureArea* digArea() const { return m_digArea; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void sync();
    void build();
    void newFrame();
    QString layoutKey() const;
    void refreshDig();
    QGraphicsWidget* header();
    QGraphicsWidget* body();
    QGraphicsWidget* stageCard(QGraphicsWidget* child, quint32 fill);
    QGraphicsWidget* digStage();
    QGraphicsWidget* digControls();
    QGraphicsWidget* findChip(EeFind find);
    QGraphicsWidget* findCard(EeFind find);
    QGraphicsWidget* emptyCard();
    SimReadableContent findReadable(EeFind find) const;
    QGraphicsWidget* bottomBar();
    QString hintText() const;

    Simulator m_record;
    std::unique_ptr<EeController> m_controller;
    BioSimFrame* m_frame = nullptr;
    QPointer<platform::ui::PainterView> m_digView;
    QPointer<platform::ui::GestureArea> m_digArea;
    QString m_key;
    QString m_title;
    bool m_compact = false;
    int m_builds = 0;
};

// The catalogue picture: the dug-out cut beside a fully painted bat wing.
QGraphicsWidget* bioEvolutionEvidencePreview();

}  // namespace zirvel
