#pragma once
// The two-gas diffusion screen: the box with its counts per half over the top, sliders for the
// number of each kind and the temperature, and a button that removes the wall or divides the box
// again. The list's still card is a fresh box of 12 and 12 with the wall standing.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/diffusion/model/diffusion_box.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/paint/painter_view.h"

#include <memory>

namespace platform::time {
class Ticker;
}

namespace platform::ui {
class Slot;
}

namespace zirvel {
class FitText;
}

namespace zirvel::df {

class DiffusionPainter final : public platform::ui::Painter {
public:
    static constexpr quint32 blue = 0xFF3BA7E0;
    static constexpr quint32 red = 0xFFE0553B;
    static constexpr quint32 wall = 0xFF3FBF6A;

    static constexpr double kRim = 3.5;
    static constexpr double kCorner = 10;
    static constexpr double kWallWidth = 6;

    explicit DiffusionPainter(const DiffusionSim& sim)
        : m_sim(sim)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;

    // The box's frame, a particle's radius and where a particle is drawn at a canvas size: every
    // disc inside the rim and its rounded corners, and a particle held on its side of the middle
    // wall drawn clear of the wall.
    static QRectF boxRect(QSizeF size);
    static double discRadius(QSizeF size);
    static QPointF discCentre(QPointF position, QSizeF size);
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    DiffusionSim m_sim;
};

class DiffusionSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit DiffusionSimulator(Simulator record, QGraphicsItem* parent = nullptr);
    ~DiffusionSimulator() override;

    const DiffusionSim& sim() const { return m_sim; }
    int blueCount() const { return m_blue; }
    int redCount() const { return m_red; }
    double temperature() const { return m_temp; }
    double speed() const { return diffSpeed(m_temp); }
    void setBlue(double value);
    void setRed(double value);
    void setTemperature(double kelvin);
    // Removes the wall while it stands, else makes every particle anew on its side.
    void toggleWall();
    void reset();
    void tick(platform::time::Micros elapsed);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void rebuildControls();
    void setValueText(const QString& key, const QString& text);
    void showFrame();

    Simulator m_record;
    DiffusionSim m_sim;
    DiffFrames m_frames;
    int m_blue = 15;
    int m_red = 15;
    double m_temp = 300;
    QGraphicsWidget* m_body = nullptr;
    platform::ui::PainterView* m_stage = nullptr;
    FitText* m_counts[4] = {};  // left blue, left red, right blue, right red
    platform::ui::Slot* m_controls = nullptr;
    std::unique_ptr<platform::time::Ticker> m_ticker;
};

QGraphicsWidget* diffusionPreview();

}  // namespace zirvel::df
