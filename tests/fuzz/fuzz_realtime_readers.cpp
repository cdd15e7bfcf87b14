// Realtime messages as the server may send them, to the controllers that read them: duels (every
// kind), races, the room list and a room's members. The signed-in user is "u1", the clock is fake
// and nothing is connected, so every message is handed straight to the listeners. The first byte
// picks the event name among those the app listens to; the rest is its data.
#include "app/core/content/content_store.h"
#include "app/core/content/subject_pack_service.h"
#include "app/core/services/app_config.h"
#include "app/core/services/socket_service.h"
#include "app/core/services/token_storage.h"
#include "app/state/auth_controller.h"
#include "app/state/chat/room_members_controller.h"
#include "app/state/duel/duel_providers.h"
#include "app/state/race/race_controller.h"
#include "app/state/social/rooms_controller.h"
#include "platform/state/container.h"
#include "platform/storage/preferences.h"
#include "platform/storage/secure_store.h"
#include "platform/time/fake_time.h"
#include "support/run_task.h"

#include <QCoreApplication>
#include <boost/json/parse.hpp>
#include <cstdint>

using namespace zirvel;

namespace {
const platform::state::StateProvider<std::optional<QString>> fuzzUserProvider(
    "fuzzUser", [](platform::state::Ref&) { return std::optional<QString>(QStringLiteral("u1")); });

struct World {
    platform::time::FakeTime time;
    ContentStore store{ContentStoreOptions{}};
    SubjectPackService packs{&store};
    std::unique_ptr<platform::state::ProviderContainer> container;
    std::vector<std::shared_ptr<void>> keep;
};
World* g_world = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("ZIRVEL_TEST_HARNESS", "1");
    static QCoreApplication app(*argc, *argv);
    platform::storage::setPreferences(std::make_shared<platform::storage::MemoryPreferences>());
    platform::storage::setSecureStore(std::make_shared<platform::storage::FakeSecureStore>());
    AppConfig::setBackendBaseUrl(QStringLiteral("http://127.0.0.1:1"));
    test::runTask(service(tokenStorageProvider).save(QStringLiteral("tok")));
    test::runTask(
        service(tokenStorageProvider)
            .saveUser(QStringLiteral(
                R"({"_id":"u1","email":"a@b.mn","name":"Bat","hasPassword":true,"linkedProviders":[]})")));

    g_world = new World;
    g_world->container = std::make_unique<platform::state::ProviderContainer>(
        std::vector<platform::state::Override>{
            duelUserIdProvider.overrideWith(
                [](platform::state::Ref& ref) { return ref.watch(fuzzUserProvider); }),
            contentStoreProvider.overrideWithValue(&g_world->store),
            subjectPackServiceProvider.overrideWithValue(&g_world->packs),
        });
    auto& c = *g_world->container;
    (void)c.read(authControllerProvider);
    for (int i = 0; i < 100 && c.read(authControllerProvider).loading; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    g_world->keep.push_back(c.notifier(duelControllerProvider));
    g_world->keep.push_back(c.notifier(raceControllerProvider));
    g_world->keep.push_back(c.notifier(roomsProvider));
    g_world->keep.push_back(c.notifier(roomMembersProvider(QStringLiteral("r1"))));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QStringList& names = SocketService::republishedEvents();
    SocketEvent event;
    event.name = names[data[0] % names.size()];
    boost::system::error_code ec;
    boost::json::value v = boost::json::parse(
        std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), ec);
    if (ec || !v.is_object())
        return 0;
    event.data = std::move(v.as_object());
    service(socketServiceProvider).deliverForTest(event);
    // Work the handlers deferred, and a few ticks of the fake clock for their timers.
    QCoreApplication::processEvents();
    g_world->time.advanceMs(250);
    QCoreApplication::processEvents();
    return 0;
}
