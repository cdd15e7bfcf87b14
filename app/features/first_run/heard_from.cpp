#include "app/features/first_run/heard_from.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/services/first_run_prefs.h"
#include "app/core/widgets/bounded_panel.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/text_button_box.h"
#include "app/state/auth_controller.h"
#include "app/state/run_memory.h"
#include "platform/router/router.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_into_view.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/text_input.h"

#include <QLineEdit>

namespace zirvel {

using namespace platform::ui;

namespace {
const QString kOther = QStringLiteral("other");

StickerButton* answerButton(const QString& label, std::function<void()> onTap,
                            quint32 color = AppColors::ink)
{
    auto* button = new StickerButton(
        kitText(label, AppText::body(16, {.color = color, .weight = 800})), std::move(onTap));
    button->setPadding(QMarginsF(18, 11, 18, 11));
    button->setBorderWidth(2.5);
    button->setDepth(4);
    return button;
}

StickerButton* chip(const QString& label, std::function<void()> onTap)
{
    auto* button =
        new StickerButton(kitText(label, AppText::body(14, {.weight = 800})), std::move(onTap));
    button->setPadding(QMarginsF(14, 7, 14, 7));
    button->setBorderWidth(2);
    button->setDepth(2);
    return button;
}

QGraphicsWidget* fieldLabel()
{
    return kitText(QString::fromUtf8("Хаанаас сонссон бэ?"),
                   AppText::body(13, {.color = AppColors::muted, .weight = 800}));
}
}  // namespace

const std::vector<HeardFromAnswer>& heardFromAnswers()
{
    static const std::vector<HeardFromAnswer> answers = {
        {QStringLiteral("facebook"), QStringLiteral("Facebook")},
        {QStringLiteral("instagram"), QStringLiteral("Instagram")},
        {QStringLiteral("tiktok"), QStringLiteral("TikTok")},
        {QStringLiteral("youtube"), QStringLiteral("YouTube")},
        {QStringLiteral("google"), QStringLiteral("Google")},
        {QStringLiteral("chatgpt"), QStringLiteral("ChatGPT")},
        {QStringLiteral("friend"), QString::fromUtf8("Найзаасаа")},
        {QStringLiteral("teacher"), QString::fromUtf8("Багшаасаа")},
        {QStringLiteral("school"), QString::fromUtf8("Сургуулиасаа")},
        {QStringLiteral("store_search"), QStringLiteral("App Store / Play Store")},
        {QStringLiteral("other"), QString::fromUtf8("Бусад")},
    };
    return answers;
}

LineInput* HeardFromForm::makeField(const QString& key, bool dense)
{
    field = new LineInput(key);
    field->setMaxLength(kHeardFromTextLimit);
    field->setPlaceholder(zirvel::tr(QString::fromUtf8("ж: сурталчилгаа, эмч, ах эгч…")));
    field->lineEdit()->setFont(AppText::body(dense ? 14 : 16, {.weight = 600}).font());
    return field;
}

QGraphicsWidget* HeardFromForm::makeAnswers(
    const QString& prefix, double spacing, double runSpacing,
    const std::function<StickerButton*(const QString& label, const QString& key)>& make)
{
    auto* flow = new Flow;
    flow->setSpacing(spacing);
    flow->setRunSpacing(runSpacing);
    for (const HeardFromAnswer& answer : heardFromAnswers()) {
        auto* button = make(answer.label, answer.key);
        button->setObjectName(prefix + answer.key);
        buttons[answer.key] = button;
        flow->add(button);
    }
    return flow;
}

QGraphicsWidget* HeardFromForm::makeOther(const QString& fieldKey, bool dense, double spacing,
                                          StickerButton* send)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->setSpacing(6);
    column->add(fieldLabel());
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->setSpacing(spacing);
    row->addFlex(makeField(fieldKey, dense));
    row->add(send);
    column->add(row);
    return column;
}

void HeardFromForm::reveal(QGraphicsObject* otherRow)
{
    if (field)
        field->focus();
    // The row opens under the answers, below the visible part of a short window: it comes up,
    // its send button too, once it has been laid out.
    if (otherRow)
        scrollIntoView(otherRow);
}

QString HeardFromForm::typed() const
{
    return field ? field->text().trimmed() : QString();
}

// ---- the page ----

HeardFromScreen::HeardFromScreen(AccountScreenContext context, QGraphicsItem* parent)
    : AccountPaperPage(AppColors::yellow, AppColors::pink, parent)
    , m_context(std::move(context))
    , m_router(m_context.router)
{
    setObjectName(QStringLiteral("heard-from"));
    // Leaving by Escape or the mouse's back button puts the question off like its skip link;
    // otherwise it would come back with every new home page (a language change builds one).
    if (m_router)
        m_router->addBackHandler(
            [self = QPointer<HeardFromScreen>(this)] {
                if (!self)
                    return false;
                self->skip();
                return true;
            },
            this);
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->add(eyebrowText(QString::fromUtf8("НЭГ АСУУЛТ")));
    column->addSpacing(6);
    column->add(kitText(QString::fromUtf8("Zirvel chem-ийн талаар хаанаас сонссон бэ?"),
                        AppText::display(30, {.height = 1.1, .letterSpacing = -0.5, .weight = 900}),
                        3));
    column->addSpacing(6);
    column->add(kitText(QString::fromUtf8("Нэгийг нь сонго — бидэнд их тус болно."),
                        AppText::body(16, {.color = AppColors::muted, .weight = 600}), 2));
    column->addSpacing(20);

    column->add(m_form.makeAnswers(QStringLiteral("heard-from-"), 10, 12,
                                   [this](const QString& label, const QString& key) {
                                       return answerButton(label, [this, key] { choose(key); });
                                   }));
    column->addSpacing(16);

    m_send = answerButton(
        QString::fromUtf8("ИЛГЭЭХ"), [this] { submitOther(); }, AppColors::white);
    m_send->setObjectName(QStringLiteral("heard-from-other-send"));
    m_send->setBackground(AppColors::orange);
    m_send->setForeground(AppColors::white);
    QGraphicsWidget* other =
        m_form.makeOther(QStringLiteral("heard-from-other-input"), false, 10, m_send.data());
    connect(m_form.field.data(), &LineInput::submitted, this, [this] { submitOther(); });
    m_otherRow = new Collapsible(other);
    column->add(m_otherRow.data());
    column->addSpacing(10);

    m_skip = new TextButtonBox(
        QStringLiteral("heard-from-skip"),
        kitText(QString::fromUtf8("АЛГАСАХ →"),
                AppText::body(15, {.color = AppColors::muted, .letterSpacing = 1, .weight = 900})),
        [this] { skip(); });

    auto* scroll = new ScrollView;
    scroll->setScrollBarPolicy(ScrollBarPolicy::AlwaysOn);
    scroll->setFillViewport(true);
    scroll->setContent(new Align(
        Qt::AlignCenter, new BoundedPanel(640, new Padding(QMarginsF(24, 28, 24, 8), column))));
    // The skip link stands under the scrolled answers, never scrolled itself: a notice that
    // shortens the page (no keyring on this computer) leaves it whole, never half cut.
    auto* skipRow = new Column;
    skipRow->setCrossAlign(CrossAlign::End);
    skipRow->add(m_skip.data());
    auto* page = new Column;
    page->setCrossAlign(CrossAlign::Stretch);
    page->addFlex(scroll);
    page->add(new Align(Qt::AlignHCenter,
                        new BoundedPanel(640, new Padding(QMarginsF(24, 4, 24, 16), skipRow))));
    setContent(page);
    refresh();
}

void HeardFromScreen::refresh()
{
    const bool locked = m_form.chosen.has_value();
    for (const auto& [key, button] : m_form.buttons) {
        if (!button)
            continue;
        const bool lit = m_form.chosen == key || (key == kOther && m_form.otherOpen);
        button->setBackground(lit ? AppColors::yellow : AppColors::white);
        button->setEnabled(!locked);
    }
    if (m_otherRow)
        m_otherRow->setOpen(m_form.otherOpen);
    if (m_form.field)
        m_form.field->setEnabled(!locked);
    if (m_send)
        m_send->setEnabled(!locked);
    if (m_skip)
        m_skip->setEnabled(!locked);
}

void HeardFromScreen::choose(const QString& key)
{
    if (m_form.chosen)
        return;
    if (key != kOther || m_form.otherOpen) {
        submit(this, key, QString());
        return;
    }
    m_form.otherOpen = true;
    refresh();
    m_form.reveal(m_otherRow);
}

void HeardFromScreen::submitOther()
{
    submit(this, kOther, m_form.typed());
}

std::optional<QString> HeardFromScreen::userId() const
{
    if (!m_context.container)
        return std::nullopt;
    const AuthState auth = m_context.container->read(authControllerProvider);
    if (!auth.user)
        return std::nullopt;
    return auth.user->id;
}

QCoro::Task<void> HeardFromScreen::submit(QPointer<HeardFromScreen> self, QString key, QString text)
{
    if (self->m_form.chosen)
        co_return;
    self->m_form.chosen = key;
    self->refresh();
    const std::optional<QString> user = self->userId();
    const auto controller = self->m_context.container->notifier(authControllerProvider);
    bool saved = true;
    try {
        co_await controller->setHeardFrom(key, text);
    } catch (...) {
        saved = false;
    }
    if (!self)
        co_return;
    // The learner answered: not asked again in this run, whatever happens to the language. Only
    // a stored answer ends the prompt for good; a failed one is asked again at a later start.
    if (user)
        settleFirstRunPrompt(QString::fromLatin1(kHeardFromPromptKey), *user);
    if (saved) {
        if (user)
            co_await FirstRunPrefs::setForUser(QString::fromLatin1(kHeardFromPromptKey), *user);
        if (!self)
            co_return;
    } else {
        showAccountSnack(self.data(),
                         QString::fromUtf8("Хадгалж чадсангүй. Дараа дахин оролдоно уу."), true);
    }
    self->leave();
}

void HeardFromScreen::skip()
{
    if (m_form.chosen)
        return;
    if (const std::optional<QString> user = userId()) {
        settleFirstRunPrompt(QString::fromLatin1(kHeardFromPromptKey), *user);
        FirstRunPrefs::setForUser(QString::fromLatin1(kHeardFromPromptKey), *user);  // runs on
    }
    leave();
}

void HeardFromScreen::leave()
{
    if (pageShown(this, m_router))
        leavePage(m_router, QStringLiteral("/"));
}

QGraphicsWidget* makeHeardFromScreen(const AccountScreenContext& context)
{
    return new HeardFromScreen(context);
}

// ---- the parents area's card ----

HeardFromCard::HeardFromCard(platform::state::ProviderContainer* container, QGraphicsItem* parent)
    : PaperCard(nullptr, {}, parent)
    , m_container(container)
{
    setObjectName(QStringLiteral("parents-heard-from"));
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->add(eyebrowText(QString::fromUtf8("НЭГ АСУУЛТ")));
    column->addSpacing(4);
    column->add(kitText(QString::fromUtf8("Та Zirvel-ийн талаар хаанаас сонссон бэ?"),
                        AppText::display(20, {.height = 1.15, .weight = 900}), 2));
    column->addSpacing(12);
    column->add(m_form.makeAnswers(QStringLiteral("parents-heard-from-"), 8, 8,
                                   [this](const QString& label, const QString& key) {
                                       return chip(label, [this, key] { pick(key); });
                                   }));

    auto* send = chip(QString::fromUtf8("ИЛГЭЭХ"), [this] { pick(kOther); });
    send->setObjectName(QStringLiteral("parents-heard-from-other-send"));
    m_form.buttons[QStringLiteral("send")] = send;
    QGraphicsWidget* other =
        m_form.makeOther(QStringLiteral("parents-heard-from-other-input"), true, 8, send);
    connect(m_form.field.data(), &LineInput::submitted, this, [this] { pick(kOther); });
    m_otherRow = new Collapsible(new Padding(QMarginsF(0, 12, 0, 0), other));
    column->add(m_otherRow.data());

    setChild(column);
    setTilt(-0.4);
    setPadding(QMarginsF(20, 18, 20, 18));
    refresh();
}

void HeardFromCard::refresh()
{
    const auto& chosen = m_form.chosen;
    for (const auto& [key, button] : m_form.buttons) {
        if (!button)
            continue;
        const QString own = key == QLatin1String("send") ? kOther : key;
        const bool lit = chosen == own;
        button->setBackground(lit ? AppColors::blue : AppColors::white);
        button->setForeground(lit ? AppColors::white : AppColors::ink);
        if (auto* label = qobject_cast<FitText*>(button->child()))
            label->setStyle(label->style().withColor(lit ? AppColors::white : AppColors::ink));
        button->setOpacity(chosen && !lit && key != QLatin1String("send") ? 0.4 : 1.0);
    }
    if (m_otherRow)
        m_otherRow->setOpen(m_form.otherOpen);
    if (m_form.field)
        m_form.field->setEnabled(!chosen);
}

void HeardFromCard::pick(const QString& key)
{
    if (m_form.chosen)
        return;
    if (key != kOther || m_form.otherOpen) {
        send(this, key, key == kOther ? m_form.typed() : QString());
        return;
    }
    m_form.otherOpen = true;
    refresh();
    m_form.reveal(m_otherRow);
}

QCoro::Task<void> HeardFromCard::send(QPointer<HeardFromCard> self, QString key, QString text)
{
    if (self->m_form.chosen)
        co_return;
    self->m_form.chosen = key;
    self->refresh();
    const auto controller = self->m_container->notifier(authControllerProvider);
    bool saved = true;
    try {
        co_await controller->setHeardFrom(key, text);
    } catch (...) {
        saved = false;
    }
    if (saved || !self)
        co_return;
    self->m_form.chosen.reset();
    self->refresh();
    showAccountSnack(self.data(), QString::fromUtf8("Хадгалж чадсангүй. Дараа дахин оролдоно уу."),
                     true);
}

}  // namespace zirvel
