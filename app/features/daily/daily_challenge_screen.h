#pragma once
// The page at "/daily": today's challenge as one large card that opens its activity, the
// learner's streak beside today's reward, and the three activities finished last.
#include "app/core/theme/app_theme.h"
#include "app/data/catalogue/daily_challenge.h"
#include "platform/ui/layout/layout_box.h"

#include <memory>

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

class FitText;
class ScrollHeaderPage;

// "ХЯЛБАР", "ДУНД", "ХЭЦҮҮ" (translated) by the difficulty in any case; another one in capitals.
QString dailyDifficultyLabel(const QString& difficulty);
// The challenge's world colour, pink without one.
quint32 dailyAccent(const DailyChallenge& challenge);
// The hero card's smaller measures below a width of 660.
inline bool dailyHeroCompact(double width)
{
    return width >= 0 && width < 660;
}

// The hero's title: the largest size from the style's down to `minSize` at which it keeps to two
// lines; a title that needs more even at `minSize` is shown whole at that size, never cut.
class DailyHeroTitle : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    DailyHeroTitle(const QString& title, const TextStyle& style, double minSize,
                   QGraphicsItem* parent = nullptr);
    FitText* text() const { return m_text; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void fitTo(double width) const;
    // The room above the text that marks over capitals need («Ä», «Ö», «Ё» at the start of a
    // Swedish or Russian title), so that they stay clear of the kicker line over it; 0 for a title
    // whose ink rises no higher than a plain capital.
    double accentRoom(double width) const;

    FitText* m_text;
    TextStyle m_style;
    double m_minSize;
    mutable bool m_whole = false;
};

class DailyChallengeScreen : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    DailyChallengeScreen(platform::state::ProviderContainer& container,
                         platform::router::Router* router, QGraphicsItem* parent = nullptr);
    ~DailyChallengeScreen() override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void build(platform::state::Consumer& consumer);

    platform::state::ProviderContainer* m_container;
    platform::router::Router* m_router;
    QGraphicsWidget* m_backdrop;
    ScrollHeaderPage* m_page;
    platform::ui::Slot* m_body;
    std::unique_ptr<platform::state::Consumer> m_consumer;
};

QGraphicsWidget* makeDailyChallengeScreen(platform::state::ProviderContainer& container,
                                          platform::router::Router* router);

}  // namespace zirvel
