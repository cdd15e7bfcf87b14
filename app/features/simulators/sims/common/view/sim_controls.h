#pragma once
// Small controls the simulators share: counter buttons in three looks (disabled at the limits),
// a shaded particle ball, a segmented control whose accent fill slides to the chosen option, and
// the slider row, choice chip and readout chip of the particle-box, heat and solution simulators:
//  - simSliderRow: a label column (or the name and value above the slider) and a coloured slider;
//    without a handler it is inert, faded or greyed;
//  - simChoiceChip: a pill whose whole area is the tap target, the chosen one filled with the
//    accent over white;
//  - simReadoutChip: a white pill with an ink rim and one bold coloured line, for live values;
//  - simHoldButton: a pill that runs a flow (a tap, a drain) exactly while it is held.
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

class QPainter;

namespace zirvel {

class DecoratedBox;
class StickerButton;
class FitText;

// A box of the simulator panels: fill, border and corner, and a hard ink shadow `drop` below.
platform::ui::BoxStyle simBox(const QColor& fill, const QColor& border, double borderWidth,
                              double radius, double drop = 0);
DecoratedBox* simCard(QGraphicsWidget* child, const platform::ui::BoxStyle& style,
                      const QMarginsF& padding);
// The white panel a screen's controls stand in under its stage.
DecoratedBox* simControlsPanel(QGraphicsWidget* controls);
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

// One of a row of choices under a simulator's picture: a fully rounded sticker with an icon and
// the name (a source text) in 13 heavy ink; the chosen one yellow and standing higher.
StickerButton* simChoiceSticker(const QString& key, QGraphicsWidget* icon, const QString& name,
                                bool chosen, std::function<void()> onTap);

// The card a simulator's picture is drawn on: half-white, a 3 px ink border, corners of `radius`,
// 2 px in from the edges of `size`. What the painter draws next is clipped to it (the caller's
// save and restore end the clip).
void simPaintStageCard(QPainter& painter, QSizeF size, double radius);

// A ball of `diameter` shaded from the colour 55 % toward white at its upper left to the colour,
// with an ink ring.
QGraphicsWidget* simParticleBall(const QColor& colour, double diameter, double ring);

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
    // Every option as wide as the widest, sharing the width the control is given.
    void setEqualWidths(bool equal);
    // A tap on the chosen option calls back too (the screen acts on it again).
    void setReselectCalls(bool calls) { m_reselectCalls = calls; }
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
    bool m_equalWidths = false;
    bool m_reselectCalls = false;
};

struct SimSliderRowDef {
    QString key = {};        // the row's object name; the slider is "<key>-slider"
    QString label = {};      // a source text; empty shows no label column
    QString valueLine = {};  // already translated; empty shows none
    double value = 0;
    double min = 0;
    double max = 1;
    int divisions = 0;  // 0: continuous
    QColor colour = QColor::fromRgba(0xFF3D84C6);
    std::function<void(double)> onChanged = {};  // none: the slider is inert
    enum class Layout {
        labelColumn,  // the label and value line in a column `labelWidth` wide, then the slider
        nameAbove,    // the label left and the value line right, over the slider
        sliderOnly,
    };
    Layout layout = Layout::labelColumn;
    double labelWidth = 150;
    int labelLines = 1;          // the lines the label may wrap to in its column before it is cut
    bool fitValue = false;       // the value line shrinks to one line instead of being cut
    double inactiveAlpha = 0.12; // the rest of the track, ink at this alpha
    bool large = false;          // track 5, thumb 9, halo 16 instead of 4, 7 and 12
    std::optional<double> thumbRadius = std::nullopt;  // instead of the thumb of the size above
    enum class Disabled { faded, grey };
    Disabled disabledLook = Disabled::faded;  // 40 % opacity, or the muted grey track and thumb
};
// A row of one slider; the slider shows its value clamped to the range.
QGraphicsWidget* simSliderRow(const SimSliderRowDef& def);

struct SimChipDef {
    QString key = {};
    QString label = {};  // a source text, or an already filled-in one
    bool selected = false;
    QColor accent = QColor::fromRgba(0xFF3D84C6);
    double selectedAlpha = 0.9;      // the accent's alpha over white when selected
    double unselectedFillAlpha = 0;  // the accent's alpha over white when not; 0 is plain white
    double borderAlpha = 1;          // the ink rim of an unselected chip
    double borderWidth = 2;
    double selectedBorderWidth = 2;
    bool accentBorder = true;  // a selected chip's rim in the accent rather than ink
    bool whiteOnSelected = true;
    std::optional<QColor> dot = std::nullopt;  // a small leading disc
    double textSize = 13;
    QMarginsF padding = QMarginsF(12, 7, 12, 7);
    // The label takes the width the chip is given, centred, and shrinks to fit it.
    bool fillsWidth = false;
    std::function<void()> onTap = {};
};
QGraphicsWidget* simChoiceChip(const SimChipDef& def);

// One mode of a header's mode chips: its key, its name (a source text), whether it is shown and
// what a tap does.
struct SimModeChip {
    QString key;
    const char* label;
    bool selected;
    std::function<void()> onTap;
};
// A header's mode chips in one row that scales down to the room the header gives it: each chip
// rimmed 3 px in ink, the shown mode filled in the accent (the organic mechanism's study and quiz).
QGraphicsWidget* simHeaderModes(QColor accent, const std::vector<SimModeChip>& modes);

// A sideways strip for a row of chips that may run past the panel's edge: a thin bar under the
// chips shows that the row goes on, and the up-and-down wheel moves it too.
platform::ui::ScrollView* simChipStrip(QGraphicsWidget* chips);

// A white (92 %) pill with a 2-px ink rim holding `text` (already translated) in display 13 w900
// in `colour`.
QGraphicsWidget* simReadoutChip(const QString& text, const QColor& colour, const QString& key = {});

// A pill of white display text (`label`, a source text, at `textSize` w900) on `colour` with an
// ink rim and a hard shadow, keyed `key`, that calls `onHold(true)` when a pointer starts holding
// it and `onHold(false)` when the hold ends. Each button is its own pointer area, so two pointers
// hold two buttons at once, and a hold never needs the button rebuilt.
QGraphicsWidget* simHoldButton(const QString& key, const QString& label, quint32 colour,
                               double textSize, std::function<void(bool held)> onHold);

}  // namespace zirvel
