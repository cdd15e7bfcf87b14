#pragma once
// The kidney screen: the biology frame with the four mode pills and the tasks toggle; the mode's
// main view over the info strip (the hint, or the task strip and its next button) beside the
// control card. The controller holds every value: each frame renews the pictures and the texts
// that move in place, and the screen is laid out again only when a choice, a run's state, the
// tasks or a shown sentence change.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_strip.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/kidney/model/kd_controller.h"

#include <QPointer>
#include <functional>
#include <memory>

namespace platform::ui {
class PositionedStack;
}

namespace zirvel {

class BioKidneySimulator : public BioTaskLabScreenOf<kidney::KdController> {
    Q_OBJECT
public:
    explicit BioKidneySimulator(Simulator record, kidney::KdController::SoundSink sounds = {},
                                bool ticking = true, QGraphicsItem* parent = nullptr);

    // The picture of the mode shown that moves each frame (the nephron, the duct, the dialyser).
    platform::ui::PainterView* stageView() const { return m_stage; }

protected:
    // The body reads whole in the height a long header leaves it on a row of its own.
    bool bodyYieldsToHeader() const override { return true; }
    QString titleFor(double width) const override;
    bool compactFor(double width, double height) const override;
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    QString layoutKey() const override;

private:
    QGraphicsWidget* mainView();
    QGraphicsWidget* controls();
    QGraphicsWidget* infoBar();
    QGraphicsWidget* nephronStage(bool analysis);
    QGraphicsWidget* nephronControls();
    QGraphicsWidget* table();
    QGraphicsWidget* partCard();
    // The part card's reading view: the part's name and every crossing there, with their legend.
    SimReadableContent partReadable() const;
    QGraphicsWidget* analysisMain();
    QGraphicsWidget* analysisControls();
    QGraphicsWidget* stripCard();
    QGraphicsWidget* waterMain();
    QGraphicsWidget* waterControls();
    QGraphicsWidget* dialysisMain();
    QGraphicsWidget* dialysisControls();
    QGraphicsWidget* pill(const QString& label, bool selected, std::function<void()> onTap, const QString& key,
                          platform::ui::PainterPtr figure = {});
    QGraphicsWidget* title(const char* source);
    QGraphicsWidget* runButton(const QString& label, bool running, std::function<void()> onTap, const QString& key);
    QGraphicsWidget* frameBox(QGraphicsWidget* child, const QString& key, quint32 colour);
    // A label over a picture: at most `maxWidth` wide for the picture's size and hidden while that
    // is under 62; `at` gives its top-left corner for the picture's size and its own.
    void stageChip(platform::ui::PositionedStack* stack, const QString& text, const QString& key,
                   std::function<double(QSizeF)> maxWidth, std::function<QPointF(QSizeF, QSizeF)> at);
    double size(double wide) const;
    double floor(double wide) const;

    QPointer<platform::ui::PainterView> m_stage;
};

}  // namespace zirvel
