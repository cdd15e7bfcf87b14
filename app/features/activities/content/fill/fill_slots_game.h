#pragma once
// The fill-the-slots game: a card of sentences, a table or equations with slots, filled from the
// chip tray (drag, or tap a chip then a slot) or, for numeric slots, from the keypad.
#include "app/features/activities/content/bio_kit/bio_activity_kit_chips.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_done_flow.h"
#include "app/features/activities/content/content_dispatch.h"
#include "app/features/activities/content/fill/fill_slots_def.h"
#include "app/features/activities/content/fill/fill_table_layout.h"
#include <algorithm>

#include <QPointer>
#include <QSet>

namespace platform::ui {
class DragSource;
}

namespace zirvel::biokit {

class BioActivityFrame;
struct BioLayout;

class FillSlotsGame : public ActivityGame {
    Q_OBJECT
public:
    FillSlotsGame(QString title, QString instruction, QString successLabel, FillSlotsDef def,
                  bool decimalComma, ActivityGameInputs inputs,
                  QGraphicsWidget* backButton = nullptr, QGraphicsItem* parent = nullptr);

    const FillSlotsDef& def() const { return m_def; }
    BioActivityFrame* frame() const { return m_frame; }
    const BioDoneFlow& flow() const { return m_flow; }
    // Once solved, the finish is kept even if the learner leaves: nothing left to lose.
    bool holdsAnswers() const override
    {
        return !m_flow.solved()
               && (std::any_of(m_chipIn.begin(), m_chipIn.end(),
                               [](const auto& c) { return c.has_value(); })
                   || std::any_of(m_entry.begin(), m_entry.end(),
                                  [](const QString& e) { return !e.isEmpty(); }));
    }
    // Per slot: the chip label of a text slot or the typed entry; none when empty.
    std::vector<std::optional<QString>> values() const;
    const std::vector<int>& trayOrder() const { return m_trayOrder; }
    std::optional<int> chipIn(int slot) const { return m_chipIn[size_t(slot)]; }
    std::optional<int> picked() const { return m_picked; }
    std::optional<int> activeSlot() const { return m_activeSlot; }
    const QSet<int>& wrongSlots() const { return m_wrong; }
    bool keypadOpen() const { return m_activeSlot.has_value(); }

    // What the views call; tests call them too.
    void tapChip(int bank);
    void tapSlot(int slot);
    void placeChip(int bank, int slot);
    void key(const QString& key);
    // The keypad from the keyboard: digits, the decimal sign, Backspace; Enter presses DONE.
    bool keyPressed(const platform::ui::KeyPress& press) override;
    void pressDone();

protected:
    void inputsChanged() override;
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void update();
    void edited();
    bool chipAvailable(int bank) const;
    QGraphicsWidget* card(bool wide);
    QGraphicsWidget* content(QSizeF space, bool wide);
    QGraphicsWidget* flowContent(double width, double height, bool wide);
    FillTableBox* tableContent(double height, bool wide);
    // How a slot is drawn where it stands: in the table or a line, and at which size.
    struct SlotLook {
        bool inTable = false;
        bool wide = true;
        double fontSize = 15;
        double height = 0;
        QColor emptyColor;
    };
    // What a slot's view shows: its inputs, and the chip it lets the learner drag away.
    struct SlotShows {
        BioSlot::Inputs in;
        std::optional<int> dragChip;
        bool operator==(const SlotShows&) const = default;
    };
    SlotShows slotShows(int slot, const SlotLook& look) const;
    QGraphicsWidget* slotView(int slot, const SlotLook& look);
    // Brings the shown table's slots up to the state in place; false when no table is shown.
    bool refreshTableSlots();
    QGraphicsWidget* tray(const BioLayout& layout);
    QGraphicsWidget* trayChip(int bank, bool wide);

    QString m_title;
    QString m_instruction;
    QString m_successLabel;
    FillSlotsDef m_def;
    bool m_decimalComma;
    BioActivityFrame* m_frame;
    BioDoneFlow m_flow;
    std::vector<int> m_trayOrder;
    std::vector<std::optional<int>> m_chipIn;
    std::vector<QString> m_entry;
    std::optional<int> m_picked;
    std::optional<int> m_hoverSlot;
    std::optional<int> m_activeSlot;
    QSet<int> m_wrong;
    std::shared_ptr<FillTextMeasure> m_measure = std::make_shared<FillTextMeasure>();
    // A table slot's view: its face under a drag source that is on while it holds a chip the
    // learner may drag away, so an edit changes the two in place and adds nothing to the card.
    QGraphicsWidget* tableSlotFace(int slot, const SlotShows& shows);
    void showInTable(int slot, const SlotShows& shows);

    // The table on the card and what each of its slots shows, to update them in place.
    struct ShownSlot {
        QPointer<QGraphicsWidget> view;
        QPointer<platform::ui::DragSource> source;
        QPointer<BioSlot> face;
        SlotLook look;
        SlotShows shows;
    };
    QPointer<FillTableBox> m_table;
    std::vector<ShownSlot> m_tableSlots;
};

void registerFillSlotsKind();

}  // namespace zirvel::biokit
