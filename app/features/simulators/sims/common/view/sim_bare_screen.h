#pragma once
// The bare simulator screen: one body filling the window below the lone back button (top left,
// 54 × 54 at 16 px), with 20 px at the sides, and the frame ticker of a screen that moves, muted
// while the screen is hidden or out of the scene. A simulator with no catalogue header derives
// from it, builds its body and hands it over with setBody(); one opened with its record hands
// its header, work area and bottom bar to setHeaderBody() instead, and the header's back button
// serves. A screen with a header and a task strip takes the biology frame instead.
#include "platform/time/clock.h"
#include "platform/ui/layout/layout_box.h"

#include <functional>
#include <initializer_list>
#include <memory>

// Declared here for the screens built on this frame too: nearly every one keeps a ticker, a
// painted stage and rebuilt slots.
namespace platform::time {
class Ticker;
}
namespace platform::ui {
class Column;
class PainterView;
class Slot;
}  // namespace platform::ui

namespace zirvel {

class SimHeader;

// One part of a body column, full width, with the room above it. The stage part (an `aspect`,
// width over height, above 0) keeps that shape and takes the height the others leave.
struct SimColumnPart {
    QGraphicsWidget* widget = nullptr;
    double above = 0;
    double aspect = 0;
};

// The top of a picture screen's body: the heading (one line, `headingSize`, not under 12 px) keyed
// `headingKey`, a muted line under it (two lines, not under 9 px) and the picture, kept at
// `aspect` and at most `maxWidth` wide, taking the height left. The screen adds its controls
// below.
struct SimPictureTop {
    QString heading;
    double headingSize = 20;
    QString headingKey;
    QString line;
    QGraphicsWidget* picture = nullptr;  // a painted view, or a stage with views over it
    double aspect = 2;
    double maxWidth = 900;
};
platform::ui::Column* simPictureColumn(const SimPictureTop& top);

// The body of a screen opened with its record: `header` over `middle`, which takes the height the
// others leave, over `bottom` (none: nothing); 16 at the sides, 12 above and below, 10 between.
platform::ui::Column* simHeaderColumn(QGraphicsWidget* header, QGraphicsWidget* middle,
                                      QGraphicsWidget* bottom);

class SimBareScreen : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    ~SimBareScreen() override;

    QGraphicsWidget* body() const { return m_body; }
    // The lone back button, or the header's.
    QGraphicsWidget* backButton() const;

protected:
    // `bottom`: the room left under the body.
    explicit SimBareScreen(QGraphicsItem* parent, double bottom = 16);

    // Takes the body; the back button goes over it.
    void setBody(QGraphicsWidget* body);
    // The body most screens have: the parts stacked in one column.
    void setColumnBody(std::initializer_list<SimColumnPart> parts);
    // The body of a screen opened with its catalogue record: `header` on top, `middle` taking
    // the height left and `bottom` under it, 10 apart, in a column 16 px in from the sides and
    // 12 from the top and the bottom of the whole screen. `bottom` may be null.
    void setHeaderBody(SimHeader* header, QGraphicsWidget* middle, QGraphicsWidget* bottom);
    // The body's place in the screen when it has no header: by default below the back button,
    // 20 px in from the sides. A body that keeps its own room beside the button takes more.
    virtual QRectF bodyRect(const QRectF& content) const;
    // For a body built for the window's width class and the language: after a layout pass in
    // which the window crossed the compact width (simCompactWidth) or the language changed since
    // the last build, `rebuild` runs once. The screen's build calls markBuilt().
    void setRebuildOnLayout(std::function<void()> rebuild);
    // Notes the width class and language the body is being built for; whether it is compact.
    bool markBuilt();
    // Whether the width class or the language changed since markBuilt().
    bool builtStale() const;
    // Calls `tick` on every frame while the screen shows, with the time since the ticker started
    // (it stands still while the screen is hidden).
    void startTicker(std::function<void(platform::time::Micros elapsed)> tick);

    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    double m_bottom;
    std::function<void()> m_rebuild;
    bool m_builtCompact = false;
    quint64 m_builtGeneration = 0;
    bool m_rebuildQueued = false;
    QGraphicsWidget* m_body = nullptr;
    QGraphicsWidget* m_back = nullptr;
    SimHeader* m_header = nullptr;
    std::unique_ptr<platform::time::Ticker> m_ticker;
};

}  // namespace zirvel
