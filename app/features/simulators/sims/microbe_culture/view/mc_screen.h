#pragma once
// The microbe culture screen: the biology frame with the three mode pills (the dishes, the growth
// curve, the antibiotic discs) and the tasks toggle; the stage of the mode over the bottom bar
// (the hint or the task strip, and the mode's action button); and the control card of the mode.
// The controller holds every value: each frame renews the pictures and the texts in place, and
// the screen is laid out again only when a choice, a stage, the tasks or the notice change.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_strip.h"
#include "app/features/simulators/sims/microbe_culture/model/mc_controller.h"

namespace platform::ui {
class Column;
}

namespace zirvel {

class BioMicrobeCultureSimulator : public BioTaskLabScreenOf<microbe::McController> {
    Q_OBJECT
public:
    explicit BioMicrobeCultureSimulator(Simulator record, BioSoundSink sounds = {},
                                        bool ticking = true, QGraphicsItem* parent = nullptr);

protected:
    QString titleFor(double width) const override;
    bool compactFor(double width, double height) const override;
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    QString layoutKey() const override;

private:
    QGraphicsWidget* stage();
    QGraphicsWidget* cultureStage();
    QGraphicsWidget* steps(const QStringList& names, int current, std::function<double()> hoursNow);
    QGraphicsWidget* curveStage();
    QGraphicsWidget* phaseLegends();
    QGraphicsWidget* discStage();
    QGraphicsWidget* discTable();
    QGraphicsWidget* discCaption();
    QGraphicsWidget* controls();
    QGraphicsWidget* cultureControls();
    QGraphicsWidget* curveControls();
    QGraphicsWidget* discControls();
    QGraphicsWidget* bottomBar();

    QGraphicsWidget* title(const QString& text);
    QGraphicsWidget* seg(const QString& label, bool selected, std::function<void()> onTap,
                         const QString& key, int maxLines = 2);
    QGraphicsWidget* segRows(std::vector<std::vector<QGraphicsWidget*>> rows);
    QGraphicsWidget* note(std::function<QString()> value, const QString& key, int lines,
                          double size = 10, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop);
    void addNote(platform::ui::Column* col, QGraphicsWidget* note, int flex) const;
    QGraphicsWidget* fastButton();
};

}  // namespace zirvel
