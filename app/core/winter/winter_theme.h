#pragma once
// When the seasonal decorations are on: the app-wide winter and new-year switches, the user's
// standing choice, the new-year season with its end, and the per-place rules (a scope around the
// app, focus regions inside which nothing seasonal is drawn, and the snow-cap opt-out marker).
#include "platform/state/notifier.h"

#include <QCoroTask>
#include <QDateTime>
#include <QGraphicsObject>
#include <functional>

namespace zirvel {

class WinterTheme {
public:
    static platform::state::Notifier<bool>& enabled();
    static platform::state::Notifier<bool>& newYear();
    static platform::state::Notifier<bool>& userOn();
    static platform::state::Notifier<int>& focusDepth();

    // The remote switches (winter on and new year off until the remote configuration says
    // otherwise). Start-up binds them to the remote configuration's values.
    static platform::state::Notifier<bool>& remoteWinter();
    static platform::state::Notifier<bool>& remoteNewYear();

    // Local time for the season rules; the time layer's clock unless replaced.
    static void setClock(std::function<QDateTime()> now);

    // Reads the user's opt-out, wires the listeners once and schedules the season's end.
    static QCoro::Task<void> init();
    static bool isNewYearSeason(const QDateTime& localTime);
};

// Placed once around the whole app; views below ask it whether seasonal things are on.
class WinterScope : public QGraphicsObject {
    Q_OBJECT
public:
    explicit WinterScope(QGraphicsItem* parent = nullptr);
    QRectF boundingRect() const override { return {}; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

    static bool isOn(const QGraphicsItem* place);
    static bool snowsOn(const QGraphicsItem* place);
    static bool newYearOn(const QGraphicsItem* place);

Q_SIGNALS:
    // Either switch changed: views that asked redraw or rebuild.
    void flagsChanged();

private:
    void changed();

    platform::state::Subscription m_winter, m_newYear;
};

// A region where the learner concentrates: nothing snows and nothing new-year is drawn inside,
// and while any region is shown the whole-screen snowfall is hidden.
class WinterFocus : public QGraphicsObject {
    Q_OBJECT
public:
    explicit WinterFocus(QGraphicsItem* parent = nullptr);
    ~WinterFocus() override;
    QRectF boundingRect() const override { return {}; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
    static bool inside(const QGraphicsItem* place);
};

// Removes snow caps below it while new-year effects are on. A control can also carry the mark
// itself (`mark`), so layouts keep holding the control directly.
class NoSnowCap : public QGraphicsObject {
    Q_OBJECT
public:
    using QGraphicsObject::QGraphicsObject;
    QRectF boundingRect() const override { return {}; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
    static bool inside(const QGraphicsItem* place);
    static void mark(QGraphicsItem* item);
};

}  // namespace zirvel
