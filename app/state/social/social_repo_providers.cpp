#include "app/state/social/social_repo_providers.h"

#include "app/core/services/api_client.h"
#include "app/data/repositories/assistant_repository.h"
#include "app/data/repositories/duel_repository.h"
#include "app/data/repositories/friends_repository.h"
#include "app/data/repositories/leaderboard_repository.h"
#include "app/data/repositories/moderation_repository.h"
#include "app/data/repositories/room_repository.h"
#include "app/data/repositories/tournament_repository.h"

namespace zirvel {

using platform::state::Ref;

namespace {

template <typename Repo> std::shared_ptr<Repo> onApi(Ref&)
{
    return std::make_shared<Repo>(service(apiClientProvider).http());
}

}  // namespace

const SharedProvider<FriendsRepository> friendsRepoProvider("friendsRepo",
                                                            onApi<FriendsRepository>);
const SharedProvider<RoomRepository> roomRepoProvider("roomRepo", onApi<RoomRepository>);
const SharedProvider<ChatRepository> chatRepoProvider("chatRepo", onApi<ChatRepository>);
const SharedProvider<AssistantRepository> assistantRepoProvider("assistantRepo",
                                                                onApi<AssistantRepository>);
const SharedProvider<DuelRepository> duelRepoProvider("duelRepo", onApi<DuelRepository>);
const SharedProvider<LeaderboardRepository> leaderboardRepoProvider("leaderboardRepo",
                                                                    onApi<LeaderboardRepository>);
const SharedProvider<TournamentRepository> tournamentRepoProvider("tournamentRepo",
                                                                  onApi<TournamentRepository>);
const SharedProvider<PollRepository> pollRepoProvider("pollRepo", onApi<PollRepository>);
const SharedProvider<ModNoticeRepository> modNoticeRepoProvider("modNoticeRepo",
                                                                onApi<ModNoticeRepository>);

}  // namespace zirvel
