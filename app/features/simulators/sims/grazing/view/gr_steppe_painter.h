#pragma once
// The steppe scene of the grazing lab: a backdrop that turns from green to grazed to snowy, bare
// patches, feather-grass tufts, wormwood and weeds that follow the cover, the herd, a drought tint
// and, in winter, drifts, snow on the tufts and at the animals' feet and falling flakes.
#include "app/features/simulators/sims/grazing/model/gr_scene.h"
#include "platform/ui/paint/painter_view.h"

#include <QStringList>
#include <optional>

class QPainter;

namespace zirvel::grazing {

// Draws the scene; when `figures` is given, the name of every kit figure drawn is appended to it
// in drawing order. While snow falls or thaws (snow between 0 and 1) the scene is the bare steppe
// with the snowed-under one over it at the snow's opacity. On a raster device both are kept as
// images while snow lies, so a snowfall draws each once and then only blends them.
void grPaintSteppe(QPainter& p, const GrSceneInput& in, QSizeF size, QStringList* figures = nullptr);

// The same scene under full snow, with only what still shows there: the number of tufts (their
// snowy tips), the herd, the kind of winter and the scatter; the grass's height, its exact cover
// and the drought tint lie under the snow. The snowed-under picture is kept by this input, so a
// thaw that changes the cover draws it again only when a tuft appears.
GrSceneInput grUnderFullSnow(const GrSceneInput& in);

// How many winter pictures (bare or snowed under) have been drawn into images so far (for tests).
int grSnowPicturesDrawn();

// Drops the kept winter pictures, as a new year's herd would (for benches and tests that replay
// one winter as if it were the next).
void grForgetSnowPictures();

// The still scene `in` (no snow) while the pictures of the coming winter, which starts from
// `ahead`, are drawn ahead of need on a raster device: `step` of `steps` runs of drawing steps by now, the bare
// steppe's first, then the snowed-under one's, then (when given) the snowed-under one with the
// herd the winter leaves, each an equal share of the steps. Draws as grPaintSteppe does elsewhere.
void grPaintSteppeAhead(QPainter& p, const GrSceneInput& in, const GrSceneInput& ahead, int step, int steps,
                        QSizeF size, const std::optional<GrSceneInput>& afterLoss = std::nullopt);

class GrSteppePainter : public platform::ui::Painter {
public:
    explicit GrSteppePainter(const GrSceneInput& in) : m_in(in) {}
    GrSteppePainter(const GrSceneInput& in, std::optional<GrSceneInput> ahead, int step, int steps,
                    std::optional<GrSceneInput> afterLoss = std::nullopt)
        : m_in(in), m_ahead(ahead), m_afterLoss(afterLoss), m_step(step), m_steps(steps) {}
    const GrSceneInput& input() const { return m_in; }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    GrSceneInput m_in;
    std::optional<GrSceneInput> m_ahead;
    std::optional<GrSceneInput> m_afterLoss;
    int m_step = 0;
    int m_steps = 0;
};

}  // namespace zirvel::grazing
