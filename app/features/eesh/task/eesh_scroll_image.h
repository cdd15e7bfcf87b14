#pragma once
// The body of a task card wherever a task is shown: its title row, its rich text (or its
// images), an optional footer, an always-visible scroll bar and a button that scrolls on while
// more than 24 px lie hidden below.
#include "app/data/models/eesh_task.h"
#include "app/features/eesh/task/eesh_task_image.h"
#include "app/features/eesh/task/eesh_task_text.h"
#include "platform/ui/layout/layout_box.h"

namespace platform::ui {
class ScrollView;
}

namespace zirvel {

class StickerButton;

struct EeshScrollImageParams {
    EeshTask task;
    std::function<void()> onZoom;
    QGraphicsWidget* footer = nullptr;  // owned from now on
    std::optional<QString> title;
    EeshTaskMarks marks;
    EeshImageSource images;
};

class EeshScrollImage : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit EeshScrollImage(EeshScrollImageParams params, QGraphicsItem* parent = nullptr);
    // A new answer state for the text (options restyled, boxes recoloured).
    void setMarks(EeshTaskMarks marks);
    bool moreShown() const { return m_more; }
    platform::ui::ScrollView* scroll() const { return m_scroll; }
    EeshTaskText* taskText() const { return m_text; }
    // Scrolls three quarters of a view on (the more-below button's tap).
    void scrollOn();

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void sync();

    platform::ui::ScrollView* m_scroll;
    EeshTaskText* m_text = nullptr;
    StickerButton* m_moreButton;
    bool m_more = false;
};

}  // namespace zirvel
