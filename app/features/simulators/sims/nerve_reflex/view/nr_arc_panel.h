#pragma once
// The control card of each mode and the learner's chain: the sections of the mode's panel
// (titles, choice segments in a column, two to a row, paired by label width or in one row), the
// speed card's textbook note, the closing button row, and the numbered chain of the knee arc the
// learner assembles. The row height
// and gap follow the card's height on every layout; the choices are keyed as the panel names them.
#include "app/features/simulators/sims/nerve_reflex/model/nr_panel.h"
#include "platform/ui/layout/layout_box.h"

#include <functional>
#include <vector>

namespace zirvel::nerve_reflex {

// One choice: a rounded box with an optional colour bar along its left edge and a swatch before
// its label; ink when selected, pale green when `good`, else white.
class NrSegment : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    NrSegment(const NrPanelItem& item, bool compact, std::function<void()> onTap);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;
    // The width its label takes on one line, and the height the segment needs at a width (more
    // than a row when its label takes two lines there).
    double labelWidth() const;
    double heightAt(double width) const;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    NrPanelItem m_item;
    std::function<void()> m_onTap;
    QGraphicsWidget* m_label;
    bool m_pressed = false;
};

// The textbook speeds of the speed card: laid out at the card's width and scaled down, never up,
// to the height left, from the top.
class NrSpeedNote : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    NrSpeedNote(const NrRace& race, bool compact);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* m_body;
};

// The control card of the screen's mode: its sections, the speed note where the card has one,
// and the closing buttons.
class NrPanelView : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    // `act` carries out an item's action with its value.
    NrPanelView(const NrController& controller, std::function<void(NrPanelAction, int)> act);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    struct Section {
        QGraphicsWidget* title = nullptr;
        std::vector<NrSegment*> items;
        NrPanelFlow flow = NrPanelFlow::column;
        std::vector<double> flex;
        double rowHeight = 0;
    };
    // The rows of a section at a card width: how many items stand in each.
    std::vector<int> rowsOf(const Section& section, double width) const;
    // Lays the sections out from `top` (placing them when `place` is set); gives the height used.
    double layOut(const QRectF& content, double rowHeight, double gap, bool placing);
    double height(double width, double rowHeight, double gap) const;
    // The closing row's height at the card's width: at least its usual height, taller where a
    // button's name takes two lines of a larger text.
    double buttonRowHeight(double width) const;

    const NrController& m_controller;
    bool m_compact;
    std::vector<Section> m_sections;
    std::vector<QGraphicsWidget*> m_buttons;
    double m_buttonGap = 0;
    NrSpeedNote* m_note = nullptr;
};

// The assembled chain: a numbered row per part in tap order (keys "nr-chain-<i>"), arrows between
// them and a "?" row while fewer than five parts stand in it.
class NrChainView : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    NrChainView(const std::vector<NrPart>& chain, bool compact);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    double rowHeight(double height) const;

    std::vector<NrPart> m_chain;
    bool m_compact;
    std::vector<QGraphicsWidget*> m_names;
    QGraphicsWidget* m_open = nullptr;
    std::vector<QRectF> m_circles;
    std::vector<QPointF> m_arrows;
};

// The section titles' height and the gap between sections.
inline constexpr double kNrSectionGap = 6;
double nrSectionTitleHeight(bool compact);

}  // namespace zirvel::nerve_reflex
