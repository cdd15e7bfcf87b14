#pragma once
// The diagram of a diagram game: the picture in a paper card fitted to its box, the overlay of
// marks, badges and path, and taps turned into region ids. Without a usable picture the regions
// themselves are drawn as a plain coloured picture.
#include "app/features/activities/content/content_dispatch.h"
#include "app/features/activities/content/diagram/diagram_canvas_overlay.h"
#include "platform/ui/layout/layout_box.h"

#include <QPointer>
#include <functional>
#include <memory>

namespace zirvel::biokit {

// Region shapes filled and outlined in their colours, pins for parts without a shape.
void paintBlankDiagram(QPainter* painter, const Diagram& diagram, QSizeF size);

class DiagramCanvas : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    struct Inputs {
        std::vector<RegionMark> marks;
        std::vector<DiagramBadge> badges;
        QStringList path;
        // The path's steps drawn red, with the arrows that lead to them.
        std::vector<int> wrongSteps;
        std::function<void(const QString&)> onTapRegion;
        QStringList tappable;
        bool wide = true;
    };
    DiagramCanvas(Diagram diagram, Inputs inputs, QGraphicsItem* parent = nullptr);
    void setInputs(Inputs inputs);
    QRectF imageRect() const;
    const DiagramOverlay& overlay() const;
    // The icon items of regions that carry an icon token, in region order.
    std::vector<QGraphicsWidget*> iconItems() const;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    Diagram m_diagram;
    Inputs m_in;
    QGraphicsWidget* m_picture;
    QGraphicsWidget* m_overlayItem;
    std::vector<std::pair<const DiagramRegion*, QGraphicsWidget*>> m_icons;
    mutable std::unique_ptr<DiagramOverlay> m_overlay;
};

// Turns an activity's diagram value (an inline map or a diagram id) into a Diagram and builds the
// game on it; a waiting spinner while an id is looked up, the broken view when nothing usable
// comes. The lookup runs once per diagram value and activity id.
class DiagramResolver : public ActivityGame {
    Q_OBJECT
public:
    using Builder = std::function<ActivityGame*(const Diagram&)>;
    using Lookup =
        std::function<QCoro::Task<std::optional<Diagram>>(QString id, QString activityId)>;
    DiagramResolver(boost::json::value diagram, QString activityId, Builder builder,
                    std::function<ActivityGame*()> broken, ActivityGameInputs inputs,
                    QGraphicsWidget* backButton = nullptr, Lookup lookup = {},
                    QGraphicsItem* parent = nullptr);
    // An equal value and the same activity id keep what was resolved.
    void setDiagram(boost::json::value diagram, QString activityId);
    ActivityGame* content() const { return m_content; }
    // What the game on the diagram holds; nothing while the diagram is looked up.
    bool holdsAnswers() const override { return m_content && m_content->holdsAnswers(); }
    bool waiting() const { return m_waiting; }
    int lookups() const { return m_lookups; }

protected:
    void inputsChanged() override;
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void resolve();
    void show(ActivityGame* game);

    boost::json::value m_value;
    QString m_activityId;
    Builder m_builder;
    std::function<ActivityGame*()> m_broken;
    Lookup m_lookup;
    QGraphicsWidget* m_back;
    QGraphicsWidget* m_spinner = nullptr;
    ActivityGame* m_content = nullptr;
    bool m_waiting = false;
    int m_lookups = 0;
    std::shared_ptr<int> m_generation = std::make_shared<int>(0);
};

}  // namespace zirvel::biokit
