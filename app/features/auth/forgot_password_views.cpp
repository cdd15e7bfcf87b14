// What each step of the password-reset page shows.
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/auth/auth_step_frame.h"
#include "app/features/auth/forgot_password_screen.h"
#include "platform/router/router.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/motion/keyed_switcher.h"

#include <QLineEdit>

namespace zirvel {

using namespace platform::ui;

namespace {
enum FieldIndex { kEmail = 0, kCode = 1, kNew = 2, kRepeat = 3 };

QString stepKey(ForgotPasswordScreen::Step step)
{
    switch (step) {
    case ForgotPasswordScreen::Step::email:
        return QStringLiteral("forgot-step-email");
    case ForgotPasswordScreen::Step::code:
        return QStringLiteral("forgot-step-code");
    case ForgotPasswordScreen::Step::password:
        return QStringLiteral("forgot-step-password");
    case ForgotPasswordScreen::Step::done:
        break;
    }
    return QStringLiteral("forgot-step-done");
}
}  // namespace

LineInput* ForgotPasswordScreen::fieldAt(int index)
{
    LineInput* input = m_fields[size_t(index)];
    if (!input) {
        static const char* const keys[] = {"forgot-field-email", "forgot-field-code",
                                           "forgot-field-password", "forgot-field-repeat"};
        input = new LineInput(QString::fromLatin1(keys[index]));
        QLineEdit* edit = input->lineEdit();
        switch (index) {
        case kEmail:
            styleAuthField(input, QStringLiteral("И-мэйл"));
            edit->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
            break;
        case kCode: {
            styleAuthField(input, QStringLiteral("6 оронтой код"));
            input->setFilter({.digitsOnly = true, .maxLength = 6});
            QFont font =
                AppText::body(22, {.color = AppColors::ink, .letterSpacing = 6, .weight = 800})
                    .font();
            edit->setFont(font);
            edit->setAlignment(Qt::AlignCenter);
            edit->setInputMethodHints(Qt::ImhDigitsOnly);
            break;
        }
        case kNew:
            styleAuthField(input, QStringLiteral("Шинэ нууц үг"));
            break;
        case kRepeat:
            styleAuthField(input, QStringLiteral("Дахин давтах"));
            break;
        }
        input->setText(m_texts[size_t(index)]);
        connect(input, &LineInput::textChanged, this, [this, index](const QString& text) {
            m_texts[size_t(index)] = text;
            clearErrors();
        });
        connect(input, &LineInput::submitted, this, [this, index] {
            // A second Enter meant for the step before does not act on the step sliding in.
            if (m_busy || m_switcher->switcher()->isTransitioning())
                return;
            switch (index) {
            case kEmail:
                sendCode();
                break;
            case kCode:
                confirmCode();
                break;
            case kNew:
                if (LineInput* repeat = m_fields[kRepeat])
                    repeat->focus();
                break;
            default:
                resetAndLogin();
                break;
            }
        });
        m_fields[size_t(index)] = input;
    }
    setAuthFieldEnabled(input, !m_busy);
    // The eye changes how its field shows the text and nothing else: no rebuild.
    if (index == kNew)
        authObscureToggle(input, m_hideNew, [this] {
            m_hideNew = !m_hideNew;
            fieldAt(kNew);
        });
    if (index == kRepeat)
        authObscureToggle(input, m_hideRepeat, [this] {
            m_hideRepeat = !m_hideRepeat;
            fieldAt(kRepeat);
        });
    return input;
}

QGraphicsWidget* ForgotPasswordScreen::backToLoginLink()
{
    return new Align(Qt::AlignCenter, authLink(
                                          QStringLiteral("forgot-back-to-login"),
                                          QStringLiteral("Нэвтрэх рүү буцах"),
                                          [this] { backToLogin(); }, std::nullopt, !m_busy));
}

QGraphicsWidget* ForgotPasswordScreen::resendLink()
{
    const bool ready = m_cooldown == 0;
    const QString text = ready ? zirvel::tr(QStringLiteral("Код ирээгүй юу? Дахин илгээх"))
                               : zirvel::trArgs(QStringLiteral("Дахин илгээх ({0} сек)"),
                                                {QString::number(m_cooldown)});
    auto* link = authLink(
        QStringLiteral("forgot-resend"), text, [this] { sendCode(true); },
        ready ? std::optional<quint32>(AppColors::orange) : std::nullopt, ready && !m_busy);
    return new Align(Qt::AlignRight | Qt::AlignVCenter, link);
}

QGraphicsWidget* ForgotPasswordScreen::doneCard()
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->add(kitText(
        QStringLiteral("Нууц үг шинэчлэгдлээ"),
        AppText::display(
            22, {.color = AppColors::ink, .height = 1.1, .letterSpacing = -0.5, .weight = 900}),
        2));
    column->addSpacing(8);
    if (!m_serverError) {
        column->add(kitText(QStringLiteral("Шинэ нууц үгээрээ нэвтэрч байна…"),
                            AppText::body(13, {.color = AppColors::muted, .height = 1.35}), 3));
    } else {
        column->add(kitText(QStringLiteral("Нууц үг шинэчлэгдсэн ч нэвтрэх үед алдаа гарлаа. "
                                           "Нэвтрэх дэлгэцээс дахин оролдоно уу."),
                            AppText::body(13, {.color = AppColors::muted, .height = 1.35}), 4));
        column->addSpacing(8);
        auto* error =
            kitText(*m_serverError, AppText::body(13, {.color = AppColors::red, .weight = 700}), 4);
        error->setObjectName(QStringLiteral("forgot-done-error"));
        column->add(error);
    }
    auto* card = new PaperCard(column);
    card->setRadius(32);
    card->setTilt(0.6);
    card->setColor(AppColors::white);
    card->setPadding(QMarginsF(24, 18, 24, 18));
    return card;
}

void ForgotPasswordScreen::fillCard(AuthStepCard* card, Step step)
{
    AuthStepCardParts parts;
    parts.count = 3;
    parts.accent = AppColors::orange;
    parts.busy = m_busy;
    parts.error = m_localError ? m_localError : m_serverError;
    parts.actionColor = AppColors::ink;
    parts.actionTextColor = AppColors::white;
    switch (step) {
    case Step::email:
        parts.step = 1;
        parts.title = QStringLiteral("Нууц үг сэргээх");
        parts.subtitle = QStringLiteral("Бүртгэлтэй и-мэйл хаягаа оруулаарай.");
        parts.input = fieldAt(kEmail);
        parts.actionLabel = QStringLiteral("КОД ИЛГЭЭХ");
        parts.onAction = [this] { sendCode(); };
        if (m_router.canPop())
            parts.onBack = [this] { back(); };
        parts.tilt = -0.6;
        break;
    case Step::code:
        parts.step = 2;
        parts.title = QStringLiteral("Кодоо оруулаарай");
        parts.subtitle = zirvel::trArgs(QStringLiteral("{0} хаяг руу код илгээлээ."),
                                        {m_texts[kEmail].trimmed()});
        parts.input = fieldAt(kCode);
        parts.afterInput = [this] { return resendLink(); };
        parts.actionLabel = QStringLiteral("ЦААШ");
        parts.onAction = [this] { confirmCode(); };
        parts.onBack = [this] { back(); };
        parts.tilt = 0.6;
        break;
    case Step::password: {
        parts.step = 3;
        parts.title = QStringLiteral("Шинэ нууц үг");
        parts.subtitle = QStringLiteral("Дор хаяж 6 тэмдэгт. Мартахааргүй нэгийг сонгоорой!");
        LineInput* first = fieldAt(kNew);
        LineInput* second = fieldAt(kRepeat);
        if (!m_passwordInput) {
            auto* both = new Column;
            both->setCrossAlign(CrossAlign::Stretch);
            both->setSpacing(10);
            both->add(first);
            both->add(second);
            m_passwordInput = both;
        }
        parts.input = m_passwordInput;
        parts.actionLabel = QStringLiteral("ХАДГАЛАХ");
        parts.onAction = [this] { resetAndLogin(); };
        parts.onBack = [this] { back(); };
        parts.tilt = -0.6;
        break;
    }
    case Step::done:
        break;
    }
    card->setParts(std::move(parts));
}

QGraphicsWidget* ForgotPasswordScreen::makeStepView(Step step)
{
    auto* column = new Column;
    column->setObjectName(stepKey(step));
    column->setCrossAlign(CrossAlign::Stretch);
    if (step == Step::done)
        column->add(doneCard());
    else
        column->add(new AuthStepCard(QStringLiteral("forgot-card")));
    auto* slot = new Stack;
    slot->setObjectName(QStringLiteral("forgot-link-slot"));
    slot->setPadding(QMarginsF(0, 10, 0, 0));
    column->add(slot);
    return column;
}

namespace {
template <typename T> T* childNamed(QGraphicsItem* parent, const QString& name = {})
{
    for (QGraphicsItem* child : parent->childItems())
        if (auto* object = qobject_cast<T*>(child->toGraphicsObject()))
            if (name.isEmpty() || object->objectName() == name)
                return object;
    return nullptr;
}
}  // namespace

void ForgotPasswordScreen::showCurrent(bool forward)
{
    const QString key = stepKey(m_step);
    m_view = m_switcher->show(key, forward, [this] { return makeStepView(m_step); });
    m_card = m_view ? childNamed<AuthStepCard>(m_view) : nullptr;
    refresh();
}

void ForgotPasswordScreen::refresh()
{
    if (!m_view)
        return;
    if (m_card && m_step != Step::done)
        fillCard(m_card, m_step);
    if (auto* slot = childNamed<Stack>(m_view, QStringLiteral("forgot-link-slot"))) {
        for (QGraphicsItem* child : slot->childItems()) {
            if (auto* old = qobject_cast<QGraphicsWidget*>(child->toGraphicsObject())) {
                old->hide();
                slot->remove(old);
                old->deleteLater();
            }
        }
        slot->setVisible(m_step != Step::code);
        if (m_step != Step::code)
            slot->add(backToLoginLink());
    }
    m_switcher->contentChanged();
}

QGraphicsWidget* makeForgotPasswordScreen(platform::state::ProviderContainer& container,
                                          platform::router::Router& router, const QVariant& extra)
{
    return new ForgotPasswordScreen(container, router, ForgotPasswordInput::fromExtra(extra));
}

}  // namespace zirvel
