#include "app/features/profile/login_methods_card.h"

#include "app/core/auth/social_auth.h"
#include "app/core/decorations/brand_logo.h"
#include "app/core/decorations/decorations.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/form_dialog.h"
#include "app/core/widgets/item_context.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/auth/auth_step_frame.h"
#include "app/features/profile/profile_texts.h"
#include "app/features/simulators/sim_list_items.h"
#include "app/state/auth_controller.h"
#include "platform/state/consumer.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/motion/guarded_task.h"

#include <QLineEdit>
#include <QPainter>

namespace zirvel {

namespace {

using namespace platform::ui;

// A small pill button; busy shows a spinner and ignores taps.
StickerButton* actionChip(const QString& key, const QString& label, bool highlighted, bool busy,
                          bool enabled, std::function<void()> onTap)
{
    QGraphicsWidget* content =
        busy ? static_cast<QGraphicsWidget*>(
            new Align(Qt::AlignCenter, new Spinner(QColor::fromRgba(AppColors::ink), 16)))
             : kitText(label, AppText::body(12, {.color = AppColors::ink, .weight = 900}));
    auto* chip = new StickerButton(content, busy ? std::function<void()>() : std::move(onTap));
    chip->setObjectName(key);
    chip->setBackground(highlighted ? AppColors::yellow : AppColors::white);
    chip->setDepth(3);
    chip->setBorderWidth(2);
    chip->setPadding(QMarginsF(12, 6, 12, 6));
    chip->setEnabled(enabled && !busy);
    return chip;
}

class LinkedPill : public LayoutBox {
public:
    explicit LinkedPill(const QString& source)
    {
        auto* row = new Row;
        row->setCrossAlign(CrossAlign::Center);
        row->setSpacing(4);
        row->add(kitIcon(KitIcon::check, 14, AppColors::white));
        row->add(kitText(source, AppText::body(12, {.color = AppColors::white, .weight = 900})));
        m_row = row;
        adopt(row);
        setPadding(QMarginsF(10, 5, 12, 5));
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor::fromRgba(AppColors::green));
        painter->drawRoundedRect(rect(), rect().height() / 2, rect().height() / 2);
    }

protected:
    QSizeF measureContent(QSizeF c) const override { return measure(m_row, c); }
    void arrange(const QRectF& c) override { place(m_row, c); }

private:
    QGraphicsWidget* m_row;
};

class KeyGlyph : public QGraphicsWidget {
public:
    KeyGlyph() { setPreferredSize(20, 20); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(QColor::fromRgba(AppColors::ink), 2.2, Qt::SolidLine, Qt::RoundCap));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(QRectF(2, 6, 8, 8));
        painter->drawLine(QPointF(10, 10), QPointF(18, 10));
        painter->drawLine(QPointF(15, 10), QPointF(15, 14));
    }
};

QGraphicsWidget* iconCircle(QGraphicsWidget* icon)
{
    auto* box = new DecoratedBox(new Align(Qt::AlignCenter, icon));
    BoxStyle style;
    style.fill = QColor::fromRgba(AppColors::cream);
    style.borderColor = QColor::fromRgba(AppColors::ink);
    style.borderWidth = 1.5;
    style.radius = 18;
    box->setBoxStyle(style);
    box->setPreferredSize(36, 36);
    box->setMinimumSize(36, 36);
    box->setMaximumSize(36, 36);
    return box;
}

// One row: the icon, the title (and a verbatim subtitle), the control at the end.
QGraphicsWidget* methodRow(const QString& key, QGraphicsWidget* icon, const QString& title,
                           const std::optional<QString>& subtitle, QGraphicsWidget* control)
{
    auto* row = new Row;
    row->setObjectName(key);
    row->setCrossAlign(CrossAlign::Center);
    row->setSpacing(12);
    row->add(iconCircle(icon));
    auto* texts = new Column;
    texts->setCrossAlign(CrossAlign::Stretch);
    texts->add(kitText(title, AppText::body(14, {.color = AppColors::ink, .weight = 800})));
    if (subtitle) {
        // Carries the user's e-mail: shown as it is, never looked up in the translation table.
        auto* sub = new TextBlock(*subtitle);
        sub->setFont(AppText::body(12).font());
        sub->setColor(QColor::fromRgba(AppColors::muted));
        sub->setMaxLines(1);
        texts->add(sub);
    }
    row->addFlex(texts);
    row->add(control);
    return row;
}

QGraphicsWidget* divider()
{
    auto* line = new DecoratedBox;
    BoxStyle style;
    style.fill = QColor::fromRgba(0x1F2A1F1D);
    line->setBoxStyle(style);
    line->setPreferredHeight(1);
    line->setMaximumHeight(1);
    return line;
}

}  // namespace

LoginMethodsCard::LoginMethodsCard(platform::state::ProviderContainer& container,
                                   QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_container(container)
{
    setObjectName(QStringLiteral("profile-login-methods"));
    m_consumer = std::make_unique<platform::state::Consumer>(
        container, [this](platform::state::Consumer& c) { build(c); });
    m_consumer->rebuild();
}

LoginMethodsCard::~LoginMethodsCard()
{
    m_consumer.reset();
}

QSizeF LoginMethodsCard::measureContent(QSizeF constraint) const
{
    return m_body ? measure(m_body, constraint) : QSizeF(0, 0);
}

void LoginMethodsCard::arrange(const QRectF& content)
{
    if (m_body)
        place(m_body, content);
}

void LoginMethodsCard::build(platform::state::Consumer& consumer)
{
    const std::optional<AppUser> user = consumer.watch(authControllerProvider).user;
    if (m_body) {
        m_body->hide();
        release(m_body);
        m_body->setParentItem(nullptr);
        m_body->deleteLater();
        m_body = nullptr;
    }
    if (user) {
        auto* column = new Column;
        column->setCrossAlign(CrossAlign::Stretch);
        column->setSpacing(10);
        auto* note = kitText(QStringLiteral("Аль нэгээр нь орж болно. Холбосон бүртгэлээрээ орвол "
                                            "энэ бүртгэлд орно."),
                             AppText::body(12, {.color = AppColors::muted, .height = 1.3}), 3);
        column->add(note);
        const QString email = user->email;
        QGraphicsWidget* passwordControl =
            user->hasPassword
                ? static_cast<QGraphicsWidget*>(new LinkedPill(QStringLiteral("Үүсгэсэн")))
                : actionChip(QStringLiteral("login-method-create-password"),
                             QStringLiteral("Нууц үг үүсгэх"), true, false, true, [this, email] {
                                 const QPointer<LoginMethodsCard> self(this);
                                 launch([self, email]() -> QCoro::Task<void> {
                                     if (self)
                                         co_await self->createPassword(email);
                                 });
                             });
        column->add(methodRow(
            QStringLiteral("login-method-password"), new KeyGlyph,
            QStringLiteral("И-мэйл ба нууц үг"),
            user->hasPassword ? email
                              : trArgs(QStringLiteral("{0} · Windows апп дээр хэрэгтэй"), {email}),
            passwordControl));
        for (const LoginProviderRow& p : loginProviderRows(user->linkedProviders)) {
            column->add(divider());
            const QString name = wireName(p.provider);
            QGraphicsWidget* control = nullptr;
            if (p.linked) {
                control = new LinkedPill(QStringLiteral("Холбогдсон"));
            } else {
                const SocialProvider provider = p.provider;
                control = actionChip(QStringLiteral("login-method-link-") + name,
                                     QStringLiteral("Холбох"), false, m_linking == provider,
                                     !m_linking, [this, provider] {
                                         const QPointer<LoginMethodsCard> self(this);
                                         launch([self, provider]() -> QCoro::Task<void> {
                                             if (self)
                                                 co_await self->link(provider);
                                         });
                                     });
            }
            column->add(methodRow(QStringLiteral("login-method-") + name,
                                  new BrandLogo(p.provider, 20), providerLabel(p.provider),
                                  std::nullopt, control));
        }
        auto* card = new PaperCard(column);
        card->setColor(AppColors::white);
        card->setRadius(22);
        card->setPadding(QMarginsF(18, 22, 18, 16));
        auto* tape = new PaperTape(150, 26, AppColors::yellow, -2, QStringLiteral("НЭВТРЭХ АРГА"));
        auto* stack = new Stack;
        stack->add(new Padding(QMarginsF(0, 12, 0, 0), card));
        stack->add(tape, Qt::AlignTop | Qt::AlignLeft);
        stack->setAlignment(tape, Qt::AlignTop | Qt::AlignLeft);
        m_body = stack;
        adopt(m_body);
    }
    updateGeometry();
}

QCoro::Task<void> LoginMethodsCard::link(SocialProvider provider)
{
    if (m_linking)
        co_return;
    const QPointer<LoginMethodsCard> self(this);
    m_linking = provider;
    m_consumer->rebuild();
    std::optional<QString> notice;
    try {
        const std::optional<SocialCredential> credential = co_await SocialAuth::signIn(provider);
        if (self && credential) {
            auto controller = m_container.notifier(authControllerProvider);
            const std::optional<QString> failure = co_await controller->linkSocial(*credential);
            if (self)
                notice = failure ? *failure
                                 : zirvel::trArgs(QStringLiteral("{0} холбогдлоо"),
                                                  {providerLabel(provider)});
        }
    } catch (const SocialSignInException& e) {
        notice = e.message();
    } catch (...) {
        notice = zirvel::tr(QStringLiteral("Холбож чадсангүй. Дахин оролдоно уу."));
    }
    if (!self)
        co_return;
    m_linking.reset();
    m_consumer->rebuild();
    if (notice)
        showSnack(this, *notice);
}

QCoro::Task<void> LoginMethodsCard::createPassword(QString email)
{
    const QPointer<LoginMethodsCard> self(this);
    const bool created = co_await showCreatePasswordDialog(this, m_container, email);
    if (self && created)
        showSnack(this, zirvel::tr(QStringLiteral("Нууц үг үүслээ")));
}

CreatePasswordDialog::CreatePasswordDialog(platform::state::ProviderContainer& container,
                                           QString email, QGraphicsItem* parent)
    : FormDialog(parent)
    , m_container(container)
    , m_email(std::move(email))
{
    setObjectName(QStringLiteral("create-password-dialog"));
    auto* field = new LineInput(QStringLiteral("create-password-field"));
    styleAuthField(field, zirvel::tr(QStringLiteral("Шинэ нууц үг (6+ тэмдэгт)")));
    field->lineEdit()->setEchoMode(QLineEdit::Password);
    watchField(field);
    m_field->setAutofocus(true);
    build();
}

void CreatePasswordDialog::build()
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->add(kitText(QStringLiteral("Нууц үг үүсгэх"),
                        AppText::display(22, {.color = AppColors::ink, .weight = 900})));
    column->addSpacing(6);
    // The template is translated; the e-mail goes in as it is.
    auto* text = new TextBlock(zirvel::trArgs(
        QStringLiteral("Windows апп болон бусад төхөөрөмж дээр {0} ба энэ нууц үгээрээ нэвтэрнэ."),
        {m_email}));
    text->setFont(AppText::body(13).font());
    text->setColor(QColor::fromRgba(AppColors::muted));
    text->setMaxLines(4);
    column->add(text);
    column->addSpacing(14);
    auto* fieldRow = new Row;
    fieldRow->setCrossAlign(CrossAlign::Center);
    fieldRow->setSpacing(8);
    fieldRow->addFlex(m_field.data());
    m_eyeSlot = new SimSlot;
    fieldRow->add(m_eyeSlot.data());
    column->add(fieldRow);
    m_errorSlot = new SimSlot;
    column->add(m_errorSlot.data());
    column->addSpacing(14);
    m_buttonSlot = new SimSlot;
    column->add(m_buttonSlot.data());
    setBody(dialogCard(column));
    showState();
}

void CreatePasswordDialog::showState()
{
    if (!m_eyeSlot || !m_errorSlot || !m_buttonSlot)
        return;
    m_field->setEnabled(!m_busy);
    m_eyeSlot->setChild(actionChip(
        QStringLiteral("create-password-eye"),
        m_hidden ? QStringLiteral("👁") : QStringLiteral("🙈"), false, false, !m_busy, [this] {
            m_hidden = !m_hidden;
            m_field->lineEdit()->setEchoMode(m_hidden ? QLineEdit::Password : QLineEdit::Normal);
            showState();
        }));
    if (m_error) {
        auto* error =
            kitText(*m_error, AppText::body(13, {.color = AppColors::red, .weight = 700}), 3);
        error->setObjectName(QStringLiteral("create-password-error"));
        error->setPadding(QMarginsF(4, 8, 0, 0));
        m_errorSlot->setChild(error);
    } else {
        m_errorSlot->setChild(nullptr);
    }
    auto* buttons = new Row;
    buttons->setSpacing(10);
    auto* cancel = new StickerButton(
        kitText(zirvel::tr(QStringLiteral("Болих")).toUpper(),
                AppText::body(14, {.color = AppColors::ink, .letterSpacing = 1.5, .weight = 900})),
        [this] {
            if (!m_busy)
                closeOverlay(false);
        });
    cancel->setObjectName(QStringLiteral("create-password-cancel"));
    cancel->setDepth(4);
    cancel->setPadding(QMarginsF(14, 12, 14, 12));
    cancel->setEnabled(!m_busy);
    QGraphicsWidget* saveContent =
        m_busy ? static_cast<QGraphicsWidget*>(
            new Align(Qt::AlignCenter, new Spinner(QColor::fromRgba(AppColors::white), 18)))
               : kitText(QStringLiteral("ХАДГАЛАХ"),
                         AppText::body(
                             14, {.color = AppColors::white, .letterSpacing = 1.5, .weight = 900}));
    auto* saveButton = new StickerButton(saveContent, [this] { save(); });
    saveButton->setObjectName(QStringLiteral("create-password-save"));
    saveButton->setBackground(AppColors::orange);
    saveButton->setForeground(AppColors::white);
    saveButton->setDepth(4);
    saveButton->setPadding(QMarginsF(14, 12, 14, 12));
    saveButton->setEnabled(!m_busy);
    buttons->addFlex(cancel);
    buttons->addFlex(saveButton);
    m_buttonSlot->setChild(buttons);
}

QCoro::Task<void> CreatePasswordDialog::save()
{
    if (m_busy || !m_field)
        co_return;
    const QString text = m_field->text();
    if (text.size() < 6) {
        fail(zirvel::tr(QStringLiteral("6+ тэмдэгт оруулна уу")));
        co_return;
    }
    auto controller = m_container.notifier(authControllerProvider);
    // Built outside the co_await: g++ 12 destroys temporaries there twice.
    QCoro::Task<bool> saving =
        submit([controller, text] { return controller->createPassword(text); });
    const bool saved = co_await std::move(saving);
    if (saved)
        closeOverlay(true);
}

QCoro::Task<bool> showCreatePasswordDialog(QGraphicsItem* context,
                                           platform::state::ProviderContainer& container,
                                           QString email)
{
    return showFormDialog(context, [&container, email = std::move(email)] {
        return new CreatePasswordDialog(container, email);
    });
}

}  // namespace zirvel
