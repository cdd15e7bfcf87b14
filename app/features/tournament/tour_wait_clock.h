#pragma once
// The per-second parts of the tournament screens: a text that counts down to a time, and the
// waiting room's ring. Both refresh on the app's one shared second tick and repaint only when
// what they show has changed.
#include "app/core/theme/app_theme.h"
#include "app/features/tournament/tour_waiting_rules.h"
#include "platform/time/shared_tick.h"

#include <QDateTime>
#include <QGraphicsWidget>
#include <functional>
#include <optional>

namespace zirvel {

class FitText;

// "m:ss" to the time on the server clock.
class TourCountdownText : public QGraphicsWidget {
public:
    TourCountdownText(std::optional<QDateTime> target, const TextStyle& style);
    QString shown() const;
    void refresh();

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint) const override;
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;

private:
    std::optional<QDateTime> m_target;
    FitText* m_text;
    platform::time::TickSubscription m_tick;
};

// A one-line text worked out anew on each tick (a feed entry's age, a timer), in a box of a
// fixed width: a new text only repaints the box and never lays out the page around it.
class TourTickText : public QGraphicsWidget {
public:
    TourTickText(std::function<QString()> text, const TextStyle& style, Qt::Alignment align = Qt::AlignLeft,
                 double width = 72);
    const QString& shown() const { return m_shown; }
    void refresh();
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    std::function<QString()> m_source;
    QFont m_font;
    QColor m_color;
    Qt::Alignment m_align;
    QString m_shown;
    platform::time::TickSubscription m_tick;
};

// The 128-unit ring of the waiting room: the arc of time left, the clock and its caption.
class TourWaitRing : public QGraphicsWidget {
public:
    explicit TourWaitRing(std::function<TourRingFace()> face);
    const TourRingFace& face() const { return m_face; }
    void refresh();
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;
    // Repaints of the arc so far (each a change of the fraction).
    int arcRepaints() const { return m_repaints; }

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint) const override;
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;

private:
    std::function<TourRingFace()> m_source;
    TourRingFace m_face;
    FitText* m_centre;
    FitText* m_caption;
    int m_repaints = 0;
    platform::time::TickSubscription m_tick;
};

}  // namespace zirvel
