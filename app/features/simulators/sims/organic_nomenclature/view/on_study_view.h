#pragma once
// The study body of the organic nomenclature screen: the list of the current class's compounds
// on the left and, on the right, the card of the chosen one (name, structure in three styles,
// boiling points of its series, properties, isomers). It keeps nothing; taps go back through
// the callbacks.
#include "app/features/simulators/sims/organic/model/org_compound.h"
#include "app/features/simulators/sims/organic/model/org_drawing.h"
#include "platform/ui/layout/layout_box.h"

#include <QColor>
#include <functional>
#include <memory>
#include <vector>

namespace zirvel::on {

using OnMolOf = std::function<std::shared_ptr<const org::OrgMol>(const QString& structure)>;

struct OnStudyDef {
    std::vector<const org::OrgCompound*> pool;       // the current tab, catalogue order
    std::vector<const org::OrgCompound*> scopePool;  // every class of the lesson
    const org::OrgCompound* selected = nullptr;
    org::OrgDrawMode drawMode = org::OrgDrawMode::condensed;
    QColor accent;
    std::function<void(const org::OrgCompound*)> onSelect;
    std::function<void(org::OrgDrawMode)> onDrawMode;
    OnMolOf molOf;
};

QGraphicsWidget* onStudyView(const OnStudyDef& def);

// Shows `compound` (a row of the view's pool) in a study view made by onStudyView: its card is
// built anew and the list keeps its rows and scroll. False when `studyView` has no list (the
// empty class), so the caller builds a new view instead.
bool onStudySelect(QGraphicsWidget* studyView, const org::OrgCompound* compound);

// The nine property rows of a compound, their text shrunk together by one factor (never below
// 0.45) so that all of them fit the panel's height. Keyed "on-props".
class OnPropsPanel : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    struct Row {
        QString label;  // a source text
        QString value;  // a source text or a filled-in one
        bool stacked = false;
    };
    OnPropsPanel(std::vector<Row> rows, QColor tint);

    double factor() const { return m_factor; }
    // The height of the rows at factor `s` when `width` wide.
    double totalFor(double s, double width) const;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void build(double s, double width);
    std::vector<Row> m_rows;
    QColor m_tint;
    double m_factor = -1;
    double m_builtWidth = -1;
    std::vector<QGraphicsWidget*> m_parts;  // label and value of each row
};

}  // namespace zirvel::on
