#pragma once
// The page of "/forgot": a new password set with a six-digit code that the server e-mails, then
// a sign-in with it. In create mode (an account made through a social provider, opened by the
// wizard) only the side texts differ, and the code is requested as soon as the page shows.
#include "platform/state/subscription.h"
#include "platform/time/clock.h"
#include "platform/ui/layout/layout_box.h"

#include <QCoroTask>
#include <QPointer>
#include <QVariant>
#include <array>
#include <exception>
#include <optional>

namespace platform::state {
class ProviderContainer;
}
namespace platform::router {
class Router;
}
namespace platform::ui {
class LineInput;
}

namespace zirvel {

class AuthSidePane;
class AuthStepCard;
class AuthStepScaffold;
class AuthStepSwitcher;

struct ForgotPasswordInput {
    std::optional<QString> email;
    bool create = false;
    // A map gives its "email" entry and create only for a "create" that is exactly true; a bare
    // text is the e-mail; anything else gives neither.
    static ForgotPasswordInput fromExtra(const QVariant& extra);
};

// The text shown for a failed code or reset request.
QString forgotFailureText(std::exception_ptr failure);

class ForgotPasswordScreen : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    enum class Step { email, code, password, done };

    ForgotPasswordScreen(platform::state::ProviderContainer& container,
                         platform::router::Router& router, ForgotPasswordInput input,
                         QGraphicsItem* parent = nullptr);
    ~ForgotPasswordScreen() override;

    Step step() const { return m_step; }
    bool createMode() const { return m_create; }
    bool busy() const { return m_busy; }
    std::optional<QString> serverError() const { return m_serverError; }
    std::optional<QString> localError() const { return m_localError; }
    int cooldown() const { return m_cooldown; }
    QString emailText() const { return m_texts[0]; }
    QString codeText() const { return m_texts[1]; }
    platform::ui::LineInput* field(int index) const { return m_fields[size_t(index)]; }
    AuthStepScaffold* scaffold() const { return m_scaffold; }
    AuthSidePane* sidePane() const { return m_side; }

    void setEmail(const QString& text);
    void setCode(const QString& text);
    void setPasswords(const QString& first, const QString& repeat);

    QCoro::Task<void> sendCode(bool resend = false);
    void confirmCode();
    QCoro::Task<void> resetAndLogin();
    void back();
    void backToLogin();

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void startResendCooldown(const QString& address);
    void tickCooldown(const QString& address);
    void moveTo(Step step, bool forward);
    // The field of the current step takes the keyboard once it is laid out.
    void focusCurrentField();
    void clearErrors();
    void refresh();
    // The error line of the current card set in place (a change of the error alone).
    void showError();
    void showCurrent(bool forward);
    void updateSide();
    platform::ui::LineInput* fieldAt(int index);
    QGraphicsWidget* makeStepView(Step step);
    QGraphicsWidget* backToLoginLink();
    QGraphicsWidget* doneCard();
    QGraphicsWidget* resendLink();
    void fillCard(AuthStepCard* card, Step step);

    platform::state::ProviderContainer& m_container;
    platform::router::Router& m_router;
    bool m_create;
    AuthStepScaffold* m_scaffold = nullptr;
    AuthSidePane* m_side = nullptr;
    AuthStepSwitcher* m_switcher = nullptr;
    // e-mail, code, new password, repeat
    std::array<QString, 4> m_texts;
    std::array<QPointer<platform::ui::LineInput>, 4> m_fields;
    QPointer<QGraphicsWidget> m_passwordInput;
    QPointer<AuthStepCard> m_card;
    QPointer<QGraphicsWidget> m_view;  // the shown step: its card and the link below

    Step m_step = Step::email;
    bool m_forward = true;
    bool m_busy = false;
    std::optional<QString> m_serverError;
    std::optional<QString> m_localError;
    bool m_markCode = false;  // the code step selects the refused code when it shows
    bool m_hideNew = true;
    bool m_hideRepeat = true;
    int m_cooldown = 0;
    platform::time::Timer m_countdown;
};

// The screen of "/forgot" from the route's extra value.
QGraphicsWidget* makeForgotPasswordScreen(platform::state::ProviderContainer& container,
                                          platform::router::Router& router, const QVariant& extra);

}  // namespace zirvel
