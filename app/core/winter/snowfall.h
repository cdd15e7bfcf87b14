#pragma once
// The whole-app seasonal overlay: flakes and crystals fall in winter; in the new-year season gold
// stars fall too and a garland of chasing lights hangs along the top edge. It lies over the page
// (and its dialogs) but under the overlay gates, takes no input and hides while a focus region is
// shown, while reduce-motion is on and when both switches are off.
#include "platform/state/subscription.h"
#include "platform/time/clock.h"
#include "platform/time/ticker.h"
#include "platform/ui/layout/layout_box.h"

#include <QGraphicsObject>
#include <QPointer>
#include <vector>

class QPainter;

namespace platform::ui {
class ScreenHost;
}

namespace zirvel {

struct SnowCounts {
    int flakes = 0;
    int crystals = 0;
    int stars = 0;
    int garlandSpans = 0;
};
// What a canvas of this size shows (all zero for an empty canvas).
SnowCounts snowCounts(QSizeF size);

// One frame at t seconds. The flakes, stars and crystal path are made once per process and the
// garland's paths are cached for the last size.
void paintSnowfall(QPainter& painter, QSizeF size, double t, bool winter, bool newYear);
// Where the frame at t draws, one area per flake, crystal and star in a fixed order (and one band
// for the garland), so two frames can be compared piece by piece.
std::vector<QRectF> snowfallAreas(QSizeF size, double t, bool winter, bool newYear);
// How often the garland's geometry has been built (it is rebuilt only for a new size).
int garlandBuildCount();

// The animated layer for one pair of switches: its own clock starts at 0, ticks every 33 ms
// while the app is resumed and freezes otherwise, continuing without a jump.
class SnowLayer : public QGraphicsObject {
    Q_OBJECT
public:
    SnowLayer(bool winter, bool newYear, QGraphicsItem* parent = nullptr);
    ~SnowLayer() override;

    bool winter() const { return m_winter; }
    bool newYear() const { return m_newYear; }
    double time() const { return m_time; }
    bool running() const { return m_timer.isActive(); }
    void setSize(QSizeF size);

    // Fades in over 500 ms; fading out, the layer deletes itself at the end.
    void fadeIn();
    void fadeOutAndDelete();
    bool fadingOut() const { return m_fadingOut; }

    QRectF boundingRect() const override { return {QPointF(), m_size}; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    void run(bool on);
    void tick();

    bool m_winter, m_newYear;
    QSizeF m_size;
    double m_time = 0;
    platform::time::Micros m_elapsedUs = 0;
    platform::time::Micros m_resumedAt = -1;
    platform::time::Timer m_timer;
    platform::time::Ticker m_fade;
    std::vector<QRectF> m_areas;  // of the last tick
    bool m_fadingOut = false;
    QMetaObject::Connection m_lifecycle;
};

// Snow falls behind what must stay readable: with the pages it follows, the layer lies inside the
// shown page, just above the page's backdrop (the item marked here, or else the page's own
// painting) and under all of its content.
class Snowfall : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit Snowfall(QGraphicsWidget* child, QGraphicsItem* parent = nullptr);
    ~Snowfall() override;

    QGraphicsWidget* child() const { return m_child; }
    // The shown layer (not one fading out), or none.
    SnowLayer* layer() const { return m_layer; }
    // Puts the layer into the top screen of `screens`, again whenever the stack changes.
    void followPages(platform::ui::ScreenHost* screens);
    // Marks a page's background; the snow goes right above it.
    static void markBackdrop(QGraphicsItem* item);
    static bool isBackdrop(const QGraphicsItem* item);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void refresh();
    void place();

    QGraphicsWidget* m_child;
    QPointer<platform::ui::ScreenHost> m_screens;
    QPointer<SnowLayer> m_layer;
    std::vector<platform::state::Subscription> m_subs;
};

}  // namespace zirvel
