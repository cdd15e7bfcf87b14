#pragma once
// The frame of the long list pages: a scrolling column that starts with a big header, an optional
// row (chips, filters) that pins below the top edge once scrolled past, the list sections, and a
// round back button floating at the top left.
#include "platform/time/ticker.h"
#include "platform/ui/layout/layout_box.h"

#include <QPointer>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace platform::ui {
class Column;
class ScrollView;
}  // namespace platform::ui

namespace zirvel {

class StickerButton;

// A list section no wider than 980 (less its padding of 28 at the sides), centred.
class SliverCenteredWidth : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit SliverCenteredWidth(QGraphicsWidget* sliver, QGraphicsItem* parent = nullptr);
    // The side padding for an available width (28 plus what exceeds 980, halved).
    static double sidePadding(double width);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* m_sliver;
};

// Fills the rest of the scroll area and centres its view there (empty and error states).
class SliverPageCenter : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit SliverPageCenter(QGraphicsWidget* child, QGraphicsItem* parent = nullptr);
    void setRemaining(double height);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* m_child;
    double m_remaining = 0;
};

struct ScrollHeaderPageOptions {
    std::function<void()> onBack;
    QGraphicsWidget* header = nullptr;
    std::vector<QGraphicsWidget*> slivers;
    QGraphicsWidget* pinned = nullptr;
    QVariant pinnedSelection;
    std::optional<double> maxWidth;
    double topGap = 24;
    // The window's safe insets (notches, system bars); zero on the desktop.
    QMarginsF safeInsets;
};

class ScrollHeaderPage : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit ScrollHeaderPage(ScrollHeaderPageOptions options, QGraphicsItem* parent = nullptr);
    ~ScrollHeaderPage() override;

    platform::ui::ScrollView* scrollView() const { return m_scroll; }
    StickerButton* backButton() const { return m_back; }
    bool stuck() const { return m_stuck; }
    // Where the pinned row sits while stuck, and the scroll offset from which it sticks.
    double pinnedTop() const;
    double stickOffset() const;
    // The band that fades the list out under the pinned row, shown while stuck.
    QGraphicsWidget* fadeBand() const { return m_fade; }
    // The pinned row's indent while stuck (animates from 0 to stuckIndent()).
    double pinnedIndent() const { return m_indent; }
    // Where the stuck row begins from the frame's left edge once it has moved aside.
    double stuckIndent() const;
    // A new selection of the pinned row: while stuck the list re-aligns after the next frame.
    void setPinnedSelection(const QVariant& selection);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void syncStuck();
    void placeOverlay();
    QColor background() const;

    ScrollHeaderPageOptions m_options;
    platform::ui::ScrollView* m_scroll = nullptr;
    platform::ui::Column* m_column = nullptr;
    platform::ui::LayoutBox* m_headerBox = nullptr;
    platform::ui::LayoutBox* m_pinSlot = nullptr;
    QGraphicsWidget* m_fade = nullptr;
    StickerButton* m_back = nullptr;
    QRectF m_frame;
    bool m_stuck = false;
    double m_indent = 0;
    platform::time::Ticker m_indentTicker;
};

}  // namespace zirvel
