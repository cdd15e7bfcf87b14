#pragma once

#include <QGraphicsWidget>
#include <functional>

namespace zirvel {

// Line icons drawn in code. They stand in for the icon set of the kit until its tokens land.
enum class KitIcon {
    close,
    check,
    arrowForward,
    trendingUp,
    trendingFlat,
    trendingDown,
    blocked,
    exclamation,
    ballot,
    assignmentDone,
    // Two arrows pointing out of the corners: show larger.
    openInFull,
    // An "i" in a ring.
    infoOutline,
    // An arrow pointing left.
    arrowBack,
    // Arrows pointing up and down: raise, lower.
    arrowUpward,
    arrowDownward,
    // A magnifier.
    search,
    // A filled triangle pointing right, with rounded corners.
    play,
    // Two filled triangles pointing right, one after the other: run faster.
    fastForward,
    // A circular arrow: start again.
    refresh,
    // A minus and a plus: one less, one more.
    remove,
    add,
    // A laboratory flask with a narrow neck.
    flask,
    // A filled disc with a tick cut out of it: done. The tick shows what lies under the icon.
    checkCircle,
    // A filled disc with a cross cut out of it: refused, not done.
    cancelCircle,
    // A filled lightning bolt: a stimulus, a spark.
    bolt,
    // Two filled upright bars: hold a run that plays.
    pause,
    // A straight ruler with its marks: measure a length.
    ruler,
    // A balance with two pans: weigh.
    scales,
    // A stopwatch: wait a while.
    timer,
    // Two arrows pointing opposite ways, one over the other: set side by side, compare.
    compare,
    // A filled square with rounded corners: stop what runs.
    stop,
    // A filled triangle with rounded corners and an exclamation mark cut out of it: take care.
    warning,
};

class KitIconView : public QGraphicsWidget {
    Q_OBJECT
public:
    KitIconView(KitIcon icon, double size, quint32 color, QGraphicsItem* parent = nullptr);
    KitIcon icon() const { return m_icon; }
    // Another picture at the same size (a hint's mark turning to a tick): only painted anew.
    void setIcon(KitIcon icon);
    void setColor(quint32 color);
    quint32 color() const { return m_color; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;

private:
    KitIcon m_icon;
    double m_size;
    quint32 m_color;
};

// The one place that picks the picture of an icon, so the kit's icon tokens can replace it.
QGraphicsWidget* kitIcon(KitIcon icon, double size, quint32 color);

class StickerButton;
// A round sticker icon button (as makeStickerIconButton) holding a drawn icon.
StickerButton* kitIconButton(KitIcon icon, std::function<void()> onPressed, quint32 background,
                             quint32 foreground, double size);

}  // namespace zirvel
