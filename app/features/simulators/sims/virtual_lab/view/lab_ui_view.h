#pragma once
// The controls both beaker labs show beside the beaker: observation chips and their row, a
// metal section heading and a small drop of colour.
#include "app/features/simulators/sims/virtual_lab/model/lab_ui.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel::vl {

enum class LabIconShape { drop, bubbles, mound, thermometer };

// One of the chips' small icons, filling its box.
class LabIconPainter : public platform::ui::Painter {
public:
    LabIconPainter(LabIconShape shape, QColor color)
        : m_shape(shape)
        , m_color(color)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    LabIconShape m_shape;
    QColor m_color;
};

// A drop 9 wide and 12 high in the colour; `size` is kept for the callers, who all pass 12.
class LabDropSwatch : public platform::ui::PainterView {
    Q_OBJECT
public:
    LabDropSwatch(QColor color, double size = 12, QGraphicsItem* parent = nullptr);
};

// A rounded chip of icon and wrapping text, named "lab-sign-<kind>".
class LabSignChip : public platform::ui::Row {
    Q_OBJECT
public:
    LabSignChip(const LabSign& sign, bool compact, QGraphicsItem* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QColor fill() const { return m_fill; }

private:
    QColor m_fill;
};

// The chips wrapping over as many lines as they need; no signs take no space.
class LabSignsWrap : public platform::ui::Padding {
    Q_OBJECT
public:
    LabSignsWrap(const std::vector<LabSign>& signs, bool compact, QGraphicsItem* parent = nullptr);
};

// A metal section's title in upper case.
class LabSectionLabel : public platform::ui::Padding {
    Q_OBJECT
public:
    LabSectionLabel(const QString& text, const QMarginsF& insets, QGraphicsItem* parent = nullptr);
};

QString labSignKey(LabSignKind kind);

struct LabMetalSection {
    QString title;  // translated
    std::vector<rl::RlSub> subs;
};
// Alkali metals, alkaline-earth metals, then the rest; empty groups are left out.
std::vector<LabMetalSection> labMetalSections(const std::vector<rl::RlSub>& subs);

}  // namespace zirvel::vl
