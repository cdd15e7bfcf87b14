#pragma once
// A chip over the nerve reflex stages: a round pill with a thin ink border, light with ink text or
// ink with white text when dark, with an optional coloured dot before its words.
#include "platform/ui/layout/layout_box.h"

#include <QString>
#include <optional>

namespace zirvel {
class FitText;
}

namespace zirvel::nerve_reflex {

class NrStageChip final : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    struct Look {
        bool dark = false;
        std::optional<quint32> dot;
        QString key;  // on the text
        int lines = 2;
    };
    NrStageChip(const QString& text, bool compact, Look look);
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;
    // The width the chip needs for its whole text.
    double naturalWidth() const;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    double textLeft() const { return m_look.dot ? 22 : 10; }
    Look m_look;
    FitText* m_text = nullptr;
};

}  // namespace zirvel::nerve_reflex
