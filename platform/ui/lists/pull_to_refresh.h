#pragma once
// Pull-to-refresh over a vertical scroller: pulling down while the scroller is at its start
// shows an indicator that follows the pull (at half the pointer's distance); releasing past
// the trigger distance runs the refresh, and the indicator spins until it finishes. A second
// pull while refreshing does nothing.
#include "platform/ui/layout/stack.h"

#include <QCoroTask>
#include <functional>
#include <memory>

namespace platform::time {
class Ticker;
}

namespace platform::ui {

class Scrollable;
class RefreshIndicator;

class PullToRefresh : public Stack {
    Q_OBJECT
public:
    using Refresh = std::function<QCoro::Task<>()>;

    explicit PullToRefresh(Scrollable* scroller, QGraphicsItem* parent = nullptr);
    ~PullToRefresh() override;

    void setOnRefresh(Refresh refresh) { m_refresh = std::move(refresh); }
    // Indicator travel (after the half-speed pull) needed to refresh; 80 by default.
    void setTriggerDistance(qreal distance) { m_trigger = distance; }
    void setColor(const QColor& color);
    bool isRefreshing() const { return m_refreshing; }
    // How far the indicator is pulled down now.
    qreal pullDistance() const { return m_pull; }
    // Runs the refresh as if pulled.
    void refresh();
    // A list that offers no refresh for now (an empty one) takes no pull; on by default.
    void setPullEnabled(bool enabled);
    bool isPullEnabled() const { return m_pullEnabled; }

Q_SIGNALS:
    void refreshFinished();

protected:
    bool sceneEventFilter(QGraphicsItem* watched, QEvent* event) override;
    void arrange(const QRectF& content) override;

private:
    static QCoro::Task<> run(QPointer<PullToRefresh> self, Refresh refresh);
    void setPull(qreal pull);
    void finish();

    Scrollable* m_scroller;
    RefreshIndicator* m_indicator;
    Refresh m_refresh;
    qreal m_trigger = 80;
    qreal m_pull = 0;
    bool m_tracking = false;
    bool m_refreshing = false;
    bool m_pullEnabled = true;
    qreal m_pressY = 0;
    std::unique_ptr<time::Ticker> m_spin;
};

} // namespace platform::ui
