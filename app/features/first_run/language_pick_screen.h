#pragma once
// The first screen of a first run: the eleven interface languages, one suggested, named in their
// own language. The first tap chooses; the page then leads on to the intro slides or home.
#include "app/features/first_run/account_screen.h"
#include "platform/state/subscription.h"

#include <vector>

namespace platform::ui {
class Grid;
}

namespace zirvel {

struct LanguageChoice {
    QString code;
    QString name;  // shown as it stands
};
// This page's own order.
const std::vector<LanguageChoice>& languagePickOrder();

inline constexpr const char* kOnboardingSeenKey = "onboarding_seen_v1";

class LanguagePickScreen : public AccountPaperPage {
    Q_OBJECT
public:
    explicit LanguagePickScreen(AccountScreenContext context, QGraphicsItem* parent = nullptr);

    // Applies a tapped language; only the first call of the page's life counts.
    void choose(const QString& code);
    bool busy() const { return m_busy; }
    QString suggestion() const { return m_suggestion; }
    int columns() const { return m_columns; }

    void setGeometry(const QRectF& rect) override;

private:
    static QCoro::Task<void> apply(QPointer<LanguagePickScreen> self, QString code);
    static QCoro::Task<void> leave(QPointer<LanguagePickScreen> self);
    void fillGrid();

    AccountScreenContext m_context;
    QPointer<platform::router::Router> m_router;
    platform::ui::Grid* m_grid = nullptr;
    platform::state::Subscription m_country;
    QString m_suggestion;
    int m_columns = 2;
    bool m_busy = false;
};

QGraphicsWidget* makeLanguagePickScreen(const AccountScreenContext& context);

}  // namespace zirvel
