#include "app/features/simulators/sims/organic_nomenclature/view/on_view_kit.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/organic/view/org_paint.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/view/layer.h"

namespace zirvel::on {

namespace ui = platform::ui;

namespace {

QColor ink(double alpha = 1)
{
    return ui::withAlpha(QColor::fromRgba(kOnInk), alpha);
}

QColor white(double alpha)
{
    return ui::withAlpha(Qt::white, alpha);
}

}  // namespace

QGraphicsWidget* onCard(QGraphicsWidget* child, const QMarginsF& padding, double fillAlpha)
{
    return simCard(child, simBox(white(fillAlpha), ink(), 1.8, 24), padding);
}

QGraphicsWidget* onInfoCell(const QString& label, const QString& value)
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    auto* top = simText(tr(label).toUpper(),
                        AppText::body(8.5, {.color = kOnMuted, .height = 1.1, .letterSpacing = 0.3,
                                            .weight = 900}),
                        1, 8.0);
    auto* bottom = simText(value, AppText::display(13, {.color = kOnInk, .height = 1.1, .weight = 900}),
                           1, 6.0);
    column->addFlex(top, 4);
    column->addFlex(bottom, 6);
    return simCard(column, simBox(white(0.6), ink(0.25), 1.3, 12), QMarginsF(8, 2, 8, 2));
}

void OnMolPainter::paint(QPainter& painter, QSizeF size) const
{
    if (!m_mol || size.isEmpty())
        return;
    org::OrgPaintOptions options;
    options.mode = m_mode;
    org::paintOrgMol(painter, QRectF(QPointF(0, 0), size), *m_mol, options);
}

bool OnMolPainter::shouldRepaint(const ui::Painter& old) const
{
    const auto& other = static_cast<const OnMolPainter&>(old);
    return !ui::sameInput(m_mol, other.m_mol) || m_mode != other.m_mode;
}

QGraphicsWidget* onStructureBox(std::shared_ptr<const org::OrgMol> mol, org::OrgDrawMode mode,
                                const QString& caption)
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    if (mol) {
        auto* view = new ui::PainterView(std::make_shared<OnMolPainter>(std::move(mol), mode));
        view->setObjectName(QStringLiteral("on-structure"));
        view->setClipToBounds(true);
        column->addFlex(view, 1);
    } else {
        auto* text = simText(QStringLiteral("Бүтэц зурагдахгүй"),
                             AppText::body(11, {.color = kOnMuted}), 2, 8.0);
        text->setTextAlign(Qt::AlignCenter);
        column->addFlex(new ui::Align(Qt::AlignCenter, text), 1);
    }
    if (!caption.isEmpty()) {
        auto* line = simText(caption, AppText::body(8.5, {.color = kOnMuted, .height = 1.1, .weight = 800}),
                             1, 6.0);
        line->setTextAlign(Qt::AlignCenter);
        column->add(new ui::SizedBox(QSizeF(-1, 12), line));
    }
    return simCard(column, simBox(white(0.6), ink(0.28), 1.4, 18), QMarginsF(6, 6, 6, 4));
}

QGraphicsWidget* onChip(const QColor& colour, const QString& key, const QString& label,
                        std::function<void()> onTap, bool selected, double hPad)
{
    auto* text = simText(label,
                         AppText::body(10, {.color = selected ? kOnInk : kOnBody, .height = 1.1,
                                            .weight = 800}),
                         1, 7.0);
    text->setTextAlign(Qt::AlignCenter);
    const ui::BoxStyle style = selected ? simBox(ui::overWhite(colour, 0.35), ink(), 2.2, 13)
                                        : simBox(white(0.6), ink(0.3), 1.4, 13);
    auto* pill = simCard(new ui::Align(Qt::AlignCenter, text), style, QMarginsF(hPad, 0, hPad, 0));
    auto* sized = new ui::SizedBox(QSizeF(-1, 26), pill);
    auto* area = new ui::GestureArea;
    area->setContent(sized);
    area->setOnTap([onTap = std::move(onTap)] {
        if (onTap)
            onTap();
    });
    area->setObjectName(key);
    ui::setSemantics(area, {.label = label, .role = ui::SemanticsRole::Button, .selected = selected});
    return area;
}

QGraphicsWidget* onPosRow(const QColor& colour, int count, int selected, const QString& prefix,
                          std::function<void(int)> onPick)
{
    auto* flow = new ui::Flow;
    flow->setSpacing(5);
    flow->setRunSpacing(5);
    auto pick = std::make_shared<std::function<void(int)>>(std::move(onPick));
    for (int p = 1; p <= count; ++p)
        flow->add(onChip(colour, prefix + QLatin1Char('-') + QString::number(p), QString::number(p),
                         [pick, p] {
                             if (*pick)
                                 (*pick)(p);
                         },
                         p == selected));
    return flow;
}

ui::ScrollEdgeFade* onEdgeFade(ui::Scrollable* row, double fade)
{
    return new ui::ScrollEdgeFade(row, fade);
}

}  // namespace zirvel::on
