#pragma once
// The homeostasis screen: the biology frame with the three mode pills (warmth, glucose, the
// feedback loop) and the task pill; the stage of the mode beside its right-hand panel, the
// control card, and the bottom bar with the hint or the task and the fast button. The controller
// holds every value. The pictures follow every frame; the texts and chips are renewed in place
// when the controller rebuilds, and the screen is laid out again only when what it shows changes
// in kind.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/features/simulators/sims/homeostasis/model/hs_controller.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

namespace zirvel {

class FitText;

class BioHomeostasisSimulator : public BioLabScreen {
    Q_OBJECT
public:
    explicit BioHomeostasisSimulator(Simulator record, homeostasis::HsController::SoundSink sounds = {},
                                     bool ticking = true, QGraphicsItem* parent = nullptr);
    ~BioHomeostasisSimulator() override;

    homeostasis::HsController& controller() { return *m_controller; }
    // The stage's main picture (figure, organ board or loop) and the graph of the mode on show.
    platform::ui::PainterView* stageView() const { return m_stage; }
    platform::ui::PainterView* graphView() const { return m_graph; }

protected:
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    QString layoutKey() const override;
    void refresh() override;

private:
    FitText* label(const QString& text, const QString& key, double size, int weight, quint32 colour,
                   int lines = 1, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, double least = 0);
    QGraphicsWidget* chip(FitText* text, bool dark);
    QGraphicsWidget* seg(const QString& text, bool on, std::function<void()> onTap, const QString& key);
    QGraphicsWidget* segRow(const QString& title, std::vector<QGraphicsWidget*> segs);
    QGraphicsWidget* caption(const QString& text, const QString& key, int lines);
    QGraphicsWidget* banner(const QString& text);
    QGraphicsWidget* resetButton();
    QGraphicsWidget* bar(std::function<double()> fill, quint32 colour, double height, const QString& key);

    QGraphicsWidget* stageFrame(QGraphicsWidget* child);
    QGraphicsWidget* graphCard(const QString& title, std::function<QString()> note, QGraphicsWidget* graph,
                               QGraphicsWidget* footer, double footerHeight);
    QGraphicsWidget* tempGraph(bool loop, QGraphicsWidget* footer);

    QGraphicsWidget* thermoControls();
    QGraphicsWidget* thermoStage();
    QGraphicsWidget* thermoRight();
    QGraphicsWidget* levelCard(int index);
    QGraphicsWidget* glucoseControls();
    QGraphicsWidget* glucoseStage();
    QGraphicsWidget* glucoseRight();
    QGraphicsWidget* hormoneCard(int index);
    QGraphicsWidget* glycogenLegend();
    QGraphicsWidget* loopControls();
    QGraphicsWidget* loopStage();
    QGraphicsWidget* loopGraphCard();
    QGraphicsWidget* bottomBar();

    Simulator m_record;
    std::unique_ptr<homeostasis::HsController> m_controller;
    QPointer<platform::ui::PainterView> m_stage;
    QPointer<platform::ui::PainterView> m_graph;
};

}  // namespace zirvel
