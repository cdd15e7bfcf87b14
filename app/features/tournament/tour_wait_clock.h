#pragma once
// The per-second parts of the tournament screens: a text worked out on each tick (a countdown,
// an age) and the waiting room's ring. Both are TourTickers: they refresh on the app's one shared
// second tick while they are shown, and repaint only when what they show has changed.
#include "app/core/theme/app_theme.h"
#include "app/features/tournament/tour_waiting_rules.h"
#include "app/features/tournament/tour_ticker.h"

#include <QFont>
#include <QStaticText>
#include <functional>

namespace zirvel {

class FitText;

// A one-line text worked out anew on each tick (a countdown, a feed entry's age, a timer) in a
// box of a fixed size: a new text only repaints the box and never lays out the page around it.
// A text wider than the box is drawn smaller, down to 7 pixels, then cut with an ellipsis.
class TourTickText : public TourTicker {
public:
    // The width: a fixed number, clockWidth (as wide as "00:00" in the style's font) or
    // layoutWidth (what the layout gives; the height stays one line).
    static constexpr double clockWidth = 0;
    static constexpr double layoutWidth = -1;

    TourTickText(std::function<QString()> text, const TextStyle& style, Qt::Alignment align = Qt::AlignLeft,
                 double width = 72);
    const QString& shown() const { return m_shown; }
    // Repaints of the box so far (each a new text or a new size).
    int repaints() const { return m_repaints; }
    void refresh();
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    void tick() override { refresh(); }
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;

private:
    void fit();

    std::function<QString()> m_source;
    QFont m_font;
    QString m_fontKey;  // m_font.key(), made once: the key of the shared laid-out texts
    QFont m_drawn;
    QColor m_color;
    Qt::Alignment m_align;
    QString m_shown;
    QStaticText m_text;  // m_shown as drawn, laid out in m_drawn
    int m_repaints = 0;
};

// The 128-unit ring of the waiting room: the arc of time left, the clock and its caption.
class TourWaitRing : public TourTicker {
public:
    explicit TourWaitRing(std::function<TourRingFace()> face);
    const TourRingFace& face() const { return m_face; }
    void refresh();
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;
    // Repaints of the arc so far (each a change of the fraction).
    int arcRepaints() const { return m_repaints; }

protected:
    void tick() override { refresh(); }
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint) const override;
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;

private:
    std::function<TourRingFace()> m_source;
    TourRingFace m_face;
    FitText* m_centre;
    FitText* m_caption;
    int m_repaints = 0;
};

}  // namespace zirvel
