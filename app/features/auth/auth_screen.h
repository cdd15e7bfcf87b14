#pragma once
// The sign-in and sign-up wizard behind "/login" and "/register". It always opens at the e-mail
// step and lets the server's answer choose the path: signing in (with a password, or offering
// the social button and a password to create), registering, or finishing a social sign-up.
#include "app/core/auth/social_credential.h"
#include "app/data/repositories/auth_repository.h"
#include "platform/state/subscription.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/layout/text_input.h"

#include <QCoroTask>
#include <QPointer>
#include <array>
#include <functional>
#include <optional>
#include <vector>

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
struct AuthStepCardParts;

// The outside sign-in the wizard runs; tests give their own.
struct SocialSignInHooks {
    std::function<QCoro::Task<std::optional<SocialCredential>>(SocialProvider)> signIn;
    std::function<void()> cancelBrowser;
    std::function<void()> reopenBrowser;
    // Through the system browser (SocialAuth).
    static SocialSignInHooks system();
};

// Whether the user counts as being in Mongolia: the country lookup says "MN", or, while it knows
// nothing, the device locale's region is Mongolia. Answers at once.
bool userInMongolia();

// The providers this desktop build offers a button for.
bool socialProviderOffered(SocialProvider provider);

class AuthScreen : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    enum class Path { login, registration, social, unknown };
    enum class Step {
        email,
        password,
        noPassword,
        name,
        birthYear,
        role,
        aimag,
        sum,
        school,
        phone,
        newPassword
    };
    static constexpr int kFieldCount = 9;

    AuthScreen(platform::state::ProviderContainer& container, platform::router::Router& router,
               SocialSignInHooks social = SocialSignInHooks::system(),
               QGraphicsItem* parent = nullptr);
    ~AuthScreen() override;

    static QString stepName(Step step);

    Step step() const { return m_step; }
    Path path() const { return m_path; }
    std::optional<SignupRole> role() const { return m_role; }
    // The ordered steps of the current path.
    std::vector<Step> steps() const;
    // 1-based place of the step in steps(); 0 when absent.
    int numberOf(Step step) const;
    // The line shown under the current step's input, if any.
    std::optional<QString> shownError() const;
    bool checkingEmail() const { return m_checkingEmail; }
    bool browserWaitShown() const;
    // The text typed into a step's field (kept while moving between steps).
    QString fieldText(Step step) const;
    // The field of the current step, or nullptr for steps without one.
    platform::ui::LineInput* currentField() const;
    AuthStepCard* currentCard() const;
    AuthStepScaffold* scaffold() const { return m_scaffold; }

    // The current step's primary action (as its button), ignored while it is disabled.
    void primaryAction();
    // The back button of the current step.
    void back();
    void chooseRole(SignupRole role);
    void startSocial(SocialProvider provider);
    void leaveSocial();
    void openForgot();
    void startRegisterFromLogin();

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    enum class Field { email, password, name, birthYear, aimag, sum, school, phone, newPassword };

    bool busy() const;
    std::optional<QString> controllerError() const;
    std::vector<Step> teacherSteps() const;
    Step stepBefore(Step step) const;
    Step stepAfter(Step step) const;
    void goTo(Step step, bool forward);
    void startPath(Path path);
    void clearErrors();
    std::optional<TeacherPlace> teacherPlace() const;
    std::optional<QString> teacherPhone() const;
    QString trimmedEmail() const;

    QCoro::Task<void> nextFromEmail();
    void nextFromName();
    void nextFromBirthYear();
    void nextFromRole();
    void nextFromPlace(Step step);
    void nextFromPhone();
    QCoro::Task<void> login();
    QCoro::Task<void> registerAccount();
    QCoro::Task<void> socialRegister();
    // After a sign-in or registration: opens `route` when a user is signed in, else shows the
    // auth error.
    void enterOrShowError(const QString& route);
    QCoro::Task<void> runSocial(SocialProvider provider);

    // Views (auth_screen_steps.cpp).
    void refresh();
    // The error line of the current card set in place (a change of the error alone).
    void showError();
    void toggleObscure();
    void showCurrent(bool forward);
    // After the next frame, the keyboard in the current step's field (none where it has none).
    void focusCurrentField();
    void updateSidePane();
    AuthStepCardParts partsFor(Step step);
    platform::ui::LineInput* fieldFor(Step step);
    platform::ui::LineInput* makeField(Step step);
    QGraphicsWidget* socialFooter(const std::vector<SocialProvider>& providers,
                                  const QString& keyPrefix, bool enabled);
    QGraphicsWidget* socialButton(SocialProvider provider, const QString& key, bool enabled);
    QGraphicsWidget* identityRow();
    QGraphicsWidget* roleOptions();
    QGraphicsWidget* noPasswordBadge();
    QGraphicsWidget* passwordLinks();
    QGraphicsWidget* browserWaitCard();
    std::vector<SocialProvider> offeredAccountProviders() const;
    static std::optional<Field> fieldOf(Step step);

    platform::state::ProviderContainer& m_container;
    platform::router::Router& m_router;
    SocialSignInHooks m_social;
    std::vector<platform::state::Subscription> m_subscriptions;

    AuthStepScaffold* m_scaffold = nullptr;
    AuthSidePane* m_side = nullptr;
    AuthStepSwitcher* m_switcher = nullptr;
    std::array<QString, kFieldCount> m_texts;
    std::array<QPointer<platform::ui::LineInput>, kFieldCount> m_fields;

    Step m_step = Step::email;
    Path m_path = Path::unknown;
    std::optional<SignupRole> m_role;
    bool m_forward = true;
    std::optional<QString> m_error;
    bool m_showAuthError = false;
    bool m_obscure = true;
    bool m_checkingEmail = false;
    bool m_emailUnknown = false;
    std::optional<QString> m_checkedEmail;
    std::optional<EmailCheck> m_emailCheck;
    std::optional<SocialSignup> m_socialSignup;
    std::optional<SocialProvider> m_socialBusy;
    bool m_refreshing = false;
};

// The screen of "/login" and "/register" (both open it the same way).
QGraphicsWidget* makeAuthScreen(platform::state::ProviderContainer& container,
                                platform::router::Router& router);

// After a sign-in: where the token could only be kept in memory (no keyring), a snack bar says
// that the next start of the app will be signed out.
void noteSessionNotKept(const QGraphicsItem* context);

}  // namespace zirvel
