#pragma once
// The selection screen: the biology frame with the three mode pills (moths, antibiotics, goats)
// and the tasks toggle; the stage of the mode beside its chart, over the bottom bar (the hint or
// the task strip, and the mode's action buttons); and the control card of the mode. The trunk,
// the dish and the hunt's time bar repaint on every frame of the controller; the rest is laid
// out again only when a choice, a generation, a day or the tasks change.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_strip.h"
#include "app/features/simulators/sims/selection/model/sl_controller.h"

#include "platform/ui/paint/painter_view.h"

#include <QPointer>

namespace zirvel {

class BioSelectionSimulator : public BioTaskLabScreenOf<selection::SlController> {
    Q_OBJECT
public:
    explicit BioSelectionSimulator(Simulator record, BioSoundSink sounds = {}, bool ticking = true,
                                   QGraphicsItem* parent = nullptr);

protected:
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    QString layoutKey() const override;

private:
    void repaintMoving();

    // The current task is met and its mode is shown: its success and next button stand on the
    // stage, not in the bar.
    bool successOnStage() const;
    // `footClear`: how far above the stage's foot the task's badge stands on a stage that wide
    // (the stage's own parts below it).
    QGraphicsWidget* stageFrame(QGraphicsWidget* stage, std::optional<quint32> background,
                                std::function<double(double width)> footClear = {});
    // The band under the dish that holds its counts.
    double dishFoot() const;
    QGraphicsWidget* herdStage();
    QGraphicsWidget* goatTile(int index);
    QGraphicsWidget* dishStage();
    QGraphicsWidget* mothStage();
    QGraphicsWidget* chartCard(const QString& title, std::vector<QGraphicsWidget*> children,
                               int chartAt);
    QGraphicsWidget* herdChart();
    QGraphicsWidget* dishChart();
    QGraphicsWidget* mothChart();

    QGraphicsWidget* controls();
    QGraphicsWidget* herdControls();
    QGraphicsWidget* dishControls();
    QGraphicsWidget* mothControls();
    QGraphicsWidget* bottomBar();
    QGraphicsWidget* actions();

    QGraphicsWidget* seg(const QString& label, bool selected, std::function<void()> onTap,
                         const QString& key, double fontSize = 11);
    QGraphicsWidget* segRow(std::vector<QGraphicsWidget*> segments, bool tall);
    QGraphicsWidget* caption(const QString& text, int lines = 2);
    QGraphicsWidget* cardButton(const QString& label, std::function<void()> onTap,
                                const QString& key, double fontSize, double height);
    QGraphicsWidget* swatchLabel(quint32 colour, const QString& text, const QString& key,
                                 bool round);

    // Raised on every frame of the controller: the trunk and the dish repaint.
    platform::ui::RepaintNotifier m_frames;
    QPointer<platform::ui::PainterView> m_trunk, m_timeBar;
    // The dish's counts at its foot, which take a second line on a narrow dish.
    QPointer<QGraphicsWidget> m_dishCounts;
};

}  // namespace zirvel
