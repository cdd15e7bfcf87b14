#pragma once
// The rules of the sorting game without its items: where each item lies, the check, and the
// geometry of the page, so tests reach them without a scene.
#include "app/features/activities/content/kit/check_marks.h"
#include "app/features/activities/content/content_readers.h"

#include <QMap>
#include <QRectF>
#include <optional>
#include <vector>

namespace zirvel {

using content::SortBin;
using content::SortItem;

class SortBoard : public PlacingCheck<SortBoard> {
public:
    SortBoard(std::vector<SortBin> bins, std::vector<SortItem> items,
              std::vector<QString> trayOrder);

    const std::vector<SortBin>& bins() const { return m_bins; }
    const std::vector<SortItem>& items() const { return m_items; }
    const std::vector<QString>& trayOrder() const { return m_trayOrder; }
    // The bin key holding the item, or none while it is in the tray.
    std::optional<QString> binOf(const QString& itemId) const { return m_placement.value(itemId); }
    bool inTray(const QString& itemId) const { return !binOf(itemId); }
    bool trayEmpty() const;

    void place(const QString& itemId, const QString& binKey);
    void returnToTray(const QString& itemId);
    // The check marks every item not in its own bin (one still in the tray too); an item that
    // moves loses its mark.
    const std::vector<SortItem>& checkedItems() const { return m_items; }
    bool isRight(const SortItem& item) const { return binOf(item.id) == item.correct; }

private:
    std::vector<SortBin> m_bins;
    std::vector<SortItem> m_items;
    std::vector<QString> m_trayOrder;
    QMap<QString, std::optional<QString>> m_placement;
};

// The item ids shuffled once by the unseeded generator.
std::vector<QString> shuffledTrayOrder(const std::vector<SortItem>& items);

// Where the bins row and the tray go in an area of width × height.
struct SortLayout {
    bool roomy = false;
    int instructionLines = 1;
    QRectF row;
    QRectF tray;
};
SortLayout sortLayout(double width, double height, bool hasInstruction);

// The bin header stacks its emoji over the label in a narrow, tall content box.
bool sortHeaderCompact(double width, double height, bool bioSubject);

// A tray card's form from the label's length in UTF-16 code units: a picture above the label, a
// picture beside it, or the label alone; and the widest the card may be before the roomy scale.
struct SortCardForm {
    enum Kind { column, row, labelOnly } kind = labelOnly;
    double maxWidth = 216;
};
SortCardForm sortCardForm(int labelLength, bool hasEmoji);

}  // namespace zirvel
