#include "app/shell/live_wiring.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/services/invite_links.h"
#include "app/features/eesh/eesh_assignment.h"
#include "app/shell/routes.h"
#include "platform/http/http_error.h"
#include "platform/router/location.h"
#include "platform/state/services.h"

namespace zirvel {


namespace {

QString pathOf(const QString& location)
{
    const qsizetype q = location.indexOf(QLatin1Char('?'));
    return q < 0 ? location : location.left(q);
}

// A field that is a non-empty text, or none.
std::optional<QString> textField(const QVariantMap& payload, const char* name)
{
    const QVariant value = payload.value(QLatin1String(name));
    if (value.typeId() != QMetaType::QString || value.toString().isEmpty())
        return std::nullopt;
    return value.toString();
}

}  // namespace

namespace {

struct HeldNav {
    std::optional<QString> target;
};

// Held for the start of the app that runs in the service container, and gone with it.
const platform::state::ServiceProvider<HeldNav>
    heldNavProvider("pendingNav",
                    [](platform::state::Ref&) { return std::make_shared<HeldNav>(); });

}  // namespace

std::optional<QString>& PendingNav::target()
{
    return platform::state::service(heldNavProvider).target;
}

bool PendingNav::holdFor(const QString& location)
{
    const QString path = pathOf(location);
    return path.isEmpty() || path == QLatin1String("/splash") || path == QLatin1String("/language");
}

std::optional<QString> PendingNav::take()
{
    return std::exchange(target(), std::nullopt);
}

std::optional<QString> pushOpenRoute(const QVariant& target)
{
    static const QStringList allowed = {"/duel",     "/simulators", "/daily",
                                        "/periodic", "/progress",   "/labs"};
    // A page not built yet is no destination.
    if (target.typeId() != QMetaType::QString || !allowed.contains(target.toString())
        || !opensBuiltScreen(target.toString()))
        return std::nullopt;
    return target.toString();
}

std::optional<QString> deepLinkLocation(const QVariantMap& payload)
{
    const QVariant typeValue = payload.value(QStringLiteral("type"));
    if (typeValue.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString type = typeValue.toString();
    if (type == QLatin1String("chat")) {
        const auto from = textField(payload, "fromUserId");
        return from ? chatLocation(*from) : QStringLiteral("/friends");
    }
    if (type == QLatin1String("room")) {
        const auto room = textField(payload, "room");
        return room ? roomLocation(*room) : QStringLiteral("/chats");
    }
    if (type == QLatin1String("friend_request") || type == QLatin1String("friend_accepted"))
        return QStringLiteral("/friends");
    if (type == QLatin1String("assistant"))
        return QStringLiteral("/assistant");
    if (type == QLatin1String("duel_invite"))
        return QStringLiteral("/duel");
    if (type == QLatin1String("race_invite"))
        return QStringLiteral("/race");
    if (type == QLatin1String("tournament")) {
        const auto id = textField(payload, "id");
        return id ? tournamentLocation(*id) : QStringLiteral("/tournaments");
    }
    if (type == QLatin1String("exam")) {
        const auto id = textField(payload, "examId");
        return id ? examLocation(*id) : QStringLiteral("/daily");
    }
    if (type == QLatin1String("eesh_assignment"))
        return eeshAssignmentPushLocation(payload);
    if (type == QLatin1String("open"))
        return pushOpenRoute(payload.value(QStringLiteral("to")));
    return std::nullopt;
}

bool chatBannerShows(const QString& senderId, const std::optional<QString>& activePeer,
                     const QString& location)
{
    if (activePeer && *activePeer == senderId)
        return false;
    return location != chatLocation(senderId) && location != QStringLiteral("/chat/") + senderId;
}

bool roomBannerShows(const QString& roomId, const QString& senderId,
                     const std::optional<QString>& selfId, const std::optional<QString>& activeRoom,
                     const QString& location)
{
    if (!roomId.startsWith(QLatin1String("class:")))
        return false;
    if (selfId && *selfId == senderId)
        return false;
    if (activeRoom && *activeRoom == roomId)
        return false;
    return !location.startsWith(QLatin1String("/chats"));
}

bool tourBannerShows(const QString& language, const QString& location, const QString& tournamentId)
{
    if (language != QLatin1String("mn"))
        return false;
    if (location == QLatin1String("/duel/play") || location == QLatin1String("/race/play"))
        return false;
    const QString prefix = tournamentLocation(tournamentId) + QStringLiteral("/match/");
    const QString rawPrefix =
        QStringLiteral("/tournament/") + tournamentId + QStringLiteral("/match/");
    return !location.startsWith(prefix) && !location.startsWith(rawPrefix);
}

InviteAction inviteActionFor(bool hasInvite, bool modeKnown, bool dialogOpen)
{
    if (hasInvite) {
        if (dialogOpen)
            return InviteAction::none;
        return modeKnown ? InviteAction::show : InviteAction::decline;
    }
    return dialogOpen ? InviteAction::closeDialogs : InviteAction::none;
}

InviteProcessor::InviteProcessor(Env env)
    : m_env(std::move(env))
{
}

InviteProcessor::~InviteProcessor()
{
    *m_alive = false;
}

QCoro::Task<void> InviteProcessor::process()
{
    const std::optional<QString> code = InviteLinks::pendingCode();
    if (!code || m_busy)
        co_return;
    const QString path = pathOf(m_env.currentPath());
    const SignInSnapshot signIn = m_env.signIn();
    if (PendingNav::holdFor(path) || path == QLatin1String("/onboarding") || signIn.loading
        || path == QLatin1String("/login") || path == QLatin1String("/register")
        || path == QLatin1String("/forgot"))
        co_return;
    if (!signIn.signedIn) {
        if (m_lastPrompted != code) {
            m_lastPrompted = code;
            m_env.banner(zirvel::tr(QStringLiteral("Найзаа нэмэхийн тулд нэвтэрнэ үү.")));
            m_env.push(QStringLiteral("/login"));
        }
        co_return;
    }
    co_await lookUp(this, m_alive, *code);
}

QCoro::Task<void> InviteProcessor::lookUp(InviteProcessor* self, std::shared_ptr<bool> alive,
                                          QString code)
{
    self->m_busy = true;
    std::optional<FriendsRepository::CodeOwner> owner;
    std::optional<QString> refusal;
    try {
        const FriendsRepository::CodeOwner found = co_await self->m_env.lookup(code);
        owner = found;
    } catch (const platform::http::HttpError& error) {
        if (error.hasResponse()) {
            const std::optional<QString> text = error.errorText();
            refusal = text && !text->isEmpty()
                          ? *text
                          : zirvel::tr(QStringLiteral("Алдаа гарлаа. Дахин оролдоорой."));
        }
    } catch (...) {
        // No answer from the server: the code stays for a later attempt.
    }
    if (owner || refusal)
        InviteLinks::clear();
    if (!*alive)
        co_return;
    self->m_busy = false;
    if (owner) {
        if (owner->self)
            self->m_env.banner(zirvel::tr(QStringLiteral("Энэ бол таны өөрийн урилгын холбоос.")));
        else
            self->m_env.push(userLocation(owner->userId));
    } else if (refusal) {
        self->m_env.banner(*refusal);
    }
}

}  // namespace zirvel
