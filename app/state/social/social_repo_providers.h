#pragma once
// The repositories of the social and realtime features, each built on the API client's HTTP
// client. Tests override them with repositories pointed at a local server.
#include "app/state/repository_providers.h"

namespace zirvel {

class FriendsRepository;
class RoomRepository;
class ChatRepository;
class AssistantRepository;
class DuelRepository;
class LeaderboardRepository;
class TournamentRepository;
class PollRepository;
class ModNoticeRepository;

extern const SharedProvider<FriendsRepository> friendsRepoProvider;
extern const SharedProvider<RoomRepository> roomRepoProvider;
extern const SharedProvider<ChatRepository> chatRepoProvider;
extern const SharedProvider<AssistantRepository> assistantRepoProvider;
extern const SharedProvider<DuelRepository> duelRepoProvider;
extern const SharedProvider<LeaderboardRepository> leaderboardRepoProvider;
extern const SharedProvider<TournamentRepository> tournamentRepoProvider;
extern const SharedProvider<PollRepository> pollRepoProvider;
extern const SharedProvider<ModNoticeRepository> modNoticeRepoProvider;

}  // namespace zirvel
