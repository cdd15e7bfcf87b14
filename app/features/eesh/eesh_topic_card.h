#pragma once
// The exam-practice card of a topic's sidebar: how many exam tasks belong to the topic, how they
// spread over the years 2015 to 2025, how many the learner solved, and the way into the
// playground on the topic's chapter. It takes no room while there is nothing to show (a guest,
// another language, no statistics or no tasks), so the sidebar can place it always.
#include "platform/state/container.h"
#include "platform/ui/layout/layout_box.h"

#include <QPointer>
#include <map>
#include <memory>
#include <vector>

namespace platform::router {
class Router;
}
namespace platform::state {
class Consumer;
}

namespace zirvel {

// One year's bar: 2 high without tasks, count × 38 / peak + 2 otherwise (40 for the peak year).
struct EeshTopicYearBar {
    int year = 0;
    int count = 0;
    double height = 2;
    bool filled = false;
};
// The eleven years 2015 to 2025; years outside count towards the peak but get no bar.
std::vector<EeshTopicYearBar> eeshTopicYearBars(const std::map<int, int>& byYear);
// "2016: 4, 2020: 2" for the years 2015 to 2025 with tasks, in that order.
QString eeshTopicYearsSpoken(const std::map<int, int>& byYear);
// Below 176 wide only the odd years are labelled.
inline bool eeshTopicOddYearsOnly(double rowWidth)
{
    return rowWidth < 176;
}

class EeshTopicCard : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit EeshTopicCard(QString topicSlug, platform::state::ProviderContainer* container = nullptr,
                           platform::router::Router* router = nullptr, QGraphicsItem* parent = nullptr);
    ~EeshTopicCard() override;

    const QString& topicSlug() const { return m_slug; }
    bool shown() const { return m_body != nullptr; }
    // The pill's action: the topic's subject made the exam-prep subject first, then the playground.
    void practise();

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void build(platform::state::Consumer& c);

    QString m_slug;
    platform::state::ContainerHandle m_container;
    QPointer<platform::router::Router> m_router;
    std::unique_ptr<platform::state::Consumer> m_consumer;
    QString m_group;
    QGraphicsWidget* m_body = nullptr;
};

}  // namespace zirvel
