#include "app/features/simulators/sims/common/view/lab_panel_kit.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/text_block.h"

namespace zirvel::lab_panel {

namespace ui = platform::ui;

ui::TextBlock* label(const QString& text, double size, int weight, quint32 color, int maxLines)
{
    // Wrapping freely, a line still never ends on a hyphen that ties a short ending to its word
    // («ci-/dessous», «S-/ийн»).
    auto* t = new ui::TextBlock(joinedAtShortHyphens(text));
    t->setFont(AppText::body(size, {.weight = weight}).font());
    t->setColor(QColor::fromRgba(color));
    if (maxLines > 0)
        t->setMaxLines(maxLines);
    return t;
}

ui::BoxStyle box(quint32 fill, quint32 border, double width, double radius)
{
    ui::BoxStyle s;
    s.fill = QColor::fromRgba(fill);
    s.borderColor = QColor::fromRgba(border);
    s.borderWidth = width;
    s.radius = radius;
    return s;
}

DecoratedBox* card(QGraphicsWidget* child, const ui::BoxStyle& style, const QMarginsF& padding)
{
    auto* b = new DecoratedBox(child);
    b->setBoxStyle(style);
    b->setPadding(padding);
    return b;
}

ui::GestureArea* tappable(QGraphicsWidget* face, const QString& key, const QString& name,
                          std::function<void()> onTap, bool selected)
{
    auto* area = new ui::GestureArea;
    area->setObjectName(key);
    area->setContent(face);
    ui::setSemantics(area,
                     {.label = name, .role = ui::SemanticsRole::Button, .selected = selected});
    if (onTap)
        area->setOnTap(std::move(onTap));
    return area;
}

}  // namespace zirvel::lab_panel
