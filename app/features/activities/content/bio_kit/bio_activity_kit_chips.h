#pragma once
// The answer chips, the tray that lays out a chip plan, and the slots chips go into.
#include "app/features/activities/content/bio_kit/bio_activity_kit_plan.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/motion/animated_value.h"

#include <QPainterPath>
#include <functional>
#include <optional>

namespace platform::ui {
class DragSource;
struct BoxStyle;
}

namespace zirvel {
class FitText;
}

namespace zirvel::biokit {

// Dashes of 7 with gaps of 5 along every contour, each contour starting afresh.
QPainterPath dashedOutline(const QPainterPath& path, double dash = 7, double gap = 5);
// A rounded rectangle inset by half the stroke, dashed and stroked with round ends.
void paintDashedRRect(QPainter* painter, const QRectF& rect, const QColor& colour, double stroke,
                      double radius);

class ChipRowsBox;

class BioChip : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    BioChip(const QString& label, bool selected, bool wide,
            std::optional<BioChipPlan> plan = std::nullopt, QGraphicsItem* parent = nullptr);
    // Animated, or at once (as a chip built with that selection shows it).
    void setSelected(bool selected, bool animated = true);
    bool isSelected() const { return m_selected; }
    // How far a chip's painting (its sticker shadow) reaches past its box.
    static QMarginsF paintMargins();
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    platform::ui::BoxStyle style() const;
    QString m_label;
    bool m_selected;
    bool m_wide;
    std::optional<BioChipPlan> m_plan;
    FitText* m_text;
    platform::ui::AnimatedValue<double> m_scale;
};

class BioChipTray : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    using ChipBuilder = std::function<QGraphicsWidget*(int index, const BioChipPlan& plan)>;
    using ChipRefresh = std::function<void(int index, QGraphicsWidget* chip)>;
    struct Inputs {
        BioChipPlan plan;
        QStringList chips;
        std::function<bool(int)> chipVisible;
        ChipBuilder chipBuilder;
        // Brings a chip built earlier up to date with the new inputs, so setInputs keeps it;
        // without one, new inputs build every chip again.
        ChipRefresh chipRefresh;
        QString emptyText;
        bool repack = false;
        ChipMeasure measure;
    };
    explicit BioChipTray(Inputs inputs, QGraphicsItem* parent = nullptr);
    // New inputs for the same chips (some shown, some gone): the chips still shown are kept
    // where the look of their rows stays, so only those that move or change repaint.
    void setInputs(Inputs inputs);
    // The plan and rows in use after the last layout.
    const BioChipPlan& planInUse() const { return m_inUse.plan; }
    const ChipRows& rowsInUse() const { return m_inUse.rows; }
    QGraphicsWidget* chipView(int index) const;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* chipFor(int index, std::map<int, QGraphicsWidget*>& kept);
    void retire(QGraphicsWidget* item);
    Inputs m_in;
    PlacedChips m_inUse;
    QGraphicsWidget* m_body = nullptr;
    // The body when it is rows of chips alone (no scroller), which new inputs update in place.
    ChipRowsBox* m_rows = nullptr;
    std::map<int, QGraphicsWidget*> m_chips;
    QSizeF m_builtFor;
    QPointF m_builtAt;
    QRectF m_bodyRect;
};

enum class SlotTone { normal, hover, active, ready, wrong };

class BioSlot : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    struct Inputs {
        QString value;
        QString placeholder;
        SlotTone tone = SlotTone::normal;
        double height = 48;
        bool fill = false;
        bool wide = true;
        QColor emptyColor = Qt::white;
        double fontSize = 15;
        double minWidth = 80;
        QString unit;
        double minFontSize = 9;
        int maxLines = 2;
        bool operator==(const Inputs&) const = default;
    };
    explicit BioSlot(Inputs inputs, QGraphicsItem* parent = nullptr);
    void setInputs(Inputs inputs);
    // The text shown: the value with its unit, the placeholder, or nothing.
    QString shownText() const;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QColor edgeColour() const;
    Inputs m_in;
    FitText* m_text;
    bool m_placeholderFits = true;
};

// A filled slot whose chip can be dragged on to another slot, carrying `chip`: the floating
// image is the chip drawn selected, the slot looks like `empty` while its chip is away, and a
// drop that no slot takes leaves the chip where it was. Taps go to `onTap`.
platform::ui::DragSource* slotChipSource(const BioSlot::Inputs& filled, BioSlot::Inputs empty,
                                         int chip, std::function<void()> onTap);
// Where a slot takes chips: a dragged chip over it is `*hover` (the game's, the slot's `index`
// while one is), a dropped chip goes to `place` and a tap to `tap`, each once the event that
// brought it is over (placing may build the slot again), on `context`'s thread and only while it
// lives. With `refusesChips` the slot takes taps only (a slot typed in).
struct SlotDrop {
    QObject* context = nullptr;
    int index = 0;
    std::optional<int>* hover = nullptr;
    std::function<void(int chip)> place;
    std::function<void()> tap;
    QString name;  // the tap area's object name
    bool refusesChips = false;
};
// `slot` under a drop target and a tap area that do what `drop` says.
QGraphicsWidget* slotDropTarget(QGraphicsWidget* slot, SlotDrop drop);
// The floating image of a slot's chip while it is dragged: the chip `label` names when the drag
// starts, drawn selected.
void setSlotChipFeedback(platform::ui::DragSource* source, std::function<QString()> label,
                         bool wide);

}  // namespace zirvel::biokit
