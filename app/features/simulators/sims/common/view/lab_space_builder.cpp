#include "app/features/simulators/sims/common/view/lab_space_builder.h"

#include <QGraphicsScene>
#include <algorithm>

namespace zirvel {

void retireLabView(QGraphicsWidget* old, std::vector<QPointer<QGraphicsWidget>>& retired)
{
    if (!old)
        return;
    old->hide();
    old->setParentItem(nullptr);
    if (old->scene())
        old->scene()->removeItem(old);
    old->deleteLater();
    std::erase_if(retired, [](const QPointer<QGraphicsWidget>& w) { return w.isNull(); });
    retired.emplace_back(old);
}

LabSpaceBuilder::LabSpaceBuilder(Build build, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_build(std::move(build))
{
}

LabSpaceBuilder::~LabSpaceBuilder()
{
    for (const QPointer<QGraphicsWidget>& old : m_retired)
        delete old.data();
}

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
        retireLabView(old, m_retired);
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
