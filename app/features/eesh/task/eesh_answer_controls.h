#pragma once
// The two answer controls of an exam task: the row of five choice buttons (tap to choose, the
// cross zone or a long press to strike out) and the pad of an open answer (slots or slot-group
// tiles above ten digit keys, or the review form with the right digits). Both are stateless:
// the caller passes the answer and gets taps back; an absent action makes the control inert.
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/layout_box.h"

#include <QHash>
#include <QStringList>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace platform::ui {
class ScrollView;
}

namespace zirvel {

// One painted key: a rounded box with a border, a line of text shrunk to fit, an optional icon
// after it and an optional strike line. Tapping plays the click and runs the action; a long
// press runs `onLongPress` without a sound.
class EeshKeyView : public platform::ui::GestureArea {
    Q_OBJECT
public:
    enum class Icon { none, check, cross, checkCircle, strikeCross };
    struct Look {
        quint32 fill = 0xFFFFFFFF;
        quint32 ink = 0xFF2A1F1D;
        quint32 textColor = 0xFF2A1F1D;
        double border = 2.5;
        double radius = 12;
        double shadow = 0;
        double fontSize = 15;
        Icon icon = Icon::none;
        double iconSize = 15;
        bool strike = false;
        double textRight = 0;   // room kept free at the right end (the strike zone)
        bool leftRule = false;  // a 2 px ink line along the left edge
        bool operator==(const Look&) const = default;
    };

    explicit EeshKeyView(QString key, QGraphicsItem* parent = nullptr);
    void setText(const QString& text);
    const QString& text() const { return m_text; }
    void setLook(const Look& look);
    const Look& look() const { return m_look; }
    void setAction(std::function<void()> action, bool sound = true);
    void setLongPress(std::function<void()> action);
    bool isActive() const { return bool(m_action); }
    // What a screen reader announces: the label (the shown text without one), a button while
    // the key has an action, selected when asked.
    void setSpokenLabel(QString label);
    void setSelected(bool selected);
    const QString& spokenLabel() const { return m_spoken; }
    // Text size after the content (text and icon together) shrank to the key's width.
    double fittedFontSize() const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    double contentScale() const;
    QString m_text;
    QString m_spoken;
    Look m_look;
    std::function<void()> m_action;
    std::function<void()> m_longPress;
    bool m_sound = true;
    bool m_selected = false;
    void announce();
};

struct EeshPadParams {
    QStringList slots;
    QHash<QString, int> values;
    std::optional<QString> activeSlot;
    std::function<void(const QString&)> onSlot;
    std::function<void(int)> onDigit;
    std::optional<QHash<QString, int>> correct;  // the review form
    std::optional<std::vector<QStringList>> groups;
    QHash<QString, QString> notation;
};

// A group of two or more slots drawn as one framed tile with the separators between its cells.
class EeshGroupTile : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    EeshGroupTile(QStringList keys, QStringList separators, QGraphicsItem* parent = nullptr);
    const QStringList& separators() const { return m_separators; }
    std::vector<EeshKeyView*> cells() const { return m_cells; }
    // Review: every cell right (green) or not (red); the corner shows a check or a cross.
    void setReview(std::optional<bool> allRight);
    std::optional<bool> review() const { return m_review; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;
    // The rounded outline's outer edge: the cells are cut to it.
    QPainterPath shape() const override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QStringList m_keys;
    QStringList m_separators;
    std::vector<EeshKeyView*> m_cells;
    std::optional<bool> m_review;
    std::vector<QRectF> m_separatorRects;
    // The outline and the review's check or cross, items of their own over the cells.
    QGraphicsWidget* m_frame;
    QGraphicsWidget* m_mark;
};

class EeshOpenPad : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit EeshOpenPad(EeshPadParams params, QGraphicsItem* parent = nullptr);
    // A new answer state: keys are updated in place (nothing is rebuilt unless the slots change).
    void setParams(EeshPadParams params);
    const EeshPadParams& params() const { return m_params; }
    int digitColumns() const { return m_cols; }
    double keyHeight() const { return m_keyHeight; }
    // The column of keys, scrolled vertically when it is taller than the pad.
    platform::ui::ScrollView* scrollView() const { return m_scroll; }

    // What a slot key shows for the answer state.
    static QString slotText(const QString& key, std::optional<int> value,
                            std::optional<int> correct, bool review);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void rebuild();
    void refresh();
    bool review() const { return m_params.correct.has_value(); }
    void styleSlot(EeshKeyView* key, const QString& slot, bool inTile) const;
    // Key geometry for a width and height (negative: unbounded); returns the content height.
    double layoutFor(double width, double height, bool place);

    EeshPadParams m_params;
    // The keys sit in a column of their own that scrolls when taller than the pad.
    platform::ui::ScrollView* m_scroll;
    platform::ui::LayoutBox* m_body;
    double m_boxHeight = -1;
    std::vector<QGraphicsWidget*> m_slotItems;  // slot keys and group tiles, in order
    std::vector<EeshKeyView*> m_digits;
    int m_cols = 5;
    double m_keyHeight = 46;
};

struct EeshChoiceParams {
    std::optional<QString> chosen;
    std::set<QString> struck;
    std::function<void(const QString&)> onChoose;
    std::function<void(const QString&)> onStrike;
    std::optional<QString> correct;
    double height = 48;
};

class EeshChoiceRow : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    static inline const QStringList kLetters{"A", "B", "C", "D", "E"};
    explicit EeshChoiceRow(EeshChoiceParams params, QGraphicsItem* parent = nullptr);
    void setParams(EeshChoiceParams params);
    const EeshChoiceParams& params() const { return m_params; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void refresh();
    EeshChoiceParams m_params;
    std::vector<EeshKeyView*> m_buttons;
    std::vector<EeshKeyView*> m_strikes;
};

}  // namespace zirvel
