#pragma once
// Floating snack bars and persistent banners at the bottom of an overlay host, one at a time,
// raised over a control of the page that lies at the bottom so that none is ever covered (on a
// page of controls from top to foot the page makes room for the bar under it); a part of the page
// marked to stay in sight (keepInSightOfBars) counts as a control.
// The messenger belongs to the host, so a pointer taken before an await stays good while the
// window lives; a queued bar whose owner is gone by its turn is dropped.
#include "platform/time/clock.h"

#include <QColor>
#include <QFont>
#include <QGraphicsWidget>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

namespace platform::ui {

class OverlayHost;
class Messenger;

namespace detail {
class FrameAnimation;
class LayoutLink;
}  // namespace detail

enum class SnackPolicy {
    Queue,        // after the shown and queued bars
    HideCurrent,  // the shown bar leaves first; the new one goes before the queued ones
    ClearAll,     // the shown bar leaves and the queued ones are dropped
};

struct SnackBarOptions {
    QString text{};
    // Shown in place of the text when set (owned from now on), at its height for the width.
    QGraphicsWidget* content = nullptr;
    QColor background = QColor::fromRgba(0xFF2A1F1D);
    QColor textColor = QColor::fromRgba(0xFFFFFFFF);
    int textPixelSize = 13;
    QFont::Weight textWeight = QFont::Normal;
    // None: 4 s for a snack bar, persistent for a banner. 0 or less: persistent.
    std::optional<int> durationMs{};
    SnackPolicy policy = SnackPolicy::Queue;
    QString key{};  // the bar's objectName; "snack-bar" or "banner" when empty
    QString actionLabel{};
    std::function<void()> onAction{};  // runs, then the bar leaves
    QColor actionColor = QColor::fromRgba(0xFFFFD54F);
    bool showClose = false;
    // The caller (e.g. a page), when given: a bar whose owner is gone before its turn is
    // dropped (also when it is already gone at the call). A shown bar stays.
    std::optional<QPointer<QObject>> owner{};
    double maxWidth = std::numeric_limits<double>::infinity();
};

// Marks a part of a page that a bar must leave in sight though it is no control: what the page
// is there to show (a result's score and rows). A bar stands clear of it as of a control, or the
// page makes room.
void keepInSightOfBars(QGraphicsItem* item, bool on = true);

class SnackBar : public QGraphicsWidget {
    Q_OBJECT
public:
    enum class Phase { Queued, Entering, Shown, Leaving };
    ~SnackBar() override;

    Phase phase() const { return m_phase; }
    const SnackBarOptions& options() const { return m_options; }
    // Leaves now (animated when shown); a queued bar is dropped.
    void dismiss();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

Q_SIGNALS:
    void dismissed();

protected:
    bool event(QEvent* event) override;

private:
    friend class Messenger;
    SnackBar(Messenger* messenger, QGraphicsItem* parent, SnackBarOptions options);
    void layoutFor(QSizeF hostSize);
    void enter();
    void leave();
    QFont textFont() const;

    Messenger* m_messenger;
    SnackBarOptions m_options;
    Phase m_phase = Phase::Queued;
    QGraphicsWidget* m_action = nullptr;
    QGraphicsWidget* m_close = nullptr;
    QRectF m_textRect;
    std::unique_ptr<detail::FrameAnimation> m_animation;
    time::Timer m_timer;
    time::Timer m_placeCheck;
    std::unique_ptr<detail::LayoutLink> m_contentLink;  // the content's hint changes refit the bar
};

class Messenger : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultDurationMs = 4000;
    static constexpr int kFadeMs = 250;
    static constexpr double kSideMargin = 15;
    static constexpr double kBottomMargin = 10;

    explicit Messenger(OverlayHost* host);
    ~Messenger() override;

    // The messenger of the nearest overlay host, or nullptr.
    static Messenger* of(const QGraphicsItem* item);

    SnackBar* showSnackBar(SnackBarOptions options);
    // A bar with an action that stays until tapped, closed or replaced: every shown or queued
    // bar goes first.
    SnackBar* showBanner(SnackBarOptions options);
    void hideCurrent();
    void clearAll();

    SnackBar* current() const { return m_current; }
    int queuedCount() const;

Q_SIGNALS:
    void currentChanged(SnackBar* bar);

private:
    friend class OverlayHost;
    friend class SnackBar;
    void relayout();
    // Where a bar of this size stands: at the foot of the host unless it would lie over a
    // control of the page there; then the lowest place in the lower part of the window that
    // leaves every control free, or, where there is none, at the foot again with the page laid
    // out above it.
    double topFor(const SnackBar* bar, double width, double height, QSizeF hostSize);
    // The page shown under the bars: the top screen of the content's screen host, else the
    // content.
    QGraphicsWidget* shownPage() const;
    void showNext();
    void barGone(SnackBar* bar);

    OverlayHost* m_host;
    QPointer<SnackBar> m_current;
    QPointer<SnackBar> m_roomFor;  // the bar the page makes room for
    QPointer<QGraphicsWidget> m_roomPage;  // and that page
    QList<QPointer<SnackBar>> m_queue;
};

}  // namespace platform::ui
