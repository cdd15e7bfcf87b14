// Every item of the drag games paints inside the bounds it reports, shadows included: what lies
// outside is not repainted when the item moves, grows or hides, and stays on screen as a sliver.
#include "app/features/activities/content/drag/label_game.h"
#include "app/features/activities/content/drag/sort_game.h"

#include "support/test_env.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <gtest/gtest.h>

#include <functional>

namespace zirvel {
namespace {

// How many pixels the item alone (without its children) paints outside its bounding rect and its
// parent's, which a move of the item or its parent repaints (a glyph's descender may reach a
// pixel or two past a text's line box, but not past the card the text sits on).
int pixelsOutsideBounds(QGraphicsItem* item)
{
    QRectF repainted = item->boundingRect();
    if (QGraphicsItem* parent = item->parentItem())
        repainted |= item->mapFromParent(parent->boundingRect()).boundingRect();
    const QRectF bounds = item->boundingRect();
    constexpr int kMargin = 80;
    QImage image(bounds.size().toSize() + QSize(2 * kMargin + 2, 2 * kMargin + 2),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QPointF origin = QPointF(kMargin, kMargin) - bounds.topLeft();
    {
        QPainter painter(&image);
        painter.translate(origin);
        QStyleOptionGraphicsItem option;
        option.exposedRect = bounds.adjusted(-kMargin, -kMargin, kMargin, kMargin);
        item->paint(&painter, &option, nullptr);
    }
    const QRectF inside = repainted.translated(origin);
    int outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0 && !inside.contains(QRectF(x, y, 1, 1)))
                ++outside;
    return outside;
}

TEST(DragGameBounds, EveryItemOfTheSortAndLabelGamesPaintsInsideItsBounds)
{
    test_support::TestEnv env;
    struct Row {
        const char* name;
        std::function<QGraphicsWidget*()> make;
    };
    const Row rows[] = {
        {"sort",
         [] {
             return new SortBinsGame(
                 QStringLiteral("Ангилах"), std::nullopt, QStringLiteral("Баяр хүргэе! ✨"),
                 {{"solid", "Хатуу", "🧊", 0xFF3D84C6}, {"gas", "Хий", "💨", 0xFF0D9D88}},
                 {{"ice", "Мөс", "🧊", "solid"}, {"steam", "Уур", "♨️", "gas"}},
                 {false, false, [] {}}, nullptr);
         }},
        {"label",
         [] {
             return new LabelGame(QStringLiteral("Нэрлэ"), QStringLiteral("Баяр хүргэе! ✨"),
                                  {{"p", "🔴", "Протон"}, {"n", "🔵", "Нейтрон"}},
                                  {false, false, [] {}}, nullptr);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QGraphicsScene scene;
        QGraphicsWidget* game = row.make();
        scene.addItem(game);
        game->setGeometry(QRectF(0, 0, 854, 480));
        std::function<void(QGraphicsItem*)> walk = [&](QGraphicsItem* item) {
            if (!(item->flags() & QGraphicsItem::ItemHasNoContents) && item->isVisible()) {
                const QGraphicsObject* object = item->toGraphicsObject();
                EXPECT_EQ(pixelsOutsideBounds(item), 0)
                    << (object ? object->metaObject()->className() : "item") << " "
                    << (object ? object->objectName().toStdString() : "");
            }
            for (QGraphicsItem* child : item->childItems())
                walk(child);
        };
        walk(game);
    }
}

}  // namespace
}  // namespace zirvel
