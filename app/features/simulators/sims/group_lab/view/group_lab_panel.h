#pragma once
// The group lab's observation panel: title, the lines a run reveals, the hint, the equation box,
// the shell box of the noble gases, the salt grid and the strip that sets the element beside its
// group. The screen hands it a fresh view on every tick of a run; the panel updates its rows and
// cells in place and builds a part again only when what it shows changes.
#include "app/features/simulators/sims/group_lab/model/group_lab_panel_rules.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/motion/keyed_items.h"

#include <QString>
#include <memory>
#include <optional>

class QGraphicsWidget;

namespace platform::ui {
class Column;
class PainterView;
class Slot;
}

namespace zirvel {
class FitText;
}

namespace zirvel::gl {

// The shell diagram's formula and sentence.
QString glShellFormula(const GlElement& element);
QString glShellText(const GlElement& element);

class GlPanelView : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit GlPanelView(const GlView& view, QGraphicsItem* parent = nullptr);
    ~GlPanelView() override;

    void setView(const GlView& view);
    const GlPanel& panel() const { return m_panel; }
    // The rows shown now, in order (the same objects from tick to tick while their text stays).
    std::vector<QGraphicsWidget*> rows() const;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void updateRows(const GlView& view);
    void updateGrid(const GlView& view);
    QGraphicsWidget* buildEquation() const;
    QGraphicsWidget* buildShell(const GlView& view) const;
    QGraphicsWidget* buildStrip(const GlView& view) const;

    GlPanel m_panel;
    QGraphicsWidget* m_frame = nullptr;
    FitText* m_title = nullptr;
    platform::ui::Column* m_lines = nullptr;
    FitText* m_hint = nullptr;
    platform::ui::Slot* m_grid = nullptr;
    platform::ui::Slot* m_equation = nullptr;
    platform::ui::Slot* m_shell = nullptr;
    platform::ui::Slot* m_strip = nullptr;
    platform::ui::KeyedItems<QString, QGraphicsWidget> m_rowItems;
    std::vector<QGraphicsWidget*> m_shownRows;
    std::vector<std::pair<QString, platform::ui::PainterView*>> m_cells;
    QString m_gridKey, m_equationKey, m_shellKey, m_stripKey;
};

}  // namespace zirvel::gl
