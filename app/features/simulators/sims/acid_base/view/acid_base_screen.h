#pragma once
// The acid-base solutions screen: a ready solution or the learner's own acid or base, seen
// through a lens of wobbling particles or as a bar graph, measured with a pH meter, pH paper or
// a conductivity tester, with the dissociation equation under the stage.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/acid_base/model/acid_base_lab.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/paint/painter_view.h"

#include <memory>

namespace platform::time {
class AnimationController;
}

namespace platform::ui {
class Slot;
class PainterView;
}

namespace zirvel {
class FitText;
class SimSegmented;
}

namespace zirvel::ab {

class AcidBaseLabPainter;

class AcidBaseSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit AcidBaseSimulator(Simulator record, QGraphicsItem* parent = nullptr);
    ~AcidBaseSimulator() override;

    const AbLab& lab() const { return m_lab; }
    void setMode(AbLab::Mode mode);
    void selectSolution(AbSolution kind);
    void updateCustom(const AbCustomChange& change);
    void selectView(AbView view);
    void selectTool(AbTool tool);
    void reset();

    // The wobble's phase and whether it runs.
    double jiggle() const;
    bool jiggling() const;
    const AcidBaseLabPainter* stagePainter() const;
    // The equation as the strip shows it ("2 H₂O ⇌ H₃O⁺ + OH⁻").
    QString equationText() const;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void showStage();
    void syncJiggle();
    void rebuildEquation();
    void rebuildSolutionPanel();
    void rebuildStrength();
    void rebuildViews();
    void rebuildTools();
    void refreshCustomTexts();

    Simulator m_record;
    AbLab m_lab;
    AbSolutionData m_data;
    QString m_equation;
    QGraphicsWidget* m_body = nullptr;
    platform::ui::PainterView* m_stage = nullptr;
    platform::ui::Slot* m_strip = nullptr;
    SimSegmented* m_mode = nullptr;
    platform::ui::Slot* m_solutionPanel = nullptr;
    platform::ui::Slot* m_strength = nullptr;  // the strength slider, inside the own-solution panel
    FitText* m_concValue = nullptr;
    FitText* m_strengthValue = nullptr;
    platform::ui::Slot* m_views = nullptr;
    platform::ui::Slot* m_tools = nullptr;
    std::unique_ptr<platform::time::AnimationController> m_jiggle;
};

// The list preview: a strong acid through the lens, reading pH 2.00.
class AcidBasePreviewPainter final : public platform::ui::Painter {
public:
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return false; }
    // The reading's font size for a preview this big: 0.07 of the beaker's height, 10..22.
    static double readingSize(QSizeF size);
};
QGraphicsWidget* acidBasePreview();

}  // namespace zirvel::ab
