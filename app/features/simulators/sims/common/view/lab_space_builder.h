#pragma once
// A box that builds its one child for the space it is given, again whenever that space changes.
// Unlike a layout builder it never deletes a child during a layout, which may run while the
// scene is drawing: the replaced child leaves the scene at once and is deleted later (at the
// latest with the box).
#include "platform/ui/layout/layout_box.h"

#include <QPointer>
#include <functional>
#include <vector>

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
    std::vector<QPointer<QGraphicsWidget>> m_retired;
    int m_builds = 0;
    bool m_widthOnly = false;
    void buildFor(QSizeF space);
};

// Takes a replaced view out of the scene at once and deletes it later; `retired` keeps it so
// that its owner can delete it first when the owner goes.
void retireLabView(QGraphicsWidget* old, std::vector<QPointer<QGraphicsWidget>>& retired);

}  // namespace zirvel
