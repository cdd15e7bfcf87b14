#include "app/state/tournament/tournament_view_controller.h"

#include "app/core/json/json_fields.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/socket_service.h"
#include "app/data/data_analytics.h"
#include "app/state/auth_controller.h"
#include "app/state/social/social_repo_providers.h"
#include "app/state/tournament/tournament_providers.h"
#include "platform/http/http_error.h"
#include "platform/ui/motion/guarded_task.h"

#include <algorithm>

namespace zirvel {

namespace json = boost::json;
using platform::state::ProviderContainer;
using platform::state::Ref;
using platform::state::SharedFuture;
using platform::ui::launch;

namespace {

// An action's reply, or the server's refusal of it; other failures still escape.
template <typename T> struct ActionAnswer {
    T reply{};
    std::optional<TournamentApiError> refusal;
};

template <typename T> QCoro::Task<ActionAnswer<T>> answerOf(QCoro::Task<T> request)
{
    ActionAnswer<T> out;
    try {
        auto got = co_await std::move(request);
        out.reply = std::move(got);
    } catch (const TournamentApiError& e) {
        out.refusal = e;
    }
    co_return out;
}

std::optional<QString> userIdOf(const AuthState& state)
{
    return state.user ? std::optional<QString>(state.user->id) : std::nullopt;
}

bool acknowledged(const std::optional<json::object>& ack)
{
    if (!ack)
        return false;
    const json::value* ok = ack->if_contains("ok");
    return ok && ok->is_bool() && ok->as_bool();
}

json::object dataOf(const json::object& ack)
{
    const json::value* data = ack.if_contains("data");
    return data && data->is_object() ? data->as_object() : json::object{};
}

std::optional<int> numberOf(const json::object& o, std::string_view key)
{
    const json::value* v = o.if_contains(key);
    if (!v || !jsonf::isNumber(*v))
        return std::nullopt;
    return jsonf::truncated(*v);
}

// A live entry {idx, kind, snap}; none unless it has a numeric idx and reads as a snapshot.
std::optional<TourLiveSnap> liveEntry(const json::value& item)
{
    if (!item.is_object())
        return std::nullopt;
    const json::object& o = item.as_object();
    const auto idx = numberOf(o, "idx");
    const json::value* snap = o.if_contains("snap");
    if (!idx || !snap)
        return std::nullopt;
    return TourLiveSnap::fromJson(*idx, o.if_contains("kind"), *snap);
}

json::object kindAndMode(const std::optional<Tournament>& t)
{
    json::object params{
        {"kind", t && t->kind == TourKind::race ? "race" : "duel"},
    };
    if (t && t->modeWire)
        params["mode"] = jsonf::jstr(*t->modeWire);
    return params;
}

}  // namespace

TourViewState TourViewState::copyWith(const TourViewChanges& c) const
{
    TourViewState out = *this;
    if (c.tournament)
        out.tournament = c.tournament;
    out.loading = c.loading.value_or(loading);
    out.notFound = c.notFound.value_or(notFound);
    if (c.error)
        out.error = c.error;
    if (c.clearError)
        out.error.reset();
    out.watching = c.watching.value_or(watching);
    out.viewers = c.viewers.value_or(viewers);
    if (c.live)
        out.live = *c.live;
    if (c.feed)
        out.feed = *c.feed;
    if (c.scorers)
        out.scorers = *c.scorers;
    out.checkInUnsupported = c.checkInUnsupported.value_or(checkInUnsupported);
    return out;
}

TournamentViewController::TournamentViewController(ProviderContainer& container,
                                                   std::shared_ptr<TournamentRepository> repo,
                                                   QString id)
    : Controller(TourViewState{})
    , m_container(&container)
    , m_repo(std::move(repo))
    , m_id(std::move(id))
{
}

TournamentViewController::~TournamentViewController() = default;

void TournamentViewController::start()
{
    auto& socket = service(socketServiceProvider);
    m_events = socket.listen([this](const SocketEvent& e) { onEvent(e); });
    m_connected = socket.connected.listen([this](const bool& now) { onConnection(now); });
    m_userId = userIdOf(m_container->read(authControllerProvider));
    m_user = m_container->listen(authControllerProvider,
                                 [this](const AuthState& next) { m_userId = userIdOf(next); });
    m_refreshTimer = platform::time::every(refreshPeriod, [this] {
        if (mounted() && !state().watching)
            load();
    });
    load();
    // The watch and the focus run on by themselves; a failure inside them reaches the error
    // reporter rather than vanishing with the dropped task.
    launch([this] { return watch(); });
}

void TournamentViewController::dispose()
{
    m_refreshTimer.cancel();
    m_pollTimer.cancel();
    m_events.close();
    m_connected.close();
    m_user.close();
    if (state().watching)
        service(socketServiceProvider)
            .emitAck(QStringLiteral("tour:unwatch"), json::object{{"id", jsonf::jstr(m_id)}});
}

// ---- REST record ----

QCoro::Task<void> TournamentViewController::load()
{
    return startLoad().wait();
}

SharedFuture<void> TournamentViewController::startLoad()
{
    if (m_load && !m_load->isDone())
        return *m_load;
    auto future = SharedFuture<void>::fromTask(restLoad());
    m_load = future;
    future.then([this, alive = alive()] {
        if (!alive)
            return;
        m_load.reset();
        if (std::exchange(m_reloadQueued, false))
            startLoad();
    });
    return future;
}

void TournamentViewController::requestReload()
{
    if (m_load && !m_load->isDone())
        m_reloadQueued = true;
    else
        startLoad();
}

QCoro::Task<void> TournamentViewController::restLoad()
{
    const int snapshotAtStart = m_snapshotSeq;
    const int gapAtStart = m_gapSeq;
    const auto alive = this->alive();
    auto repo = m_repo;
    const QString id = m_id;
    std::optional<Tournament> record;
    std::optional<platform::http::HttpError> httpFailure;
    bool otherFailure = false;
    try {
        record = co_await repo->get(id);
    } catch (const platform::http::HttpError& e) {
        httpFailure = e;
    } catch (...) {
        otherFailure = true;
    }
    if (!alive)
        co_return;
    // A reload that brings back what is already shown publishes nothing, so the screens do not
    // rebuild every 20 s for the same record or the same failure.
    const auto failed = [this](bool notFound, const QString& error) {
        const TourViewState& now = state();
        if (!now.loading && now.notFound == notFound && now.error == error)
            return;
        update({.loading = false, .notFound = notFound, .error = error});
    };
    if (httpFailure) {
        const auto status = httpFailure->status();
        failed(status == 404 || status == 400,
               httpFailure->hasResponse() ? tr(QStringLiteral("Ачаалж чадсангүй"))
                                          : tr(QStringLiteral("Холболтоо шалгаарай.")));
        co_return;
    }
    if (otherFailure) {
        failed(state().notFound, tr(QStringLiteral("Ачаалж чадсангүй")));
        co_return;
    }
    if (!record) {
        update({.loading = false, .notFound = true});
        co_return;
    }
    const TourViewState& s = state();
    if (s.tournament && s.tournament->id == record->id && s.watching
        && m_snapshotSeq != snapshotAtStart && m_gapSeqSeen == m_gapSeq) {
        // The realtime record is newer; only the user's own flags are merged.
        const Tournament merged =
            s.tournament->copyWith({.registered = s.tournament->registered || record->registered,
                                    .checkedIn = s.tournament->checkedIn || record->checkedIn});
        update({.tournament = merged, .loading = false, .notFound = false, .clearError = true});
        co_return;
    }
    m_gapSeqSeen = gapAtStart;
    Tournament next = keepFlags(*record);
    if (!s.loading && !s.notFound && !s.error && s.tournament == next) {
        prune();  // publishes only when a live entry has to go
        co_return;
    }
    update({.tournament = std::move(next),
            .loading = false,
            .notFound = false,
            .clearError = true});
    prune();
}

Tournament TournamentViewController::keepFlags(const Tournament& record) const
{
    const Tournament* previous =
        state().tournament && state().tournament->id == record.id ? &*state().tournament : nullptr;
    const bool inMatch = std::any_of(record.matches.begin(), record.matches.end(),
                                     [&](const TourMatch& m) { return m.hasPlayer(m_userId); });
    bool registered = false;
    if (record.isRegistered(m_userId) || inMatch)
        registered = true;
    else if (previous && record.status == TourStatus::registration)
        registered = previous->registered;
    const bool checkedIn = record.checkedIn || (previous && previous->checkedIn && registered);
    if (registered == record.registered && checkedIn == record.checkedIn)
        return record;
    return record.copyWith({.registered = registered, .checkedIn = checkedIn});
}

void TournamentViewController::prune()
{
    const TourViewState& s = state();
    if (!s.tournament || (s.live.isEmpty() && s.feed.isEmpty() && s.scorers.isEmpty()))
        return;
    const auto isLive = [&](int idx) {
        const TourMatch* m = s.tournament->matchAt(idx);
        return m && m->status == TourMatchStatus::live;
    };
    bool removed = false;
    const auto keepLive = [&](auto map) {
        for (auto it = map.begin(); it != map.end();) {
            if (isLive(it.key())) {
                ++it;
            } else {
                it = map.erase(it);
                removed = true;
            }
        }
        return map;
    };
    auto live = keepLive(s.live);
    auto feed = keepLive(s.feed);
    auto scorers = keepLive(s.scorers);
    if (removed)
        update({.live = std::move(live), .feed = std::move(feed), .scorers = std::move(scorers)});
}

// ---- realtime ----

QCoro::Task<void> TournamentViewController::watch()
{
    if (!m_userId)
        co_return;
    const auto alive = this->alive();
    json::object request{{"id", jsonf::jstr(m_id)}, {"v", 2}};
    const std::optional<json::object> ack =
        co_await service(socketServiceProvider)
            .emitAck(QStringLiteral("tour:watch"), std::move(request));
    if (!alive)
        co_return;
    if (!acknowledged(ack)) {
        const json::value* code = ack ? ack->if_contains("code") : nullptr;
        if (code && code->is_string() && code->as_string() == "NOT_FOUND")
            update({.loading = false, .notFound = true});
        co_return;
    }
    const json::object data = dataOf(*ack);
    TourClock::sync(data.if_contains("serverNow"));
    const json::value* recordValue = data.if_contains("tournament");
    const std::optional<Tournament> record =
        recordValue ? Tournament::fromJson(*recordValue) : std::nullopt;
    QMap<int, TourLiveSnap> live = state().live;
    if (const json::value* list = data.if_contains("live"); list && list->is_array())
        for (const json::value& item : list->as_array())
            if (auto snap = liveEntry(item))
                live.insert(snap->idx, *snap);
    m_pollTimer.cancel();
    if (record) {
        ++m_snapshotSeq;
        m_gapSeqSeen = m_gapSeq;
    }
    update({.tournament = record ? std::optional<Tournament>(keepFlags(*record)) : std::nullopt,
            .loading = false,
            .watching = true,
            .viewers = numberOf(data, "viewers"),
            .live = std::move(live)});
    prune();
    if (!m_focus.empty())
        launch([this] { return tellFocus(); });
}

void TournamentViewController::onConnection(bool connected)
{
    if (!mounted())
        return;
    if (connected) {
        launch([this] { return watch(); });
    } else if (state().watching) {
        update({.watching = false});
        syncPoll();
    }
}

void TournamentViewController::onEvent(const SocketEvent& event)
{
    if (!mounted() || !event.name.startsWith(QLatin1String("tour:")))
        return;
    const json::object& d = event.data;
    const json::value* id = d.if_contains("id");
    if (!id || !id->is_string() || jsonf::text(id->as_string()) != m_id)
        return;
    const std::optional<Tournament> before = state().tournament;
    onOwnEvent(event);
    // The list's card of this tournament shows the same counts and status as the page.
    const std::optional<Tournament>& after = state().tournament;
    if (before && after
        && (before->participantCount != after->participantCount || before->checkedInCount != after->checkedInCount
            || before->status != after->status))
        m_container->invalidate(tournamentListProvider);
}

void TournamentViewController::onOwnEvent(const SocketEvent& event)
{
    const json::object& d = event.data;
    if (event.name == QLatin1String("tour:update")) {
        const json::value* value = d.if_contains("tournament");
        const auto record = value ? Tournament::fromJson(*value) : std::nullopt;
        if (!record)
            return;
        ++m_snapshotSeq;
        m_gapSeqSeen = m_gapSeq;
        update({.tournament = keepFlags(*record),
                .loading = false,
                .viewers = numberOf(d, "viewers")});
        prune();
    } else if (event.name == QLatin1String("tour:patch")) {
        applyPatch(d);
    } else if (event.name == QLatin1String("tour:checkin")) {
        if (!state().tournament)
            return;
        update({.tournament =
                    state().tournament->copyWith({.participantCount = numberOf(d, "registered"),
                                                  .checkedInCount = numberOf(d, "checkedIn")})});
    } else if (event.name == QLatin1String("tour:live")) {
        const auto idx = numberOf(d, "idx");
        const json::value* snapValue = d.if_contains("snap");
        if (!idx)
            return;
        TourClock::sync(d.if_contains("serverNow"));
        if (!snapValue)
            return;
        if (auto snap = TourLiveSnap::fromJson(*idx, d.if_contains("kind"), *snapValue))
            applySnap(*snap, numberOf(d, "viewers"));
    }
}

void TournamentViewController::applyPatch(const json::object& data)
{
    const int viewers = numberOf(data, "viewers").value_or(state().viewers);
    if (const json::value* whole = data.if_contains("tournament"))
        if (auto record = Tournament::fromJson(*whole)) {
            ++m_snapshotSeq;
            m_gapSeqSeen = m_gapSeq;
            update({.tournament = keepFlags(*record), .loading = false, .viewers = viewers});
            prune();
            return;
        }
    const std::optional<Tournament>& current = state().tournament;
    const json::value* matches = data.if_contains("matches");
    const json::value* status = data.if_contains("status");
    const bool drawMade = current && current->matches.empty() && matches && matches->is_array()
                          && !matches->as_array().empty();
    const bool started = current && current->status == TourStatus::registration && status
                         && status->is_string() && status->as_string() == "running";
    if (!current || drawMade || started) {
        // The patch cannot be applied to what is held: fetch the whole record instead.
        ++m_gapSeq;
        update({.viewers = viewers});
        requestReload();
        return;
    }
    ++m_snapshotSeq;
    update({.tournament = keepFlags(current->applyPatch(json::value(data))), .viewers = viewers});
    prune();
}

// ---- live snapshots ----

void TournamentViewController::applySnap(const TourLiveSnap& snap, std::optional<int> viewers)
{
    const TourViewState& s = state();
    const int i = snap.idx;
    const std::optional<TourLiveSnap> previous =
        s.live.contains(i) ? std::optional<TourLiveSnap>(s.live.value(i)) : std::nullopt;
    QStringList scorerList = s.scorers.value(i);
    std::vector<TourFeedEntry> entries;
    if (snap.kind == TourKind::race) {
        entries = tourRaceDiff(previous, snap);
    } else {
        TourDuelDiff diff = tourDuelDiff(previous, snap);
        entries = std::move(diff.entries);
        scorerList += diff.scorers;
    }
    QList<TourFeedEntry> feed(entries.rbegin(), entries.rend());
    feed += s.feed.value(i);
    if (feed.size() > feedLimit)
        feed.resize(feedLimit);
    auto live = s.live;
    live.insert(i, snap);
    auto feeds = s.feed;
    feeds.insert(i, feed);
    auto scorers = s.scorers;
    scorers.insert(i, scorerList);
    update({.viewers = viewers,
            .live = std::move(live),
            .feed = std::move(feeds),
            .scorers = std::move(scorers)});
}

void TournamentViewController::watchLive()
{
    ++m_liveViews;
    syncPoll();
}

void TournamentViewController::unwatchLive()
{
    m_liveViews = std::max(m_liveViews - 1, 0);
    syncPoll();
}

void TournamentViewController::syncPoll()
{
    const bool wanted = mounted() && m_liveViews > 0 && !state().watching;
    if (!wanted) {
        m_pollTimer.cancel();
        return;
    }
    if (m_pollTimer.isActive())
        return;
    m_pollTimer = platform::time::every(pollPeriod, [this] { launch([this] { return pollLive(); }); });
    launch([this] { return pollLive(); });
}

QCoro::Task<void> TournamentViewController::pollLive()
{
    if (!mounted() || state().watching || m_pollInFlight)
        co_return;
    m_pollInFlight = true;
    const auto alive = this->alive();
    auto repo = m_repo;
    const QString id = m_id;
    const std::optional<int> focused = focusedMatch();
    std::optional<TourLiveReply> reply;
    try {
        reply = co_await repo->live(id, focused);
    } catch (...) {
        // Retried by the timer.
    }
    if (!alive)
        co_return;
    m_pollInFlight = false;
    if (!reply || state().watching)
        co_return;
    for (const TourLiveSnap& snap : reply->live)
        applySnap(snap, std::nullopt);
    if (reply->viewers && *reply->viewers != state().viewers)
        update({.viewers = reply->viewers});
}

// ---- focus ----

std::optional<int> TournamentViewController::focusedMatch() const
{
    if (m_focus.empty())
        return std::nullopt;
    return m_focus.back();
}

void TournamentViewController::focusMatch(int idx)
{
    const auto before = focusedMatch();
    m_focus.push_back(idx);
    if (focusedMatch() != before)
        launch([this] { return tellFocus(); });
}

void TournamentViewController::unfocusMatch(int idx)
{
    const auto before = focusedMatch();
    const auto it = std::find(m_focus.rbegin(), m_focus.rend(), idx);
    if (it == m_focus.rend())
        return;
    m_focus.erase(std::next(it).base());
    if (focusedMatch() != before)
        launch([this] { return tellFocus(); });
}

QCoro::Task<void> TournamentViewController::tellFocus()
{
    if (!mounted() || !state().watching)
        co_return;
    auto& socket = service(socketServiceProvider);
    const auto focused = focusedMatch();
    if (!focused) {
        socket.emitAck(QStringLiteral("tour:unwatch_match"),
                       json::object{{"id", jsonf::jstr(m_id)}});
        co_return;
    }
    const int idx = *focused;
    const auto alive = this->alive();
    json::object request{{"id", jsonf::jstr(m_id)}, {"idx", idx}};
    const std::optional<json::object> ack =
        co_await socket.emitAck(QStringLiteral("tour:watch_match"), std::move(request));
    if (!alive || !acknowledged(ack) || focusedMatch() != idx)
        co_return;
    const json::object data = dataOf(*ack);
    TourClock::sync(data.if_contains("serverNow"));
    if (const json::value* live = data.if_contains("live"))
        if (auto snap = liveEntry(*live))
            applySnap(*snap, std::nullopt);
}

// ---- the user's actions ----

void TournamentViewController::afterRegistrationChange()
{
    m_container->invalidate(tournamentListProvider);
    m_container->notifier(myTournamentsProvider)->load();
}

QCoro::Task<std::optional<TournamentApiError>> TournamentViewController::registerFor()
{
    const auto alive = this->alive();
    auto repo = m_repo;
    const QString id = m_id;
    auto answer = co_await answerOf(repo->registerFor(id));
    const std::optional<TournamentApiError>& refusal = answer.refusal;
    const std::optional<Tournament>& returned = answer.reply;
    if (refusal) {
        if (alive && (!refusal->code() || *refusal->code() == QLatin1String("TOUR_CLOSED")))
            load();
        const std::optional<TournamentApiError> result = refusal;
        co_return result;
    }
    if (!alive)
        co_return std::nullopt;
    std::optional<Tournament> stored = returned ? returned : state().tournament;
    if (stored) {
        stored = stored->copyWith({.registered = true});
        update({.tournament = stored});
    }
    logDataEvent(QStringLiteral("tournament_register"), kindAndMode(stored));
    afterRegistrationChange();
    co_return std::nullopt;
}

QCoro::Task<std::optional<TournamentApiError>> TournamentViewController::unregister()
{
    const auto alive = this->alive();
    auto repo = m_repo;
    const QString id = m_id;
    auto answer = co_await answerOf(repo->unregister(id));
    const std::optional<TournamentApiError>& refusal = answer.refusal;
    const std::optional<Tournament>& returned = answer.reply;
    if (refusal) {
        if (alive)
            load();
        const std::optional<TournamentApiError> result = refusal;
        co_return result;
    }
    if (!alive)
        co_return std::nullopt;
    if (returned)
        update({.tournament = returned->copyWith({.registered = false})});
    afterRegistrationChange();
    co_return std::nullopt;
}

QCoro::Task<std::optional<TournamentApiError>> TournamentViewController::checkIn()
{
    const auto alive = this->alive();
    auto repo = m_repo;
    const QString id = m_id;
    auto answer = co_await answerOf(repo->checkIn(id));
    const std::optional<TournamentApiError>& refusal = answer.refusal;
    const TourCheckInReply& reply = answer.reply;
    if (refusal) {
        if (alive) {
            const auto& code = refusal->code();
            if (refusal->status() == 404 && code != QLatin1String("TOUR_NOT_FOUND"))
                update({.checkInUnsupported = true});
            else if (code == QLatin1String("TOUR_CHECKIN_CLOSED")
                     || code == QLatin1String("TOUR_NOT_REGISTERED"))
                load();
        }
        const std::optional<TournamentApiError> result = refusal;
        co_return result;
    }
    if (!alive)
        co_return std::nullopt;
    const std::optional<Tournament> before = state().tournament;
    if (before) {
        const int count = reply.checkedInCount.value_or(
            before->checkedIn ? before->checkedInCount : before->checkedInCount + 1);
        update({.tournament = before->copyWith({.checkedInCount = count, .checkedIn = true})});
    }
    logDataEvent(QStringLiteral("tournament_checkin"), kindAndMode(before));
    m_container->notifier(myTournamentsProvider)->load();
    co_return std::nullopt;
}

const platform::state::Family<platform::state::NotifierProvider<TournamentViewController>, QString>
    tournamentViewProvider =
        platform::state::NotifierProvider<TournamentViewController>::family<QString>(
            "tournamentView",
            [](Ref& ref, const QString& id) {
                auto controller = std::make_shared<TournamentViewController>(
                    ref.container(), ref.read(tournamentRepoProvider), id);
                ref.onDispose([c = controller.get()] { c->dispose(); });
                controller->start();
                return controller;
            },
            platform::state::autoDispose);

}  // namespace zirvel
