#pragma once
// The page at "/progress": the learner's progress over every subject in one scrolling column. The
// header counts the earned badges; four stat cards give stars, days in a row, activities finished
// and topics started; signed-in learners who see exam practice get a link to its progress page.
#include "platform/ui/layout/layout_box.h"

#include <memory>
#include <optional>

namespace platform::state {
class Consumer;
class ProviderContainer;
}  // namespace platform::state
namespace platform::router {
class Router;
}
namespace platform::ui {
class Slot;
}

namespace zirvel {

class ScrollHeaderPage;
class UserProgress;
struct BadgeDef;
struct CompletedActivity;
struct Topic;

enum class ProgressSection { top, badges };

// Badges whose definition is known and that the learner holds; none while either is missing.
std::optional<int> earnedBadgeCount(const std::vector<BadgeDef>* defs,
                                    const UserProgress* progress);
// Catalogue topics with at least one completed activity.
int startedTopicCount(const std::vector<Topic>& topics, const std::vector<CompletedActivity>& done);

// Four stat cards: one row while each gets at least 170, else two rows of two.
class ProgressStatsRow : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    ProgressStatsRow(int stars, int streak, int activities, int topics,
                     QGraphicsItem* parent = nullptr);
    static bool oneRow(double width) { return (width - 36) / 4 >= 170; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* m_cards[4];
};

class ProgressScreen : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    ProgressScreen(platform::state::ProviderContainer& container, platform::router::Router* router,
                   ProgressSection section, QGraphicsItem* parent = nullptr);
    ~ProgressScreen() override;

    ProgressSection section() const { return m_section; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void build(platform::state::Consumer& consumer);
    QGraphicsWidget* eeshLink(platform::state::Consumer& consumer);
    // For a guest on a profile that kept an account's progress: where it is, and a sign-in.
    QGraphicsWidget* signInNote();
    // Once per page, as soon as the badge card exists.
    void scrollToBadges();

    platform::state::ProviderContainer* m_container;
    platform::router::Router* m_router;
    ProgressSection m_section;
    QGraphicsWidget* m_backdrop;
    ScrollHeaderPage* m_page;
    platform::ui::Slot* m_header;
    platform::ui::Slot* m_body;
    bool m_scrolled = false;
    std::unique_ptr<platform::state::Consumer> m_consumer;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

QGraphicsWidget* makeProgressScreen(platform::state::ProviderContainer& container,
                                    platform::router::Router* router, ProgressSection section);

}  // namespace zirvel
