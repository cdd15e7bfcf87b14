#include "app/core/services/presence.h"

#include "app/core/json/json_fields.h"
#include "app/core/services/socket_service.h"

#include <QString>

namespace zirvel {

namespace json = boost::json;

namespace {

struct StoredScreen {
    std::optional<json::object> screen;
};

const platform::state::ServiceProvider<StoredScreen>
    storedScreenProvider("presenceScreen",
                         [](platform::state::Ref&) { return std::make_shared<StoredScreen>(); });

std::optional<json::object>& stored()
{
    return service(storedScreenProvider).screen;
}

void report(json::value screen)
{
    service(socketServiceProvider)
        .emit(QStringLiteral("presence:update"), json::object{{"screen", std::move(screen)}});
}

}  // namespace

void Presence::set(const QString& id, const QString& type, const std::optional<QString>& title)
{
    json::object screen;
    screen["type"] = jsonf::jstr(type);
    screen["id"] = jsonf::jstr(id);
    if (title)
        screen["title"] = jsonf::jstr(*title);
    stored() = screen;
    report(std::move(screen));
}

void Presence::clear()
{
    stored() = json::object{{"type", "home"}};
    report(*stored());
}

void Presence::leave(const QString& id, const QString& type)
{
    const std::optional<json::object>& now = stored();
    const auto field = [&](const char* name) -> QString {
        const json::value* v = now ? now->if_contains(name) : nullptr;
        return v && v->is_string() ? jsonf::text(v->as_string()) : QString();
    };
    if (field("type") == type && field("id") == id)
        clear();
}

void Presence::pause()
{
    report(nullptr);
}

void Presence::resend()
{
    if (stored())
        report(*stored());
}

const std::optional<json::object>& Presence::current()
{
    return stored();
}

}  // namespace zirvel
