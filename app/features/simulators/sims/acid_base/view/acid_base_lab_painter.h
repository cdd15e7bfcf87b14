#pragma once
// The acid-base stage: a one-litre beaker of the solution, seen through a lens of wobbling
// particles or as a log-scale bar graph of its concentrations, and measured with a pH meter, pH
// paper with its colour key, or a conductivity tester whose bulb glows with the ions.
#include "app/features/simulators/sims/acid_base/model/acid_base_lab.h"
#include "platform/ui/paint/painter_view.h"

#include <QRectF>

namespace zirvel::ab {

struct AbStageLayout {
    QRectF beaker;
    double waterTop = 0;
    QPointF lensCentre;
    double lensRadius = 0;
};
AbStageLayout abStageLayout(QSizeF size);

// The height of a bar of the graph for a concentration: log₁₀ clamped to 10⁻¹³..10², as a share
// of the plot's height.
double abBarShare(double conc);

class AcidBaseLabPainter final : public platform::ui::Painter {
public:
    AcidBaseLabPainter(AbSolutionData data, AbView view, AbTool tool,
                       QVector<LabParticle> particles, double jiggle)
        : m_data(std::move(data)), m_view(view), m_tool(tool), m_particles(std::move(particles)),
          m_jiggle(jiggle)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

    const AbSolutionData& data() const { return m_data; }
    AbView view() const { return m_view; }
    AbTool tool() const { return m_tool; }
    double jiggle() const { return m_jiggle; }

private:
    void paintBeaker(QPainter& p, const AbStageLayout& l) const;
    void paintLens(QPainter& p, const AbStageLayout& l) const;
    void paintGraph(QPainter& p, const AbStageLayout& l) const;
    void paintMeter(QPainter& p, const AbStageLayout& l) const;
    void paintPaper(QPainter& p, const AbStageLayout& l) const;
    void paintKey(QPainter& p, QSizeF size) const;
    void paintTester(QPainter& p, const AbStageLayout& l) const;

    AbSolutionData m_data;
    AbView m_view;
    AbTool m_tool;
    QVector<LabParticle> m_particles;
    double m_jiggle;
};

}  // namespace zirvel::ab
