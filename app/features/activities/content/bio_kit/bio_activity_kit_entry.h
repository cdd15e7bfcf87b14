#pragma once
// The tray panel, the question card and the number keypad of the structured games.
#include "platform/ui/layout/layout_box.h"

#include <functional>
#include <optional>

namespace platform::ui {
struct KeyPress;
}

namespace zirvel::biokit {

// The cream panel under the stage that holds the chips or the keypad. Its chrome (inset 10 at
// the sides, 8 above and below, border 2.5) is what the chip plan counts on.
QGraphicsWidget* buildBioTray(QGraphicsWidget* content = nullptr);

// The yellow card with a small caption, the question and an optional hint.
QGraphicsWidget* buildBioPromptCard(const QString& caption, const QString& prompt,
                                    const QString& hint, bool wide);

// A column laid out at the full width with unbounded height and, when taller than the space,
// scaled down uniformly (never up) to fit it, centred across. The scale is an item transform,
// so taps land on the scaled parts.
class BioShrinkToFit : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit BioShrinkToFit(QGraphicsWidget* child, QGraphicsItem* parent = nullptr);
    double scale() const { return m_scale; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* m_child;
    double m_scale = 1;
};

// A pill-shaped button 40 high: an optional icon and label; disabled it is muted, flat and
// ignores taps.
class BioPillButton : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    BioPillButton(QGraphicsWidget* icon, const QString& label, bool enabled,
                  std::function<void()> onTap, QGraphicsItem* parent = nullptr);
    bool isEnabledPill() const { return m_enabled; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QGraphicsWidget* m_icon;
    QGraphicsWidget* m_label = nullptr;
    bool m_enabled;
    std::function<void()> m_onTap;
};

// One row of 13 equal keys; a tap sends the key's own text ("." also when it shows ",").
class BioKeypad : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    static const QStringList& keys();
    BioKeypad(std::function<void(const QString&)> onKey, bool decimalComma,
              QGraphicsWidget* trailing = nullptr, QGraphicsItem* parent = nullptr);
    QGraphicsWidget* key(const QString& text) const;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    std::vector<QGraphicsWidget*> m_keys;
    QGraphicsWidget* m_trailing;
};

// The keypad key a keyboard key stands for: a digit of the main row or the number pad, "." for
// the point or the comma (the number pad's decimal key included), "⌫" for Backspace and "±" for
// minus; none for anything else (Enter is the game's DONE, not a key of the pad).
std::optional<QString> keypadKeyOf(const platform::ui::KeyPress& press);

}  // namespace zirvel::biokit
