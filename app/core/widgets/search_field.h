#pragma once
// A search field: a white pill with an ink border and a hard shadow that holds a magnifier, the
// text field and, while the field holds text, a clear button. Clearing empties the field and
// keeps the focus in it.
#include "app/core/widgets/decorated_box.h"

namespace platform::ui {
class LineInput;
class TooltipArea;
}

namespace zirvel {

class StickerButton;

class SearchField : public DecoratedBox {
    Q_OBJECT
public:
    // The field takes `key` (see LineInput); the clear button is keyed `key` + "-clear".
    // `hint` is shown as it is (already translated).
    SearchField(const QString& key, const QString& hint, QGraphicsItem* parent = nullptr);

    platform::ui::LineInput* input() const { return m_input; }
    StickerButton* clearButton() const { return m_clear; }
    platform::ui::TooltipArea* clearTooltip() const { return m_clearTip; }

private:
    void showClear(bool on);

    platform::ui::LineInput* m_input = nullptr;
    StickerButton* m_clear = nullptr;
    platform::ui::TooltipArea* m_clearTip = nullptr;
};

}  // namespace zirvel
