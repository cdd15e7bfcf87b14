#include "app/features/people/assistant_screen.h"

#include "app/core/json/json_fields.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/analytics.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/bounded_panel.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/chat/direct_chat_rules.h"
#include "app/features/people/assistant_avatar.h"
#include "app/features/people/people_flows.h"
#include "app/state/chat/assistant_controller.h"
#include "app/state/topic_providers.h"
#include "platform/router/location.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/state/container.h"
#include "platform/time/clock.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/lists/lazy_list.h"

#include <QPainter>

namespace zirvel {

using namespace platform::ui;

namespace {
constexpr quint32 kGrey = 0xFF7A6B63;
constexpr quint32 kBlue = 0xFF3D84C6;
constexpr quint32 kStaffGreen = 0xFF1A936F;
constexpr quint32 kHumanBlob = 0xFF4F9E53;
constexpr quint32 kPink = 0xFFE95A8F;
constexpr quint32 kCream = 0xFFFFF1DD;
constexpr quint32 kStaffFill = 0xFFE3F4EC;
constexpr int kMaxQuestion = 1000;

bool humanMode(const AssistantStatus& status) { return status.mode == u"human"; }

BoxStyle bubbleStyle(QColor fill, bool shadow)
{
    BoxStyle style;
    style.fill = fill;
    style.borderColor = AppColors::color(AppColors::ink);
    style.borderWidth = 2;
    style.radius = 16;
    if (shadow)
        style.shadows.append(BoxShadow{AppColors::color(AppColors::ink), QPointF(0, 3), 0, 0});
    return style;
}

QGraphicsWidget* centred(QGraphicsWidget* child) { return new Align(Qt::AlignHCenter, child); }

// The topic an answer comes from, as a blue button that opens it; nothing while the catalogue
// does not (or not yet) hold the topic.
class AssistantTopicButton : public LayoutBox {
public:
    AssistantTopicButton(QString slug, platform::state::ProviderContainer& container,
                         platform::router::Router* router)
        : m_slug(std::move(slug))
        , m_router(router)
    {
        setObjectName(QStringLiteral("assistant-topic-") + m_slug);
        m_consumer = std::make_unique<platform::state::Consumer>(
            container, [this](platform::state::Consumer& c) { build(c); });
        m_consumer->rebuild();
    }
    ~AssistantTopicButton() override { m_consumer.reset(); }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return m_card ? measure(m_card, constraint) : QSizeF(0, 0);
    }
    void arrange(const QRectF& content) override
    {
        if (m_card)
            place(m_card, content);
    }

private:
    void build(platform::state::Consumer& c)
    {
        const auto topic = c.watch(topicBySlugProvider(m_slug));
        const auto* found = topic.valueOrNull();
        const std::optional<QString> title =
            found && *found ? std::optional((*found)->title) : std::nullopt;
        if (title == m_title)
            return;
        m_title = title;
        if (m_card) {
            release(m_card);
            m_card->setParentItem(nullptr);
            m_card->deleteLater();
            m_card = nullptr;
        }
        if (title) {
            auto* row = new Row;
            row->setCrossAlign(CrossAlign::Center);
            row->setSpacing(6);
            row->add(verbatimText(QString::fromUtf8("📖"), AppText::body(14), 1));
            row->addFlex(verbatimText(
                trArgs(QStringLiteral("{0}: {1}"),
                       {zirvel::tr(QStringLiteral("Сэдэв үзэх")).toUpper(), *title}),
                AppText::body(12.5, {.color = AppColors::white, .weight = 900}), 2));
            auto* card = new PaperCard(row, [this] { open(); });
            card->setColor(kBlue);
            card->setRadius(999);
            card->setBorderWidth(0);
            card->setShadowOffset(QPointF(0, 0));
            card->setPadding(QMarginsF(12, 6, 14, 6));
            adopt(card);
            m_card = card;
        }
        updateGeometry();
    }
    void open()
    {
        boost::json::object props;
        props["topic"] = jsonf::jstr(m_slug);
        platform::state::service(analyticsProvider).log(QStringLiteral("assistant_topic_open"), props);
        if (m_router)
            (void)m_router->push(QStringLiteral("/topic/") + platform::router::encodeSegment(m_slug));
    }

    QString m_slug;
    QPointer<platform::router::Router> m_router;
    std::unique_ptr<platform::state::Consumer> m_consumer;
    std::optional<QString> m_title;
    QGraphicsWidget* m_card = nullptr;
};

QGraphicsWidget* pill(QGraphicsWidget* text, QColor fill, QColor border)
{
    auto* box = new DecoratedBox(text);
    BoxStyle style;
    style.fill = fill;
    style.borderColor = border;
    style.borderWidth = border.alpha() ? 1.5 : 0;
    style.radius = 999;
    box->setBoxStyle(style);
    box->setPadding(QMarginsF(12, 5, 12, 5));
    return box;
}
}  // namespace

TypingDots::TypingDots(QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_loop(std::chrono::milliseconds(kTypingLoopMs))
{
    setMinimumSize(3 * 7 + 2 * 4, 7);
    setMaximumSize(3 * 7 + 2 * 4, 7);
    m_loop.addListener([this] { update(); });
    m_loop.setMuteQuery([this] { return !isVisible() || !scene(); });
    m_loop.repeat();
}

TypingDots::~TypingDots() = default;

void TypingDots::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        QColor dot = AppColors::color(kGrey);
        dot.setAlphaF(typingDotOpacity(m_loop.value(), i));
        painter->setBrush(dot);
        painter->drawEllipse(QRectF(i * 11.0, 0, 7, 7));
    }
}

AssistantScreen::AssistantScreen(platform::state::ProviderContainer& container,
                                 platform::router::Router* router, QGraphicsItem* parent)
    : AccountPaperPage(kBlue, kPink, parent)
    , m_container(container)
    , m_router(router)
{
    setObjectName(QStringLiteral("assistant"));
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->setSpacing(10);
    m_header = column->add(new Row);
    m_header->setCrossAlign(CrossAlign::Center);
    m_header->setSpacing(10);
    m_body = column->addFlex(new Slot);
    auto* composer = new Column;
    composer->setCrossAlign(CrossAlign::Stretch);
    composer->setSpacing(6);
    m_note = composer->add(new Slot);

    m_input = new TextArea(QStringLiteral("assistant-input"));
    m_input->setGrowingLines(1, 3);
    m_input->setMaxLength(kMaxQuestion);
    m_input->setSubmitOnEnter(true);
    connect(m_input, &TextArea::submitted, this, [this] { send(); });
    m_sendButton = makeStickerIconButton(QString::fromUtf8("➤"), [this] { send(); },
                                         AppColors::orange, AppColors::white, 52);
    m_sendButton->setObjectName(QStringLiteral("assistant-send"));
    // The composer's row keeps its field and button for the screen's life; rebuilds only
    // re-parent them, so typed text and focus survive every state change.
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::End);
    row->setSpacing(10);
    row->addFlex(m_input);
    row->add(m_sendButton);
    m_inputRow = composer->add(new Collapsible(row, true));
    m_composer = column->add(new Collapsible(composer, false));

    setContent(new BoundedPanel(860, new Padding(QMarginsF(24, 12, 24, 12), column)));
    m_consumer = std::make_unique<platform::state::Consumer>(
        m_container, [this](platform::state::Consumer& c) { rebuild(c); });
    m_consumer->rebuild();
}

AssistantScreen::~AssistantScreen() = default;

void AssistantScreen::rebuild(platform::state::Consumer& consumer)
{
    m_state = consumer.watch(assistantControllerProvider);
    m_items = assistantItems(m_state);
    setBlobColors(kBlue, humanMode(m_state.status) ? kHumanBlob : kPink);
    rebuildHeader();
    rebuildBody();
    rebuildComposer();
}

void AssistantScreen::rebuildHeader()
{
    const bool human = humanMode(m_state.status);
    m_header->clear();
    auto* back = m_header->add(makeStickerIconButton(QString::fromUtf8("←"), [router = m_router] {
        leavePage(router, QStringLiteral("/friends"));
    }));
    back->setObjectName(QStringLiteral("assistant-back"));
    m_header->add(new AssistantAvatar(42));
    auto* names = new Column;
    names->add(kitText(QStringLiteral("Zirvel туслах"), AppText::display(20, {.weight = 900})));
    auto* status = new Row;
    status->setCrossAlign(CrossAlign::Center);
    status->setSpacing(5);
    if (human) {
        auto* dot = new DecoratedBox(new SizedBox(QSizeF(7, 7)));
        BoxStyle dotStyle;
        dotStyle.fill = AppColors::color(kStaffGreen);
        dotStyle.radius = 4;
        dot->setBoxStyle(dotStyle);
        status->add(dot);
    }
    // Within the names' width: a long translation (Kyrgyz) wraps instead of running past it.
    status->addFlex(kitText(human ? QStringLiteral("Zirvel-ийн баг хариулна")
                                  : QStringLiteral("AI · хими, аппын тусламж"),
                            AppText::body(11, {.color = human ? kStaffGreen : kBlue, .weight = 700}),
                            2),
                    1, FlexFit::Loose);
    status->setObjectName(human ? QStringLiteral("assistant-status-human")
                                : QStringLiteral("assistant-status-ai"));
    names->add(status);
    m_header->addFlex(names);
    if (m_state.loading || !m_state.enabled)
        return;
    const QString label = zirvel::tr(human ? QStringLiteral("AI-тай ярих") : QStringLiteral("Хүнтэй ярих"));
    auto* content = new Row;
    content->setCrossAlign(CrossAlign::Center);
    content->setSpacing(6);
    content->add(verbatimText(QString::fromUtf8(human ? "✨" : "🎧"), AppText::body(14), 1));
    // A long label takes a second line within the button's width instead of being cut.
    content->addFlex(verbatimText(label.toUpper(), AppText::body(12, {.weight = 900}), 2), 1,
                     FlexFit::Loose);
    auto* mode = m_header->add(new StickerButton(content, [this] { toggleMode(); }));
    mode->setObjectName(QStringLiteral("assistant-mode"));
    mode->setBackground(AppColors::white);
    mode->setMaximumWidth(240);
    mode->setEnabled(!m_modeBusy);
}

void AssistantScreen::rebuildBody()
{
    if (m_state.loading) {
        m_list = nullptr;
        m_body->setChild(new Align(Qt::AlignCenter,
                                   new Spinner(AppColors::color(AppColors::orange), 28)));
        return;
    }
    if (m_state.error && m_state.messages.empty()) {
        m_list = nullptr;
        auto* column = new Column;
        column->setCrossAlign(CrossAlign::Center);
        column->setSpacing(8);
        column->add(kitText(QStringLiteral("Ачаалж чадсангүй. Дахин оролдоно уу."),
                            AppText::body(14, {.color = kGrey}), 2));
        auto* retry = column->add(new StickerButton(
            kitText(QStringLiteral("Дахин оролдох"), AppText::body(12, {.weight = 800})),
            [this] {
                auto controller = m_container.notifier(assistantControllerProvider);
                platform::ui::launch([controller] { return controller->refresh(); });
            }));
        retry->setObjectName(QStringLiteral("assistant-retry"));
        retry->setBackground(AppColors::white);
        column->setObjectName(QStringLiteral("assistant-load-error"));
        m_body->setChild(new Align(Qt::AlignCenter, column));
        return;
    }
    if (!m_state.enabled) {
        m_list = nullptr;
        auto* off = kitText(QStringLiteral("Туслах одоогоор ажиллахгүй байна."),
                            AppText::body(14, {.color = kGrey}), 2);
        off->setObjectName(QStringLiteral("assistant-off"));
        m_body->setChild(new Align(Qt::AlignCenter, off));
        return;
    }
    // One list for the screen's life, so that reading older messages keeps its place.
    if (!m_list) {
        auto* list = new LazyList;
        list->setReversed(true);
        list->setSpacing(8);
        list->setInsets(6, 6);
        m_list = list;
        m_body->setChild(list);
    }
    // The count first: the builder reads the new items, and rows past them must go before.
    m_list->setCount(int(m_items.size()));
    m_list->setBuilder([this](int index) { return buildItem(index); });
}

QGraphicsWidget* AssistantScreen::buildItem(int index)
{
    if (index < 0 || size_t(index) >= m_items.size())
        return new SizedBox(QSizeF(0, 0));
    const AssistantItem& item = m_items[size_t(index)];
    switch (item.kind) {
    case AssistantItem::Typing: {
        auto* row = new Row;
        row->setCrossAlign(CrossAlign::Center);
        row->setSpacing(8);
        row->add(new TypingDots);
        row->add(kitText(QStringLiteral("Бичиж байна…"), AppText::body(12, {.color = kGrey})));
        auto* bubble = new DecoratedBox(row);
        bubble->setBoxStyle(bubbleStyle(Qt::white, true));
        bubble->setPadding(QMarginsF(14, 10, 14, 10));
        bubble->setObjectName(QStringLiteral("assistant-typing"));
        return new Align(Qt::AlignLeft, bubble);
    }
    case AssistantItem::WaitingNote: {
        auto* note = kitText(
            QStringLiteral("Zirvel-ийн баг удахгүй хариулна. Хариу ирэхэд мэдэгдэл очно."),
            AppText::body(13, {.weight = 800}), 3);
        note->setObjectName(QStringLiteral("assistant-waiting"));
        return centred(note);
    }
    case AssistantItem::Message:
        return message(m_state.messages.at(size_t(item.messageIndex)));
    case AssistantItem::LoadOlder: {
        auto* more = new StickerButton(
            kitText(QStringLiteral("Өмнөхийг ачаалах"), AppText::body(12, {.color = kGrey})),
            [this] {
                auto controller = m_container.notifier(assistantControllerProvider);
                platform::ui::launch([controller] { return controller->loadMore(); });
            });
        more->setObjectName(QStringLiteral("assistant-load-more"));
        more->setBackground(AppColors::white);
        return centred(more);
    }
    case AssistantItem::Chips: {
        auto* flow = new Flow;
        flow->setSpacing(8);
        flow->setRunSpacing(8);
        // The chips' keys name their source texts; the labels are translated.
        const QStringList sources = {QStringLiteral("Моль гэж юу вэ?"),
                                     QStringLiteral("Урвалын тэгшитгэлийг яаж тэнцүүлэх вэ?"),
                                     QStringLiteral("Ахицаа хаанаас харах вэ?"),
                                     QStringLiteral("Дуэль яаж тоглох вэ?")};
        const QStringList labels = assistantSuggestions();
        for (int i = 0; i < sources.size(); ++i) {
            const QString text = labels.value(i);
            auto* chip = new PaperCard(
                verbatimText(text, AppText::body(13, {.weight = 700}), 1), [this, text] {
                    send(text);
                });
            chip->setRadius(999);
            chip->setPadding(QMarginsF(12, 6, 12, 6));
            chip->setObjectName(QStringLiteral("assistant-suggest-") + sources[i]);
            flow->add(chip);
        }
        auto* bounded = new SizedBox(QSizeF(-1, -1), flow);
        bounded->setMaximumWidth(640);
        return new Align(Qt::AlignLeft, bounded);
    }
    case AssistantItem::Intro: {
        auto* text = kitText(QStringLiteral(
                                 "Би Zirvel туслах (AI). Химийн хичээл, даалгавар, аппын талаар "
                                 "асуугаарай. Хүнтэй ярих бол дээрх «Хүнтэй ярих» товчийг дар."),
                             AppText::body(14, {.height = 1.35, .weight = 600}), 6);
        auto* bubble = new DecoratedBox(text);
        bubble->setBoxStyle(bubbleStyle(Qt::white, true));
        bubble->setPadding(QMarginsF(14, 10, 14, 10));
        bubble->setObjectName(QStringLiteral("assistant-intro"));
        auto* bounded = new SizedBox(QSizeF(-1, -1), bubble);
        bounded->setMaxSize(QSizeF(560, -1));
        return new Align(Qt::AlignLeft, bounded);
    }
    case AssistantItem::Disclaimer: {
        auto* text = kitText(QStringLiteral("AI заримдаа алдаа гаргадаг. Яриаг Zirvel-ийн баг харж болно."),
                             AppText::body(11, {.color = kGrey, .weight = 700}), 2);
        auto* box = pill(text, AppColors::color(kCream), Qt::transparent);
        box->setObjectName(QStringLiteral("assistant-disclaimer"));
        return centred(box);
    }
    }
    return new SizedBox(QSizeF(0, 0));
}

QGraphicsWidget* AssistantScreen::message(const AssistantMessage& m)
{
    if (m.isSystem()) {
        const std::optional<AssistantSystemLine> line = assistantSystemLine(m.kind);
        if (!line)
            return new SizedBox(QSizeF(0, 0));
        QColor tint = line->colour;
        tint.setAlphaF(0.1);
        auto* box = pill(verbatimText(line->text, AppText::body(12, {.color = line->colour.rgba(),
                                                                      .weight = 800}),
                                      2),
                         tint, line->colour);
        box->setObjectName(QStringLiteral("assistant-msg-") + m.id);
        return centred(box);
    }
    const bool mine = m.mine();
    auto* column = new Column;
    column->setCrossAlign(mine ? CrossAlign::End : CrossAlign::Start);
    column->setSpacing(4);
    if (m.isStaff())
        column->add(verbatimText(QString::fromUtf8("🎧 ") + zirvel::tr(QStringLiteral("Zirvel-ийн баг")).toUpper(),
                                 AppText::body(10, {.color = kStaffGreen, .weight = 900}), 1));
    column->add(verbatimText(m.text, AppText::body(14.5, {.color = mine ? AppColors::white
                                                                          : AppColors::ink,
                                                           .height = 1.35, .weight = 600}),
                             0, mine ? Qt::AlignRight : Qt::AlignLeft));
    if (m.topic)
        column->add(new AssistantTopicButton(*m.topic, m_container, m_router));
    const QColor timeColour = mine ? QColor(255, 255, 255, 178) : AppColors::color(kGrey);
    column->add(verbatimText(chatTimeText(m.at, platform::time::now()),
                             AppText::body(10, {.color = timeColour.rgba()})));
    auto* bubble = new DecoratedBox(column);
    const QColor fill = mine ? AppColors::color(AppColors::orange)
                             : m.isStaff() ? AppColors::color(kStaffFill) : QColor(Qt::white);
    bubble->setBoxStyle(bubbleStyle(fill, !mine));
    bubble->setPadding(QMarginsF(14, 10, 14, 10));
    bubble->setObjectName(QStringLiteral("assistant-msg-") + m.id);
    auto* bounded = new SizedBox(QSizeF(-1, -1), bubble);
    bounded->setMaxSize(QSizeF(560, -1));
    return new Align(mine ? Qt::AlignRight : Qt::AlignLeft, bounded);
}

void AssistantScreen::rebuildComposer()
{
    const AssistantStatus& status = m_state.status;
    const bool shown = !m_state.loading && m_state.enabled;
    m_composer->setVisible(shown);
    m_composer->setOpen(shown);
    m_note->setChild(nullptr);
    if (!shown)
        return;
    const bool human = humanMode(status);
    m_inputRow->setOpen(!status.limitReached());
    if (status.limitReached()) {
        auto* box = new DecoratedBox(verbatimText(dailyLimitBoxText(status),
                                                  AppText::body(13, {.weight = 700}), 4));
        BoxStyle style;
        style.fill = AppColors::color(kCream);
        style.borderColor = AppColors::color(AppColors::ink);
        style.borderWidth = 2;
        style.radius = 16;
        box->setBoxStyle(style);
        box->setPadding(QMarginsF(14, 10, 14, 10));
        box->setObjectName(QStringLiteral("assistant-limit"));
        m_note->setChild(box);
        return;
    }
    if (const std::optional<QString> left = questionsLeftText(status)) {
        auto* line = verbatimText(*left, AppText::body(11, {.color = kGrey, .weight = 700}), 1);
        line->setObjectName(QStringLiteral("assistant-left"));
        m_note->setChild(line);
    }
    m_input->setPlaceholder(zirvel::tr(human ? QStringLiteral("Zirvel-ийн багт бичээрэй…")
                                     : QStringLiteral("Асуултаа бичээрэй…")));
    m_input->setEnabled(!m_state.sending);
    const bool blocked = m_state.sending || (status.pending && !human);
    m_sendButton->setEnabled(!blocked);
}

void AssistantScreen::send(std::optional<QString> text)
{
    const bool fromInput = !text.has_value();
    const QString value = fromInput ? m_input->text() : *text;
    if (value.trimmed().isEmpty())
        return;
    platform::ui::launch([self = QPointer<AssistantScreen>(this), value, fromInput] {
        return sendTask(self, value, fromInput);
    });
}

QCoro::Task<void> AssistantScreen::sendTask(QPointer<AssistantScreen> self, QString text,
                                            bool fromInput)
{
    auto controller = self->m_container.notifier(assistantControllerProvider);
    const std::optional<QString> code = co_await controller->send(text);
    if (!self)
        co_return;
    if (code) {
        // The typed text stays for another try.
        showPeopleSnack(self.data(), assistantErrorText(*code), true, PeopleSnackOrder::ClearFirst);
        co_return;
    }
    if (fromInput)
        self->m_input->setText(QString());
}

void AssistantScreen::toggleMode()
{
    if (m_modeBusy)
        return;
    const QString next = humanMode(m_state.status) ? QStringLiteral("ai") : QStringLiteral("human");
    m_modeBusy = true;
    platform::ui::launch([self = QPointer<AssistantScreen>(this), next] {
        return modeTask(self, next);
    });
}

QCoro::Task<void> AssistantScreen::modeTask(QPointer<AssistantScreen> self, QString mode)
{
    auto controller = self->m_container.notifier(assistantControllerProvider);
    const bool ok = co_await controller->setMode(mode);
    if (!self)
        co_return;
    self->m_modeBusy = false;
    if (!ok)
        showPeopleSnack(self.data(), zirvel::tr(QStringLiteral("Алдаа гарлаа. Дахин оролдоно уу.")), true,
                        PeopleSnackOrder::ClearFirst);
    self->m_consumer->rebuild();
}

QGraphicsWidget* makeAssistantScreen(platform::state::ProviderContainer& container,
                                     platform::router::Router* router)
{
    return new AssistantScreen(container, router);
}

}  // namespace zirvel
