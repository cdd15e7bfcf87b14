#pragma once
// The enzyme lab screen: the biology frame with the Explore/Tasks pills; the conditions panel
// (enzyme, sliders, pretreatment, inhibitor, catalase source), the centre column (the stage card
// with the particle tube and the enzyme's readout, the action row, the info bar) and the graph
// card (progress or results). The screen model holds every value. The screen lays itself out
// again only when the conditions, the mode or the window's size class change; the stage card,
// the action row, the info bar and the graph card each sit in a slot renewed on its own when what
// it shows changes (a run's end, a new result, a hint), and on every other tick the stage, the
// readout, the chart and the clock and readout texts get their new values in place.
#include "app/core/widgets/fit_text.h"
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_bar.h"
#include "app/features/simulators/sims/enzyme_lab/model/el_screen_model.h"
#include "platform/time/clock.h"
#include "platform/time/frame_step.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/paint/painter_view.h"

#include <QPointer>
#include <memory>

namespace zirvel {

class SimSlot;

class BioEnzymeLabSimulator : public BioLabScreen {
    Q_OBJECT
public:
    explicit BioEnzymeLabSimulator(Simulator record, std::function<void(LabSound)> sounds = {},
                                   QGraphicsItem* parent = nullptr);
    ~BioEnzymeLabSimulator() override;

    ElScreenModel& model() { return *m_model; }
    // Parts renewed in their slots without laying the whole screen out again.
    int partBuildCount() const { return m_partBuilds; }
    // One frame of dt seconds, as the frame loop gives it.
    void frameStep(double dt);
    // Stops or starts the frame loop (a test drives the frames itself).
    void setTicking(bool on);
    // Lays the whole screen out again from the model (a test compares it with the parts renewed
    // in place).
    void rebuildAll();

protected:
    bool compactFor(double width, double height) const override;
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    QString layoutKey() const override;
    void refresh() override;
    void built() override;

private:
    void sync();
    void refreshPictures();
    void watchNotice();
    QString stageKey() const;
    QString actionKey() const;
    QString infoKey() const;
    QString graphKey() const;
    QString resultKey() const;
    QGraphicsWidget* resultBox();
    bool renewParts();
    void change(const std::function<void()>& step);
    QGraphicsWidget* conditionsPanel();
    QGraphicsWidget* centreColumn();
    QGraphicsWidget* stageCard();
    QGraphicsWidget* readout();
    QGraphicsWidget* actionRow();
    QGraphicsWidget* infoBar();
    QGraphicsWidget* graphCard();
    BioTaskState taskState();

    Simulator m_record;
    std::unique_ptr<ElScreenModel> m_model;
    std::shared_ptr<ElField> m_field;
    std::unique_ptr<platform::time::FrameLoop> m_loop;
    platform::time::Timer m_noticeTimer;
    QPointer<platform::ui::PainterView> m_stageView;
    QPointer<platform::ui::PainterView> m_readoutView;
    QPointer<platform::ui::PainterView> m_chartView;
    QPointer<FitText> m_statusText;
    QPointer<FitText> m_captionText;
    QPointer<platform::ui::PainterView> m_legendView;
    QPointer<platform::ui::ScrollView> m_conditionsScroll;
    qreal m_conditionsOffset = 0;
    qreal m_keptOffset = 0;  // the offset a new layout scrolls the conditions back to
    QPointer<SimSlot> m_stageSlot;
    QPointer<SimSlot> m_actionSlot;
    QPointer<SimSlot> m_infoSlot;
    QPointer<SimSlot> m_graphSlot;
    QPointer<SimSlot> m_resultSlot;
    QString m_stageKey;
    QString m_actionKey;
    QString m_infoKey;
    QString m_graphKey;
    QString m_resultKey;
    bool m_captionStrong = false;
    int m_partBuilds = 0;
    int m_noticeSerial = 0;
    std::vector<QPointer<BioSlider>> m_sliders;  // the conditions' sliders, in their order
};

// The catalogue picture: the particle tube's still scene.
QGraphicsWidget* bioEnzymeLabPreview();

}  // namespace zirvel
