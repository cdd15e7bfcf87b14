#pragma once
// The "flashcard" kind: two-sided cards side by side, turned over by a tap; finished once the
// last card has been reached. Turning is free and not counted.
#include "app/features/activities/content/content_readers.h"
#include "app/features/activities/content/quiz/paged_cards_game.h"

#include <memory>
#include <vector>

namespace platform::time {
class AnimationController;
}

namespace zirvel {

// One card that turns over about its vertical centre line with perspective. A tap mid-turn
// reverses the turn from where it is.
class FlipCard : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    static constexpr int kTurnMs = 420;
    static constexpr double kPerspective = 0.0015;

    FlipCard(const content::Flashcard& card, quint32 color, double scale,
             QGraphicsItem* parent = nullptr);
    ~FlipCard() override;

    void flip();
    void setScale(double scale);
    bool turned() const { return m_turned; }
    // 0 face up, 1 turned over.
    double turn() const;
    bool showsBack() const;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void rebuildFaces();
    void applyTurn();

    content::Flashcard m_card;
    quint32 m_color;
    double m_scale;
    bool m_turned = false;
    std::unique_ptr<platform::time::AnimationController> m_turn;
    QGraphicsWidget* m_front = nullptr;
    QGraphicsWidget* m_back = nullptr;
};

class FlashcardDeck : public PagedCardsGame {
    Q_OBJECT
public:
    static constexpr std::array<quint32, 6> kColors = {0xFF3D84C6, 0xFFE95A8F, 0xFFE97A2B,
                                                       0xFF0D9D88, 0xFF8E5CD4, 0xFF4F9E53};

    FlashcardDeck(const QString& title, const QString& successLabel,
                  std::vector<content::Flashcard> cards, ActivityGameInputs inputs,
                  QGraphicsWidget* backButton);

    FlipCard* card(int index) const;
    // The widest a card may be and the scale it is drawn at, for a stage this wide.
    double maxCardWidth() const;
    double cardScale() const { return tall() ? 1.25 : 1.0; }

protected:
    QGraphicsWidget* makePage(int index) override;
    quint32 cardColor(int index) const override;
    void tallChanged() override;
    void arrange(const QRectF& content) override;

private:
    std::vector<content::Flashcard> m_cards;
    std::vector<FlipCard*> m_flips;
    double m_stageWidth = 0;
};

void registerFlashcardKind();

}  // namespace zirvel
