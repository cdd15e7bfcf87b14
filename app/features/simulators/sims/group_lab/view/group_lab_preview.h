#pragma once
// The still picture of a periodic group lab on its catalogue card: each group's most telling
// experiment, drawn in a 200 × 140 design space fitted and centred in the card. Potassium on
// water for 1A, calcium in a flame for 2A, chlorine water in three salt solutions for 7A, a neon
// tube for 8A. Nothing moves: every phase is a fixed number.
#include "app/features/simulators/sim_kind_table.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel::gl {

class GroupLabPreviewPainter final : public platform::ui::Painter {
public:
    explicit GroupLabPreviewPainter(GlGroup group) : m_group(group) {}
    void paint(QPainter& painter, QSizeF size) const override;
    // Only a card of another group draws anew.
    bool shouldRepaint(const platform::ui::Painter& old) const override;
    GlGroup group() const { return m_group; }

private:
    GlGroup m_group;
};

class GroupLabPreview : public platform::ui::PainterView {
    Q_OBJECT
public:
    explicit GroupLabPreview(GlGroup group, QGraphicsItem* parent = nullptr);
};

}  // namespace zirvel::gl
