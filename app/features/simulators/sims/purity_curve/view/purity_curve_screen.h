#pragma once
// The heating curves: the substance list (pure substances and mixtures) and the heat and reset
// buttons on the left; on the right the melt strip of each shown substance with its state and
// temperature, the temperature-time chart with its legend, and the note of each substance. In
// compare mode two substances of one family are heated side by side.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/purity_curve/model/purity_curve.h"
#include "platform/time/clock.h"

#include <vector>

namespace zirvel::pc {

inline constexpr int kPcWobbleMs = 2400;

class PurityCurveSimulator : public SimBareScreen {
    Q_OBJECT
public:
    explicit PurityCurveSimulator(const Simulator& record = {}, QGraphicsItem* parent = nullptr);
    ~PurityCurveSimulator() override;

    const PurityCurve& state() const { return m_state; }
    // The run's progress 0..1; 0 before a run.
    double progress() const;
    bool heating() const { return m_state.started() && progress() < 1; }
    platform::ui::PainterView* chart() const { return m_chart; }

    void select(int i);
    void toggleCompare();
    void heat();
    void reset();

protected:
    void arrange(const QRectF& content) override;

private:
    void tick();
    void rebuild();
    void refreshRun();
    void showPictures();
    QGraphicsWidget* buildHeader();
    QGraphicsWidget* buildList();
    QGraphicsWidget* buildActions();
    QGraphicsWidget* buildStrips();
    QGraphicsWidget* buildLegend();
    QGraphicsWidget* buildNotes();
    // What the parts rebuilt during a run show; they are built again only when it changes.
    QString runKey() const;

    Simulator m_record;
    PurityCurve m_state;
    platform::time::Micros m_startUs = 0;
    quint64 m_textGeneration = 0;
    bool m_compact = false;
    bool m_narrow = false;
    bool m_rebuildQueued = false;
    QString m_shownRunKey;
    platform::ui::Slot* m_header = nullptr;
    platform::ui::Slot* m_list = nullptr;
    platform::ui::Slot* m_actions = nullptr;
    platform::ui::Slot* m_strips = nullptr;
    platform::ui::Slot* m_legend = nullptr;
    platform::ui::Slot* m_notes = nullptr;
    platform::ui::PainterView* m_chart = nullptr;
    std::vector<platform::ui::PainterView*> m_stripViews;
    class Body;
    Body* m_body = nullptr;
};

}  // namespace zirvel::pc
