#pragma once
// The microscope screen: the biology frame with the two mode pills (exploring, tasks); on the
// left the slides, the stains and the stage seen from above; in the middle the field of view with
// its tags, ruler reading, warning and task success over the bar (the hint, or the task and the
// measure button); on the right the objectives, the eyepiece line, the side view with the two
// focus wheels and the light. The controller holds every value. Focusing, pushing the slide, the
// light and the ruler renew the parts in place; the screen is laid out again only when a choice,
// the mode, the task or the ruler mode changes, and never while a wheel, the light or the field is
// held.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_strip.h"
#include "app/features/simulators/sims/microscope/model/ms_controller.h"

#include <QPointer>

namespace zirvel {

namespace microscope {
class MsFocusWheel;
}

class BioMicroscopeSimulator : public BioTaskLabScreenOf<microscope::MsController> {
    Q_OBJECT
public:
    explicit BioMicroscopeSimulator(Simulator record, BioSoundSink sounds = {}, bool ticking = true,
                                    QGraphicsItem* parent = nullptr);

    platform::ui::PainterView* fieldView() const { return m_field; }
    // Repaints of the field that drew new bands of the slide's tiles and asked for another frame.
    int bandFrames() const { return m_bandFrames; }

protected:
    bool compactFor(double width, double height) const override;
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    QString layoutKey() const override;

private:
    QGraphicsWidget* leftPanel();
    QGraphicsWidget* rightPanel();
    QGraphicsWidget* centerPanel();
    QGraphicsWidget* field();
    QGraphicsWidget* bottomBar();
    QGraphicsWidget* focusRow();
    platform::ui::PainterPtr fieldPainter();
    void fieldFrame();
    void hold(bool on);

    QPointer<platform::ui::PainterView> m_field;
    // Where the slide was when the field's painter was last made.
    QPointF m_paintedOffset;
    int m_holds = 0;
    int m_bandFrames = 0;
};

}  // namespace zirvel
