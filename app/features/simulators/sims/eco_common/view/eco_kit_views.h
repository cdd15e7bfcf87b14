#pragma once
// The ecology puzzles' shared pieces: the item chip (tapped, or dragged to a slot), the drop
// slot that shakes when it refuses an item and tints while an accepted one hovers, the meter and
// the completion banner. They hold no puzzle rules: each screen says what fits where and what a
// drop does. Texts are source texts, translated when shown.
#include "app/features/simulators/sims/eco_common/model/eco_item.h"
#include "app/features/simulators/sims/eco_common/model/eco_kit.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/motion/animated_value.h"

#include <QColor>
#include <QMetaType>
#include <functional>
#include <optional>

namespace platform::ui {
class DropTarget;
class Slot;
class PainterView;
}  // namespace platform::ui

namespace zirvel {
class DecoratedBox;
class FitText;
}  // namespace zirvel

Q_DECLARE_METATYPE(zirvel::eco::EcoItem)

namespace zirvel::eco {

struct EcoChipOptions {
    EcoItem item;
    double size = 46;                       // icon scale; the chip is size + 26 wide or its label's room
    std::optional<double> emojiSize = {};   // icon box side; 0.62 size by default
    bool draggable = false;
    bool compact = false;                   // the screen is narrower than 700 px
    bool turning = false;                   // moves and turns every frame: drawn from a kept picture
    std::function<void()> onTap = {};
    QString key = {};
};
// The chip's width: its icon scale's, or more where its label needs it.
double ecoChipWidth(const EcoChipOptions& options);
// The chip's card: the icon over the label; `ghost` draws it at 35 %.
QGraphicsWidget* ecoChipBody(const EcoChipOptions& options, bool ghost = false);
// The chip: a tap calls onTap; a draggable chip carries its item to any slot, leaving its ghost
// in place while it travels.
QGraphicsWidget* ecoChip(const EcoChipOptions& options);

struct EcoSlotInputs {
    QString label;       // caption while empty (source text)
    QString emptyEmoji;  // icon while empty
    QColor accent;
    std::optional<EcoItem> placed;  // shown instead of the empty icon and label
    bool readable = false;          // the caption opens the reading card
    bool compact = false;
};

// A drop slot. It stays the same item while the screen updates it (`setInputs`), so a drag that
// hovers over it lives through the update.
class EcoSlot : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    using Accepts = std::function<bool(const EcoItem&)>;
    using OnAccept = std::function<void(const EcoItem&)>;

    EcoSlot(EcoSlotInputs inputs, Accepts accepts, OnAccept onAccept, QGraphicsItem* parent = nullptr);
    void setInputs(const EcoSlotInputs& inputs);
    const EcoSlotInputs& inputs() const { return m_in; }
    bool isHovered() const;
    // The background and frame it shows now: they move to a new hover state over 160 ms.
    EcoSlotLook look() const;
    platform::ui::DropTarget* target() const { return m_target; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void rebuild();
    void restyle();
    void applyLook();

    EcoSlotInputs m_in;
    platform::ui::DropTarget* m_target;
    DecoratedBox* m_face;
    platform::ui::Slot* m_content;
    platform::ui::AnimatedValue<double> m_hover;  // 0 resting … 1 hovered
};

// The horizontal meter: title and value (or the given text) over a bar, green at 0 and red at 1.
class EcoMeter : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    EcoMeter(QString title, double value, std::optional<QString> valueText = {},
             QGraphicsItem* parent = nullptr);
    void setValue(double value, std::optional<QString> valueText = {});
    QString shownText() const;
    QColor colour() const;
    double shownFill() const { return m_fill.value(); }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void refresh();

    QString m_title;
    double m_value;
    std::optional<QString> m_valueText;
    DecoratedBox* m_box;
    FitText* m_text;
    platform::ui::PainterView* m_bar;
    platform::ui::AnimatedValue<double> m_fill;
};

// The completion banner: a green pill that fades in when shown; it never takes the pointer, so
// what lies beneath stays usable.
class EcoDoneBanner : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    EcoDoneBanner(QString title, bool show, QGraphicsItem* parent = nullptr);
    void setShow(bool show);
    bool shown() const { return m_show; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* m_pill;
    bool m_show;
};

// Translates a note: its arguments first, then the text with them put in.
QString ecoNoteText(const EcoNote& note);

}  // namespace zirvel::eco
