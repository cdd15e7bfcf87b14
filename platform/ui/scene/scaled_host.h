#pragma once
// Lays a child out at a design size and scales it into the space the host is given. The child
// stays a real child item under a scale transform, so the scene maps input to design coordinates
// and text is drawn as vectors at the final scale (never cached to pixmaps).
#include <QGraphicsWidget>
#include <QPointer>
#include <functional>
#include <memory>

namespace platform::ui {

namespace detail {
class LayoutLink;
}  // namespace detail

class ScaledHost : public QGraphicsWidget {
    Q_OBJECT
public:
    enum class Mode {
        // Natural size (the design size, or the child's preferred size when none is set), scaled
        // down to fit, never up; placed by the alignment.
        FitDown,
        // Design size scaled to fit the space, up to the maximum scale; placed by the alignment.
        Contain,
        // s = min(w / minWidth, h / minHeight, 1); the child is laid out at (w / s) × (h / s),
        // so never below the minimum, and shown scaled by s from the top-left corner. A side
        // that is unbounded or not above 0 counts as the minimum.
        MinLayoutSize,
        // The scale rule gives s for the space; the child is laid out at (w / s) × (h / s) and
        // fills the space from the top-left corner.
        Fill,
    };
    using ScaleRule = std::function<double(QSizeF available)>;

    // Pure geometry of one fit, in the host's coordinates.
    struct Fit {
        double scale = 1.0;
        QSizeF layoutSize;  // the child's own (design-unit) size
        QPointF offset;     // where the child's top-left lands
    };
    struct Params {
        Mode mode = Mode::FitDown;
        QSizeF designSize;  // FitDown's natural size, Contain's design size, the minimum size
        Qt::Alignment alignment = Qt::AlignCenter;
        double maxScale = std::numeric_limits<double>::infinity();  // Contain only
        ScaleRule rule;                                             // Fill only
    };
    static Fit computeFit(const Params& params, QSizeF available);

    explicit ScaledHost(QGraphicsItem* parent = nullptr);
    ScaledHost(Mode mode, QSizeF designSize, QGraphicsWidget* child = nullptr,
               QGraphicsItem* parent = nullptr);
    ~ScaledHost() override;

    // Takes ownership; a previous child is deleted.
    void setChild(QGraphicsWidget* child);
    QGraphicsWidget* child() const { return m_child; }

    void setMode(Mode mode);
    void setDesignSize(QSizeF size);
    void setAlignment(Qt::Alignment alignment);
    void setMaxScale(double maxScale);
    void setScaleRule(ScaleRule rule);
    const Params& params() const { return m_params; }

    // The scale and layout size of the last fit.
    double contentScale() const { return m_fit.scale; }
    QSizeF layoutSize() const { return m_fit.layoutSize; }
    // Fits again now. A change of the child's size hints (updateGeometry) refits by itself, on
    // the next pass of the event loop.
    void refit() { relayout(); }
    // Maps a point in the host to the child's design coordinates.
    QPointF toDesign(QPointF hostPoint) const;

Q_SIGNALS:
    void fitChanged(double scale, QSizeF layoutSize);

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;
    bool event(QEvent* event) override;
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;

private:
    void relayout();
    Params effectiveParams() const;

    Params m_params;
    QPointer<QGraphicsWidget> m_child;
    std::unique_ptr<detail::LayoutLink> m_childLink;  // the child's hint changes refit it
    Fit m_fit;
};

}  // namespace platform::ui
