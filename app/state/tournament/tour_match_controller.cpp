#include "app/state/tournament/tour_match_controller.h"

#include "app/core/json/json_fields.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/socket_service.h"
#include "platform/ui/motion/guarded_task.h"

namespace zirvel {

namespace json = boost::json;
using platform::state::Ref;

namespace {

// A local time from an ISO-8601 text; none for anything else.
std::optional<QDateTime> isoTime(const json::value* value)
{
    if (!value || !value->is_string())
        return std::nullopt;
    const auto time = jsonf::parseIsoDate(jsonf::text(value->as_string()));
    if (!time)
        return std::nullopt;
    return time->toLocalTime();
}

std::optional<QString> textOf(const json::value* value)
{
    if (value && value->is_string())
        return jsonf::text(value->as_string());
    return std::nullopt;
}

std::optional<int> indexOf(const json::object& o)
{
    const json::value* v = o.if_contains("idx");
    if (!v || !jsonf::isNumber(*v))
        return std::nullopt;
    return jsonf::truncated(*v);
}

}  // namespace

TourWaitState TourWaitState::copyWith(const TourWaitChanges& c) const
{
    TourWaitState out = *this;
    out.joining = c.joining.value_or(joining);
    if (c.status)
        out.status = c.status;
    if (c.deadline)
        out.deadline = c.deadline;
    if (c.players)
        out.players = *c.players;
    if (c.errorCode)
        out.errorCode = c.errorCode;
    if (c.error)
        out.error = c.error;
    out.joined = c.joined.value_or(joined);
    if (c.nextIdx)
        out.nextIdx = c.nextIdx;
    if (c.clearError) {
        out.errorCode.reset();
        out.error.reset();
    }
    return out;
}

TourMatchController::TourMatchController(QString id, int idx)
    : Controller(TourWaitState{})
    , m_id(std::move(id))
    , m_idx(idx)
{
}

TourMatchController::~TourMatchController() = default;

void TourMatchController::start()
{
    auto& socket = service(socketServiceProvider);
    m_events = socket.listen([this](const SocketEvent& e) { onEvent(e); });
    m_connected = socket.connected.listen([this](const bool& now) {
        // Joined again on its own: a failure reaches the error reporter.
        if (now && mounted() && m_joinRequested)
            platform::ui::launch([this] { return join(); });
    });
}

void TourMatchController::dispose()
{
    m_events.close();
    m_connected.close();
    if (m_joinRequested)
        service(socketServiceProvider)
            .emitAck(QStringLiteral("tour:leave_match"),
                     json::object{{"id", jsonf::jstr(m_id)}, {"idx", m_idx}});
}

QCoro::Task<void> TourMatchController::join()
{
    m_joinRequested = true;
    update({.joining = true, .clearError = true});
    const auto alive = this->alive();
    json::object request{{"id", jsonf::jstr(m_id)}, {"idx", m_idx}};
    const std::optional<json::object> ack =
        co_await service(socketServiceProvider)
            .emitAck(QStringLiteral("tour:join_match"), std::move(request));
    if (!alive)
        co_return;
    if (!ack) {
        update({.joining = false,
                .errorCode = QStringLiteral("NETWORK"),
                .error = tr(QStringLiteral("Холболт тасарсан. Дахин холбогдож байна…"))});
        co_return;
    }
    const json::value* ok = ack->if_contains("ok");
    if (ok && ok->is_bool() && ok->as_bool()) {
        const json::value* dataValue = ack->if_contains("data");
        const json::object data =
            dataValue && dataValue->is_object() ? dataValue->as_object() : json::object{};
        TourClock::sync(data.if_contains("serverNow"));
        update({.joining = false,
                .status = textOf(data.if_contains("status")).value_or(QStringLiteral("ready")),
                .deadline = isoTime(data.if_contains("deadline")),
                .joined = true,
                .clearError = true});
        co_return;
    }
    update({.joining = false,
            .errorCode = textOf(ack->if_contains("code")).value_or(QStringLiteral("ERROR")),
            .error = textOf(ack->if_contains("message"))
                         .value_or(tr(QStringLiteral("Алдаа гарлаа. Дахин оролдоорой.")))});
}

void TourMatchController::onEvent(const SocketEvent& event)
{
    if (!mounted())
        return;
    const bool waiting = event.name == QLatin1String("tour:waiting");
    const bool ready = event.name == QLatin1String("tour:match_ready");
    if (!waiting && !ready)
        return;
    const json::object& d = event.data;
    if (textOf(d.if_contains("id")) != m_id)
        return;
    const auto idx = indexOf(d);
    if (idx != m_idx) {
        if (ready && idx && m_joinRequested)
            update({.nextIdx = *idx});
        return;
    }
    if (waiting) {
        TourClock::sync(d.if_contains("serverNow"));
        const json::value* players = d.if_contains("players");
        update({.status = textOf(d.if_contains("status")),
                .deadline = isoTime(d.if_contains("deadline")),
                .players = players ? TourWaitingPlayer::listFrom(*players)
                                   : std::vector<TourWaitingPlayer>{}});
        return;
    }
    const auto message = TourMatchReady::fromJson(json::value(d));
    if (!message)
        return;
    update({.status = QStringLiteral("ready"),
            .deadline = message->deadline
                            ? std::optional<QDateTime>(message->deadline->toLocalTime())
                            : std::nullopt});
    if (m_joinRequested)
        platform::ui::launch([this] { return join(); });
}

const platform::state::Family<platform::state::NotifierProvider<TourMatchController>,
                              std::pair<QString, int>>
    tourMatchProvider =
        platform::state::NotifierProvider<TourMatchController>::family<std::pair<QString, int>>(
            "tourMatch",
            [](Ref& ref, const std::pair<QString, int>& key) {
                auto controller = std::make_shared<TourMatchController>(key.first, key.second);
                ref.onDispose([c = controller.get()] { c->dispose(); });
                controller->start();
                return controller;
            },
            platform::state::autoDispose);

}  // namespace zirvel
