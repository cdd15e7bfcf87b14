#pragma once
// The three intro slides of a first run. Every way out marks them as seen, so they show once per
// installation; they lead to the subject pick, home or sign-in.
#include "app/features/first_run/account_screen.h"
#include "platform/ui/motion/tween.h"

#include <memory>

namespace platform::state {
class Consumer;
}
namespace platform::ui {
class Stack;
}

namespace zirvel {

struct OnboardingSlide {
    QString emoji;
    QString step;   // Mongolian source texts from here on
    QString title;  // "\n" breaks are part of the looked-up text
    QString body;
    quint32 first;
    quint32 second;
};

inline constexpr int kOnboardingPages = 3;
// Page 1 names both subjects when several are offered.
OnboardingSlide onboardingSlide(int index, bool multiSubject);

class PageDots : public QGraphicsWidget {
    Q_OBJECT
public:
    explicit PageDots(int count, QGraphicsItem* parent = nullptr);
    void setCurrent(int index);
    int current() const { return m_current; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;

private:
    int m_count;
    int m_current = 0;
    int m_previous = 0;
    platform::ui::Tween<double> m_move{1.0};
};

class OnboardingScreen : public AccountPaperPage {
    Q_OBJECT
public:
    explicit OnboardingScreen(AccountScreenContext context, QGraphicsItem* parent = nullptr);
    ~OnboardingScreen() override;

    int page() const { return m_page; }
    // The next page, or the end on the last one.
    void next();
    // Marks the slides as seen and leaves (the skip control).
    void finish();
    // Marks the slides as seen and goes to sign-in.
    void login();

private:
    static QCoro::Task<void> finishWithSubject(QPointer<OnboardingScreen> self);
    void build(platform::state::Consumer& consumer);
    void showSlide(bool animate);

    AccountScreenContext m_context;
    QPointer<platform::router::Router> m_router;
    int m_page = 0;
    bool m_multiSubject = false;
    bool m_signedIn = false;
    bool m_leaving = false;
    PageDots* m_dots = nullptr;
    QPointer<QGraphicsWidget> m_login;
    platform::ui::Stack* m_slot = nullptr;
    QPointer<QGraphicsWidget> m_card;
    platform::ui::Tween<double> m_enter{1.0};
    std::unique_ptr<platform::state::Consumer> m_consumer;
};

QGraphicsWidget* makeOnboardingScreen(const AccountScreenContext& context);

}  // namespace zirvel
