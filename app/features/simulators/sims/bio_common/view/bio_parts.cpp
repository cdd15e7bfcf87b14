#include "app/features/simulators/sims/bio_common/view/bio_parts.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"

#include <algorithm>

namespace zirvel {

FitText* bioFitText(const QString& shown, double size, int weight, quint32 colour, int lines,
                    double minSize, Qt::Alignment align)
{
    auto* t = new FitText(shown,
                          AppText::body(size, {.color = colour, .height = 1.05, .weight = weight}));
    t->setMaxLines(lines);
    t->setMinFontSize(minSize);
    t->setWholeWords(lines > 1);
    t->setTextAlign(align);
    return t;
}

QGraphicsWidget* bioModeHeader(const QStringList& modes, int current,
                               std::function<void(int)> onMode, const QString& taskLabel,
                               bool tasksOn, std::function<void()> onTasks, const QString& prefix,
                               double gap)
{
    namespace ui = platform::ui;
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(new BioModePills(modes, current, std::move(onMode), prefix + QStringLiteral("-mode")));
    row->addSpacing(gap);
    row->add(new ui::SizedBox(
        QSizeF(-1, 32), new BioButton({.label = taskLabel,
                                       .onTap = std::move(onTasks),
                                       .background = tasksOn ? AppColors::ink : AppColors::white,
                                       .foreground = tasksOn ? AppColors::white : AppColors::ink,
                                       .fontSize = 12,
                                       .key = prefix + QStringLiteral("-task")})));
    row->addSpacing(4);
    return row;
}

QGraphicsWidget* bioPreviewView(platform::ui::PainterPtr painter, const QString& key)
{
    namespace ui = platform::ui;
    auto* view = new ui::PainterView(std::move(painter));
    view->setObjectName(key);
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return new ui::Padding(QMarginsF(6, 6, 6, 6), view);
}

BioFootColumn::BioFootColumn(QGraphicsWidget* top, QGraphicsWidget* foot, double share,
                             double least, double most, double gap, double natural)
    : m_top(adopted(top))
    , m_foot(adopted(foot))
    , m_share(share)
    , m_least(least)
    , m_most(most)
    , m_gap(gap)
    , m_natural(natural)
{
}

QSizeF BioFootColumn::measureContent(QSizeF constraint) const
{
    return {constraint.width() < 0 ? 300 : constraint.width(),
            constraint.height() < 0 ? m_natural : constraint.height()};
}

void BioFootColumn::arrange(const QRectF& content)
{
    const double foot = std::clamp(m_share * content.height(), m_least, m_most);
    place(m_top, QRectF(content.left(), content.top(), content.width(),
                        std::max(0.0, content.height() - foot - m_gap)));
    place(m_foot, QRectF(content.left(), content.bottom() - foot, content.width(), foot));
}

}  // namespace zirvel
