#pragma once
// The precipitation lab: the cation bottles on the left, the anion bottles on the right, the
// stage and the info panel between them, and under them the three numbered steps (mix, filter,
// dry), the clean-up and the solubility rule of the chosen anion. A counter in the header shows
// how many of the precipitates the learner has found; a bottle whose precipitates are all found
// carries a tick. Laid out at 592 × 360 or more and shrunk to fit a smaller window.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/precip_lab/model/precip_lab.h"
#include "app/features/simulators/sims/precip_lab/model/precip_lab_stage.h"

namespace zirvel::pl {

class PrecipLabSimulator : public SimBareScreen {
    Q_OBJECT
public:
    explicit PrecipLabSimulator(const Simulator& record = {}, QGraphicsItem* parent = nullptr);
    ~PrecipLabSimulator() override;

    const PrecipLab& lab() const { return m_lab; }
    // What the stage is drawn from now.
    PlStageInput stageInput() const;
    platform::ui::PainterView* stage() const { return m_stage; }

    // The screen's actions, as its controls call them.
    void pickCation(int i);
    void pickAnion(int j);
    void mix();
    void filter();
    void dry();
    void cleanUp();

protected:
    void arrange(const QRectF& content) override;

private:
    void tick(platform::time::Micros);
    // Steps are timed on the monotonic clock, so what the stage shows at a moment does not
    // depend on how often frames come.
    static qint64 nowMs() { return platform::time::monotonicUs() / 1000; }
    bool stale() const;
    void rebuild();
    void refresh();
    void showStage();
    QGraphicsWidget* buildHeader();
    QGraphicsWidget* buildPicker(bool cations);
    QGraphicsWidget* buildTopRow();
    QGraphicsWidget* buildLines();
    QGraphicsWidget* buildActions();
    QGraphicsWidget* buildRules();

    Simulator m_record;
    PrecipLab m_lab;
    quint64 m_textGeneration = 0;
    bool m_compact = false;
    bool m_rebuildQueued = false;
    int m_rulesAnion = -1;
    PlLines m_shownLines;
    bool m_smallPanel = false;
    platform::ui::Slot* m_header = nullptr;
    platform::ui::Slot* m_cations = nullptr;
    platform::ui::Slot* m_anions = nullptr;
    platform::ui::Slot* m_topRow = nullptr;
    platform::ui::Slot* m_lines = nullptr;
    platform::ui::Slot* m_actions = nullptr;
    platform::ui::Slot* m_rules = nullptr;
    platform::ui::PainterView* m_stage = nullptr;
    class Body;
    Body* m_body = nullptr;
};

}  // namespace zirvel::pl
