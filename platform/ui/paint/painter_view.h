#pragma once
// An item that shows an immutable painter value. The item repaints when a new value says it
// differs from the old one, when a notifier it listens to fires (an animation's counter), on
// first show and on every resize; none of these lays the page out again. A painter repainted
// frame after frame keeps its still face as an image by default: the leading drawing steps
// that repeat unchanged are blitted and only the moving parts after them are drawn (see
// StillFace). Painter values hold
// their inputs by value or as shared immutable objects, so `shouldRepaint` can compare shared
// inputs by identity (`sameInput`) instead of by content.
#include "platform/ui/paint/still_face.h"

#include <QGraphicsWidget>
#include <QImage>
#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

namespace platform::ui {

class Painter {
public:
    virtual ~Painter() = default;
    // Draws into the box (0, 0, size) of the item.
    virtual void paint(QPainter& painter, QSizeF size) const = 0;
    // Whether this value draws differently from `old`; only asked when both are of the same type.
    virtual bool shouldRepaint(const Painter& old) const = 0;
    // Where, in the item's box (0, 0, size), this value draws differently from `old` (a value of
    // the same type that `shouldRepaint` said differs), for a painter that can say so cheaply:
    // a small part of a large drawing that moves (a growing root in its jar, a bottle over a
    // still floor). The item then repaints only those areas, and what lies under and over the
    // rest of it is not painted again. Every pixel the two values draw differently must lie in
    // them. None: the whole box; no areas: nothing shows differently.
    virtual std::optional<std::vector<QRectF>> changedAreas(const Painter& old, QSizeF size) const
    {
        (void)old;
        (void)size;
        return std::nullopt;
    }
};
using PainterPtr = std::shared_ptr<const Painter>;

// `changedAreas` of a painter that knows one rectangle: none, the whole box; an empty one,
// nowhere.
inline std::optional<std::vector<QRectF>> changedAreasOf(const std::optional<QRectF>& area)
{
    if (!area)
        return std::nullopt;
    if (area->isEmpty())
        return std::vector<QRectF>{};
    return std::vector<QRectF>{*area};
}

// Shared immutable inputs are the same when they are the same object.
template <class T>
bool sameInput(const std::shared_ptr<const T>& a, const std::shared_ptr<const T>& b)
{
    return a.get() == b.get();
}

// A counter that items repaint on: each `notify()` increases it and tells every listener.
class RepaintNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    quint64 count() const { return m_count; }
    void notify();

Q_SIGNALS:
    void changed();

private:
    quint64 m_count = 0;
};

class PainterView : public QGraphicsWidget {
    Q_OBJECT
public:
    explicit PainterView(PainterPtr painter = {}, QGraphicsItem* parent = nullptr);
    ~PainterView() override;

    // Takes a new value; repaints when there was none, when its type differs or when
    // `shouldRepaint(old)` says so. The same object again changes nothing.
    void setPainter(PainterPtr painter);
    const PainterPtr& painter() const { return m_painter; }

    // A painter drawn behind the main one and kept as an image at the device's resolution: it
    // runs again only on resize, on a change of resolution or when a new value differs, not on
    // the notifier. For the still parts of an animated drawing (a dial's face under its needle).
    void setBackgroundPainter(PainterPtr painter);
    const PainterPtr& backgroundPainter() const { return m_background; }

    // Repaints (only) whenever the notifier fires; null stops listening.
    void setRepaintNotifier(RepaintNotifier* notifier);

    // The size the item asks its parent for (it has no content to measure).
    void setPreferredPainterSize(QSizeF size);
    // Clip drawing to the item's box (off by default: a clip per item costs on every frame).
    void setClipToBounds(bool clip);
    // How far past its box the painter may draw; the item repaints that much around it.
    void setOverflow(double margin);
    QRectF boundingRect() const override;
    // Whether the painter's still face is kept as an image (on by default).
    void setStillFaceCached(bool cached);
    // Paint on the thread Qt's raster engine fills on (platform/ui/paint/raster_threads.h) when
    // drawing raster pixels (an image, a raster pixmap or the window's backing image): a full stage
    // of many middling smooth shapes then costs one hand-off a frame instead of one per shape (off
    // by default). The painter's paint must then touch nothing bound to the GUI thread.
    void setPaintOnFillThread(bool onFillThread) { m_onFillThread = onFillThread; }
    const StillFace& stillFace() const { return m_stillFace; }

    // Keep the drawing in a cached image between repaints, so the painter runs only when this
    // item changes, not when something else above or below it is redrawn.
    void setRepaintBoundary(bool boundary);

    // How many times the painter has drawn, for tests.
    int paintCount() const { return m_paintCount; }
    int backgroundPaintCount() const { return m_backgroundPaintCount; }
    // The device pixels the kept background image covers, from the pixel the item's origin falls
    // in (the image is drawn for where in it the origin lies): only what the
    // background painter drew (with a little clear margin), empty when it drew nothing.
    QRect backgroundPixels() const { return m_backgroundPixels; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;

private:
    void paintBackground(QPainter* painter);

    PainterPtr m_painter;
    PainterPtr m_background;
    QImage m_backgroundImage;
    QRect m_backgroundPixels;
    std::vector<QRect> m_backgroundTiles;  // of m_backgroundImage, where it holds anything
    double m_backgroundScale = 0;
    QPointF m_backgroundPhase;      // where the item's corner fell within a device pixel for it
    QPointF m_lastBackgroundPhase;  // the same at the last paint
    bool m_backgroundDirty = true;
    int m_backgroundPaintCount = 0;
    QPointer<RepaintNotifier> m_notifier;
    QMetaObject::Connection m_connection;
    QSizeF m_preferred{0, 0};
    bool m_clip = false;
    double m_overflow = 0;
    bool m_stillFaceCached = true;
    bool m_onFillThread = false;
    StillFace m_stillFace;
    int m_paintCount = 0;
};

}  // namespace platform::ui
