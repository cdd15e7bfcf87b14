#pragma once
// A stage drawn at a fixed design size and shown centred at up to 1.4 times, or scaled down to
// fit. On a short window (under 400 high, or an unbounded height) it is not scaled at all: the
// stage then takes the space it is given, so its text stays readable.
#include "platform/ui/scene/scaled_host.h"

namespace zirvel {

class ZoomStage : public platform::ui::ScaledHost {
    Q_OBJECT
public:
    static constexpr double kMaxZoom = 1.4;
    static constexpr double kMinZoomHeight = 400;

    ZoomStage(QSizeF designSize, QGraphicsWidget* stage, QGraphicsItem* parent = nullptr);

    // Where and how large the stage shows in `available`.
    static Fit fitFor(QSizeF designSize, QSizeF available);

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;

private:
    void chooseMode(QSizeF available);
    QSizeF m_design;
};

}  // namespace zirvel
