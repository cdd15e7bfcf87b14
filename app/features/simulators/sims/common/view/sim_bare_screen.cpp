#include "app/features/simulators/sims/common/view/sim_bare_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "platform/time/ticker.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/paint/painter_view.h"

#include <QTimer>

namespace zirvel {

platform::ui::Column* simPictureColumn(const SimPictureTop& top)
{
    namespace ui = platform::ui;
    auto* column = new ui::Column;
    auto* heading = simText(
        top.heading, AppText::display(top.headingSize, {.color = AppColors::ink, .weight = 900}), 1,
        12.0);
    heading->setTextAlign(Qt::AlignCenter);
    heading->setObjectName(top.headingKey);
    column->add(heading, ui::CrossAlign::Stretch);
    auto* line = simText(top.line, AppText::body(12, {.color = 0xFF7A6B63}), 2, 9.0);
    line->setTextAlign(Qt::AlignCenter);
    column->add(line, ui::CrossAlign::Stretch);
    column->addSpacing(8);
    auto* bounded = new ui::SizedBox({-1, -1}, new ui::AspectBox(top.aspect, top.picture));
    bounded->setMaxSize({top.maxWidth, -1});
    column->addFlex(bounded, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    return column;
}

SimBareScreen::SimBareScreen(QGraphicsItem* parent, double bottom)
    : LayoutBox(parent)
    , m_bottom(bottom)
{
}

SimBareScreen::~SimBareScreen() = default;

QGraphicsWidget* SimBareScreen::backButton() const
{
    return m_header ? m_header->backButton() : m_back;
}

void SimBareScreen::setBody(QGraphicsWidget* body)
{
    m_body = body;
    adopt(m_body);
    m_back = simLoneBackButton(this);
}

void SimBareScreen::setColumnBody(std::initializer_list<SimColumnPart> parts)
{
    namespace ui = platform::ui;
    auto* column = new ui::Column;
    for (const SimColumnPart& part : parts) {
        if (part.above > 0)
            column->addSpacing(part.above);
        if (part.aspect > 0)
            column->addFlex(new ui::AspectBox(part.aspect, part.widget), 1, ui::FlexFit::Tight,
                            ui::CrossAlign::Stretch);
        else
            column->add(part.widget, ui::CrossAlign::Stretch);
    }
    setBody(column);
}

platform::ui::Column* simHeaderColumn(QGraphicsWidget* header, QGraphicsWidget* middle,
                                      QGraphicsWidget* bottom)
{
    namespace ui = platform::ui;
    auto* column = new ui::Column;
    column->setPadding(QMarginsF(16, 12, 16, 12));
    column->setSpacing(10);
    column->add(header, ui::CrossAlign::Stretch);
    column->addFlex(middle, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    if (bottom)
        column->add(bottom, ui::CrossAlign::Stretch);
    return column;
}

void SimBareScreen::setHeaderBody(SimHeader* header, QGraphicsWidget* middle,
                                  QGraphicsWidget* bottom)
{
    m_body = simHeaderColumn(header, middle, bottom);
    m_header = header;
    adopt(m_body);
}

void SimBareScreen::startTicker(std::function<void(platform::time::Micros elapsed)> tick)
{
    m_ticker = std::make_unique<platform::time::Ticker>(std::move(tick));
    m_ticker->setMuteQuery([this] { return !isVisible() || !scene(); });
    m_ticker->start();
}

QSizeF SimBareScreen::measureContent(QSizeF constraint) const
{
    return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
}

QRectF SimBareScreen::bodyRect(const QRectF& content) const
{
    return content.adjusted(20, 74, -20, -m_bottom);
}

void SimBareScreen::setRebuildOnLayout(std::function<void()> rebuild)
{
    m_rebuild = std::move(rebuild);
}

bool SimBareScreen::markBuilt()
{
    m_builtCompact = simCompactWidth(this);
    m_builtGeneration = L10n::current().generation();
    return m_builtCompact;
}

bool SimBareScreen::builtStale() const
{
    return simCompactWidth(this) != m_builtCompact
           || L10n::current().generation() != m_builtGeneration;
}

void SimBareScreen::arrange(const QRectF& content)
{
    if (m_body)
        place(m_body, m_header ? content : bodyRect(content));
    if (m_back)
        place(m_back, QRectF(content.topLeft() + QPointF(16, 16), QSizeF(54, 54)));
    // Rebuilt after the pass, not inside it.
    if (m_rebuild && !m_rebuildQueued && builtStale()) {
        m_rebuildQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_rebuildQueued = false;
            if (builtStale())
                m_rebuild();
        });
    }
}

}  // namespace zirvel
