#pragma once
// The leaf-colours lab at "/labs/bio-leaf-colors": rub a leaf over a paper strip, dip the strip
// into solvent and watch the spot climb apart into its pigments, then run a strip from a leaf of
// the other season beside it; then the result with up to three stars. A stage card on the left
// and the step's panel on the right; the result replaces both.
#include "app/features/labs/bio_leaf_colors/model/bio_leaf_colors_geo.h"
#include "app/features/labs/bio_leaf_colors/view/bio_leaf_colors_painters.h"
#include "app/features/labs/kit/lab_kit.h"

#include <array>
#include <memory>
#include <optional>

namespace zirvel {
class LabStageBox;
}

namespace zirvel::labs::leaf {

class BioLeafColorsLabScreen : public LabScaffold {
    Q_OBJECT
public:
    explicit BioLeafColorsLabScreen(SimShell shell, QGraphicsItem* parent = nullptr);
    ~BioLeafColorsLabScreen() override;

    const LeafColorsLab& lab() const { return m_lab; }
    LeafStep step() const { return m_lab.step; }
    double now() const { return m_clock.value(); }
    // The warning shown on the stage (translated), empty when none.
    QString warning() const { return m_warn ? m_warnText : QString(); }
    // The stage's geometry of its last layout; none before it.
    const std::optional<LeafGeo>& geo() const { return m_geo; }
    // What the stage paints now.
    std::shared_ptr<const LeafStagePainter> stagePainter() const { return m_stagePainter; }
    // The pigment labels as they stand now.
    const std::vector<LeafLabel>& labels() const { return m_labels; }

private:
    void rebuild();
    void go(LeafStep step);
    void next();
    void back();
    void restart(std::optional<LeafSeason> first);
    void showWarn();
    void tick();
    void showStage();
    void moveLabels();
    void rubButton();
    void rubTravel(double pixels);
    void onStroke(bool wasEnough);
    void dip();
    void retry();
    void season();
    void pointerDown(int id, QPointF at);
    void pointerMove(int id, QPointF at);
    void pointerUp(int id);
    QString warningText() const;

    QGraphicsWidget* content(double w);
    QGraphicsWidget* panel();
    QGraphicsWidget* stage();
    void stageOverlays(QSizeF size, LabStageBox& box);
    QGraphicsWidget* result(double w);
    QGraphicsWidget* resultCard();
    QGraphicsWidget* resultInfo();

    struct Finger {
        int pointer = 0;
        QPointF start, last;
    };

    LeafColorsLab m_lab;
    bool m_warn = false;
    QString m_warnText;
    LabWarnTimer m_warnTimer;
    LabStageClock m_clock;
    LabStepFlow<LeafStep> m_steps;
    std::optional<LeafGeo> m_geo;
    std::optional<Finger> m_finger;
    bool m_runNoticed = false;
    bool m_compareNoticed = false;
    // The panel shows less than the lab: it waits for the rubbing finger to lift.
    bool m_panelStale = false;
    LabScaled* m_scaled = nullptr;
    platform::ui::PainterView* m_stageView = nullptr;
    platform::ui::PainterView* m_moveView = nullptr;
    platform::ui::PainterView* m_leaderView = nullptr;
    std::array<QGraphicsWidget*, 4> m_labelPills{};
    std::vector<LeafLabel> m_labels;
    std::shared_ptr<const LeafStagePainter> m_stagePainter;
};

QGraphicsWidget* makeBioLeafColorsLabScreen(SimShell shell);

}  // namespace zirvel::labs::leaf
