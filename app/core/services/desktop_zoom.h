#pragma once
// Desktop zoom: on a computer the interface is laid out on a canvas derived from the window size
// and scaled up to fill the window; the user picks one of seven levels with Ctrl +/−/0.
#include "platform/state/notifier.h"
#include "platform/state/subscription.h"
#include "platform/time/clock.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QStringList>
#include <array>
#include <optional>

class QGraphicsView;

namespace platform::ui {
class Engine;
}

namespace zirvel {

class ZoomFlash;

class DesktopZoom {
public:
    static constexpr std::array<int, 7> levels{60, 70, 80, 90, 100, 110, 120};
    static const QString prefsKey;  // "desktop_zoom_level_v1"

    static platform::state::Notifier<bool>& isComputer();
    static platform::state::Notifier<int>& level();
    static platform::state::Notifier<double>& current();
    // Raised by one on every step; the indicator listens to it.
    static platform::state::Notifier<int>& flashCounter();
    // The window size of the last layout, in logical units; empty before the first.
    static QSizeF windowSize();
    static void setWindowSize(QSizeF size);

    static QCoro::Task<void> init();
    static bool computerFrom(bool desktopTarget, const std::optional<QString>& kind,
                             const QStringList& reasons);
    // −1 out, +1 in, 0 back to 100.
    static void step(int delta);
    static bool canZoomIn();
    static bool canZoomOut();
    static std::optional<int> nextLevel(int direction);
};

// The zoom step a key press asks for (+1 in, −1 out, 0 back to 100), or none. The physical =, −
// and 0 keys (also on the keypad) count on any layout where the platform reports where a key
// sits; otherwise, and for other keys, what the key types.
std::optional<int> zoomStepForKey(int key, Qt::KeyboardModifiers modifiers, quint32 scanCode,
                                  const QString& platformName);

// The scale factor for a window (logical units) at a level in percent.
double desktopZoomFor(QSizeF windowSize, int level);

// Follows the view's size and the chosen level and drives the engine's zoom; shows the zoom
// indicator over the canvas.
class DesktopZoomScope : public QObject {
    Q_OBJECT
public:
    explicit DesktopZoomScope(platform::ui::Engine* engine);
    ~DesktopZoomScope() override;

    ZoomFlash* flash() const { return m_flash; }
    // Lays the app out again at the factor for the viewport's present size and the level (also
    // runs on every resize of the viewport).
    void relayout();

private:
    double factorFor(QSizeF viewport);

    QPointer<platform::ui::Engine> m_engine;
    QPointer<QGraphicsView> m_view;
    ZoomFlash* m_flash = nullptr;
    platform::state::Subscription m_computerSub;
    platform::state::Subscription m_levelSub;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace zirvel

namespace zirvel {

// The short "🔍 160%" pill at the top centre after every zoom step: shown for 1300 ms, fading
// over 180 ms. Ignores pointer input.
class ZoomFlash : public QGraphicsObject {
    Q_OBJECT
public:
    explicit ZoomFlash(QGraphicsItem* parent = nullptr);
    ~ZoomFlash() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

    // Whether it is shown or fading in (false once it started to fade out).
    bool shown() const { return m_shown; }
    QString text() const;
    // Centres it at the top of a canvas of this width.
    void placeIn(double canvasWidth);

private:
    void flash();
    void fadeTo(double target);

    bool m_shown = false;
    platform::time::Timer m_hide;
    platform::time::Timer m_fadeTimer;
    double m_fadeFrom = 0;
    double m_fadeTarget = 0;
    qint64 m_fadeStartUs = 0;
    platform::state::Subscription m_flashSub;
    platform::state::Subscription m_currentSub;
};

}  // namespace zirvel
