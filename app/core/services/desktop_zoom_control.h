#pragma once
// The zoom row of the profile screen and the circular zoom button of the periodic table view.
#include "platform/state/subscription.h"
#include "platform/ui/layout/stack.h"

#include <QGraphicsWidget>
#include <functional>

namespace zirvel {

class Slot;
class StickerButton;

// Minus, plus and magnifier marks drawn in code.
class ZoomGlyph : public QGraphicsWidget {
    Q_OBJECT
public:
    enum class Kind { minus, plus, zoomIn, zoomOut };
    ZoomGlyph(Kind kind, double size, quint32 color, QGraphicsItem* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;

private:
    Kind m_kind;
    double m_size;
    quint32 m_color;
};

// "− [🔍 160%] +": steps the desktop zoom; shows the applied factor, not the chosen level.
// Empty when desktop zoom is off.
class ZoomControl : public platform::ui::Stack {
    Q_OBJECT
public:
    explicit ZoomControl(QGraphicsItem* parent = nullptr);

private:
    void rebuild();

    Slot* m_slot;
    platform::state::Subscription m_computerWatch;
    platform::state::Subscription m_levelWatch;
    platform::state::Subscription m_currentWatch;
};

// A 46-unit round white button with an ink mark; disabled it does nothing and is drawn faint.
StickerButton* makeZoomButton(ZoomGlyph::Kind icon, bool enabled, std::function<void()> onTap);

}  // namespace zirvel
