#pragma once
// Small controls the simulators share: counter buttons in three looks (disabled at the limits),
// a shaded particle ball, and a segmented control whose accent fill slides to the chosen option.
#include "app/core/theme/app_theme.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/motion/tween.h"
#include "platform/ui/paint/box_painter.h"

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace platform::ui {
class ScrollView;
}

namespace zirvel {

class DecoratedBox;
class FitText;

// A box of the simulator panels: fill, border and corner, and a hard ink shadow `drop` below.
platform::ui::BoxStyle simBox(const QColor& fill, const QColor& border, double borderWidth,
                              double radius, double drop = 0);
DecoratedBox* simCard(QGraphicsWidget* child, const platform::ui::BoxStyle& style,
                      const QMarginsF& padding);
// A translated, fitted text (`source` is a Mongolian source text, or a text already filled in);
// it shrinks down to `minSize` within `maxLines` and then cuts.
FitText* simText(const QString& source, const TextStyle& style, int maxLines = 1,
                 std::optional<double> minSize = std::nullopt);

enum class SimCounterLook {
    square,   // 30 × 30, corner 8, yellow tint; cream when disabled
    round,    // 40 circle, white with a hard shadow; faint ink when disabled
    sticker,  // 40 sticker icon buttons: white minus, plus in the accent
};

struct SimCounterOptions {
    QString key = {};  // the buttons are keyed "<key>-minus" and "<key>-plus"
    SimCounterLook look = SimCounterLook::square;
    int value = 0;
    int min = 0;
    int max = 0;
    std::function<void(int delta)> onStep = {};
    quint32 accent = 0xFF3D84C6;  // the sticker look's plus
    double stickerSize = 40;      // the sticker look's diameter
    bool whitePlus = false;       // the sticker look's plus white like the minus
    double dimmedOpacity = 0.4;   // the sticker look's opacity when disabled
};

struct SimCounterButtons {
    QGraphicsWidget* minus = nullptr;
    QGraphicsWidget* plus = nullptr;
};

// Minus is enabled above the minimum and plus below the maximum; a disabled button takes no tap.
SimCounterButtons simCounterButtons(const SimCounterOptions& def);

// A ball of `diameter` shaded from the colour 55 % toward white at its upper left to the colour,
// with an ink ring.
QGraphicsWidget* simParticleBall(const QColor& colour, double diameter, double ring);

// Holds the part of a screen that is built again on every change. The old part may be running
// the tap that asked for the change, so it leaves the scene at once and is deleted later.
class SimRebuildSlot : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit SimRebuildSlot(QGraphicsItem* parent = nullptr);
    ~SimRebuildSlot() override;
    void setChild(QGraphicsWidget* child);
    QGraphicsWidget* child() const { return m_child; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* m_child = nullptr;
    std::vector<QPointer<QGraphicsWidget>> m_retired;
};

// A cream pill of options; the chosen one is filled with the accent and labelled white.
class SimSegmented : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    // `labels` are source texts. With `scrolls` the row scrolls sideways when it is wider than
    // the room it gets.
    SimSegmented(QStringList labels, int selected, QColor accent,
                 std::function<void(int)> onSelect, bool scrolls = false,
                 QGraphicsItem* parent = nullptr);
    ~SimSegmented() override;

    int selected() const { return m_selected; }
    // Moves the fill to the option (animated); does not call back.
    void setSelected(int index);
    // Where the fill is now, in option positions (fractional while it moves).
    double fillPosition() const { return m_fill.value(); }
    QGraphicsWidget* option(int index) const;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    class Track;
    void relabel();

    QStringList m_labels;
    int m_selected;
    QColor m_accent;
    std::function<void(int)> m_onSelect;
    platform::ui::Tween<double> m_fill;
    Track* m_track = nullptr;
    QGraphicsWidget* m_body = nullptr;  // the track, or the scroll view holding it
};

}  // namespace zirvel
