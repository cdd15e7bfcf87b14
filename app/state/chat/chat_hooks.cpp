#include "app/state/chat/chat_hooks.h"

#include "app/core/content/subject_pack_service.h"
#include "app/core/json/json_fields.h"
#include "app/state/duel/duel_mode_offer.h"
#include "app/state/duel/duel_providers.h"
#include "app/state/social/assistant_summary_controller.h"
#include "app/state/social/rooms_controller.h"

namespace zirvel {

AckResult AckResult::from(const std::optional<boost::json::object>& ack)
{
    if (!ack)
        return {};
    const auto* ok = ack->if_contains("ok");
    if (ok && ok->is_bool() && ok->as_bool())
        return AckResult{true, std::nullopt, std::nullopt};
    return AckResult{false, jsonf::lenient::string(ack->if_contains("code")),
                     jsonf::lenient::string(ack->if_contains("message"))};
}

const boost::json::object* AckResult::dataOf(const std::optional<boost::json::object>& ack)
{
    const auto* data = ack ? ack->if_contains("data") : nullptr;
    return data && data->is_object() ? &data->as_object() : nullptr;
}

QCoro::Task<AckResult> ChatHooks::refuseChallenge(QString, DuelMode, QString)
{
    co_return AckResult{};
}

namespace {

// Reaches a controller of the container while it lives; a hook called during tear-down does
// nothing.
template <typename P, typename F>
void withNotifier(platform::state::ContainerHandle handle, const P& provider, F&& use)
{
    platform::state::ProviderContainer* container = handle.get();
    if (!container || container->isDisposed())
        return;
    use(*container->notifier(provider));
}

QCoro::Task<AckResult> acceptThroughDuel(platform::state::ContainerHandle handle, QString messageId,
                                         DuelMode mode, QString subject)
{
    platform::state::ProviderContainer* container = handle.get();
    if (!container || container->isDisposed())
        co_return AckResult{};
    const std::shared_ptr<DuelController> duel = container->notifier(duelControllerProvider);
    const ChallengeAnswer answer =
        co_await duel->acceptChallenge(std::move(messageId), mode, std::move(subject));
    co_return AckResult{answer.ok, answer.code,
                        answer.message.isEmpty() ? std::nullopt
                                                 : std::optional<QString>(answer.message),
                        answer.mute};
}

}  // namespace

const platform::state::Provider<ChatHooks>
    chatHooksProvider("chatHooks", [](platform::state::Ref& ref) {
        ChatHooks hooks;
        const auto handle = ref.container().handle();
        hooks.setActiveRoom = [handle](std::optional<QString> room) {
            withNotifier(handle, roomsProvider,
                         [&](RoomsController& rooms) { rooms.setActive(std::move(room)); });
        };
        hooks.activeRoom = [handle] {
            std::optional<QString> active;
            withNotifier(handle, roomsProvider,
                         [&](RoomsController& rooms) { active = rooms.activeRoom(); });
            return active;
        };
        hooks.clearRoomUnread = [handle](const QString& room) {
            withNotifier(handle, roomsProvider,
                         [&](RoomsController& rooms) { rooms.clearUnread(room); });
        };
        hooks.setRoomMute = [handle](const ChatMute& mute) {
            withNotifier(handle, roomsProvider,
                         [&](RoomsController& rooms) { rooms.setMute(mute); });
        };
        hooks.acceptChallenge = [handle](QString messageId, DuelMode mode, QString subject) {
            return acceptThroughDuel(handle, std::move(messageId), mode, std::move(subject));
        };
        hooks.setOpenChallenge = [handle](const QString& messageId) {
            withNotifier(handle, duelControllerProvider,
                         [&](DuelController& duel) { duel.openChallengeId = messageId; });
        };
        hooks.challengeClosed = [handle](const QString& messageId) {
            withNotifier(handle, duelControllerProvider,
                         [&](DuelController& duel) { duel.challengeClosed(messageId); });
        };
        hooks.duelAssetsReady = [handle](DuelMode mode, const QString& subject) {
            platform::state::ProviderContainer* container = handle.get();
            if (!container || container->isDisposed())
                return true;
            return duelAssetsReady(mode, subject, *container->read(contentStoreProvider));
        };
        hooks.fetchDuelAssets = [handle](const QString& subject) {
            withNotifier(handle, duelControllerProvider,
                         [&](DuelController& duel) { duel.fetchDuelAssets(subject); });
        };
        hooks.assistantScreenOpen = [handle](bool open) {
            withNotifier(handle, assistantSummaryProvider,
                         [&](AssistantSummaryController& s) { s.setScreenOpen(open); });
        };
        return hooks;
    });

}  // namespace zirvel
