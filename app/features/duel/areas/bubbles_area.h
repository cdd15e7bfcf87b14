#pragma once
// The balloon duel's play area: a banner with the phase's rule, the phase dots and the seconds
// left, over the sky in which the phase's balloons rise. A press on a balloon pops it; every
// pop, the player's own and the opponent's, bursts with "+1" or "−1".
#include "app/features/duel/areas/balloon_sky_geometry.h"
#include "app/features/duel/duel_frame_views.h"
#include "app/state/duel_ext/bubbles_ext.h"

#include <QGraphicsWidget>
#include <QHash>
#include <QImage>
#include <functional>
#include <memory>

namespace zirvel {

class DuelController;

// The sky: positions come from the clock on every frame. Each balloon is drawn once as an image
// for its id and base size (again after a font change) and blitted where the clock puts it.
class BalloonSky : public QGraphicsWidget {
public:
    explicit BalloonSky(QGraphicsItem* parent = nullptr);
    ~BalloonSky() override;

    // `onPop` none: presses do nothing (popping is not allowed).
    void set(std::shared_ptr<const BubblesExt> ext, std::function<void(int)> onPop);
    // A press at a point of the sky (pointer down); true when it popped a balloon.
    bool pressAt(QPointF point);
    bool ticking() const;
    const QHash<int, qint64>& presses() const { return m_presses; }
    const BubblesExt* shown() const { return m_ext.get(); }
    int cachedViews() const { return int(m_cache.size()); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void syncTicker();
    const QImage& balloonImage(const Balloon& b, const BalloonGeom& g, double scale);
    const QImage& signImage(bool good, const QColor& fill, double size, double scale);

    std::shared_ptr<const BubblesExt> m_ext;
    std::function<void(int)> m_onPop;
    QHash<int, qint64> m_presses;
    struct View {
        double base = 0;
        double scale = 0;
        QImage image;
    };
    QHash<int, View> m_cache;
    QHash<QString, QImage> m_signs;
    QImage m_background;
    QSizeF m_backgroundSize;
    struct TickerHolder;
    std::unique_ptr<TickerHolder> m_ticker;
};

DuelLiveView* makeBubblesArea(const DuelState& state, std::function<void(int)> onPop);
QGraphicsWidget* makeBubblesArea(const DuelState& state,
                                 const std::shared_ptr<DuelController>& controller);

}  // namespace zirvel
