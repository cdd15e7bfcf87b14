#include "app/features/auth/forgot_password_screen.h"

#include "app/core/decorations/decorations.h"
#include "app/core/json/json_fields.h"
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/net_error.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/auth/auth_screen.h"
#include "app/features/auth/auth_step_frame.h"
#include "app/state/auth_controller.h"
#include "platform/http/http_error.h"
#include "platform/router/router.h"
#include "platform/state/container.h"
#include "platform/state/services.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/text_input.h"

#include <QHash>
#include <QLineEdit>
#include <utility>
#include <QVariantMap>
#include <boost/json/serialize.hpp>

namespace zirvel {

using platform::http::HttpError;
using namespace platform::ui;

namespace {

enum FieldIndex { kEmail = 0, kCode = 1, kNew = 2, kRepeat = 3 };
constexpr int kCooldownSeconds = 60;

// When each address (trimmed) last had a code sent, in ms since the epoch. Shared by every
// instance of the page in this run, so leaving and reopening it keeps the countdown.
struct LastSent {
    QHash<QString, qint64> byEmail;
};
const platform::state::ServiceProvider<LastSent>
    lastSentProvider("resetCodeSent",
                     [](platform::state::Ref&) { return std::make_shared<LastSent>(); });

QHash<QString, qint64>& lastSentByEmail()
{
    return service(lastSentProvider).byEmail;
}

int wholeSecondsSince(qint64 ms)
{
    return int(std::max<qint64>(0, platform::time::nowMs() - ms) / 1000);
}

const QString kBackToLogin = QStringLiteral("Нэвтрэх рүү буцах");

}  // namespace

ForgotPasswordInput ForgotPasswordInput::fromExtra(const QVariant& extra)
{
    ForgotPasswordInput input;
    if (extra.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = extra.toMap();
        const QVariant email = map.value(QStringLiteral("email"));
        if (email.typeId() == QMetaType::QString)
            input.email = email.toString();
        const QVariant create = map.value(QStringLiteral("create"));
        input.create = create.typeId() == QMetaType::Bool && create.toBool();
    } else if (extra.typeId() == QMetaType::QString) {
        input.email = extra.toString();
    }
    return input;
}

QString forgotFailureText(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const HttpError& e) {
        if (const auto* body = e.body().if_object()) {
            const auto* code = body->if_contains("code");
            const auto is = [code](const char* name) {
                return code && code->is_string() && code->as_string() == name;
            };
            // A refused code is most often only mistyped: the learner checks it and types it
            // again (a new code is a link away on the same step), told how many tries the code
            // has left before it stops working.
            if (is("BAD_CODE")) {
                const auto* left = body->if_contains("triesLeft");
                if (left && left->is_int64() && left->as_int64() > 0)
                    return trCount(QStringLiteral("Код таарсангүй. Кодоо шалгаад дахин оруулна уу: "
                                                  "энэ кодоор дахиад {0} удаа оролдож болно."),
                                   left->as_int64());
                return zirvel::tr(QStringLiteral("Код таарсангүй. Кодоо шалгаад дахин оруулна уу."));
            }
            // Too many wrong tries (or its ten minutes are over): a new code comes at once.
            if (is("NEW_CODE_NEEDED"))
                return zirvel::tr(QStringLiteral(
                    "Энэ код ажиллахаа больсон байна: хэт олон буруу оролдлого хийгдсэн эсвэл 10 "
                    "минутын хугацаа нь дууссан. «Код ирээгүй юу? Дахин илгээх» дээр дарж шинэ "
                    "код аваарай, тэр даруй ирнэ."));
            if (is("TOO_MANY_CODES")) {
                if (const std::optional<qint64> seconds = retryAfterSeconds(e); seconds && *seconds > 0)
                    return trCount(QStringLiteral("Энэ хаягаар хэт олон код хүссэн байна. {0} "
                                                  "минутын дараа шинэ код хүсэх боломжтой."),
                                   std::min<qint64>((*seconds + 59) / 60, 24 * 60));
            }
            if (const auto* error = body->if_contains("error"); error && !error->is_null())
                return jsonf::textForm(*error);
            if (const auto* errors = body->if_contains("errors"); errors && errors->is_array())
                return zirvel::tr(QStringLiteral("Оруулсан мэдээлэл буруу байна."));
        }
        if (const auto kind = netErrorKind(e))
            return netErrorMessage(*kind);
    } catch (...) {
    }
    return zirvel::tr(QStringLiteral("Алдаа гарлаа. Дахин оролдоно уу."));
}

ForgotPasswordScreen::ForgotPasswordScreen(platform::state::ProviderContainer& container,
                                           platform::router::Router& router,
                                           ForgotPasswordInput input, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_container(container)
    , m_router(router)
    , m_create(input.create)
{
    setObjectName(QStringLiteral("forgot-screen"));
    m_texts[kEmail] = input.email.value_or(QString());
    m_side = new AuthSidePane({}, {}, AppColors::orange);
    m_switcher = new AuthStepSwitcher;
    std::vector<AuthDecoration> blobs{
        {new Blob(300, AppColors::sky, 0.37, 0.16), Qt::AlignTop | Qt::AlignLeft, {-110, -120}},
        {new Blob(320, AppColors::yellow, 0.83, 0.22),
         Qt::AlignBottom | Qt::AlignRight,
         {110, 120}}};
    m_scaffold = new AuthStepScaffold(m_side, std::move(blobs), m_switcher);
    adopt(m_scaffold);
    connect(m_scaffold, &AuthStepScaffold::compactChanged, this, [this] { refresh(); });
    updateSide();
    showCurrent(true);
    // The page is built before the router puts it on its stack: whether there is a page to go
    // back to (the sign-in page that opened it) is known from the next frame on, so the first
    // step's card is filled again then.
    QPointer<ForgotPasswordScreen> self(this);
    platform::time::afterNextFrame([self] {
        if (self && self->m_step == Step::email)
            self->refresh();
    });
    focusCurrentField();
    if (m_create && m_texts[kEmail].contains(u'@')) {
        platform::time::afterNextFrame([self] {
            if (self)
                self->sendCode();
        });
    }
}

ForgotPasswordScreen::~ForgotPasswordScreen() = default;

QSizeF ForgotPasswordScreen::measureContent(QSizeF constraint) const
{
    return measure(m_scaffold, constraint);
}

void ForgotPasswordScreen::arrange(const QRectF& content)
{
    place(m_scaffold, content);
}

void ForgotPasswordScreen::setEmail(const QString& text)
{
    if (LineInput* f = m_fields[kEmail])
        f->setText(text);
    else
        m_texts[kEmail] = text;
}

void ForgotPasswordScreen::setCode(const QString& text)
{
    if (LineInput* f = m_fields[kCode])
        f->setText(text);
    else
        m_texts[kCode] = text;
}

void ForgotPasswordScreen::setPasswords(const QString& first, const QString& repeat)
{
    for (auto [index, text] : {std::pair{int(kNew), first}, std::pair{int(kRepeat), repeat}}) {
        if (LineInput* f = m_fields[size_t(index)])
            f->setText(text);
        else
            m_texts[size_t(index)] = text;
    }
}

void ForgotPasswordScreen::updateSide()
{
    QString hint;
    switch (m_step) {
    case Step::email:
        hint = QStringLiteral("Бүртгэлтэй и-мэйл хаягаа оруулбал 6 оронтой код илгээнэ.");
        break;
    case Step::code:
        hint = QStringLiteral(
            "И-мэйл дотроо ирсэн 6 оронтой кодоо оруулаарай. Код 10 минут хүчинтэй.");
        break;
    case Step::password:
        hint =
            QStringLiteral("Одоо шинэ нууц үгээ зохиогоорой — 6-аас доошгүй тэмдэгт байх ёстой.");
        break;
    case Step::done:
        hint = m_create ? QStringLiteral("Нууц үг үүслээ.")
                        : QStringLiteral("Нууц үг амжилттай шинэчлэгдлээ.");
        break;
    }
    if (m_create)
        m_side->setContent(QStringLiteral("ШИНЭ НУУЦ ҮГ"), QStringLiteral("Нууц үгээ\nүүсгэе"),
                           AppColors::orange, hint);
    else
        m_side->setContent(QStringLiteral("САНАА ЗОВОХ ХЭРЭГГҮЙ"),
                           QStringLiteral("Нууц үгээ\nсэргээе"), AppColors::orange, hint);
}

QCoro::Task<void> ForgotPasswordScreen::sendCode(bool resend)
{
    if (m_busy)
        co_return;
    if (!resend && !m_texts[kEmail].contains(u'@')) {
        m_localError = zirvel::tr(QStringLiteral("И-мэйл хаягаа зөв оруулна уу"));
        showError();
        co_return;
    }
    m_busy = true;
    m_localError.reset();
    m_serverError.reset();
    refresh();
    const QString address = m_texts[kEmail].trimmed();
    QPointer<ForgotPasswordScreen> self(this);
    std::exception_ptr failure;
    try {
        auto repo = m_container.read(authRepoProvider);
        co_await repo->forgotPassword(address);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    m_busy = false;
    if (failure) {
        m_serverError = forgotFailureText(failure);
        refresh();
        co_return;
    }
    moveTo(Step::code, true);
    startResendCooldown(address);
}

void ForgotPasswordScreen::startResendCooldown(const QString& address)
{
    auto& map = lastSentByEmail();
    const auto it = map.constFind(address);
    if (it == map.cend() || wholeSecondsSince(*it) >= kCooldownSeconds)
        map.insert(address, platform::time::nowMs());
    tickCooldown(address);
}

void ForgotPasswordScreen::tickCooldown(const QString& address)
{
    m_countdown.cancel();
    const auto& map = lastSentByEmail();
    const auto it = map.constFind(address);
    const int elapsed = it == map.cend() ? kCooldownSeconds : wholeSecondsSince(*it);
    m_cooldown = std::max(0, kCooldownSeconds - elapsed);
    if (m_cooldown > 0) {
        QPointer<ForgotPasswordScreen> self(this);
        m_countdown = platform::time::every(std::chrono::seconds(1), [self] {
            if (!self)
                return;
            self->m_cooldown = std::max(0, self->m_cooldown - 1);
            if (self->m_cooldown == 0)
                self->m_countdown.cancel();
            self->refresh();
        });
    }
    refresh();
}

void ForgotPasswordScreen::confirmCode()
{
    if (m_busy)
        return;
    if (m_texts[kCode].trimmed().size() != 6) {
        m_localError = zirvel::tr(QStringLiteral("6 оронтой кодоо оруулна уу"));
        showError();
        return;
    }
    m_serverError.reset();
    moveTo(Step::password, true);
}

QCoro::Task<void> ForgotPasswordScreen::resetAndLogin()
{
    if (m_busy)
        co_return;
    const QString password = m_texts[kNew];
    if (password.size() < 6) {
        m_localError = zirvel::tr(QStringLiteral("6+ тэмдэгт оруулна уу"));
        showError();
        co_return;
    }
    if (m_texts[kRepeat] != password) {
        m_localError = zirvel::tr(QStringLiteral("Нууц үг таарахгүй байна"));
        showError();
        co_return;
    }
    m_busy = true;
    m_localError.reset();
    m_serverError.reset();
    refresh();
    const QString address = m_texts[kEmail].trimmed();
    QPointer<ForgotPasswordScreen> self(this);
    std::exception_ptr failure;
    std::optional<int> status;
    bool spent = false;
    try {
        auto repo = m_container.read(authRepoProvider);
        const QString code = m_texts[kCode].trimmed();
        co_await repo->resetPassword(address, code, password);
    } catch (const HttpError& e) {
        failure = std::current_exception();
        status = e.status();
        const auto* body = e.body().if_object();
        const auto* code = body ? body->if_contains("code") : nullptr;
        spent = code && code->is_string() && code->as_string() == "NEW_CODE_NEEDED";
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        m_busy = false;
        m_serverError = forgotFailureText(failure);
        if (spent) {
            // The code no longer works: it is cleared, and a new one may be asked for at once.
            m_texts[kCode].clear();
            if (LineInput* f = m_fields[kCode])
                f->clear();
            lastSentByEmail().remove(address);
            moveTo(Step::code, false);
            tickCooldown(address);
        } else if (status == 400) {
            // Back to the code, kept and selected so that the right one typed replaces it; the
            // new password stays for the next try.
            m_markCode = true;
            moveTo(Step::code, false);
        } else if (status == 429) {
            // Too many wrong codes: this one is spent, a new one is needed.
            m_texts[kCode].clear();
            if (LineInput* f = m_fields[kCode])
                f->clear();
            moveTo(Step::code, false);
        } else {
            refresh();
        }
        co_return;
    }
    auto controller = m_container.notifier(authControllerProvider);
    co_await controller->login(address, password);
    if (!self)
        co_return;
    const AuthState state = m_container.read(authControllerProvider);
    m_busy = false;
    if (state.user) {
        moveTo(Step::done, true);
        noteSessionNotKept(this);
        m_router.go(QStringLiteral("/"));
        co_return;
    }
    m_serverError = state.error && !state.offline() ? state.error : std::nullopt;
    moveTo(Step::done, true);
}

void ForgotPasswordScreen::back()
{
    if (m_busy)
        return;
    switch (m_step) {
    case Step::email:
        if (m_router.canPop())
            m_router.pop();
        break;
    case Step::code:
        m_texts[kCode].clear();
        if (LineInput* f = m_fields[kCode])
            f->clear();
        m_serverError.reset();
        moveTo(Step::email, false);
        break;
    case Step::password:
        m_serverError.reset();
        moveTo(Step::code, false);
        break;
    case Step::done:
        break;
    }
}

void ForgotPasswordScreen::backToLogin()
{
    if (!m_busy)
        m_router.go(QStringLiteral("/login"));
}

void ForgotPasswordScreen::moveTo(Step step, bool forward)
{
    m_step = step;
    m_forward = forward;
    m_localError.reset();
    updateSide();
    showCurrent(forward);
    focusCurrentField();
}

void ForgotPasswordScreen::focusCurrentField()
{
    QPointer<ForgotPasswordScreen> self(this);
    platform::time::afterNextFrame([self] {
        if (!self)
            return;
        const int index = self->m_step == Step::email      ? kEmail
                          : self->m_step == Step::code     ? kCode
                          : self->m_step == Step::password ? kNew
                                                           : -1;
        if (index >= 0)
            if (LineInput* f = self->m_fields[size_t(index)]) {
                f->focus();
                if (index == kCode && std::exchange(self->m_markCode, false))
                    f->lineEdit()->selectAll();
            }
    });
}

void ForgotPasswordScreen::clearErrors()
{
    if (!m_localError && !m_serverError)
        return;
    m_localError.reset();
    m_serverError.reset();
    showError();
}

void ForgotPasswordScreen::showError()
{
    if (m_card && m_step != Step::done)
        m_card->setError(m_localError ? m_localError : m_serverError);
}

}  // namespace zirvel
