#pragma once
// The profile's card of sign-in methods: the e-mail with its password (or the way to create a
// first one) and the social providers, of which Google can be linked from here.
#include "app/core/auth/social_credential.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/form_dialog.h"

#include <QCoroTask>
#include <QPointer>
#include <optional>

namespace platform::state {
class Consumer;
class ProviderContainer;
}  // namespace platform::state
namespace platform::ui {
class LineInput;
}

namespace zirvel {

class FitText;
class SimSlot;

class LoginMethodsCard : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit LoginMethodsCard(platform::state::ProviderContainer& container,
                              QGraphicsItem* parent = nullptr);
    ~LoginMethodsCard() override;

    std::optional<SocialProvider> linking() const { return m_linking; }
    QCoro::Task<void> link(SocialProvider provider);
    QCoro::Task<void> createPassword(QString email);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void build(platform::state::Consumer& consumer);

    platform::state::ProviderContainer& m_container;
    QGraphicsWidget* m_body = nullptr;
    std::optional<SocialProvider> m_linking;
    std::unique_ptr<platform::state::Consumer> m_consumer;
};

class CreatePasswordDialog : public FormDialog {
    Q_OBJECT
public:
    CreatePasswordDialog(platform::state::ProviderContainer& container, QString email,
                         QGraphicsItem* parent = nullptr);
    QCoro::Task<void> save() override;

private:
    void build();
    void showState() override;

    platform::state::ProviderContainer& m_container;
    QString m_email;
    QPointer<SimSlot> m_eyeSlot;
    QPointer<SimSlot> m_errorSlot;
    QPointer<SimSlot> m_buttonSlot;
    bool m_hidden = true;
};

// True when a password was created.
QCoro::Task<bool> showCreatePasswordDialog(QGraphicsItem* context,
                                           platform::state::ProviderContainer& container,
                                           QString email);

}  // namespace zirvel
