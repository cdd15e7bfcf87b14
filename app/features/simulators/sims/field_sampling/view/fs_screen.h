#pragma once
// The field-sampling screen: the biology frame with the three mode pills and the task pill; the
// stage of the mode (the field with its running estimate or the close-up of one quadrat, the
// belt transect with its kite diagram, the beetles' plot with the steps and the Lincoln index)
// beside its panel; the bottom bar with the hint or the task and the main button. The controller
// holds every value. Each action lays the screen out again; a frame of the mixing animation only
// repaints the beetles and renews the status texts in place.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/features/simulators/sims/field_sampling/model/fs_controller.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

namespace zirvel {

class FitText;
class BioButton;
class BioSlider;

class BioFieldSamplingSimulator : public BioLabScreen {
    Q_OBJECT
public:
    explicit BioFieldSamplingSimulator(Simulator record,
                                       fieldsampling::FsController::SoundSink sounds = {},
                                       QGraphicsItem* parent = nullptr);
    ~BioFieldSamplingSimulator() override;

    fieldsampling::FsController& controller() { return *m_controller; }
    // The beetles' picture (recapture mode), repainted on every frame.
    platform::ui::PainterView* areaView() const { return m_area; }

protected:
    // The body reads whole in the height a long header leaves it on a row of its own.
    bool bodyYieldsToHeader() const override { return true; }
    bool compactFor(double width, double height) const override;
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    QString layoutKey() const override;
    void refresh() override;

private:
    QGraphicsWidget* stageBox();
    QGraphicsWidget* quadratStage();
    QGraphicsWidget* zoomStage();
    QGraphicsWidget* fieldBox();
    QGraphicsWidget* calcColumn();
    QGraphicsWidget* meanChart();
    QGraphicsWidget* transectStage();
    QGraphicsWidget* recaptureStage();
    QGraphicsWidget* lincolnBox();
    QGraphicsWidget* panel();
    QGraphicsWidget* quadratPanel();
    QGraphicsWidget* quadTable();
    QGraphicsWidget* transectPanel();
    QGraphicsWidget* recapturePanel();
    QGraphicsWidget* bottomBar();

    // The shared controls of the panels and stages.
    FitText* line(const QString& text, const QString& key = {}, quint32 colour = 0xFF2A1F1D,
                  double size = 10.5, bool strong = false, bool wrap = false);
    FitText* caption(const QString& text, const QString& key = {}, int lines = 2,
                     double size = 9.5, quint32 colour = 0xFF4F3E38);
    QGraphicsWidget* title(const QString& text, const QString& key = {});
    QGraphicsWidget* toggle(const QString& label, bool value, std::function<void()> onTap,
                            const QString& key);
    QGraphicsWidget* seg(const QString& label, bool selected, std::function<void()> onTap,
                         const QString& key, quint32 onColour = 0xFF2A1F1D);
    QGraphicsWidget* segRow(const std::vector<QGraphicsWidget*>& children, double height,
                            const std::vector<int>& flex = {});
    QGraphicsWidget* button(const QString& label, std::function<void()> onTap, const QString& key,
                            quint32 background = 0xFFFFFFFF, quint32 foreground = 0xFF2A1F1D,
                            double h = 30);
    BioButton* plainButton(const QString& label, std::function<void()> onTap, const QString& key,
                           quint32 background = 0xFFFFFFFF, quint32 foreground = 0xFF2A1F1D);
    // Two buttons of one height `h`: in the compact layout side by side when their labels stand
    // whole, else one above the other; otherwise one above the other.
    QGraphicsWidget* buttonPair(BioButton* a, BioButton* b, double h);
    QGraphicsWidget* chip(const QString& text, const QString& key);
    QString keep(const QString& text) const;

    Simulator m_record;
    std::unique_ptr<fieldsampling::FsController> m_controller;
    QPointer<platform::ui::PainterView> m_area;
};

// The catalogue picture: the field with eight random quadrats.
QGraphicsWidget* bioFieldSamplingPreview();

}  // namespace zirvel
