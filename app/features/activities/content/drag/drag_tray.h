#pragma once
// The cream tray of the drag games: the cards still to place in one row that scrolls sideways,
// or a line in their place once every card is out. The game adds its cards and, after a change of
// which are shown, says whether the tray is empty.
#include "app/features/activities/content/kit/sticker_box.h"
#include "platform/ui/layout/layout_box.h"

#include <functional>
#include <vector>

namespace platform::ui {
class DropTarget;
class ScrollView;
}

namespace zirvel {

class FitText;

class DragTray : public StickerBounded<platform::ui::LayoutBox, 20> {
public:
    struct Look {
        QString name;       // the tray's object name; its line is named "<name>-empty"
        QString emptyText;  // the line's source text
        int emptyMaxLines = 1;
        // The wheel scrolls the row sideways as it would a page down.
        bool wheelAcross = false;
        // Room before the first card and after the last.
        double pad = 4;
        // When the cards run past the row, the gaps widen so that the cards in view at the start
        // end at its edge: the first view shows whole cards only, and the bar says there are more.
        bool wholeCardsInView = false;
    };
    explicit DragTray(Look look, QGraphicsItem* parent = nullptr);

    void addCard(QGraphicsWidget* card);
    // Shows the line instead of the row while `empty`; call once the cards' visibility changed.
    void showCards(bool empty);
    FitText* line() const { return m_empty; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    class Strip;
    Look m_look;
    Strip* m_strip;
    platform::ui::ScrollView* m_scroll;
    FitText* m_empty;
};

// Makes `target` a place the tray's cards go to: it shows `face`, a tap on which calls `onTap`, and
// hands the id of a card dropped on it to `onDrop`.
void holdTrayPlace(platform::ui::DropTarget* target, QGraphicsWidget* face,
                   std::function<void()> onTap, std::function<void(const QString& card)> onDrop);

}  // namespace zirvel
