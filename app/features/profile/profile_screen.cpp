#include "app/features/profile/profile_screen.h"

#include "app/core/decorations/decorations.h"
#include "app/core/l10n/app_locale.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/desktop_zoom_control.h"
#include "app/core/services/invite_links.h"
#include "app/core/services/store_review.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/avatar_upload.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/flag_badge.h"
#include "app/core/widgets/item_context.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/parental_gate.h"
#include "app/core/widgets/social_links_card.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/widgets/text_button_box.h"
#include "app/core/widgets/user_avatar.h"
#include "app/data/models/friends.h"
#include "app/data/repositories/friends_repository.h"
#include "app/features/auth/account_sheets.h"
#include "app/features/profile/avatar_button.h"
#include "app/features/profile/login_methods_card.h"
#include "app/features/profile/profile_texts.h"
#include "app/features/simulators/sim_list_items.h"
#include "app/state/auth_controller.h"
#include "app/state/catalogue/subject_providers.h"
#include "app/state/repository_providers.h"
#include "app/state/social/friends_controller.h"
#include "app/state/social/social_repo_providers.h"
#include "platform/state/consumer.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/motion/guarded_task.h"

#include <QPainter>
#include <QPointer>

namespace zirvel {

namespace {

using namespace platform::ui;

// The user's own words (name, e-mail): shown as they are, never through the translation table.
TextBlock* verbatim(const QString& text, const TextStyle& style)
{
    auto* block = new TextBlock(text);
    block->setFont(style.font());
    block->setColor(QColor::fromRgba(style.color));
    block->setMaxLines(1);
    return block;
}

StickerButton* menuButton(const QString& key, const QString& source, std::function<void()> onTap,
                          QGraphicsWidget* trailing = nullptr,
                          quint32 background = AppColors::white,
                          quint32 foreground = AppColors::ink)
{
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->setSpacing(8);
    row->addFlex(kitText(source, AppText::body(15, {.color = foreground, .weight = 800})));
    if (trailing)
        row->add(trailing);
    row->add(kitIcon(KitIcon::arrowForward, 18, foreground));
    auto* button = new StickerButton(row, std::move(onTap));
    button->setObjectName(key);
    button->setBackground(background);
    button->setForeground(foreground);
    button->setRadius(18);
    button->setDepth(4);
    button->setPadding(QMarginsF(18, 13, 14, 13));
    return button;
}

// A small red pill with a count.
class CountPill : public QGraphicsWidget {
public:
    explicit CountPill(int count)
        : m_text(QString::number(count))
    {
        setObjectName(QStringLiteral("profile-friends-unread"));
        const double w = QFontMetricsF(font()).horizontalAdvance(m_text);
        setPreferredSize(std::max(22.0, w + 14), 22);
        setMinimumSize(preferredSize());
        setMaximumSize(preferredSize());
    }
    QFont font() const { return AppText::body(12, {.weight = 900}).font(); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor::fromRgba(AppColors::red));
        painter->drawRoundedRect(rect(), 11, 11);
        painter->setPen(Qt::white);
        painter->setFont(font());
        painter->drawText(rect(), Qt::AlignCenter, m_text);
    }

private:
    QString m_text;
};

QGraphicsWidget* taped(QGraphicsWidget* card, const QString& label, quint32 color)
{
    auto* stack = new Stack;
    stack->add(new Padding(QMarginsF(0, 12, 0, 0), card));
    auto* tape = new PaperTape(120, 26, color, -2, label);
    stack->add(new Padding(QMarginsF(18, 0, 0, 0), tape), Qt::AlignTop | Qt::AlignLeft);
    return stack;
}

QGraphicsWidget* header(std::function<void()> onBack)
{
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->setSpacing(14);
    auto* back = makeStickerIconButton(QString::fromUtf8("←"), std::move(onBack), AppColors::white,
                                       AppColors::ink, 50);
    back->setObjectName(QStringLiteral("profile-back"));
    row->add(back);
    auto* texts = new Column;
    texts->setCrossAlign(CrossAlign::Stretch);
    texts->add(kitText(
        QStringLiteral("Профайл"),
        AppText::body(12, {.color = AppColors::orange, .letterSpacing = 2, .weight = 900})));
    texts->add(kitText(QStringLiteral("Өөрийн мэдээлэл"),
                       AppText::display(28, {.color = AppColors::ink, .weight = 900})));
    row->addFlex(texts);
    return row;
}

QGraphicsWidget* progressCard(const TestProgressTexts& texts, std::function<void()> onTap)
{
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->setSpacing(12);
    auto* circle = new DecoratedBox(
        new Align(Qt::AlignCenter, kitIcon(KitIcon::trendingUp, 22, AppColors::white)));
    BoxStyle style;
    style.fill = QColor::fromRgba(AppColors::green);
    style.radius = 21;
    circle->setBoxStyle(style);
    circle->setPreferredSize(42, 42);
    circle->setMaximumSize(42, 42);
    row->add(circle);
    auto* lines = new Column;
    lines->setCrossAlign(CrossAlign::Stretch);
    lines->add(kitText(texts.title, AppText::body(15, {.color = AppColors::ink, .weight = 900})));
    lines->add(kitText(texts.line, AppText::body(12, {.color = AppColors::muted}), 2));
    row->addFlex(lines);
    row->add(kitIcon(KitIcon::arrowForward, 18, AppColors::ink));
    auto* card = new PaperCard(row, std::move(onTap));
    card->setObjectName(QStringLiteral("profile-test-gain"));
    card->setColor(AppColors::white);
    card->setRadius(20);
    card->setPadding(QMarginsF(16, 12, 16, 12));
    return card;
}

// Keeps the column at most 720 wide and centred.
class CentredColumn : public LayoutBox {
public:
    explicit CentredColumn(QGraphicsWidget* child)
        : m_child(child)
    {
        adopt(child);
    }

protected:
    QSizeF measureContent(QSizeF c) const override
    {
        const double w = c.width() >= 0 ? std::min(720.0, c.width()) : 720.0;
        return {c.width() >= 0 ? c.width() : w, measure(m_child, {w, -1}).height()};
    }
    void arrange(const QRectF& c) override
    {
        const double w = std::min(720.0, c.width());
        place(m_child, QRectF(c.left() + (c.width() - w) / 2, c.top(), w, c.height()));
    }

private:
    QGraphicsWidget* m_child;
};

}  // namespace

ProfileScreen::ProfileScreen(SimShell shell, QGraphicsItem* parent)
    : SimShellPage(shell, SimBlobs::blueTopRightTealBottomLeft, parent)
{
    setObjectName(QStringLiteral("profile"));
    m_body = new SimSlot;
    auto* scroll = new ScrollView;
    scroll->setScrollBarPolicy(ScrollBarPolicy::AlwaysOn);
    scroll->setContent(new Padding(QMarginsF(20, 18, 20, 36), m_body));
    setContent(scroll);
    startConsumer([this](platform::state::Consumer& consumer) { build(consumer); });
}

ProfileScreen::~ProfileScreen() = default;

void ProfileScreen::build(platform::state::Consumer& consumer)
{
    platform::state::ProviderContainer& container = *shell().container;
    const std::optional<AppUser> user = consumer.watch(authControllerProvider).user;
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->setSpacing(14);
    column->add(header([this] { leave(QStringLiteral("/")); }));
    if (!user) {
        column->add(menuButton(
            QStringLiteral("profile-login"), QStringLiteral("НЭВТРЭХ"),
            [this] { go(QStringLiteral("/login")); }, nullptr, AppColors::yellow));
        m_body->setChild(new CentredColumn(column));
        return;
    }
    const QPointer<ProfileScreen> self(this);

    // Who is signed in.
    auto* who = new Row;
    who->setCrossAlign(CrossAlign::Center);
    who->setSpacing(16);
    who->add(makeAvatarButton(this, container, user, QStringLiteral("profile-avatar")));

    auto* texts = new Column;
    texts->setCrossAlign(CrossAlign::Stretch);
    texts->setSpacing(4);
    auto* nameRow = new Row;
    nameRow->setCrossAlign(CrossAlign::Center);
    nameRow->setSpacing(8);
    auto* name = verbatim(profileShownName(*user),
                          AppText::display(24, {.color = AppColors::ink, .weight = 900}));
    name->setObjectName(QStringLiteral("profile-name"));
    nameRow->addFlex(name, 1, FlexFit::Loose);
    auto* flag =
        new CountryFlagBadge(user->countryOverride ? user->countryOverride : user->country, 22);
    if (!flag->isEmpty())
        nameRow->add(flag);
    else
        delete flag;
    texts->add(nameRow);
    auto* email = verbatim(user->email, AppText::body(13, {.color = AppColors::muted}));
    email->setObjectName(QStringLiteral("profile-email"));
    texts->add(email);
    if (user->canChangeName) {
        const QString current = user->name.value_or(QString());
        auto* change =
            new StickerButton(kitText(QStringLiteral("Нэр солих"),
                                      AppText::body(12, {.color = AppColors::ink, .weight = 900})),
                              [self, current] {
                                  launch([self, current]() -> QCoro::Task<void> {
                                      if (self)
                                          co_await self->changeName(current);
                                  });
                              });
        change->setObjectName(QStringLiteral("profile-change-name"));
        change->setBackground(AppColors::yellow);
        change->setDepth(3);
        change->setPadding(QMarginsF(12, 5, 12, 5));
        texts->add(new Align(Qt::AlignLeft, change));
    }
    who->addFlex(texts);
    auto* whoCard = new PaperCard(who);
    whoCard->setColor(AppColors::white);
    whoCard->setRadius(24);
    whoCard->setPadding(QMarginsF(18, 24, 18, 18));
    column->add(taped(whoCard, QStringLiteral("ПРОФАЙЛ"), AppColors::yellow));

    // The topic-test summary, only once loaded and not empty.
    consumer.watch(userProgressProvider)
        .when(
            [&](const UserProgress& progress) {
                std::vector<TopicTestResult> results;
                for (const auto& [topic, result] : progress.topicTests.entries())
                    results.push_back(result);
                if (const std::optional<TestProgressTexts> t = testProgressTexts(results))
                    column->add(progressCard(*t, [this] { push(QStringLiteral("/progress")); }));
            },
            [](const platform::state::AsyncError&) {}, [] {});

    column->add(new LoginMethodsCard(container));

    const QString code = service(appLocaleProvider).current();
    column->add(menuButton(QStringLiteral("profile-language"),
                           trArgs(QStringLiteral("Хэл: {0}"), {languageNativeName(code)}), [self] {
                               launch([self]() -> QCoro::Task<void> {
                                   if (self)
                                       co_await showLanguageSheet(self);
                               });
                           }));
    // Follows the zoom values by itself and shows nothing off a computer.
    column->add(new ZoomControl);
    column->add(menuButton(QStringLiteral("profile-parents"), QStringLiteral("Эцэг эхэд зориулсан"),
                           [self] {
                               launch([self]() -> QCoro::Task<void> {
                                   if (self)
                                       co_await self->openParents();
                               });
                           }));
    const int unread = consumer.watch(totalUnreadProvider);
    column->add(menuButton(
        QStringLiteral("profile-friends"), QStringLiteral("Найзууд"),
        [this] { push(QStringLiteral("/friends")); },
        unread != 0 ? new CountPill(unread) : nullptr));
    if (!consumer.watch(isAgeRestrictedProvider)) {
        platform::state::ProviderContainer* c = &container;
        column->add(
            menuButton(QStringLiteral("profile-invite"), QStringLiteral("Найзаа урих"), [self, c] {
                if (!self)
                    return;
                FriendInviteSources sources;
                sources.multiSubject = c->read(multiSubjectProvider);
                sources.fetchFriendCode = [c]() -> QCoro::Task<QString> {
                    auto repo = c->read(friendsRepoProvider);
                    const FriendsSnapshot snapshot = co_await repo->list();
                    co_return snapshot.friendCode;
                };
                QGraphicsObject* ctx = self.data();
                launch([ctx, sources]() {
                    return shareFriendInvite(ctx, sources, QStringLiteral("profile"));
                });
            }));
    }
    column->add(menuButton(QStringLiteral("profile-feedback"), QStringLiteral("Санал хүсэлт"),
                           [this] { push(QStringLiteral("/feedback")); }));
    if (!consumer.watch(isUnder13Provider)) {
        column->add(menuButton(QStringLiteral("profile-rate-app"), QStringLiteral("Аппыг үнэлэх"),
                               [] { ReviewPrompt::openStoreListing(); }));
        column->add(makeSocialLinksCard(QStringLiteral("profile")));
    }
    column->add(menuButton(
        QStringLiteral("profile-sign-out"), QStringLiteral("Системээс гарах"),
        [self] {
            launch([self]() -> QCoro::Task<void> {
                if (self)
                    co_await self->signOut();
            });
        },
        nullptr, AppColors::red, AppColors::white));
    m_body->setChild(new CentredColumn(column));
}

QCoro::Task<void> ProfileScreen::changeName(QString name)
{
    const QPointer<ProfileScreen> self(this);
    const bool changed = co_await showChangeNameDialog(this, *shell().container, std::move(name));
    if (self && changed)
        showSnack(this, zirvel::tr(QStringLiteral("Нэр солигдлоо")));
}

QCoro::Task<void> ProfileScreen::openParents()
{
    const QPointer<ProfileScreen> self(this);
    const bool passed = co_await showParentalGate(this);
    if (self && passed)
        push(QStringLiteral("/parents"));
}

QCoro::Task<void> ProfileScreen::signOut()
{
    const QPointer<ProfileScreen> self(this);
    auto controller = shell().container->notifier(authControllerProvider);
    co_await controller->logout();
    if (self)
        go(QStringLiteral("/login"));
}

QGraphicsWidget* makeProfileScreen(SimShell shell)
{
    return new ProfileScreen(shell);
}

}  // namespace zirvel
