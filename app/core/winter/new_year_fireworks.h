#pragma once
// Five bursts over the home screen, once on 31 December and once on 1 January: the first time
// the home screen is shown that day with new-year effects on. The day is remembered in the
// preferences; when they fail, the show plays unrecorded.
#include "platform/state/subscription.h"

#include <QCoroTask>
#include <QDateTime>
#include <QGraphicsWidget>
#include <functional>
#include <memory>
#include <vector>

namespace platform::time {
class AnimationController;
}

namespace zirvel {

class NewYearFireworks : public QGraphicsWidget {
    Q_OBJECT
public:
    explicit NewYearFireworks(QGraphicsItem* parent = nullptr);
    ~NewYearFireworks() override;

    // Local time; the time layer's clock unless replaced (tests pass a fake one).
    static std::function<QDateTime()>& now();
    static bool isNewYearDay(const QDateTime& localTime);
    // "2025-12-31", "2026-1-1": the form the preferences keep.
    static QString dayKey(const QDate& day);
    static const QString prefsKey;

    // The home screen says whether its route is the current, topmost one; the show waits for it.
    void setRouteCurrent(bool current);

    bool started() const { return m_started; }
    bool showing() const { return m_visible; }
    // Seconds since the show began, while it plays.
    double showTime() const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void check();
    QCoro::Task<void> start();

    bool m_started = false;
    bool m_visible = false;
    bool m_routeCurrent = true;
    std::unique_ptr<platform::time::AnimationController> m_controller;
    std::vector<platform::state::Subscription> m_subs;
    QMetaObject::Connection m_scopeConnection;
};

// One frame of the show at T seconds since its start on a W × H canvas.
void paintFireworks(QPainter& painter, QSizeF size, double seconds);

}  // namespace zirvel
