#pragma once
// The focus knobs: a ribbed wheel seen edge-on that turns when dragged up or down, with an arrow
// button above and below it that steps once per tap and keeps stepping while held, and a caption.
// A mouse wheel over the knob steps once per notch, and the up and down keys step the knob that
// has the keyboard focus (taken when it is pressed or tabbed to).
// The controls know nothing of the instrument: the owner passes the wheel's turn and takes drag
// amounts and steps through callbacks.
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/microscope/model/ms_hold.h"
#include "platform/ui/input/pointer_area.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/paint/painter_view.h"

#include <functional>
#include <memory>

namespace platform::ui {
class GestureArea;
}

namespace zirvel {
class DecoratedBox;
class FitText;
}  // namespace zirvel

namespace zirvel::microscope {

// The wheel's face: steel ribs `gap` apart, scrolled up by `turn` pixels, thinning towards the
// top and bottom, shaded as a cylinder, inside rounded corners of `radius`.
class MsRibsPainter : public platform::ui::Painter {
public:
    MsRibsPainter(double turn, double gap, double radius)
        : m_turn(turn)
        , m_gap(gap)
        , m_radius(radius)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;
    double turn() const { return m_turn; }

private:
    double m_turn;
    double m_gap;
    double m_radius;
};

// An arrow button that steps at once on press and, held, again every 70 ms after 380 ms, on the
// clock. A release, a cancel or the button going away stops it.
class MsHoldButton : public platform::ui::PointerArea {
    Q_OBJECT
public:
    MsHoldButton(KitIcon icon, std::function<void()> onStep, const QString& key);
    ~MsHoldButton() override;
    // The step from now on, also for a hold already running (the button as last built).
    void setOnStep(std::function<void()> onStep) { m_hold->repeat.setStep(std::move(onStep)); }
    // Told when a hold begins and ends, so the owner can renew its page in place meanwhile. A
    // hold still on when the button goes ends just after, as the pointer area ends it.
    void setOnHeld(std::function<void(bool)> onHeld) { m_hold->onHeld = std::move(onHeld); }
    bool holding() const { return m_hold->repeat.holding(); }

private:
    // Shared with the hold's end, which may come after the button is gone.
    struct Hold {
        MsHoldRepeat repeat;
        std::function<void(bool)> onHeld;
    };
    std::shared_ptr<Hold> m_hold = std::make_shared<Hold>();
};

class MsFocusWheel : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    struct Params {
        QString id;     // in the keys: "ms-<id>-up", "-wheel", "-down"
        QString label;  // a source text, translated here
        double turn = 0;
        double ribGap = 7;
        bool thin = false;
        bool alert = false;
        double fontSize = 12.5;
        std::function<void(double)> onDrag;  // vertical travel of a drag update, upwards positive
        std::function<void(int)> onStep;     // +1 from the up arrow, −1 from the down arrow
    };
    explicit MsFocusWheel(Params params);

    // A new turn, repainting only the ribs (nothing is laid out again).
    void setTurn(double turn);
    double turn() const { return m_params.turn; }
    void setOnDrag(std::function<void(double)> onDrag) { m_params.onDrag = std::move(onDrag); }
    void setOnStep(std::function<void(int)> onStep);
    // Told when an arrow is held or the wheel dragged, and when that ends.
    void setOnHeld(std::function<void(bool)> onHeld);
    bool holding() const;
    // The red look on or off, in place.
    void setAlert(bool alert);
    bool alert() const { return m_params.alert; }

    platform::ui::PainterView* ribs() const { return m_ribs; }
    MsHoldButton* upButton() const { return m_up; }
    MsHoldButton* downButton() const { return m_down; }
    platform::ui::GestureArea* wheel() const { return m_wheel; }

    static constexpr quint32 kAlert = 0xFFD94B3D;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    platform::ui::PainterPtr ribsPainter() const;
    void step(int s) const;

    Params m_params;
    QGraphicsWidget* m_content = nullptr;
    DecoratedBox* m_face = nullptr;
    FitText* m_caption = nullptr;
    std::function<void(bool)> m_onHeld;
    platform::ui::PainterView* m_ribs = nullptr;
    platform::ui::GestureArea* m_wheel = nullptr;
    MsHoldButton* m_up = nullptr;
    MsHoldButton* m_down = nullptr;
    int m_wheelRest = 0;  // wheel travel short of a whole notch, in eighths of a degree
};

}  // namespace zirvel::microscope
