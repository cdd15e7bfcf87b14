#pragma once
// The body scene of the joints mode: a standing figure with its joint dots, and beside it an
// inset with the forearm and open hand carrying the wrist, wrist-bone, thumb and finger dots. The
// screen colours the dots (green, red for a wrong tap) and names the picked one; drawing and tap
// testing share SmBodyLayout, built afresh from the stage size for both.
#include "app/features/simulators/sims/skeleton_muscle/model/sm_layout.h"
#include "platform/ui/paint/painter_view.h"

#include <QString>
#include <optional>
#include <set>

namespace zirvel::sm {

inline constexpr QRgb kSmGreen = 0xFF2E8B57;
inline constexpr QRgb kSmRed = 0xFFD9363A;

class SmBodyPainter : public platform::ui::Painter {
public:
    SmBodyPainter(std::set<QString> green, std::optional<QString> wrong, std::optional<QString> picked);

    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;
    // A tap changes a few dots: only those dots (with their picked ring) are painted again.
    std::optional<std::vector<QRectF>> changedAreas(const Painter& old, QSizeF size) const override;

    std::set<QString> green;
    std::optional<QString> wrong;
    std::optional<QString> picked;
};

}  // namespace zirvel::sm
