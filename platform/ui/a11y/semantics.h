#pragma once
// What assistive technology (and tests) should know about a scene item: a label, a role, its
// states, and whether its descendants are announced as part of it (merged) or not at all
// (excluded, for decoration). Graphics items have no accessibility of their own; the tree built
// here is what screen tests read ("announced as a button").
#include <QGraphicsItem>
#include <QString>
#include <optional>
#include <vector>

namespace platform::ui {

enum class SemanticsRole { None, Button, Heading, Image, Text, Checkbox, Link, Slider, TextField };

struct Semantics {
    QString label{};
    SemanticsRole role = SemanticsRole::None;
    QString value{};  // a slider's or a field's current value
    QString hint{};   // what activating it does
    std::optional<bool> selected{};
    std::optional<bool> checked{};
    bool enabled = true;
    // The subtree is one node: descendants' labels join this one's, line by line.
    bool mergeDescendants = false;
    // Descendants are left out entirely.
    bool excludeDescendants = false;
};

void setSemantics(QGraphicsItem* item, const Semantics& semantics);
void clearSemantics(QGraphicsItem* item);
std::optional<Semantics> semanticsOf(const QGraphicsItem* item);

struct SemanticsNode {
    const QGraphicsItem* item = nullptr;  // null for the root of a tree
    Semantics semantics;
    std::vector<SemanticsNode> children;

    // One line: role, quoted label, then states ("button \"Start\" [selected, disabled]").
    QString describe() const;
    // The whole tree indented, one node a line.
    QString dump(int depth = 0) const;
    // Depth-first, the first node whose label equals `label`.
    const SemanticsNode* find(const QString& label) const;
    // Every node below, depth-first.
    std::vector<const SemanticsNode*> flatten() const;
};

// The semantics nodes below `root` (root included when it has semantics), in child order;
// hidden items and their subtrees are left out, items without semantics pass their children up.
SemanticsNode semanticsTree(const QGraphicsItem* root);
// The same over every top-level item of a scene, in stacking order.
SemanticsNode semanticsTree(const QGraphicsScene* scene);

QString roleName(SemanticsRole role);

}  // namespace platform::ui

Q_DECLARE_METATYPE(platform::ui::Semantics)
