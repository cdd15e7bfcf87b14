#pragma once
// A box that builds its one child for the space it is given, again whenever that space changes:
// a lab's bar filling the space it gets, or (width only) taking its child's height. The replaced
// child leaves the scene at once and is deleted later (at the latest with the box).
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/layout/retired_parts.h"

#include <functional>

namespace zirvel {

class LabSpaceBuilder : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    using Build = std::function<QGraphicsWidget*(QSizeF space)>;
    explicit LabSpaceBuilder(Build build, QGraphicsItem* parent = nullptr);
    ~LabSpaceBuilder() override;

    // Builds again only when the width changes, and takes the child's height (a bar in a
    // column) instead of filling the height given.
    void setWidthOnly(bool on) { m_widthOnly = on; }
    QGraphicsWidget* child() const { return m_child; }
    int builds() const { return m_builds; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    Build m_build;
    QGraphicsWidget* m_child = nullptr;
    QSizeF m_space{-1, -1};
    platform::ui::RetiredParts m_retired;
    int m_builds = 0;
    bool m_widthOnly = false;
    void buildFor(QSizeF space);
};

}  // namespace zirvel
