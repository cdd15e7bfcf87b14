#include "platform/ui/layout/retired_parts.h"

#include <QGraphicsScene>

#include <algorithm>

namespace platform::ui {

namespace {

constexpr int kRetiredKey = 0x7E71;

// Every item of the part, since deleting the part takes its children off one by one.
void markRetired(QGraphicsItem* item)
{
    item->setData(kRetiredKey, true);
    for (QGraphicsItem* child : item->childItems())
        markRetired(child);
}

}  // namespace

bool isInRetiredPart(const QGraphicsItem* item)
{
    for (const QGraphicsItem* at = item; at; at = at->parentItem())
        if (at->data(kRetiredKey).toBool())
            return true;
    return false;
}

RetiredParts::~RetiredParts()
{
    clear();
}

void RetiredParts::clear()
{
    const std::vector<QPointer<QGraphicsWidget>> parts = std::move(m_parts);
    m_parts.clear();
    for (const QPointer<QGraphicsWidget>& part : parts)
        delete part.data();
}

void RetiredParts::retire(QGraphicsWidget* part)
{
    if (!part)
        return;
    // Not hidden: out of the scene nothing finds or draws it, and a hidden part's children
    // would show themselves (and lay out) one by one as its deletion takes them off.
    markRetired(part);
    part->setParentItem(nullptr);
    if (QGraphicsScene* scene = part->scene())
        scene->removeItem(part);
    part->deleteLater();
    std::erase_if(m_parts, [](const QPointer<QGraphicsWidget>& p) { return p.isNull(); });
    if (std::find(m_parts.begin(), m_parts.end(), part) == m_parts.end())
        m_parts.emplace_back(part);
}

int RetiredParts::waiting() const
{
    return int(std::count_if(m_parts.begin(), m_parts.end(),
                             [](const QPointer<QGraphicsWidget>& p) { return !p.isNull(); }));
}

}  // namespace platform::ui
