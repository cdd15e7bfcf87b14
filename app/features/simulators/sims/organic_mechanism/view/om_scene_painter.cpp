#include "app/features/simulators/sims/organic_mechanism/view/om_scene_painter.h"

#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/organic/model/org_text.h"
#include "app/features/simulators/sims/organic/view/org_paint.h"
#include "platform/ui/text/text_box.h"

#include <QPainter>
#include <algorithm>

namespace zirvel::om {

namespace ui = platform::ui;

namespace {

constexpr quint32 kChipInk = 0xFF4F3E38;

void paintChips(QPainter& painter, const QRectF& band, const QStringList& chips)
{
    const QString line =
        org::orgText(QStringLiteral("+ ") + chips.join(QStringLiteral("  +  ")));
    const double size = std::min(0.62 * band.height(), 13.0);
    const double width = std::max(1.0, band.width() - 12);
    const TextStyle style = AppText::body(size, {.height = 1.0, .weight = 900});
    const ui::TextBox box(line, style.toUi(Qt::AlignHCenter),
                          ui::TextBoxOptions{.maxWidth = width, .maxLines = 1});
    box.paint(&painter,
              QPointF(band.center().x() - width / 2, band.center().y() - box.size().height() / 2),
              QColor::fromRgba(kChipInk));
}

}  // namespace

OmSceneAreas omSceneAreas(QSizeF size, bool hasChips)
{
    const QRectF all(QPointF(0, 0), size);
    if (!hasChips)
        return {all.adjusted(3, 3, -3, -3), {}};
    const double h = std::min(0.18 * size.height(), kOmChipBandMax);
    const QRectF band(0, size.height() - h, size.width(), h);
    return {QRectF(0, 0, size.width(), size.height() - h).adjusted(3, 3, -3, -3), band};
}

OmScenePainter::OmScenePainter(std::shared_ptr<const OmFrame> frame, org::OrgDrawMode mode)
    : m_frame(std::move(frame))
    , m_mode(mode)
{
}

bool OmScenePainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& o = static_cast<const OmScenePainter&>(old);
    return o.m_frame != m_frame || o.m_mode != m_mode;
}

void OmScenePainter::paint(QPainter& painter, QSizeF size) const
{
    if (!m_frame || size.width() <= 4 || size.height() <= 4)
        return;
    const OmSceneAreas areas = omSceneAreas(size, !m_frame->chips.isEmpty());
    org::OrgPaintOptions options;
    options.mode = m_mode;
    options.highlightBreak = m_frame->broken;
    options.highlightForm = m_frame->formed;
    options.arrows = m_frame->arrows;
    options.badges = m_frame->marks;
    options.maxUnit = kOmSceneMaxUnit;
    options.minUnit = kOmSceneMinUnit;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (areas.molecule.width() > 0 && areas.molecule.height() > 0)
        org::paintOrgMol(painter, areas.molecule, m_frame->mol, options);
    if (!areas.chips.isEmpty())
        paintChips(painter, areas.chips, m_frame->chips);
    painter.restore();
}

}  // namespace zirvel::om
