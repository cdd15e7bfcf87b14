#pragma once
// Keyboard use of a page. The focus order is every control of the page that a keyboard can reach
// (pressable buttons, chips, tiles and rows, sliders and text fields), in reading order: rows
// from the top, each from the left. Controls of the kit join by what they are: a gesture area with
// a tap, a slider, a line or text field, and any item marked interactive that takes the left
// button (pressable boxes, pills). An item opts in or out with setFocusStop.
//
// KeyboardFocus watches one view: Tab and Shift+Tab move a ring through the page's order (it
// scrolls the control into view), Enter or Space presses the control under the ring, a slider or
// field under it takes the keys itself (arrows move a slider), and in a list marked with
// setArrowList Down and Up walk its rows. A pointer press hides the ring.
// A page that takes the focus itself (a dialog, a cover over the window) keeps it while the ring
// is on one of its buttons, so its Escape still reaches it.
#include <QGraphicsObject>
#include <QPointer>
#include <QRectF>
#include <functional>
#include <optional>
#include <vector>

class QGraphicsView;

namespace platform::ui {

enum class FocusStopKind {
    Press,   // Enter or Space presses it as a tap would
    Slider,  // takes the arrows itself
    Field,   // takes typing, Enter and Space itself
    Scroll,  // a scroll area with more to show: takes the arrows and page keys; its controls stay stops
};

struct FocusStop {
    QGraphicsObject* item = nullptr;
    FocusStopKind kind = FocusStopKind::Press;
    QRectF sceneRect;
};

// An explicit choice for one item: `on` makes it a stop pressed as a tap, `off` leaves it out of
// the order (its descendants still take part).
void setFocusStop(QGraphicsItem* item, bool on);

// Marks a list of rows (search results): with the ring on one of its controls, Down moves it to
// the list's next control and Up to the one before, as Tab and Shift+Tab do, stopping at its ends.
void setArrowList(QGraphicsItem* list);

// The page's stops in reading order. A stop inside another one of the same box counts once (the
// outer); an item hidden, disabled, transparent or empty is none, nor one outside the page that
// no scroller of the page can bring in.
std::vector<FocusStop> focusOrder(const QGraphicsItem* page);

// Where the page's controls show now, in scene coordinates: each stop's box cut to the clips
// around it (a scrolled-away row shows nowhere). Scroll areas themselves are left out, their
// controls count. For what floats over a page (a notice) and must leave its controls free.
std::vector<QRectF> shownControlAreas(const QGraphicsItem* page);

// A press and a release at the middle of the item, sent to it as a tap.
void pressFocusStop(QGraphicsObject* item);

class KeyboardFocus : public QObject {
    Q_OBJECT
public:
    // `page` names the page the keys act on now (the top overlay, else the top screen).
    KeyboardFocus(QGraphicsView* view, std::function<QGraphicsItem*()> page);
    ~KeyboardFocus() override;

    // Moves the ring to the next (or previous) stop of the page, wrapping round.
    void move(bool backwards = false);
    // Presses the stop under the ring; false when there is none or it is no pressable stop.
    bool pressCurrent();
    void hideRing();

    // The page the keys act on changed (a page opened or closed). Coming back to a page whose
    // control had the ring while the keyboard was in use, the ring is there again, however many
    // pages above it closed; a pointer press in between leaves it hidden.
    void pageChanged();

    QGraphicsItem* current() const;
    std::optional<FocusStopKind> currentKind() const;
    bool ringShown() const;
    // Where the ring is drawn, in scene coordinates (empty while hidden).
    QRectF ringRect() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(const FocusStop& stop);
    // Down or Up with the ring in a list marked with setArrowList; false outside one.
    bool walkList(bool up);

    QPointer<QObject> m_view;  // compared only: events still come while the view is destroyed
    QPointer<QObject> m_viewport;
    std::function<QGraphicsItem*()> m_page;
    QPointer<QGraphicsObject> m_current;
    FocusStopKind m_kind = FocusStopKind::Press;
    QPointer<QGraphicsObject> m_ring;  // a FocusRing
    // Whether the ring is in use: shown by the keys and not hidden by a pointer since.
    bool m_inUse = false;
    // Each page's last stop under the ring (pages and stops may be gone).
    std::vector<std::pair<QPointer<QObject>, QPointer<QGraphicsObject>>> m_lastStops;
};

}  // namespace platform::ui
