#include "platform/ui/a11y/semantics.h"

#include <QGraphicsScene>

namespace platform::ui {

namespace {

constexpr int kSemanticsKey = 0x5E11;

// Labels of the visible descendants, depth-first, for a merged node.
void collectLabels(const QGraphicsItem* item, QStringList& labels)
{
    for (const QGraphicsItem* child : item->childItems()) {
        if (!child->isVisible())
            continue;
        const auto s = semanticsOf(child);
        if (s && !s->label.isEmpty())
            labels.append(s->label);
        if (!s || !s->excludeDescendants)
            collectLabels(child, labels);
    }
}

void build(const QGraphicsItem* item, std::vector<SemanticsNode>& into)
{
    if (!item->isVisible())
        return;
    const auto s = semanticsOf(item);
    if (!s) {
        for (const QGraphicsItem* child : item->childItems())
            build(child, into);
        return;
    }
    SemanticsNode node;
    node.item = item;
    node.semantics = *s;
    if (s->mergeDescendants && !s->excludeDescendants) {
        QStringList labels;
        if (!s->label.isEmpty())
            labels.append(s->label);
        collectLabels(item, labels);
        node.semantics.label = labels.join(u'\n');
    } else if (!s->excludeDescendants) {
        for (const QGraphicsItem* child : item->childItems())
            build(child, node.children);
    }
    into.push_back(std::move(node));
}

}  // namespace

void setSemantics(QGraphicsItem* item, const Semantics& semantics)
{
    item->setData(kSemanticsKey, QVariant::fromValue(semantics));
}

void clearSemantics(QGraphicsItem* item)
{
    item->setData(kSemanticsKey, QVariant());
}

std::optional<Semantics> semanticsOf(const QGraphicsItem* item)
{
    const QVariant v = item ? item->data(kSemanticsKey) : QVariant();
    if (!v.canConvert<Semantics>())
        return std::nullopt;
    return v.value<Semantics>();
}

SemanticsNode semanticsTree(const QGraphicsItem* root)
{
    SemanticsNode top;
    if (root)
        build(root, top.children);
    return top;
}

SemanticsNode semanticsTree(const QGraphicsScene* scene)
{
    SemanticsNode top;
    if (!scene)
        return top;
    QList<QGraphicsItem*> roots;
    for (QGraphicsItem* item : scene->items(Qt::AscendingOrder)) {
        if (!item->parentItem())
            roots.append(item);
    }
    for (const QGraphicsItem* item : roots)
        build(item, top.children);
    return top;
}

QString roleName(SemanticsRole role)
{
    switch (role) {
    case SemanticsRole::None:
        return QStringLiteral("node");
    case SemanticsRole::Button:
        return QStringLiteral("button");
    case SemanticsRole::Heading:
        return QStringLiteral("heading");
    case SemanticsRole::Image:
        return QStringLiteral("image");
    case SemanticsRole::Text:
        return QStringLiteral("text");
    case SemanticsRole::Checkbox:
        return QStringLiteral("checkbox");
    case SemanticsRole::Link:
        return QStringLiteral("link");
    case SemanticsRole::Slider:
        return QStringLiteral("slider");
    case SemanticsRole::TextField:
        return QStringLiteral("text field");
    }
    return {};
}

QString SemanticsNode::describe() const
{
    const Semantics& s = semantics;
    QString line = roleName(s.role) + u" \""
                   + QString(s.label).replace(QStringLiteral("\n"), QStringLiteral("\\n")) + u'"';
    QStringList states;
    if (!s.value.isEmpty())
        states.append(QStringLiteral("value ") + s.value);
    if (s.selected)
        states.append(*s.selected ? QStringLiteral("selected") : QStringLiteral("not selected"));
    if (s.checked)
        states.append(*s.checked ? QStringLiteral("checked") : QStringLiteral("not checked"));
    if (!s.enabled)
        states.append(QStringLiteral("disabled"));
    if (!states.isEmpty())
        line += u" [" + states.join(QStringLiteral(", ")) + u']';
    return line;
}

QString SemanticsNode::dump(int depth) const
{
    QString out;
    if (item)
        out += QString(depth * 2, u' ') + describe() + u'\n';
    for (const SemanticsNode& child : children)
        out += child.dump(item ? depth + 1 : depth);
    return out;
}

const SemanticsNode* SemanticsNode::find(const QString& label) const
{
    if (item && semantics.label == label)
        return this;
    for (const SemanticsNode& child : children) {
        if (const SemanticsNode* hit = child.find(label))
            return hit;
    }
    return nullptr;
}

std::vector<const SemanticsNode*> SemanticsNode::flatten() const
{
    std::vector<const SemanticsNode*> out;
    for (const SemanticsNode& child : children) {
        out.push_back(&child);
        const auto below = child.flatten();
        out.insert(out.end(), below.begin(), below.end());
    }
    return out;
}

}  // namespace platform::ui
