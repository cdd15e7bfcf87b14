#include "app/features/feedback/feedback_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/bounded_panel.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/data/repositories/feedback_repository.h"
#include "app/state/repository_providers.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/lists/pull_to_refresh.h"

#include <QTextEdit>

namespace zirvel {

using namespace platform::ui;

namespace {
QGraphicsWidget* statusChip(bool answered)
{
    const quint32 color = answered ? AppColors::green : AppColors::orangeDeep;
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->setSpacing(6);
    row->add(kitText(answered ? QString::fromUtf8("✓") : QString::fromUtf8("⏱"),
                     AppText::body(13, {.color = color, .weight = 900})));
    row->add(kitText(answered ? QString::fromUtf8("Хариулсан") : QString::fromUtf8("Хүлээгдэж буй"),
                     AppText::body(13, {.color = color, .weight = 900})));
    auto* chip = new DecoratedBox(row);
    BoxStyle style;
    QColor fill = AppColors::color(color);
    fill.setAlphaF(0.14);
    style.fill = fill;
    style.borderColor = AppColors::color(color);
    style.borderWidth = 1.5;
    style.radius = 999;
    chip->setBoxStyle(style);
    chip->setPadding(QMarginsF(10, 4, 10, 4));
    chip->setObjectName(answered ? QStringLiteral("feedback-status-answered")
                                 : QStringLiteral("feedback-status-open"));
    return chip;
}

// Texts the user or the staff wrote are shown as they are.
QGraphicsWidget* writtenText(const QString& text, quint32 color)
{
    return verbatimText(text, AppText::body(15, {.color = color, .height = 1.35}));
}
}  // namespace

QString feedbackDate(const std::optional<QDateTime>& time)
{
    if (!time || !time->isValid())
        return {};
    return time->toLocalTime().date().toString(QStringLiteral("yyyy.MM.dd"));
}

QGraphicsWidget* makeFeedbackCard(const FeedbackThread& thread)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->setSpacing(10);
    auto* top = new Row;
    top->setCrossAlign(CrossAlign::Center);
    top->add(statusChip(thread.answered()));
    top->addStretch();
    top->add(verbatimText(feedbackDate(thread.lastMessageAt),
                          AppText::body(13, {.color = AppColors::muted, .weight = 700}), 1));
    column->add(top);
    if (const FeedbackMessage* mine = thread.userMessage())
        column->add(writtenText(mine->text, AppColors::ink));
    if (const FeedbackMessage* reply = thread.adminReply()) {
        auto* replyColumn = new Column;
        replyColumn->setSpacing(4);
        auto* head = new Row;
        head->setCrossAlign(CrossAlign::Center);
        head->setSpacing(6);
        head->add(kitText(QString::fromUtf8("💬"), AppText::body(14)));
        head->add(eyebrowText(QString::fromUtf8("ZIRVEL-ИЙН ХАРИУ"), AppColors::blue));
        replyColumn->add(head);
        replyColumn->add(writtenText(reply->text, AppColors::inkSoft));
        auto* box = new DecoratedBox(replyColumn);
        BoxStyle style;
        QColor fill = AppColors::color(AppColors::blue);
        fill.setAlphaF(0.1);
        style.fill = fill;
        style.radius = 16;
        box->setBoxStyle(style);
        box->setPadding(QMarginsF(14, 10, 14, 12));
        box->setObjectName(QStringLiteral("feedback-reply"));
        column->add(box);
    }
    auto* card = new PaperCard(column);
    card->setObjectName(QStringLiteral("feedback-thread-") + thread.id);
    card->setRadius(22);
    card->setShadowOffset(QPointF(0, 4));
    card->setPadding(QMarginsF(16, 14, 16, 16));
    return card;
}

FeedbackScreen::FeedbackScreen(AccountScreenContext context, QGraphicsItem* parent)
    : AccountPaperPage(AppColors::orange, AppColors::sky, parent)
    , m_context(std::move(context))
    , m_router(m_context.router)
{
    setObjectName(QStringLiteral("feedback"));
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->setSpacing(14);
    column->add(backHeader(QString::fromUtf8("ТА БИДЭНД"), QString::fromUtf8("Санал хүсэлт"),
                           [this] { leavePage(m_router, QStringLiteral("/me")); }));

    auto* form = new Column;
    form->setCrossAlign(CrossAlign::Stretch);
    form->setSpacing(10);
    form->add(kitText(QString::fromUtf8("Санал, хүсэлт, алдаа мэдээлэх зэргээ бичээрэй. Бид уншиж, "
                                        "хариу өгнө."),
                      AppText::body(15, {.color = AppColors::inkSoft, .height = 1.35}), 3));
    m_input = new TextArea(QStringLiteral("feedback-input"));
    m_input->setPlaceholder(zirvel::tr(QString::fromUtf8("Энд бичнэ үү…")));
    m_input->setMaxLength(kFeedbackTextLimit);
    m_input->setGrowingLines(3, 6);
    m_input->textEdit()->setFont(AppText::body(15, {.weight = 500}).font());
    connect(m_input, &TextArea::textChanged, this, [this] { refreshForm(); });
    form->add(m_input);
    m_counter = kitText({}, AppText::body(12, {.color = AppColors::muted, .weight = 700}));
    m_counter->setTextAlign(Qt::AlignRight);
    form->add(m_counter);
    m_sendButton = new StickerButton(nullptr, [this] { send(); });
    m_sendButton->setObjectName(QStringLiteral("feedback-send"));
    m_sendButton->setBackground(AppColors::orange);
    m_sendButton->setForeground(AppColors::white);
    m_sendButton->setFullWidth(true);
    m_sendButton->setPadding(QMarginsF(18, 12, 18, 12));
    form->add(m_sendButton);
    auto* formCard = new PaperCard(form);
    formCard->setObjectName(QStringLiteral("feedback-form"));
    formCard->setTilt(-0.4);
    formCard->setPadding(QMarginsF(20, 18, 20, 20));
    column->add(formCard);

    column->addSpacing(6);
    column->add(
        kitText(QString::fromUtf8("Илгээсэн санал хүсэлт"), AppText::display(20, {.weight = 900})));
    m_list = new Column;
    m_list->setCrossAlign(CrossAlign::Stretch);
    m_list->setSpacing(12);
    column->add(m_list);

    auto* scroll = new ScrollView;
    scroll->setScrollBarPolicy(ScrollBarPolicy::AlwaysOn);
    scroll->setContent(
        new Align(Qt::AlignHCenter | Qt::AlignTop,
                  new BoundedPanel(720, new Padding(QMarginsF(20, 24, 20, 32), column))));
    auto* pull = new PullToRefresh(scroll);
    pull->setOnRefresh([self = QPointer<FeedbackScreen>(this)]() { return reload(self); });
    setContent(pull);
    refreshForm();

    if (m_context.container) {
        m_consumer = std::make_unique<platform::state::Consumer>(
            *m_context.container, [this](platform::state::Consumer& c) { showThreads(c); });
        m_consumer->rebuild();
    }
}

FeedbackScreen::~FeedbackScreen() = default;

void FeedbackScreen::refreshForm()
{
    m_counter->setText(QStringLiteral("%1/%2")
                           .arg(TextFilter::graphemeCount(m_input->text()))
                           .arg(kFeedbackTextLimit));
    m_input->setEnabled(!m_sending);
    m_sendButton->setEnabled(!m_sending);
    auto* label = new Row;
    label->setCrossAlign(CrossAlign::Center);
    label->setMainAlign(MainAlign::Center);
    label->setSpacing(8);
    if (m_sending) {
        label->add(new Spinner(QColor(Qt::white), 20));
    } else {
        label->add(kitText(QString::fromUtf8("➤"), AppText::body(16, {.color = AppColors::white})));
        label->add(kitText(QString::fromUtf8("Илгээх"),
                           AppText::body(17, {.color = AppColors::white, .weight = 900})));
    }
    m_sendButton->setChild(new SizedBox(QSizeF(-1, 24), label));
}

void FeedbackScreen::showThreads(platform::state::Consumer& consumer)
{
    const auto threads = consumer.watch(feedbackListProvider);
    m_list->clear();
    auto note = [this](const QString& source) {
        auto* text =
            kitText(source, AppText::body(15, {.color = AppColors::muted, .weight = 600}), 3);
        text->setObjectName(QStringLiteral("feedback-note"));
        m_list->add(text);
    };
    if (const auto* list = threads.valueOrNull()) {
        if (list->empty())
            note(QString::fromUtf8("Одоогоор санал хүсэлт алга. Хамгийн түрүүнд бичээрэй!"));
        for (const FeedbackThread& thread : *list)
            m_list->add(makeFeedbackCard(thread));
    } else if (threads.hasError()) {
        note(QString::fromUtf8("Ачаалж чадсангүй. Дараа дахин оролдоно уу."));
    } else {
        m_list->add(
            new Align(Qt::AlignHCenter, new Spinner(AppColors::color(AppColors::orange), 28)));
    }
}

void FeedbackScreen::send()
{
    const QString text = m_input->text().trimmed();
    if (text.isEmpty() || m_sending)
        return;
    m_sending = true;
    refreshForm();
    sendTask(this, text);
}

QCoro::Task<void> FeedbackScreen::sendTask(QPointer<FeedbackScreen> self, QString text)
{
    auto* container = self->m_context.container;
    const auto repo = container->read(feedbackRepoProvider);
    bool sent = true;
    try {
        co_await repo->send(text);
    } catch (...) {
        sent = false;
    }
    if (!self)
        co_return;
    if (sent) {
        self->m_input->setText({});
        self->m_input->unfocus();
        container->invalidate(feedbackListProvider);
        showAccountSnack(self.data(), QString::fromUtf8("Илгээлээ. Баярлалаа! 💛"));
    } else {
        showAccountSnack(self.data(),
                         QString::fromUtf8("Илгээж чадсангүй. Дараа дахин оролдоно уу."), true);
    }
    self->m_sending = false;
    self->refreshForm();
}

QCoro::Task<void> FeedbackScreen::reload(QPointer<FeedbackScreen> self)
{
    if (!self || !self->m_context.container)
        co_return;
    auto* container = self->m_context.container;
    container->invalidate(feedbackListProvider);
    try {
        co_await container->future(feedbackListProvider);
    } catch (...) {
        // The list shows the failure itself.
    }
}

QGraphicsWidget* makeFeedbackScreen(const AccountScreenContext& context)
{
    return new FeedbackScreen(context);
}

}  // namespace zirvel
