#pragma once
// The frame of every biology simulator: a round back button, the title row with an optional
// header, and the body; the whole content is laid out at no less than 588 × 342, shrunk as a
// whole in small windows (controls inside then raise their smallest text sizes) and grown up to
// ×1.9 in large ones. A tap on a small or cut text anywhere in it opens the reading card.
#include "app/features/simulators/sims/bio_common/model/bio_layout.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/scene/scaled_host.h"

#include <QPointer>

namespace zirvel {

class BioReadableScope;

// Controls that change with the frame's shrink.
class BioCompactAware {
public:
    virtual ~BioCompactAware() = default;
    virtual void compactChanged(double scale) = 0;
};

// The frame's minimum-size host: its scale is the shrink the controls below read.
class BioCompact : public platform::ui::ScaledHost {
    Q_OBJECT
public:
    explicit BioCompact(QGraphicsWidget* child = nullptr, QGraphicsItem* parent = nullptr);
    double scale() const { return contentScale(); }
    // Tells every control below the current scale (after new content was put in).
    void notifyControls();
    // The same for the controls under one part renewed in place.
    void notifyControlsBelow(QGraphicsItem* part);

    // The scale of the nearest frame above the item; 1 outside any frame. The lookup stops at
    // an overlay, so a dialog opened from a frame is never compact.
    static double scaleOf(const QGraphicsItem* item);
    static bool of(const QGraphicsItem* item) { return bioCompactAt(scaleOf(item)); }
    static double floorOf(const QGraphicsItem* item) { return bioFloorAt(scaleOf(item)); }
    static double size(const QGraphicsItem* item) { return bioPillSizeAt(scaleOf(item)); }

Q_SIGNALS:
    void scaleChanged(double scale);

private:
    double m_notified = 1;
};

class BioSimFrame : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    // `title` is a Mongolian source text and may hold a "\n"; header and body are owned.
    BioSimFrame(const QString& title, QGraphicsWidget* header, QGraphicsWidget* body,
                QGraphicsItem* parent = nullptr);

    // A simulator calls it after each change of its content: an open reading card refreshes
    // after this frame, and new controls learn the scale.
    void rebuilt();
    // After a part was renewed in place: the same, told only to the controls under that part.
    void renewed(QGraphicsItem* part);
    // Where the two-line title would be too small to read beside a long header, the header
    // moves under it if the body still gets the height it asks for; a body that lays itself out
    // well in less height says so here, and the header moves under the title anyway.
    void setBodyYieldsToHeader(bool yields);
    // Replaces the header and body (the old ones are deleted later).
    void setContent(QGraphicsWidget* header, QGraphicsWidget* body);

    BioCompact* compact() const { return m_compact; }
    BioReadableScope* readableScope() const { return m_scope; }
    QGraphicsWidget* backButton() const { return m_back; }
    // Where the back button leads; by default it leaves the simulator.
    void setOnBack(std::function<void()> onBack) { m_onBack = std::move(onBack); }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    class Column;
    QGraphicsWidget* m_back = nullptr;
    BioReadableScope* m_scope = nullptr;
    BioCompact* m_compact = nullptr;
    platform::ui::ScaledHost* m_upscale = nullptr;
    Column* m_column = nullptr;
    std::function<void()> m_onBack;
};

// A title written on two lines for a narrow frame: broken at the space nearest its middle (a
// title of one word stays as it is). The frame keeps it on one line wherever that line reads, and breaks a
// title of one line so where two lines read larger beside its header.
QString bioTwoLineTitle(const QString& title);

}  // namespace zirvel
