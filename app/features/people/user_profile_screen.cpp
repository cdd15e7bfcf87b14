#include "app/features/people/user_profile_screen.h"

#include "app/features/social/teacher_badge.h"

#include "app/core/format/formatting.h"
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/locations/id_locations.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/bounded_panel.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/flag_badge.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/widgets/user_avatar.h"
#include "app/features/people/people_flows.h"
#include "app/features/social/moderation.h"
#include "app/features/simulators/sim_shell.h"
#include "platform/router/router.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"

#include <functional>

namespace zirvel {

using namespace platform::ui;

namespace {
constexpr quint32 kGrey = 0xFF7A6B63;

// One stat: the emoji and the number over a small grey word in the number's form; the points
// alone, large.
QGraphicsWidget* profileStat(const QString& emoji, int value, const QString& word)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Center);
    column->setSpacing(2);
    const QString number = QString::number(value);
    column->add(emoji.isEmpty()
                    ? verbatimText(number, AppText::display(24, {.color = AppColors::orangeDeep, .weight = 900}), 1)
                    : verbatimText(emoji + QLatin1Char(' ') + number, AppText::body(16, {.weight = 900}), 1));
    column->add(kitText(trCount(word, value), AppText::body(12, {.color = kGrey, .weight = 700}), 1));
    return column;
}

// The stars, duel and race wins and the points the server gives with a profile.
QGraphicsWidget* profileStats(const UserProfile& p)
{
    auto* row = new Row;
    row->setObjectName(QStringLiteral("profile-stats"));
    row->setCrossAlign(CrossAlign::Center);
    row->setSpacing(18);
    row->add(profileStat(QString::fromUtf8("⭐"), p.stars, QStringLiteral("од")));  // l10n: count
    row->add(profileStat(QString::fromUtf8("⚔️"), p.duelWins, QStringLiteral("дуэл")));  // l10n: count
    row->add(profileStat(QString::fromUtf8("🎲"), p.raceWins, QStringLiteral("уралдаан")));  // l10n: count
    row->add(profileStat({}, p.xp, QStringLiteral("оноо")));  // l10n: count
    return row;
}

// A coroutine of its own so that its arguments live in its frame, not in a lambda that goes away.
QCoro::Task<void> profileActionTask(PeoplePorts ports, AliveToken::Guard alive, bool* busy,
                                    ProfileAction action, ProfileTarget target,
                                    QPointer<UserProfileScreen> self)
{
    // Built as a named local: a temporary inside the awaited call would be destroyed twice.
    std::function<void()> reload = [self] {
        if (self)
            self->reload();
    };
    co_await runProfileAction(ports, alive, busy, action, target, reload);
    if (self)
        self->rebuild();
}
}  // namespace

UserProfileScreen::UserProfileScreen(platform::state::ProviderContainer& container,
                                     platform::router::Router* router, QString userId,
                                     QGraphicsItem* parent)
    : AccountPaperPage(0xFF3D84C6, 0xFFE95A8F, parent)
    , m_container(container)
    , m_router(router)
    , m_userId(std::move(userId))
{
    setObjectName(QStringLiteral("user-profile"));
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->setSpacing(14);
    auto* back = makeStickerIconButton(QString::fromUtf8("←"), [router = m_router] {
        leavePage(router, QStringLiteral("/friends"));
    });
    back->setObjectName(QStringLiteral("profile-back"));
    auto* header = new Row;
    header->setSpacing(12);
    header->setCrossAlign(CrossAlign::Center);
    header->add(back);
    auto* titles = new Column;
    titles->setSpacing(2);
    m_kicker = kitText(QString(), AppText::body(11.5, {.color = AppColors::muted, .weight = 900}));
    m_kicker->setObjectName(QStringLiteral("profile-kicker"));
    titles->add(m_kicker);
    titles->add(kitText(QStringLiteral("Профайл"), AppText::display(24, {.weight = 900})));
    header->addFlex(titles);
    m_more = new platform::ui::Slot;
    header->add(m_more);
    column->add(header, CrossAlign::Stretch);
    m_body = new Column;
    m_body->setCrossAlign(CrossAlign::Center);
    m_body->setSpacing(12);
    auto* scroll = new ScrollView;
    scroll->setContent(m_body);
    column->addFlex(scroll);
    setContent(new BoundedPanel(720, new Padding(QMarginsF(24, 14, 24, 14), column)));
    reload();
}

UserProfileScreen::~UserProfileScreen() = default;

void UserProfileScreen::reload()
{
    const int generation = ++m_generation;
    if (!m_profile)
        rebuildBody();
    platform::ui::launch([self = QPointer<UserProfileScreen>(this), generation] {
        return loadTask(self, generation);
    });
}

QCoro::Task<void> UserProfileScreen::loadTask(QPointer<UserProfileScreen> self, int generation)
{
    if (!self)
        co_return;
    PeoplePorts ports = peoplePorts(self.data(), self->m_container, PeopleSnackOrder::Queue);
    const QString userId = self->m_userId;
    std::optional<UserProfile> profile;
    try {
        profile = co_await loadProfile(ports, userId);
    } catch (...) {
    }
    if (!self || generation != self->m_generation)
        co_return;
    self->m_failed = !profile;
    if (profile)
        self->m_profile = std::move(profile);
    self->rebuildBody();
}

void UserProfileScreen::press(ProfileAction action)
{
    switch (action) {
    case ProfileAction::MyProfile:
        if (m_router)
            (void)m_router->push(QStringLiteral("/me"));
        return;
    case ProfileAction::Chat:
        if (m_router)
            (void)m_router->push(chatLocation(m_userId));
        return;
    case ProfileAction::Duel:
        if (m_router)
            (void)m_router->push(QStringLiteral("/duel?friend=") + m_userId);
        return;
    case ProfileAction::RequestSent: return;
    default: break;
    }
    if (m_busy || !m_profile)
        return;
    PeoplePorts ports = peoplePorts(this, m_container, PeopleSnackOrder::Queue);
    platform::ui::launch([ports, alive = m_alive.guard(), busy = &m_busy, action,
                          target = ProfileTarget{m_userId, m_profile->requestId},
                          self = QPointer<UserProfileScreen>(this)] {
        return profileActionTask(ports, alive, busy, action, target, self);
    });
    rebuildBody();
}

void UserProfileScreen::rebuild()
{
    rebuildBody();
}

void UserProfileScreen::rebuildBody()
{
    const bool self = m_profile && m_profile->isSelf();
    m_kicker->setText(zirvel::tr(self ? QStringLiteral("МИНИЙ ПРОФАЙЛ") : QStringLiteral("ХЭРЭГЛЭГЧ")));
    if (m_profile && !self) {
        // Block, report or unfriend this user; the page loads again after any of them.
        auto* more = makeStickerIconButton(QString::fromUtf8("⋯"), [this] {
            if (!m_profile)
                return;
            ModerationSheetOptions options;
            options.isFriend = m_profile->isFriend();
            options.onBlocked = [self = QPointer<UserProfileScreen>(this)] {
                if (self)
                    self->reload();
            };
            options.onRemoved = options.onBlocked;
            platform::ui::launch([this, name = m_profile->name, id = m_userId, options,
                                  guard = m_alive.guard()] {
                return showModerationSheet(this, guard, m_container, name, id, options);
            });
        });
        more->setObjectName(QStringLiteral("profile-more"));
        m_more->setChild(more);
    } else {
        m_more->setChild(nullptr);
    }
    m_body->clear();
    if (!m_profile) {
        if (m_failed) {
            auto* failed = kitText(QString::fromUtf8("Хэрэглэгч олдсонгүй эсвэл ачаалж чадсангүй."),
                                   AppText::body(14, {.color = kGrey}), 2);
            failed->setObjectName(QStringLiteral("profile-error"));
            m_body->add(failed);
        } else {
            m_body->add(new Spinner(AppColors::color(AppColors::orange), 28));
        }
        return;
    }
    const UserProfile& p = *m_profile;
    m_body->add(new UserAvatar(p.avatarUrl, p.name, 96));
    auto* name = verbatimText(p.name, AppText::display(24, {.weight = 900}), 1);
    name->setObjectName(QStringLiteral("profile-name"));
    // The name, followed by the country's round flag where the server names a country it knows.
    auto* flag = new CountryFlagBadge(p.country, 22);
    if (flag->isEmpty()) {
        delete flag;
        m_body->add(name);
    } else {
        auto* nameRow = new Row;
        nameRow->setCrossAlign(CrossAlign::Center);
        nameRow->setSpacing(8);
        nameRow->addFlex(name, 1, FlexFit::Loose);
        nameRow->add(flag);
        m_body->add(nameRow);
    }
    if (p.isTeacher)
        m_body->add(teacherBadge(10));
    if (const auto presence = p.presenceLabel()) {
        auto* line = verbatimText(*presence, AppText::body(13, {.color = p.online.value_or(false) ? AppColors::green : kGrey,
                                                              .weight = 700}), 1);
        line->setObjectName(QStringLiteral("profile-presence"));
        m_body->add(line);
    }
    if (!p.classes.isEmpty()) {
        auto* line = kitText(trArgs(QStringLiteral("{0} анги · нэг ангийнхан"), {p.classes.join(QStringLiteral(", "))}),
                             AppText::body(13, {.color = kGrey}), 1);
        line->setObjectName(QStringLiteral("profile-classes"));
        m_body->add(line);
    }
    if (p.memberSince) {
        auto* line = kitText(trArgs(QStringLiteral("Бүртгүүлсэн: {0}"), {dateLong(p.memberSince->toLocalTime())}),
                             AppText::body(13, {.color = kGrey}), 1);
        line->setObjectName(QStringLiteral("profile-member-since"));
        m_body->add(line);
    }
    const ProfileRelation relation{p.friendship, p.requestId.has_value(), p.blockedByMe,
                                   p.canDuel};
    if (profileShowsBlockedNote(relation)) {
        auto* note = kitText(blockedNoteText(), AppText::body(13, {.color = kGrey}), 3);
        note->setObjectName(QStringLiteral("profile-blocked-note"));
        m_body->add(note);
        return;
    }
    m_body->add(profileStats(p));
    auto* buttons = new Row;
    buttons->setSpacing(10);
    int index = 0;
    for (const ProfileButton& b : profileButtons(relation, m_busy)) {
        auto* button = new StickerButton(
            verbatimText(b.label, AppText::body(13, {.color = AppColors::white, .weight = 900}), 1),
            [this, action = b.action] { press(action); });
        button->setObjectName(QStringLiteral("profile-action-") + QString::number(index++));
        button->setBackground(AppColors::orange);
        button->setForeground(AppColors::white);
        button->setEnabled(b.enabled);
        buttons->add(button);
    }
    m_body->add(buttons);
}

QGraphicsWidget* makeUserProfileScreen(platform::state::ProviderContainer& container,
                                       platform::router::Router* router,
                                       const std::optional<QString>& userId)
{
    if (!userId)
        return simNotFoundView([router = QPointer<platform::router::Router>(router)] {
            leavePage(router, QStringLiteral("/friends"));
        });
    return new UserProfileScreen(container, router, *userId);
}

}  // namespace zirvel
