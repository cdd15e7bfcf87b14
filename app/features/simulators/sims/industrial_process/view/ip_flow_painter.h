#pragma once
// The flow diagram of one stage of an industrial process: the unit drawn for the stage's scene
// (a vessel or machine with its inner parts, pipes with dots running along them, bubbles, spray
// and moving parts, short labels), a flame under the heated units and a thermometer at the right
// edge when the stage has a temperature. The drawing is laid out in a frame 300 units wide and
// scaled with the canvas; it depends only on the stage, the accent colour and the phase t of
// the screen's 2.6 s flow loop.
#include "app/features/simulators/sims/common/view/flame_paint.h"
#include "app/features/simulators/sims/industrial_process/model/ip_model.h"
#include "platform/ui/paint/painter_view.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <memory>
#include <optional>
#include <vector>

namespace zirvel::ip {

inline constexpr int kIpFlowLoopMs = 2600;
// The flame's shapes in one loop: one for each 60 Hz frame.
inline constexpr int kIpFlamePhases = kIpFlowLoopMs * 60 / 1000;
inline constexpr double kIpFlowMinCanvas = 40;
inline constexpr double kIpFlowMinFrame = 30;
inline constexpr double kIpFlowDesignWidth = 300;

// The flame of the heated units, built once and shared by every frame.
std::shared_ptr<const FlamePaints> ipFlamePaints();

// The frame the unit is drawn in on a canvas of `size` (before the design scale), none when the
// canvas or the frame is too small to draw anything.
std::optional<QRectF> ipFlowFrame(QSizeF size, bool hasTemperature);

// The label colour that reads on a fill: ink on a pale one, white on a dark one.
QColor ipLabelOn(const QColor& fill);

// Distance along a polyline and the point at a distance along it (the last point past the end;
// the start of a segment of length zero).
double ipPolyLength(const std::vector<QPointF>& points);
QPointF ipPolyAt(const std::vector<QPointF>& points, double distance);

class IpFlowPainter : public platform::ui::Painter {
public:
    IpFlowPainter(const IpStage* stage, double t, QColor accent,
                  std::shared_ptr<const FlamePaints> flame = ipFlamePaints());

    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

    const IpStage* stage() const { return m_stage; }
    double t() const { return m_t; }
    QColor accent() const { return m_accent; }

private:
    const IpStage* m_stage;
    double m_t;
    QColor m_accent;
    std::shared_ptr<const FlamePaints> m_flame;
};

}  // namespace zirvel::ip
