#pragma once
// The chromatography stage: a jar with solvent, the paper strip hung from a pencil, the start
// line, the climbing front, the sample's spots and, after a run, the a and b arrows of the Rf of
// the selected spot. A pure function of the stage size and its fields.
#include "app/features/simulators/sims/chromatography/model/chroma_geometry.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel::chroma {

class ChromaPainter final : public platform::ui::Painter {
public:
    ChromaPainter(double progress, const ChromaSample* sample, ChromaPhase phase, int spotIndex)
        : m_progress(progress), m_sample(sample), m_phase(phase), m_spotIndex(spotIndex)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

    // The halo's size factor: A in steps of 0.25, so the glow sprites of a run are a dozen.
    static double haloSize(double spotSize);

private:
    double m_progress;
    const ChromaSample* m_sample;
    ChromaPhase m_phase;
    int m_spotIndex;
};

}  // namespace zirvel::chroma
