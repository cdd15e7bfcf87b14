#pragma once

#include "platform/ui/input/slider.h"
#include "platform/ui/layout/text_block.h"

#include <QPointer>
// The small stateless controls of the biology panels. Each reads the frame's shrink and, when
// the frame is compact, raises its smallest text size to the frame's floor, allows more lines
// and fits word by word, so its text stays legible after the scale-down. Labels are Mongolian
// source texts that the controls translate.
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/bio_common/view/bio_sim_kit.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/layout/retired_parts.h"
#include "platform/ui/paint/painter_view.h"

#include <QMarginsF>
#include <functional>
#include <optional>

namespace zirvel {

class FitText;
class FitTextOneOrTwo;

// A control rebuilt from its fields whenever the floor it reads changes.
class BioControl : public platform::ui::LayoutBox, public BioCompactAware {
    Q_OBJECT
public:
    void compactChanged(double scale) override;
    double floor() const { return m_floor; }
    bool compact() const { return m_floor > 0; }

protected:
    explicit BioControl(QGraphicsItem* parent = nullptr);
    // Builds the content for the current floor.
    virtual QGraphicsWidget* build() = 0;
    void rebuild();
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    QGraphicsWidget* m_content = nullptr;
    // The content a new floor replaced: out of the scene at once, deleted after the event.
    platform::ui::RetiredParts m_retired;
    double m_floor = 0;
};

class BioCard : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    BioCard(QGraphicsWidget* child, const QMarginsF& inset,
            std::optional<quint32> color = std::nullopt, quint32 borderColor = AppColors::ink);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* m_child;
    quint32 m_color;
    quint32 m_border;
};

class BioButton : public BioControl {
    Q_OBJECT
public:
    struct Params {
        QString label;
        std::function<void()> onTap;  // none: disabled
        quint32 background = AppColors::white;
        quint32 foreground = AppColors::ink;
        std::optional<KitIcon> icon;
        // A small picture before the label (a legend's glyph), `figureSize` square (0: as large
        // as an icon would be). It stands in the rounded end, so it costs the label little room.
        platform::ui::PainterPtr figure;
        double figureSize = 0;
        double fontSize = 13;
        int maxLines = 1;
        QString key;
        // A source text that names the button to assistive technology (an icon-only button);
        // a button without one is not announced by itself.
        QString accessibleName;
        // Breaks the label only between words, shrinking it instead (always so when compact):
        // for a one-word label in a narrow button.
        bool wholeWords = false;
        // The least size the label shrinks to outside a compact screen; 0: the usual 7.
        double leastSize = 0;
        // Without a tap, drawn in its own colours on a flat edge (a choice that is made and can
        // no longer change, as a placed disc while it incubates) rather than pale and disabled.
        bool settled = false;
        // The outline's colour (none: ink; its shadow takes the same colour) and width, and the
        // corners' radius: a lab's choices and steps may be drawn lighter and rounder than its
        // main buttons. A disabled button keeps its muted outline.
        std::optional<quint32> border;
        double borderWidth = 2.5;
        double radius = 12;
        // The room between the outline and the label at each side (none: 8): a pill in a
        // narrow grid gives its words more of its width.
        std::optional<double> sideRoom;
        // The room between the outline and the label above and below it (none: 3): a pill
        // whose label may take two lines lets them have its whole height.
        std::optional<double> endRoom;
    };
    explicit BioButton(Params params);
    // A choice among a lab's segments: ink with white words when chosen, white with ink ones
    // otherwise, its words kept whole on up to `maxLines` lines.
    static Params choice(const QString& label, bool selected, std::function<void()> onTap,
                         const QString& key, double fontSize, int maxLines = 2);
    bool isEnabled() const { return bool(m_params.onTap); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;
    // The label's size and limits as shown now.
    double textSize() const;
    // The side of the figure's square and the gap after it.
    double figureSide() const;
    static constexpr double kFigureGap = 3;
    int labelMaxLines() const;
    // The width that shows the label's longest word whole at the label's size, with the
    // padding and the icon or figure: buttons sharing a row in proportion to it all keep their
    // words whole once any of them does.
    double wordRoom() const;
    // The part of that width that does not hold text: the padding and the icon or figure.
    double frameRoom() const;
    // Whether the label stands whole in a button of that size.
    bool labelFitsAt(QSizeF size) const;
    // Whether a word of the label would break across its lines in a button of that size.
    bool labelBreaksWordAt(QSizeF size) const;
    bool iconOnly() const { return m_params.icon && m_params.label.isEmpty(); }
    // New colours for a segment that is picked or let go, painted in place: the button keeps
    // its size, so nothing is laid out again.
    void setColours(quint32 background, quint32 foreground);
    // The outline as painted now: its colour and width.
    quint32 borderColour() const;
    double borderWidth() const { return m_params.borderWidth; }
    double radius() const { return m_params.radius; }
    // A new label for a button whose words follow what it does now (a main button's pause turning
    // into a restart, a legend's count), with the lines it may take: fitted in place into the
    // button's size, so a button its parent places (a `SteadyBox` placed by its parent around it)
    // lays nothing else out again; otherwise only what holds the button is laid out again when its
    // width changes.
    void setLabel(const QString& label, int maxLines);
    // The same, keeping the lines the label may take.
    void setLabel(const QString& label) { setLabel(label, m_params.maxLines); }
    const QString& label() const { return m_params.label; }
    const std::optional<KitIcon>& icon() const { return m_params.icon; }
    // A new action (none: disabled) for a button that opens and closes with what runs (a wait
    // button while it waits): painted in place in its new state, so nothing is laid out again.
    void setOnTap(std::function<void()> onTap);

protected:
    QGraphicsWidget* build() override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // Draws the button again in its colours and state (an icon, drawn in the label's colour, anew).
    void restyle();
    TextStyle labelStyle() const;
    // The room the label has in a button of that size.
    QSizeF labelBoxAt(QSizeF size) const;
    Params m_params;
    FitText* m_label = nullptr;
    bool m_pressed = false;
};

class BioPanelTitle : public BioControl {
    Q_OBJECT
public:
    // `lines`: how many lines a long title may take in the regular layout (the compact one allows
    // three); a title of one line takes a second only where it would not stand whole on one.
    explicit BioPanelTitle(const QString& text, std::optional<double> height = std::nullopt, int lines = 1);
    // A new title (a count in it): renewed in place where it keeps its size.
    void setText(const QString& text);

protected:
    QGraphicsWidget* build() override;

private:
    QString m_text;
    QPointer<FitText> m_label;
    QPointer<FitTextOneOrTwo> m_pair;
    std::optional<double> m_height;
    int m_lines = 1;
};

class BioModePills : public BioControl {
    Q_OBJECT
public:
    BioModePills(QStringList labels, int selected, std::function<void(int)> onChanged,
                 const QString& keyPrefix);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QGraphicsWidget* build() override;

private:
    QStringList m_labels;
    int m_selected;
    std::function<void(int)> m_onChanged;
    QString m_keyPrefix;
};

class BioSlider : public BioControl {
    Q_OBJECT
public:
    struct Params {
        QString label;
        QString valueText;
        double value = 0;
        double min = 0;
        double max = 1;
        std::optional<int> divisions;
        // None: the value is held for now, and the slider is shown disabled.
        std::function<void(double)> onChanged;
        QString keyText;
        // Called when the learner takes hold of the thumb and lets go of it (not on key presses).
        std::function<void(double)> onChangeStart;
        std::function<void(double)> onChangeEnd;
        // The value texts the slider may show (already translated). When given, the value keeps
        // a box as wide as the widest of them, so a new value repaints the value alone instead of
        // laying the page out again.
        QStringList valueTexts;
    };
    explicit BioSlider(Params params);
    // The range the slider uses: min and max in order.
    std::pair<double, double> range() const;
    // Writes a new value text in place, for a screen that renews itself only when a drag ends.
    void setValueText(const QString& text);
    // Moves the thumb to a value the screen set (a running clock) and writes its text, in place:
    // nothing is laid out again unless the text changes.
    void setValue(double value, const QString& text);

protected:
    QGraphicsWidget* build() override;

private:
    QGraphicsWidget* valueBox(const TextStyle& style);

    Params m_params;
    QPointer<platform::ui::TextBlock> m_valueText;
    QPointer<platform::ui::Slider> m_slider;
};

class BioBadge : public BioControl {
    Q_OBJECT
public:
    BioBadge(const QString& label, quint32 color, double fontSize = 13, int maxLines = 1);
    int shownMaxLines() const;
    // A new label and colour where the badge stands (a warning that changes): only the badge and
    // what holds it are laid out again.
    void setLabel(const QString& label, quint32 color);
    const QString& label() const { return m_label; }
    quint32 color() const { return m_color; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QGraphicsWidget* build() override;

private:
    QString m_label;
    quint32 m_color;
    double m_fontSize;
    int m_maxLines;
};

class BioPickRow : public BioControl {
    Q_OBJECT
public:
    BioPickRow(const QString& label, quint32 swatch, bool roundSwatch, bool selected,
               std::function<void()> onTap, double fontSize = 11.5);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QGraphicsWidget* build() override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QString m_label;
    quint32 m_swatch;
    bool m_round;
    bool m_selected;
    std::function<void()> m_onTap;
    double m_fontSize;
};

class BioChip : public BioControl {
    Q_OBJECT
public:
    BioChip(const QString& label, bool strong = false, std::optional<quint32> textColor = {},
            std::optional<quint32> background = {});
    // A dashed outline marks a note rather than a reading (a model's example numbers).
    void setDashed(bool dashed);
    bool dashed() const { return m_dashed; }
    // Renews the label where it stands (a clock ticking every frame): the text box is kept, so
    // only what holds the chip is laid out again when its width changes.
    void setLabel(const QString& label);
    const QString& label() const { return m_label; }
    // The label's text box (to ask whether the label stands whole in a given room).
    FitText* textBox() const;
    // New colours (a reading turning green when it is met): nothing is laid out again.
    void setColours(quint32 textColor, std::optional<quint32> background);
    std::optional<quint32> background() const { return m_background; }
    // An outline of its own colour and width (a chip naming what a colour on the stage stands
    // for) instead of the chip's ink one; none: ink again. Painted anew, nothing laid out.
    void setBorder(std::optional<quint32> colour, double width);
    // The label's size where the frame does not raise it (none: 10.5): a lab whose own compact
    // layout reads larger. Laid out again only for a new size.
    void setTextSize(double size);
    // The outline as painted now.
    quint32 borderColour() const;
    double borderWidth() const;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QGraphicsWidget* build() override;

private:
    QString m_label;
    bool m_strong;
    quint32 m_textColor;
    std::optional<quint32> m_background;
    std::optional<quint32> m_border;
    std::optional<double> m_borderWidth;
    double m_textSize = 10.5;
    bool m_dashed = false;
    QPointer<FitText> m_text;
};

// A strip of a fixed height; compact, it grows with its child.
class BioSlot : public BioControl {
    Q_OBJECT
public:
    BioSlot(double height, QGraphicsWidget* child);

protected:
    QGraphicsWidget* build() override;
    QSizeF measureContent(QSizeF constraint) const override;

private:
    double m_height;
    QGraphicsWidget* m_child;
};

}  // namespace zirvel
