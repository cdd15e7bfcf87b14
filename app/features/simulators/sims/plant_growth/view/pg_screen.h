#pragma once
// The plant growth screen: the biology frame with the two lab pills and the tasks pill; the stage
// card (the compared pair's chips, grid or table, the day or week, the fairness strip, the cups or
// jars with their bars, or the results table) over the bottom bar (the hint or the task strip,
// and the run button); and the set-up panel of the shown lab. The controller holds every value:
// a running frame renews the drawings, the counts and the slider in place, and the screen is laid
// out again only when a choice, the run's state, the tasks or the notice change.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_strip.h"
#include "app/features/simulators/sims/plant_growth/model/pg_controller.h"

#include <QPointer>
#include <array>

namespace zirvel {

class BioPlantGrowthSimulator : public BioTaskLabScreenOf<plant_growth::PgController> {
    Q_OBJECT
public:
    explicit BioPlantGrowthSimulator(Simulator record, BioSoundSink sounds = {}, bool ticking = true,
                                     QGraphicsItem* parent = nullptr);

protected:
    bool compactFor(double width, double height) const override;
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    QString layoutKey() const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* stageFrame();
    QGraphicsWidget* stageCard();
    QGraphicsWidget* stageHeader();
    QGraphicsWidget* verdictStrip();
    QGraphicsWidget* containers();
    QGraphicsWidget* cupCell(int i);
    QGraphicsWidget* jarCell(int i);
    QGraphicsWidget* numbered(int i, QGraphicsWidget* drawing);
    QGraphicsWidget* tableView();
    QGraphicsWidget* germControls();
    QGraphicsWidget* mineralControls();
    QGraphicsWidget* daySlider();
    QGraphicsWidget* fastButton();
    QGraphicsWidget* bottomBar();

    QGraphicsWidget* seg(const QString& label, bool selected, bool editable,
                         std::function<void()> onTap, const QString& key, double size = 10.5);
    QGraphicsWidget* segRows(std::vector<std::vector<QGraphicsWidget*>> rows);
    QGraphicsWidget* line(std::function<QString()> text, const QString& key, quint32 colour,
                          bool display, double height, int lines, double size);
    QGraphicsWidget* caption(std::function<QString()> text, const QString& key, quint32 colour,
                             double size);

    double jarDay(int jar);

    bool m_narrow = false;
    // The day each jar's picture shows (see jarDay).
    std::array<double, plant_growth::kPgJars> m_jarDays{};
};

}  // namespace zirvel
