#pragma once
// One frame of a reaction's slideshow: the scene's molecule drawn by the organic kit with the
// step's breaking and forming bonds, its curly arrows and badges, and under it, when the frame
// has any, a band with the formulas of the reagents drawn as text ("+ 2[Ag(NH₃)₂]OH").
#include "app/features/simulators/sims/organic_mechanism/model/om_model.h"
#include "platform/ui/paint/painter_view.h"

#include <memory>

namespace zirvel::om {

inline constexpr double kOmSceneMaxUnit = 68;
inline constexpr double kOmSceneMinUnit = 5;
inline constexpr double kOmChipBandMax = 26;

// The band under the molecule for a frame with chips (empty for one without), and the
// molecule's area, both in a canvas of `size`.
struct OmSceneAreas {
    QRectF molecule;
    QRectF chips;
};
OmSceneAreas omSceneAreas(QSizeF size, bool hasChips);

class OmScenePainter : public platform::ui::Painter {
public:
    OmScenePainter(std::shared_ptr<const OmFrame> frame, org::OrgDrawMode mode);

    void paint(QPainter& painter, QSizeF size) const override;
    // Repaints unless the old painter shows the same frame object in the same mode.
    bool shouldRepaint(const platform::ui::Painter& old) const override;

    const std::shared_ptr<const OmFrame>& frame() const { return m_frame; }
    org::OrgDrawMode mode() const { return m_mode; }

private:
    std::shared_ptr<const OmFrame> m_frame;
    org::OrgDrawMode m_mode;
};

}  // namespace zirvel::om
