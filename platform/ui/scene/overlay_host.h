#pragma once
// Window-wide overlay layers above the content (usually the screen host): modal dialogs and
// bottom sheets over a barrier, each returning a value, and the snack-bar messenger on top.
#include <QColor>
#include <QCoroTask>
#include <QGraphicsWidget>
#include <QMarginsF>
#include <QPointer>
#include <QVariant>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

namespace platform::ui {

class Messenger;
class OverlayHost;

namespace detail {
class FrameAnimation;
class LayoutLink;
struct OverlayResult;
}  // namespace detail

using OverlayValue = std::optional<QVariant>;

struct DialogOptions {
    QColor barrierColor = QColor::fromRgba(0xFF000000);
    double barrierOpacity = 0.54;
    // A barrier tap closes a dismissible dialog with `barrierValue` (none unless set, e.g.
    // false for a yes/no question). A non-dismissible barrier swallows the tap.
    bool dismissible = true;
    OverlayValue barrierValue{};
    // Escape closes it with `barrierValue` even when the barrier swallows taps (a full-screen
    // dialog that stands for a page of its own).
    bool escapeCloses = false;
    // Room kept free around the panel; the panel gets its preferred size within the rest.
    QMarginsF insets{40, 24, 40, 24};
    Qt::Alignment alignment = Qt::AlignCenter;
    int transitionMs = 150;
    // Where the dialog was opened from: lookups from inside it continue there.
    QGraphicsItem* opener = nullptr;
};

struct SheetOptions {
    double maxWidth = 640;
    double maxHeightFraction = 9.0 / 16.0;  // of the host's height
    bool dragHandle = true;
    bool enableDrag = true;  // drag down to dismiss (closes with `barrierValue`)
    bool dismissible = true;
    OverlayValue barrierValue{};
    QColor barrierColor = QColor::fromRgba(0xFF000000);
    double barrierOpacity = 0.54;
    // Transparent lets the content draw its own card.
    QColor background = QColor::fromRgba(0xFFFFFFFF);
    double cornerRadius = 28;  // top corners
    QColor handleColor = QColor::fromRgba(0x66000000);
    int enterMs = 250;
    int exitMs = 200;
    QGraphicsItem* opener = nullptr;
};

// One open dialog or sheet: fills its host, holds the barrier and the panel. Deleted after its
// exit animation.
class Overlay : public QGraphicsWidget {
    Q_OBJECT
public:
    enum class Kind { Dialog, Sheet };
    ~Overlay() override;

    // The overlay that holds the item, or nullptr.
    static Overlay* of(const QGraphicsItem* item);

    Kind kind() const { return m_kind; }
    // The dialog panel, or the sheet's frame (which holds the handle and the content).
    QGraphicsWidget* panel() const { return m_panel; }
    // The caller's item: the dialog panel itself, or the sheet's content.
    QGraphicsWidget* content() const { return m_content; }
    QGraphicsObject* opener() const { return m_opener; }

    // Closes once with the value (later calls are ignored): waiters get the value now, the
    // overlay animates out and is deleted.
    void close(OverlayValue value = std::nullopt);
    bool isOpen() const;
    // Resolves when the overlay closes (none when it is destroyed unclosed). Awaitable once per
    // call; any number of calls.
    QCoro::Task<OverlayValue> result() const;
    void onClosed(std::function<void(const OverlayValue&)> callback);

Q_SIGNALS:
    void closed();

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;
    bool event(QEvent* event) override;
    // Escape does what a barrier tap does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class OverlayHost;
    friend class SheetFrame;
    friend class Barrier;
    Overlay(OverlayHost* host, Kind kind, QGraphicsWidget* content, QGraphicsItem* opener);
    void barrierTapped();
    void relayout();
    void applyProgress(double t);
    void settleSheet(double velocity);

    Kind m_kind;
    QGraphicsWidget* m_barrier = nullptr;
    QGraphicsWidget* m_panel = nullptr;
    QPointer<QGraphicsWidget> m_content;
    QPointer<QGraphicsObject> m_opener;
    QPointer<QGraphicsObject> m_previousFocus;  // given back on close
    DialogOptions m_dialog;
    SheetOptions m_sheet;
    std::shared_ptr<detail::OverlayResult> m_result;
    std::unique_ptr<detail::FrameAnimation> m_animation;
    std::unique_ptr<detail::LayoutLink> m_panelLink;  // the dialog panel's hint changes refit it
    double m_progress = 0;                            // 0 hidden, 1 fully shown
};

class OverlayHost : public QGraphicsWidget {
    Q_OBJECT
public:
    explicit OverlayHost(QGraphicsItem* parent = nullptr);
    ~OverlayHost() override;

    // The nearest overlay host above the item, through overlay openers, or nullptr.
    static OverlayHost* of(const QGraphicsItem* item);

    // The layer below every overlay (usually the screen host); owned, fills the host.
    void setContent(QGraphicsWidget* content);
    QGraphicsWidget* content() const { return m_content; }

    // Opens a panel (owned from now on) as a modal dialog.
    Overlay* openDialog(QGraphicsWidget* panel, const DialogOptions& options = {});
    // Opens a bottom sheet around the content (owned from now on); the content is given the
    // sheet's width and at most the height left under the handle, so it may scroll.
    Overlay* openSheet(QGraphicsWidget* content, const SheetOptions& options = {});
    QCoro::Task<OverlayValue> showDialog(QGraphicsWidget* panel, const DialogOptions& options = {});
    QCoro::Task<OverlayValue> showSheet(QGraphicsWidget* content, const SheetOptions& options = {});

    // Open overlays, bottom first (closing ones included until their exit ends).
    QList<Overlay*> overlays() const;
    Overlay* topOverlay() const;

    Messenger* messenger() const { return m_messenger; }

Q_SIGNALS:
    void overlaysChanged();

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;

private:
    friend class Overlay;
    friend class Messenger;
    Overlay* add(Overlay* overlay);
    // Room kept under the content for the messenger's bar (0: the content fills the host).
    void setFootRoom(double room);
    QRectF contentArea() const;

    QPointer<QGraphicsWidget> m_content;
    double m_footRoom = 0;
    QList<QPointer<Overlay>> m_overlays;
    Messenger* m_messenger = nullptr;
};

}  // namespace platform::ui
