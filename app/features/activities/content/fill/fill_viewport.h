#pragma once
// A fixed area for content of any height: content too tall for it is laid out wider and scaled
// down, never below a minimum scale, and what is still too tall scrolls, its bar always shown
// and its edges faded while more lies beyond them. The area stands on a white card: an edge
// fades into that white painted over it, so the content paints straight onto the page and a
// slot that changes repaints alone (an offscreen layer would be drawn and faded whole for it).
#include "platform/ui/layout/layout_box.h"

#include <functional>

namespace platform::ui {
class ScrollView;
}  // namespace platform::ui

namespace zirvel::biokit {

class FillEdgeVeil;

struct ScaleDownFit {
    double scale = 1;
    // The width the child is laid out at and its height there, before scaling.
    double width = 0;
    double height = 0;
    int layouts = 0;
};
// Lays the child out at `width` and, when it is taller than `target` (by more than half a pixel),
// at the width that fills `width` once scaled, twice at most, so text reflows into the room the
// scale gives.
ScaleDownFit scaleDownFit(const std::function<double(double width)>& heightAt, double width,
                          double target, double minScale);

// Holds one child, scaled by an item transform so taps and drops land on the scaled places.
class ScaleDownBox : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    ScaleDownBox(QGraphicsWidget* child, double target, double minScale,
                 QGraphicsItem* parent = nullptr);
    void setTarget(double target, double minScale);
    // The scale the child is shown at, from the last layout.
    double scale() const { return m_scale; }
    QGraphicsWidget* child() const { return m_child; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    const ScaleDownFit& fitFor(double width) const;

    QGraphicsWidget* m_child;
    double m_target;
    double m_minScale;
    mutable ScaleDownFit m_fit;
    mutable double m_fitWidth = -1;
    double m_scale = 1;
};

class FillViewport : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    FillViewport(QGraphicsWidget* child, double target, double minScale, double sideInset,
                 QGraphicsItem* parent = nullptr);
    ScaleDownBox* box() const { return m_box; }
    // A new area for the same content: the content is measured again, not rebuilt.
    void setTarget(double target, double minScale);
    platform::ui::ScrollView* scroll() const { return m_scroll; }
    bool hiddenAbove() const { return m_above; }
    bool hiddenBelow() const { return m_below; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void updateFades();

    ScaleDownBox* m_box;
    platform::ui::ScrollView* m_scroll;
    FillEdgeVeil* m_veil;
    double m_target;
    bool m_above = false;
    bool m_below = false;
};

}  // namespace zirvel::biokit
