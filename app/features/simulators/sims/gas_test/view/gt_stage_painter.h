#pragma once
// The gas test bench: the sample in its jar or tube with its label, and the effect of the test
// on show at run phase t. A new painter is made for every frame from the screen's values.
#include "app/features/simulators/sims/common/view/flame_paint.h"
#include "app/features/simulators/sims/gas_test/model/gt_stage.h"
#include "platform/ui/paint/painter_view.h"

#include <memory>
#include <optional>

namespace zirvel::gt {

// The four flames of the bench, built once per screen.
struct GtFlameSet {
    FlamePaints plain, bright, smoky, blue;
    const FlamePaints& of(GtFlamePaint which) const;
};
std::shared_ptr<const GtFlameSet> gtFlameSet();

struct GtStageInputs {
    const GtSubstance* sample = nullptr;
    std::optional<GtTest> test;
    const GtOutcome* outcome = nullptr;
    bool revealName = true;
    QString popWord;  // already translated
    double run = 0;   // 0..1 over the 2.6 s run
    double loop = 0;  // 0..1 over the 2 s loop
    bool operator==(const GtStageInputs&) const = default;
};

class GtStagePainter final : public platform::ui::Painter {
public:
    GtStagePainter(GtStageInputs inputs, std::shared_ptr<const GtFlameSet> flames);
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;
    const GtStageInputs& inputs() const { return m_in; }

private:
    double t() const { return m_in.test ? m_in.run : 0; }
    void drawVessel(QPainter& p, const GtStageLayout& l) const;
    void drawLabel(QPainter& p, const GtStageLayout& l) const;
    void drawStand(QPainter& p, const GtStageLayout& l) const;
    void drawLamp(QPainter& p, const GtStageLayout& l) const;
    void drawEffect(QPainter& p, const GtStageLayout& l) const;
    void drawGlowingSplint(QPainter& p, const GtStageLayout& l) const;
    void drawBurningSplint(QPainter& p, const GtStageLayout& l) const;
    void drawLimewater(QPainter& p, const GtStageLayout& l) const;
    void drawLitmus(QPainter& p, const GtStageLayout& l) const;
    void drawCopper(QPainter& p, const GtStageLayout& l) const;
    void drawBoil(QPainter& p, const GtStageLayout& l) const;
    void drawNotForState(QPainter& p, const GtStageLayout& l) const;
    void drawSplint(QPainter& p, QPointF tip, QSizeF size) const;
    void drawEmber(QPainter& p, QPointF tip, double strength) const;
    void drawSmoke(QPainter& p, QPointF origin, double strength, QColor colour, double H) const;
    void drawPop(QPainter& p, QPointF centre, const GtStageLayout& l) const;
    void drawSparkle(QPainter& p, QPointF centre) const;
    void drawBubbles(QPainter& p, QRectF rect, int n, double surface, double strength) const;
    void drawDeliveryTube(QPainter& p, const GtStageLayout& l, double crossY, QPointF outlet) const;

    GtStageInputs m_in;
    std::shared_ptr<const GtFlameSet> m_flames;
};

// The catalogue card's still picture: a hydrogen jar popping at a burning splint, a watch glass
// of copper sulfate turning blue, and a red and a blue litmus strip.
class GtPreviewPainter final : public platform::ui::Painter {
public:
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return false; }
};

}  // namespace zirvel::gt
