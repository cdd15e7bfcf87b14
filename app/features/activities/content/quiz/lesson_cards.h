#pragma once
// The "lesson" kind: a short reading of one or more cards, paged one at a time; finished once
// every card has been reached.
#include "app/features/activities/content/content_readers.h"
#include "app/features/activities/content/quiz/paged_cards_game.h"

#include <vector>

namespace zirvel {

class LessonCards : public PagedCardsGame {
    Q_OBJECT
public:
    static constexpr std::array<quint32, 5> kAccents = {0xFF4F9E53, 0xFF3D84C6, 0xFFE95A8F,
                                                        0xFFE97A2B, 0xFF8E5CD4};

    LessonCards(const QString& title, const QString& successLabel,
                std::vector<content::LessonCard> cards, ActivityGameInputs inputs,
                QGraphicsWidget* backButton);

protected:
    QGraphicsWidget* makePage(int index) override;
    quint32 cardColor(int index) const override;
    void tallChanged() override;

private:
    std::vector<content::LessonCard> m_cards;
    std::vector<class LessonCardView*> m_pages;
};

void registerLessonKind();

}  // namespace zirvel
