// What each step of the sign-in wizard shows: its card, fields, links and the small views that
// only the wizard uses (role options, social buttons, identity row, browser wait).
#include "app/core/auth/social_auth.h"
#include "app/core/decorations/brand_logo.h"
#include "app/core/decorations/decorations.h"
#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/auth/auth_screen.h"
#include "app/features/auth/auth_step_frame.h"
#include "app/state/auth_controller.h"
#include "app/state/catalogue/subject_providers.h"
#include "platform/router/router.h"
#include "platform/state/container.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/motion/keyed_switcher.h"

#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>

namespace zirvel {

using namespace platform::ui;

namespace {

const QString kNext = QStringLiteral("ЦААШ");
const QString kStart = QStringLiteral("ЭХЛЭХ");
const QString kTeacherHint = QStringLiteral("Санал, тусламж өгөхөд ашиглана. Бусдад харагдахгүй.");

// A filled circle behind a child (badges of the no-password step and the browser wait).
class CircleBadge : public LayoutBox {
public:
    CircleBadge(double size, quint32 fill, QGraphicsWidget* child)
        : m_size(size)
        , m_fill(fill)
        , m_child(child)
    {
        adopt(child);
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(QColor::fromRgba(AppColors::ink), 2));
        painter->setBrush(QColor::fromRgba(m_fill));
        painter->drawEllipse(rect().adjusted(1, 1, -1, -1));
    }

protected:
    QSizeF measureContent(QSizeF) const override { return {m_size, m_size}; }
    void arrange(const QRectF& content) override
    {
        const QSizeF s = measure(m_child);
        place(m_child, QRectF(content.center() - QPointF(s.width() / 2, s.height() / 2), s));
    }

private:
    double m_size;
    quint32 m_fill;
    QGraphicsWidget* m_child;
};

// A rounded cream box around a row.
class CreamBox : public LayoutBox {
public:
    explicit CreamBox(QGraphicsWidget* child)
        : m_child(child)
    {
        adopt(child);
        setPadding(QMarginsF(12, 8, 6, 8));
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(QColor::fromRgba(0x332A1F1D), 1.5));
        painter->setBrush(QColor::fromRgba(AppColors::cream));
        painter->drawRoundedRect(rect().adjusted(0.75, 0.75, -0.75, -0.75), 16, 16);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override { return measure(m_child, constraint); }
    void arrange(const QRectF& content) override { place(m_child, content); }

private:
    QGraphicsWidget* m_child;
};

// A thin ink line across whatever width it is given.
class Divider : public QGraphicsWidget {
public:
    Divider() { setPreferredSize(10, 2); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->fillRect(QRectF(0, 0.5, rect().width(), 1.5), QColor::fromRgba(0x402A1F1D));
    }
};

}  // namespace

void AuthScreen::updateSidePane()
{
    const bool multi = m_container.read(multiSubjectProvider);
    const bool signup = m_path == Path::registration || m_path == Path::social;
    if (signup)
        m_side->setContent(QStringLiteral("ШИНЭ БҮРТГЭЛ"),
                           multi ? QStringLiteral("Хими, биологийн\nсурагч болоорой")
                                 : QStringLiteral("Химийн сурагч\nболоорой"),
                           AppColors::green);
    else
        m_side->setContent(QStringLiteral("Тавтай морил"),
                           multi ? QStringLiteral("Хими, биологийн\nертөнцөд бэлэн үү?")
                                 : QStringLiteral("Химийн ертөнцөд\nбэлэн үү?"),
                           AppColors::orange);
}

AuthStepCard* AuthScreen::currentCard() const
{
    return qobject_cast<AuthStepCard*>(m_switcher->current());
}

void AuthScreen::showCurrent(bool forward)
{
    if (browserWaitShown()) {
        m_switcher->show(QStringLiteral("auth-step-browser"), forward,
                         [this] { return browserWaitCard(); });
        return;
    }
    const QString key = QStringLiteral("auth-step-") + stepName(m_step);
    m_switcher->show(key, forward, [key] { return new AuthStepCard(key); });
    refresh();
}

void AuthScreen::refresh()
{
    if (m_refreshing || browserWaitShown())
        return;
    AuthStepCard* card = currentCard();
    if (!card)
        return;
    m_refreshing = true;
    card->setParts(partsFor(m_step));
    m_switcher->contentChanged();
    m_refreshing = false;
}

void AuthScreen::showError()
{
    if (m_refreshing || browserWaitShown())
        return;
    if (AuthStepCard* card = currentCard())
        card->setError(shownError());
}

void AuthScreen::toggleObscure()
{
    // The eye changes how the fields show their text and nothing else: no rebuild.
    m_obscure = !m_obscure;
    for (Field f : {Field::password, Field::newPassword})
        if (LineInput* field = m_fields[size_t(f)])
            authObscureToggle(field, m_obscure, [this] { toggleObscure(); });
}

LineInput* AuthScreen::makeField(Step step)
{
    const Field field = *fieldOf(step);
    auto* input = new LineInput(QStringLiteral("auth-field-") + stepName(step));
    QLineEdit* edit = input->lineEdit();
    switch (step) {
    case Step::email:
        styleAuthField(input, QStringLiteral("И-мэйл"));
        edit->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
        break;
    case Step::password:
    case Step::newPassword:
        styleAuthField(input, QStringLiteral("Нууц үг"));
        edit->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData);
        break;
    case Step::name:
        styleAuthField(input, QStringLiteral("Нэр (заавал биш)"));
        break;
    case Step::birthYear:
        styleAuthField(input, QStringLiteral("Төрсөн он"));
        input->setFilter({.digitsOnly = true, .maxLength = 4});
        edit->setInputMethodHints(Qt::ImhDigitsOnly);
        break;
    case Step::aimag:
        styleAuthField(input, QStringLiteral("Аймаг, хот"));
        input->setMaxLength(40);
        break;
    case Step::sum:
        styleAuthField(input, QStringLiteral("Сум, дүүрэг"));
        input->setMaxLength(40);
        break;
    case Step::school:
        styleAuthField(input, QStringLiteral("Сургууль"));
        input->setMaxLength(80);
        break;
    case Step::phone: {
        styleAuthField(input, QStringLiteral("Утасны дугаар"));
        // Only ASCII characters pass, so counting code units counts what the user sees.
        static const QRegularExpression allowed(QStringLiteral("[0-9+\\-\\s()]{0,22}"));
        edit->setValidator(new QRegularExpressionValidator(allowed, edit));
        edit->setInputMethodHints(Qt::ImhDialableCharactersOnly);
        break;
    }
    case Step::noPassword:
    case Step::role:
        break;
    }
    input->setText(m_texts[size_t(field)]);
    connect(input, &LineInput::textChanged, this, [this, field](const QString& text) {
        m_texts[size_t(field)] = text;
        clearErrors();
    });
    // Enter in a field acts for that field's step only: a field still leaving with the step
    // before must not submit the new one, nor may a second Enter (or a held one) meant for the
    // step before act on the new step's field while it slides in.
    connect(input, &LineInput::submitted, this, [this, step] {
        if (step == m_step && !m_switcher->switcher()->isTransitioning())
            primaryAction();
    });
    m_fields[size_t(field)] = input;
    return input;
}

LineInput* AuthScreen::fieldFor(Step step)
{
    const Field field = *fieldOf(step);
    LineInput* input = m_fields[size_t(field)];
    if (!input)
        input = makeField(step);
    setAuthFieldEnabled(input, !busy());
    if (step == Step::email)
        input->lineEdit()->setReadOnly(m_checkingEmail);
    if (step == Step::password || step == Step::newPassword)
        authObscureToggle(input, m_obscure, [this] { toggleObscure(); });
    return input;
}

std::vector<SocialProvider> AuthScreen::offeredAccountProviders() const
{
    std::vector<SocialProvider> out;
    if (m_emailCheck)
        for (SocialProvider p : m_emailCheck->providers)
            if (socialProviderOffered(p) && std::find(out.begin(), out.end(), p) == out.end())
                out.push_back(p);
    return out;
}

QGraphicsWidget* AuthScreen::socialButton(SocialProvider provider, const QString& key, bool enabled)
{
    QGraphicsWidget* content;
    if (m_socialBusy == provider) {
        content = new Align(Qt::AlignCenter, new Spinner(QColor::fromRgba(AppColors::ink), 17));
    } else {
        auto* row = new Row;
        row->setCrossAlign(CrossAlign::Center);
        row->setMainAlign(MainAlign::Center);
        row->setSpacing(8);
        row->add(new BrandLogo(provider, 17));
        auto* label = new FitText(providerLabel(provider),
                                  AppText::body(14, {.color = AppColors::ink, .weight = 800}));
        row->addFlex(label, 1, FlexFit::Loose);
        content = row;
    }
    auto* button = new StickerButton(
        content, enabled ? std::function<void()>([this, provider] { startSocial(provider); })
                         : std::function<void()>{});
    button->setObjectName(key);
    button->setBackground(AppColors::white);
    button->setRadius(999);
    button->setBorderWidth(2.5);
    button->setDepth(4);
    button->setPadding(QMarginsF(16, 10, 16, 10));
    button->setEnabled(enabled);
    if (!enabled && m_socialBusy != provider)
        button->setOpacity(0.55);
    return button;
}

QGraphicsWidget* AuthScreen::socialFooter(const std::vector<SocialProvider>& providers,
                                          const QString& keyPrefix, bool enabled)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    if (keyPrefix == QLatin1String("auth-social-")) {
        column->addSpacing(12);
        auto* divider = new Row;
        divider->setCrossAlign(CrossAlign::Center);
        divider->setSpacing(10);
        divider->addFlex(new Divider);
        divider->add(kitText(QStringLiteral("эсвэл"),
                             AppText::body(12, {.color = AppColors::muted, .weight = 700})));
        divider->addFlex(new Divider);
        column->add(divider);
    }
    column->addSpacing(10);
    auto* row = new Row;
    row->setSpacing(8);
    for (SocialProvider p : providers)
        row->addFlex(socialButton(p, keyPrefix + wireName(p), enabled));
    column->add(row);
    return column;
}

QGraphicsWidget* AuthScreen::identityRow()
{
    if (!m_socialSignup)
        return nullptr;
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->setSpacing(10);
    row->add(new BrandLogo(m_socialSignup->provider, 18));
    auto* texts = new Column;
    texts->setCrossAlign(CrossAlign::Stretch);
    const QString name = m_socialSignup->name.value_or(QString()).trimmed();
    if (!name.isEmpty())
        texts->add(new FitText(name, AppText::body(13, {.color = AppColors::ink, .weight = 800})));
    auto* email = new FitText(m_socialSignup->email,
                              AppText::body(12, {.color = AppColors::muted, .weight = 600}));
    texts->add(email);
    row->addFlex(texts);
    row->add(authLink(
        QStringLiteral("auth-social-change"), QStringLiteral("Солих"), [this] { leaveSocial(); },
        AppColors::orange, !busy()));
    auto* box = new CreamBox(row);
    box->setObjectName(QStringLiteral("auth-social-identity"));
    return box;
}

QGraphicsWidget* AuthScreen::roleOptions()
{
    const bool compact = m_scaffold->compact();
    const bool enabled = !busy();
    auto option = [&](SignupRole role, const QString& label, const QString& emoji,
                      const QString& key) -> QGraphicsWidget* {
        const bool picked = m_role == role;
        const quint32 ink = picked ? AppColors::white : AppColors::ink;
        auto* text = new FitText(
            label, AppText::body(14, {.color = ink, .letterSpacing = 1.5, .weight = 900}));
        text->setTextAlign(Qt::AlignCenter);
        LinearBox* box = compact ? static_cast<LinearBox*>(new Row) : new Column;
        box->setCrossAlign(CrossAlign::Center);
        box->setMainAlign(MainAlign::Center);
        box->setSpacing(compact ? 6 : 4);
        // A square box, so both labels sit on one line whatever each picture's own height.
        const double iconSize = compact ? 20 : 30;
        auto* icon = new SizedBox(QSizeF(iconSize, iconSize), new EmojiIcon(emoji, iconSize));
        icon->setAlignment(Qt::AlignCenter);
        box->add(icon);
        if (compact)
            box->addFlex(text, 1, FlexFit::Loose);
        else
            box->add(text, CrossAlign::Stretch);
        auto* button = new StickerButton(
            box, enabled ? std::function<void()>([this, role] { chooseRole(role); })
                         : std::function<void()>{});
        button->setObjectName(key);
        button->setBackground(picked ? AppColors::green : AppColors::white);
        button->setForeground(ink);
        button->setRadius(999);
        button->setBorderWidth(2.5);
        button->setDepth(4);
        button->setPadding(compact ? QMarginsF(12, 8, 12, 8) : QMarginsF(12, 10, 12, 10));
        button->setEnabled(enabled);
        return button;
    };
    auto* row = new Row;
    row->setSpacing(12);
    row->addFlex(option(SignupRole::student, QStringLiteral("СУРАГЧ"), QString::fromUtf8("🎒"),
                        QStringLiteral("auth-role-student")));
    row->addFlex(option(SignupRole::teacher, QStringLiteral("БАГШ"),
                        QString::fromUtf8("🧑‍🏫"), QStringLiteral("auth-role-teacher")));
    return row;
}

QGraphicsWidget* AuthScreen::noPasswordBadge()
{
    const std::optional<SocialProvider> first =
        m_emailCheck && !m_emailCheck->providers.empty()
            ? std::optional<SocialProvider>(m_emailCheck->providers.front())
            : std::nullopt;
    QGraphicsWidget* mark = first ? static_cast<QGraphicsWidget*>(new BrandLogo(*first, 28))
                                  : new EmojiIcon(QString::fromUtf8("🔑"), 28);
    auto* badge = new CircleBadge(52, AppColors::cream, mark);
    badge->setObjectName(QStringLiteral("auth-nopassword-logo"));
    return new Align(Qt::AlignCenter, badge);
}

QGraphicsWidget* AuthScreen::passwordLinks()
{
    const bool enabled = !busy();
    if (m_emailUnknown) {
        // Both links rarely fit one line of the card: the second goes under the first then.
        auto* links = new Flow;
        links->setSpacing(12);
        links->setRunSpacing(4);
        links->setRunAlign(MainAlign::SpaceBetween);
        links->setCrossAlign(CrossAlign::Center);
        links->add(authLink(
            QStringLiteral("auth-register-link"),
            QStringLiteral("Бүртгэлгүй юу? Шинээр бүртгүүлэх"),
            [this] { startRegisterFromLogin(); }, AppColors::green, enabled));
        links->add(authLink(
            QStringLiteral("auth-forgot-link"), QStringLiteral("Нууц үгээ мартсан уу?"),
            [this] { openForgot(); }, std::nullopt, enabled));
        return links;
    }
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->addStretch();
    row->add(authLink(
        QStringLiteral("auth-forgot-link"), QStringLiteral("Нууц үгээ мартсан уу?"),
        [this] { openForgot(); }, std::nullopt, enabled));
    return row;
}

QGraphicsWidget* AuthScreen::browserWaitCard()
{
    const SocialProvider provider = m_socialBusy.value_or(SocialProvider::google);
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    auto* badge = new Stack;
    badge->add(new CircleBadge(64, AppColors::cream, new BrandLogo(provider, 30)), Qt::AlignCenter);
    auto* ring = new Spinner(QColor::fromRgba(AppColors::orange), 76);
    ring->setStrokeWidth(3);
    badge->add(ring, Qt::AlignCenter);
    column->add(new Align(Qt::AlignCenter, new SizedBox(QSizeF(80, 80), badge)));
    column->addSpacing(12);
    auto* title =
        kitText(zirvel::trArgs(QStringLiteral("Хөтөч дээр {0} бүртгэлээ сонгоорой"),
                               {providerLabel(provider)}),
                AppText::display(20, {.color = AppColors::ink, .height = 1.1, .weight = 900}), 3);
    title->setTextAlign(Qt::AlignCenter);
    column->add(title);
    column->addSpacing(6);
    auto* text = kitText(QStringLiteral("Компьютерийн хөтөч нээгдлээ. Тэнд бүртгэлээ сонгомогц "
                                        "энд өөрөө нэвтэрнэ."),
                         AppText::body(13, {.color = AppColors::muted, .height = 1.35}), 4);
    text->setTextAlign(Qt::AlignCenter);
    column->add(text);
    column->addSpacing(14);
    auto* cancelLabel = new FitText(
        QStringLiteral("БОЛИХ"),
        AppText::body(14, {.color = AppColors::ink, .letterSpacing = 2, .weight = 900}));
    cancelLabel->setTextAlign(Qt::AlignCenter);
    auto* cancel = new StickerButton(cancelLabel, [this] {
        if (m_social.cancelBrowser)
            m_social.cancelBrowser();
    });
    cancel->setObjectName(QStringLiteral("auth-browser-cancel"));
    cancel->setBackground(AppColors::white);
    cancel->setRadius(999);
    cancel->setBorderWidth(2.5);
    cancel->setDepth(4);
    cancel->setPadding(QMarginsF(32, 13, 32, 13));
    cancel->setFullWidth(true);
    column->add(cancel);
    column->addSpacing(6);
    column->add(new Align(Qt::AlignCenter,
                          authLink(QStringLiteral("auth-browser-reopen"),
                                   QStringLiteral("Хөтөч нээгдээгүй юу? Дахин нээх"), [this] {
                                       if (m_social.reopenBrowser)
                                           m_social.reopenBrowser();
                                   })));
    auto* card = new PaperCard(column);
    card->setObjectName(QStringLiteral("auth-step-browser"));
    card->setRadius(32);
    card->setTilt(-0.6);
    card->setColor(AppColors::white);
    card->setPadding(QMarginsF(24, 18, 24, 16));
    return card;
}

AuthStepCardParts AuthScreen::partsFor(Step step)
{
    const bool loading = busy();
    const bool signup = m_path == Path::registration || m_path == Path::social;
    AuthStepCardParts parts;
    parts.step = numberOf(step);
    // Before the address is checked the path, and so the number of steps, is not known: a new
    // account has more steps than a sign-in.
    parts.count = m_path == Path::unknown ? 0 : int(steps().size());
    parts.accent = signup ? AppColors::green : AppColors::orange;
    parts.error = shownError();
    const auto finalAction = [&parts] {
        parts.actionColor = AppColors::yellow;
        parts.actionTextColor = AppColors::ink;
    };
    // A press while the step is still sliding in belongs to the step before: the second click of
    // a quick double click on "Next" would otherwise press the new step's button at once and, on
    // an empty field, show its error before anything was typed.
    std::function<void()> run = [this, step] {
        if (step == m_step && !m_switcher->switcher()->isTransitioning())
            primaryAction();
    };
    const auto runUnlessBusy = [&]() -> std::function<void()> {
        return loading ? std::function<void()>{} : run;
    };
    const bool socialHeader = m_path == Path::social;
    const auto header = [this, socialHeader]() -> std::function<QGraphicsWidget*()> {
        if (!socialHeader)
            return {};
        return [this] { return identityRow(); };
    };
    parts.onBack = [this] { back(); };

    switch (step) {
    case Step::email:
        parts.title = QStringLiteral("И-мэйл хаягаа оруулаарай");
        parts.input = fieldFor(step);
        parts.actionLabel = kNext;
        parts.onAction = loading || m_checkingEmail || m_socialBusy ? std::function<void()>{} : run;
        parts.busy = m_checkingEmail;
        parts.tilt = -0.6;
        parts.footer = [this] {
            return socialFooter({SocialProvider::google}, QStringLiteral("auth-social-"),
                                !busy() && !m_checkingEmail && !m_socialBusy);
        };
        break;
    case Step::password:
        parts.title = QStringLiteral("Нууц үгээ оруулаарай");
        parts.subtitle = trimmedEmail();
        parts.input = fieldFor(step);
        parts.actionLabel = QStringLiteral("НЭВТРЭХ");
        finalAction();
        parts.onAction = runUnlessBusy();
        parts.busy = loading;
        parts.tilt = 0.6;
        parts.afterInput = [this] { return passwordLinks(); };
        break;
    case Step::noPassword: {
        const auto offered = offeredAccountProviders();
        const bool hasFirst = m_emailCheck && !m_emailCheck->providers.empty();
        parts.title = hasFirst ? zirvel::trArgs(QStringLiteral("Энэ бүртгэл {0}-ээр үүссэн"),
                                                {providerLabel(m_emailCheck->providers.front())})
                               : zirvel::tr(QStringLiteral("Энэ бүртгэлд нууц үг байхгүй"));
        parts.subtitle =
            offered.empty()
                ? zirvel::trArgs(QStringLiteral("Энд нэвтрэхийн тулд нэг удаа нууц үг үүсгээрэй. "
                                                "Кодыг {0} руу илгээнэ."),
                                 {trimmedEmail()})
                : zirvel::trArgs(QStringLiteral("{0} товчоор шууд нэвтэрч болно. Эсвэл нэг удаа "
                                                "нууц үг үүсгээрэй, кодыг {1} руу илгээнэ."),
                                 {providerLabel(offered.front()), trimmedEmail()});
        parts.input = noPasswordBadge();
        parts.actionLabel = QStringLiteral("НУУЦ ҮГ ҮҮСГЭХ");
        finalAction();
        parts.onAction = loading || m_socialBusy ? std::function<void()>{} : run;
        parts.tilt = 0.6;
        if (!offered.empty())
            parts.footer = [this, offered] {
                return socialFooter(offered, QStringLiteral("auth-nopassword-"),
                                    !busy() && !m_socialBusy);
            };
        break;
    }
    case Step::name:
        parts.title = QStringLiteral("Чамайг хэн гэдэг вэ?");
        parts.input = fieldFor(step);
        parts.actionLabel = kNext;
        parts.onAction = runUnlessBusy();
        parts.tilt = 0.6;
        break;
    case Step::birthYear:
        parts.title = QStringLiteral("Хэдэн онд төрсөн бэ?");
        parts.subtitle = QStringLiteral("Насанд тохирсон горим тохируулна. Бусдад харагдахгүй.");
        parts.input = fieldFor(step);
        parts.actionLabel = kNext;
        parts.onAction = runUnlessBusy();
        parts.tilt = -0.6;
        parts.header = header();
        break;
    case Step::role:
        parts.title = QStringLiteral("Сурагч уу, багш уу?");
        parts.subtitle = userInMongolia()
                             ? QStringLiteral("Багш бол сургууль, утасны дугаараа бичнэ.")
                             : QStringLiteral("Багш бол дараагийн алхамд утасны дугаараа үлдээнэ.");
        parts.input = roleOptions();
        // A tap on a role goes on by itself; the button is there only to go on with the role
        // picked before, when the learner comes back to this step.
        if (!m_role) {
            parts.actionLabel.clear();
        } else if (m_path == Path::social && m_role != SignupRole::teacher) {
            parts.actionLabel = kStart;
            finalAction();
        } else {
            parts.actionLabel = kNext;
        }
        parts.onAction = runUnlessBusy();
        parts.busy = m_path == Path::social && loading;
        parts.tilt = 0.6;
        parts.header = header();
        break;
    case Step::aimag:
    case Step::sum:
    case Step::school:
        parts.title = step == Step::aimag ? QStringLiteral("Аль аймаг, хотод багшилдаг вэ?")
                      : step == Step::sum ? QStringLiteral("Аль сум, дүүрэгт багшилдаг вэ?")
                                          : QStringLiteral("Аль сургуульд багшилдаг вэ?");
        parts.subtitle = kTeacherHint;
        parts.input = fieldFor(step);
        parts.actionLabel = kNext;
        parts.onAction = runUnlessBusy();
        parts.tilt = step == Step::sum ? 0.6 : -0.6;
        parts.header = header();
        break;
    case Step::phone:
        parts.title = QStringLiteral("Утасны дугаараа оруулаарай");
        parts.subtitle = kTeacherHint;
        parts.input = fieldFor(step);
        if (m_path == Path::social) {
            parts.actionLabel = kStart;
            finalAction();
        } else {
            parts.actionLabel = kNext;
        }
        parts.onAction = runUnlessBusy();
        parts.busy = m_path == Path::social && loading;
        parts.tilt = -0.6;
        parts.header = header();
        break;
    case Step::newPassword:
        parts.title = QStringLiteral("Нууц үгээ зохиогоорой");
        parts.subtitle = QStringLiteral("Дор хаяж 6 тэмдэгт. Мартахааргүй нэгийг сонгоорой!");
        parts.input = fieldFor(step);
        parts.actionLabel = QStringLiteral("БҮРТГҮҮЛЭХ");
        finalAction();
        parts.onAction = runUnlessBusy();
        parts.busy = loading;
        parts.tilt = 0.6;
        break;
    }
    return parts;
}

}  // namespace zirvel
