#pragma once
// The home page's grid of large tiles: follows the sign-in state, the subject, the age flags,
// exam practice and the unread counts, lays the tiles out for the space it gets and pushes a
// tile's route when it is tapped.
#include "app/core/widgets/sticker_button.h"
#include "app/features/home/home_tile_grid.h"

#include <functional>
#include <memory>

namespace platform::state {
class Consumer;
class ProviderContainer;
}  // namespace platform::state

namespace zirvel {

class FitText;

// One tile: the icon box and the title, above each other or side by side (wide).
class HomeTileCard : public PaperCard {
    Q_OBJECT
public:
    HomeTileCard(const HomeTile& tile, const PlacedTile& look, std::function<void()> onTap,
                 QGraphicsItem* parent = nullptr);
    const HomeTile& tile() const { return m_tile; }
    const PlacedTile& look() const { return m_look; }
    FitText* label() const { return m_label; }
    // Takes the tile's place and label fit at another grid size, keeping its picture.
    void setLook(const PlacedTile& look);

private:
    HomeTile m_tile;
    PlacedTile m_look;
    FitText* m_label = nullptr;
    platform::ui::LayoutBox* m_face = nullptr;
};

// The red count pill, or the red dot when `count` is 0; takes no taps.
class HomeTileBadge : public QGraphicsWidget {
    Q_OBJECT
public:
    HomeTileBadge(const QString& route, int count, double labelSize,
                  QGraphicsItem* parent = nullptr);
    int count() const { return m_count; }
    QString text() const;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    int m_count;
    double m_fontSize;
};

// What the grid shows, read from the providers.
struct HomeGridState {
    HomeTileSelection tiles;
    HomeUnread unread;
};
HomeGridState readHomeGridState(platform::state::Consumer& consumer);

class HomeTileGrid : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    HomeTileGrid(platform::state::ProviderContainer& container,
                 std::function<void(const QString&)> push, QGraphicsItem* parent = nullptr);
    ~HomeTileGrid() override;

    const HomeGridState& state() const { return m_state; }
    QList<HomeTileCard*> cards() const;
    QList<HomeTileBadge*> badges() const;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void rebuild(const QRectF& box);
    void clearTiles();

    std::function<void(const QString&)> m_push;
    HomeGridState m_state;
    QList<QGraphicsWidget*> m_items;
    QString m_builtFor;
    QRectF m_box;
    std::unique_ptr<platform::state::Consumer> m_consumer;
};

}  // namespace zirvel
