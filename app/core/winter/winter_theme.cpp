#include "app/core/winter/winter_theme.h"

#include "platform/state/services.h"
#include "platform/storage/preferences.h"
#include "platform/time/clock.h"
#include "platform/ui/paint/subtree_cache.h"
#include "platform/ui/scene/context.h"

#include <QGraphicsScene>

namespace zirvel {

using platform::state::Notifier;

namespace {
struct State {
    Notifier<bool> enabled{false};
    Notifier<bool> newYear{false};
    Notifier<bool> userOn{true};
    Notifier<int> focusDepth{0};
    Notifier<bool> remoteWinter{true};
    Notifier<bool> remoteNewYear{false};
    std::function<QDateTime()> now;
    bool wired = false;
    std::vector<platform::state::Subscription> wiring;
    platform::time::Timer seasonEnd;
};

const platform::state::ServiceProvider<State>
    winterProvider("winterTheme", [](platform::state::Ref&) { return std::make_shared<State>(); });

State& state()
{
    return service(winterProvider);
}

QDateTime localNow(const State& s)
{
    return s.now ? s.now() : platform::time::now().toLocalTime();
}

void sync(State& s)
{
    s.enabled.setValue(s.remoteWinter.value() && s.userOn.value());
    s.newYear.setValue(s.remoteNewYear.value() && s.userOn.value()
                       && WinterTheme::isNewYearSeason(localNow(s)));
}

void scheduleSeasonEnd(State& s)
{
    s.seasonEnd.cancel();
    const QDateTime now = localNow(s);
    if (!WinterTheme::isNewYearSeason(now))
        return;
    const int year = now.date().month() == 12 ? now.date().year() + 1 : now.date().year();
    const QDateTime end(QDate(year, 1, 3), QTime(0, 0), now.timeSpec());
    const qint64 ms = std::max<qint64>(0, now.msecsTo(end));
    s.seasonEnd = platform::time::after(std::chrono::milliseconds(ms), [&s] { sync(s); });
}
}  // namespace

Notifier<bool>& WinterTheme::enabled()
{
    return state().enabled;
}

Notifier<bool>& WinterTheme::newYear()
{
    return state().newYear;
}

Notifier<bool>& WinterTheme::userOn()
{
    return state().userOn;
}

Notifier<int>& WinterTheme::focusDepth()
{
    return state().focusDepth;
}

Notifier<bool>& WinterTheme::remoteWinter()
{
    return state().remoteWinter;
}

Notifier<bool>& WinterTheme::remoteNewYear()
{
    return state().remoteNewYear;
}

void WinterTheme::setClock(std::function<QDateTime()> now)
{
    state().now = std::move(now);
}

bool WinterTheme::isNewYearSeason(const QDateTime& t)
{
    const QDate d = t.date();
    return d.month() == 12 || (d.month() == 1 && d.day() <= 2);
}

QCoro::Task<void> WinterTheme::init()
{
    try {
        const auto off = co_await platform::storage::preferences().getBool(
            QStringLiteral("winter_theme_off_v1"));
        state().userOn.setValue(!off.value_or(false));
    } catch (...) {
        // An unreadable store counts as not opted out.
    }
    auto& s = state();
    if (!s.wired) {
        s.wired = true;
        // The state owns the subscriptions, so they never outlive it.
        s.wiring.push_back(s.remoteWinter.listen([&s](const bool&) { sync(s); }));
        s.wiring.push_back(s.remoteNewYear.listen([&s](const bool&) { sync(s); }));
        s.wiring.push_back(s.userOn.listen([&s](const bool&) { sync(s); }));
    }
    sync(s);
    scheduleSeasonEnd(s);
}

// ---- places ----

WinterScope::WinterScope(QGraphicsItem* parent)
    : QGraphicsObject(parent)
{
    setFlag(ItemHasNoContents);
    m_winter = WinterTheme::enabled().listen([this](const bool&) { changed(); });
    m_newYear = WinterTheme::newYear().listen([this](const bool&) { changed(); });
}

void WinterScope::changed()
{
    // Caps, drifts and wintry backgrounds are decided while painting: cached pictures of them
    // are stale now, and everything below is drawn again.
    platform::ui::SubtreeCache::invalidateAll();
    if (scene())
        scene()->update();
    Q_EMIT flagsChanged();
}

bool WinterScope::isOn(const QGraphicsItem* place)
{
    return platform::ui::findInContext<WinterScope>(place) && WinterTheme::enabled().value();
}

bool WinterScope::snowsOn(const QGraphicsItem* place)
{
    return isOn(place) && !WinterFocus::inside(place);
}

bool WinterScope::newYearOn(const QGraphicsItem* place)
{
    return platform::ui::findInContext<WinterScope>(place) && WinterTheme::newYear().value()
           && !WinterFocus::inside(place);
}

WinterFocus::WinterFocus(QGraphicsItem* parent)
    : QGraphicsObject(parent)
{
    setFlag(ItemHasNoContents);
    // The count changes one frame after the region appears or goes.
    platform::time::afterNextFrame([] {
        auto& depth = WinterTheme::focusDepth();
        depth.setValue(depth.value() + 1);
    });
}

WinterFocus::~WinterFocus()
{
    platform::time::afterNextFrame([] {
        auto& depth = WinterTheme::focusDepth();
        depth.setValue(std::max(0, depth.value() - 1));
    });
}

bool WinterFocus::inside(const QGraphicsItem* place)
{
    return platform::ui::findInContext<WinterFocus>(place) != nullptr;
}

namespace {
constexpr int kNoSnowCapMark = 0x5CA9;
}

bool NoSnowCap::inside(const QGraphicsItem* place)
{
    for (auto* it = const_cast<QGraphicsItem*>(place); it; it = platform::ui::contextParent(it)) {
        if (it->data(kNoSnowCapMark).toBool())
            return true;
        if (auto* object = it->toGraphicsObject(); object && qobject_cast<NoSnowCap*>(object))
            return true;
    }
    return false;
}

void NoSnowCap::mark(QGraphicsItem* item)
{
    item->setData(kNoSnowCapMark, true);
}

}  // namespace zirvel
