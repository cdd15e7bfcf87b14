#pragma once
// The parts of the simulator list: a slot whose view can be replaced, the chip row that fits
// its width, the grid and one card.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sim_categories.h"
#include "platform/ui/layout/layout_box.h"

#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

namespace zirvel {

class PaperCard;

// Holds at most one view; an empty slot takes no room.
class SimSlot : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit SimSlot(QGraphicsItem* parent = nullptr);
    // The old view is deleted later (it may be running the caller).
    void setChild(QGraphicsWidget* child);
    QGraphicsWidget* child() const { return m_child; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* m_child = nullptr;
};

struct SimChipEntry {
    std::optional<SimCategory> category;  // none: the all chip
    QString label;                        // source text
    int count = 0;
};

// The row of category chips. It measures its chips and, at the width it is given, stands them
// in one row (scaled down when still too wide), fits them (all-biology rows) or lets them
// scroll sideways (chemistry).
class SimChipRow : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    enum class Mode { row, fitted, scrolling };
    SimChipRow(std::vector<SimChipEntry> chips, std::optional<SimCategory> chosen,
               std::function<void(std::optional<SimCategory>)> onChoose,
               QGraphicsItem* parent = nullptr);
    Mode mode() const { return m_mode; }
    std::vector<SimChipWidths> measuredWidths() const;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    Mode modeFor(double width) const;
    QGraphicsWidget* build(Mode mode, double width);
    QGraphicsWidget* chip(std::size_t index, bool fitted);

    std::vector<SimChipEntry> m_chips;
    std::optional<SimCategory> m_chosen;
    std::function<void(std::optional<SimCategory>)> m_onChoose;
    bool m_allBio = false;
    Mode m_mode = Mode::row;
    double m_builtWidth = -1;
    mutable double m_chipHeight = -1;
    QGraphicsWidget* m_content = nullptr;
    QPointer<QGraphicsWidget> m_chosenChip;  // in the scrolling row
};

// The cards, in columns at most 360 wide; "Симулятор алга" when there are none.
class SimGrid : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    SimGrid(const std::vector<Simulator>& sims, std::function<void(const Simulator&)> onOpen,
            QGraphicsItem* parent = nullptr);
    static int columnsFor(double width);
    const std::vector<QGraphicsWidget*>& cards() const { return m_cards; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    std::vector<QGraphicsWidget*> m_cards;
    QGraphicsWidget* m_empty = nullptr;
};

// One card: icon, subject pill, title, summary and the open row; tilted and fading in.
PaperCard* makeSimCard(const Simulator& simulator, int index, std::function<void()> onOpen);

}  // namespace zirvel
