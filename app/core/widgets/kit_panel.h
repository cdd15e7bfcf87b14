#pragma once
#include "platform/ui/layout/layout_box.h"

namespace zirvel {

// The root of a dialog or sheet built by the kit: one body that it may rebuild, and a close
// that reaches the overlay holding it.
class KitPanel : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit KitPanel(QGraphicsItem* parent = nullptr);
    // An overlay links its panel as its layout child; the link must go before the widget is
    // unparented in its destruction, or the hint change it causes reaches the dying overlay.
    ~KitPanel() override;

protected:
    // Replaces the body (the old one is deleted later: it may be running the caller).
    void setBody(QGraphicsWidget* body);
    QGraphicsWidget* body() const { return m_body; }
    // Closes the overlay holding the panel with the value.
    void closeOverlay(const QVariant& value);
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* m_body = nullptr;
};

}  // namespace zirvel
