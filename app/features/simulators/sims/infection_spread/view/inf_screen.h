#pragma once
// The infection outbreak screen: the biology frame with the two mode pills (the class, herd
// immunity) and the tasks toggle; the stage card with the day chip, the title and the picture and
// table chips over the map beside the ill-today chart, or the results table; below it the bottom
// bar (the outbreak's progress, or the task strip, and the main button); and the controls card of
// the mode with the results of the current condition, the legend and the note. The controller
// holds every value: each running frame renews the map, the chart, the day and the counts in
// place, and the screen is laid out again only when a choice, the run count, the table, the
// button or the tasks change.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_strip.h"
#include "app/features/simulators/sims/infection_spread/model/inf_controller.h"

#include <QPointer>

namespace zirvel {

class BioSlider;

class BioInfectionSimulator : public BioTaskLabScreenOf<infection::InfController> {
    Q_OBJECT
public:
    explicit BioInfectionSimulator(Simulator record, BioSoundSink sounds = {}, bool ticking = true,
                                   QGraphicsItem* parent = nullptr);

    platform::ui::PainterView* mapView() const { return m_map; }

protected:
    QString titleFor(double width) const override;
    bool compactFor(double width, double height) const override;
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    QString layoutKey() const override;
    void built() override;

private:
    QGraphicsWidget* stage();
    QGraphicsWidget* stageHead();
    QGraphicsWidget* dayChip();
    QGraphicsWidget* pictureView();
    QGraphicsWidget* chartBox();
    QGraphicsWidget* tableView();
    QGraphicsWidget* controls();
    QGraphicsWidget* vaccineSlider(int most);
    QGraphicsWidget* results();
    QGraphicsWidget* legend();
    QGraphicsWidget* note();
    QGraphicsWidget* bottomBar();

    QGraphicsWidget* chip(const QString& text, const QString& key, bool dark,
                          std::function<void()> onTap = {}, std::function<QString()> value = {},
                          const QString& widest = {});
    QGraphicsWidget* seg(const QString& label, bool selected, std::function<void()> onTap, const QString& key,
                         double size = 10.5);
    QGraphicsWidget* cell(const QString& text, Qt::Alignment align = Qt::AlignHCenter, bool head = false,
                          const QString& key = {});
    QGraphicsWidget* tableLine(const std::vector<QGraphicsWidget*>& cells, bool head);

    QPointer<platform::ui::PainterView> m_map;
    QPointer<BioSlider> m_vaccine;
    BioKeptScroll m_controlsScroll;
    int m_scrolledMode = -1;
};

}  // namespace zirvel
