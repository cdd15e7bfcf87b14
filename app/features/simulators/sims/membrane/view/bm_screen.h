#pragma once
// The membrane screen: the biology frame with the three tab pills (diffusion, osmosis, potato)
// and the open tab's cards. The controller holds every value. Each frame repaints the box and
// the two cells; the slow beat (ten times a second) renews the counts, the clock, the volumes and
// the chart in place; the screen is laid out again only when what a tab shows changes in kind
// (a tab, a kind of particle, a run paused, a cell's state, a potato stage or check).
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/features/simulators/sims/membrane/model/bm_controller.h"
#include "app/features/simulators/sims/membrane/view/bm_cell_overlay.h"

#include <QPointer>
#include <memory>

namespace zirvel {

class BioMembraneSimulator : public BioLabScreen {
    Q_OBJECT
public:
    explicit BioMembraneSimulator(Simulator record, BioSoundSink sounds = {}, bool ticking = true,
                                  QGraphicsItem* parent = nullptr);
    ~BioMembraneSimulator() override;

    membrane::BmController& controller() { return *m_controller; }
    // The pictures of the open tab that move with the frames: the box (diffusion), the plant
    // cell and the red cell (osmosis); none on the other tabs.
    platform::ui::PainterView* boxView() const { return m_box; }
    platform::ui::PainterView* chartView() const { return m_chart; }
    platform::ui::PainterView* plantView() const { return m_plantView; }
    platform::ui::PainterView* rbcView() const { return m_rbcView; }

protected:
    bool compactFor(double width, double height) const override;
    QGraphicsWidget* header() override;
    QGraphicsWidget* body() override;
    QString layoutKey() const override;
    void refresh() override;

private:
    QGraphicsWidget* diffusionTab();
    QGraphicsWidget* diffStage();
    QGraphicsWidget* diffChart();
    QGraphicsWidget* diffControls();
    QGraphicsWidget* osmosisTab();
    QGraphicsWidget* cellCard(bool plant);
    QGraphicsWidget* solutionControl();
    QGraphicsWidget* osmosisInfo();
    QGraphicsWidget* potatoTab();
    QGraphicsWidget* actionRow();
    QGraphicsWidget* tubesCard();
    QGraphicsWidget* graphCard();

    QGraphicsWidget* seg(const char* label, bool selected, std::function<void()> onTap, const QString& key);
    QGraphicsWidget* card(QGraphicsWidget* content, const QString& key);
    FitText* text(const QString& shown, double size, int weight, quint32 colour, int lines, double least,
                  const QString& key = {});
    // The slow beat: a change in kind lays the screen out again, anything else renews it in place.
    void slowBeat();

    Simulator m_record;
    std::unique_ptr<membrane::BmController> m_controller;
    QPointer<platform::ui::PainterView> m_box;
    QPointer<platform::ui::PainterView> m_chart;
    QPointer<platform::ui::PainterView> m_plantView;
    QPointer<platform::ui::PainterView> m_rbcView;
    // The volumes the two cells' bodies are drawn at (they take turns while both change).
    membrane::BmBodyTurns m_bodies;
};

}  // namespace zirvel
