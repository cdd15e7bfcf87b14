#include "app/features/simulators/sims/common/view/lab_space_builder.h"

#include <QGraphicsScene>
#include <algorithm>

namespace zirvel {

LabSpaceBuilder::LabSpaceBuilder(Build build, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_build(std::move(build))
{
}

LabSpaceBuilder::~LabSpaceBuilder() = default;

void LabSpaceBuilder::buildFor(QSizeF space)
{
    m_space = space;
    QGraphicsWidget* old = m_child;
    m_child = m_build ? m_build(space) : nullptr;
    ++m_builds;
    if (m_child)
        adopt(m_child);
    if (old) {
        release(old);
        m_retired.retire(old);
    }
}

QSizeF LabSpaceBuilder::measureContent(QSizeF constraint) const
{
    if (!m_widthOnly)
        return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
    // The first build may happen here: there is no child to replace yet.
    if (!m_child)
        const_cast<LabSpaceBuilder*>(this)->buildFor({constraint.width(), -1});
    return m_child ? measure(m_child, {constraint.width(), -1}) : QSizeF(0, 0);
}

void LabSpaceBuilder::arrange(const QRectF& content)
{
    const bool stale = m_widthOnly ? content.width() != m_space.width() : content.size() != m_space;
    if (!m_child || stale)
        buildFor(m_widthOnly ? QSizeF(content.width(), -1) : content.size());
    if (m_child)
        place(m_child, content);
}

}  // namespace zirvel
