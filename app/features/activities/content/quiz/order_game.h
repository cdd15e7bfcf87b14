#pragma once
// The ordering game: numbered rows in a mixed-up order that the learner drags by their handles
// into the right one; DONE checks the whole order.
#include "app/features/activities/content/kit/activity_feedback.h"
#include "app/features/activities/content/kit/chem_done_cycle.h"
#include "app/features/activities/content/content_dispatch.h"
#include "app/features/activities/content/quiz/order_rules.h"
#include "platform/time/clock.h"

#include <optional>

namespace platform::ui {
class ReorderableList;
class ScrollView;
}  // namespace platform::ui

namespace zirvel {

class ActivityDoneSticker;
class FitText;
class OrderRow;

class OrderGame : public ActivityGame {
    Q_OBJECT
public:
    static constexpr int kSuccessMs = ChemDoneCycle::kSuccessMs;
    static constexpr int kWrongMs = ChemDoneCycle::kWrongMs;

    // The starting order depends on whether the game runs in an exam, so it is made at the
    // first layout, when the game sits in its final place.
    OrderGame(QString title, QString instruction, QString successLabel,
              std::vector<OrderItem> items, ActivityGameInputs inputs, QGraphicsWidget* backButton,
              QGraphicsItem* parent = nullptr);

    // A move as the list reports it.
    void reorder(int oldIndex, int newIndex);
    void pressDone();

    const std::vector<OrderItem>& order() const { return m_order; }
    // A step moved from where it was dealt is lost by leaving.
    bool holdsAnswers() const override;
    const std::vector<OrderItem>& items() const { return m_items; }
    FeedbackState feedback() const { return m_cycle.feedback(); }
    bool roomy() const { return m_roomy; }
    // The list area's box, in the game's coordinates.
    QRectF listArea() const { return m_area; }
    platform::ui::ReorderableList* list() const { return m_list; }

protected:
    void arrange(const QRectF& content) override;

private:
    void ensureStarted();
    void rebuildRows();
    void renumber();

    std::vector<OrderItem> m_items;
    std::vector<OrderItem> m_order;
    QStringList m_dealt;
    bool m_started = false;
    QString m_successLabel;
    std::optional<bool> m_builtRoomy;
    bool m_roomy = false;
    QRectF m_area;
    // After a refused check the rows out of place are red until the order changes.
    bool m_misplacedMarked = false;

    FitText* m_title;
    FitText* m_instruction = nullptr;
    platform::ui::ScrollView* m_scroll;
    platform::ui::ReorderableList* m_list;
    ActivityFeedbackBanner* m_banner;
    QGraphicsWidget* m_back;
    ActivityDoneSticker* m_done;
    ChemDoneCycle m_cycle{this};
};

// Registers the "order" kind with the dispatcher.
void registerOrderKind();

}  // namespace zirvel
