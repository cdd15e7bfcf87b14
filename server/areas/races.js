// Dice races over the realtime channel (the rules: realtime/races.js), among learners and the
// bots a host adds; a player invites friends who are online and not in a duel. A race won against at least one other person gives its winner experience and
// a race win on the leaderboard; a race among bots alone gives nothing.
"use strict";

const { createRaces } = require("../realtime/races");

const WIN_XP = 15;

// options.races: the rules' timings ({countdownMs, turnMs, botRollMs, inviteMs}) and nextFace, for tests.
function register(server) {
    const races = createRaces({
        toRoom: (roomId, name, payload) => server.io.to(`race:${roomId}`).emit(name, payload),
        join: (socket, roomId) => socket.join(`race:${roomId}`),
        enforceTurns: true,
        log: server.log,
        toUser: (userId, name, payload) => server.services.people.toUser(userId, name, payload),
        // Friends only, never across a block, and only someone who is here and not in a duel.
        canInvite: (from, toUserId) => {
            const people = server.services.people;
            if (!people.brief(toUserId)) return { code: "BAD_REQUEST", message: "Найз олдсонгүй" };
            if (people.isBlocked(from.id, toUserId) || !people.areFriends(from.id, toUserId)) return { code: "NOT_FRIENDS" };
            if (!people.isOnline(toUserId)) return { code: "OFFLINE", message: "Найз тань холбогдоогүй байна" };
            if (server.services.duels.isPlaying(toUserId)) return { code: "TARGET_BUSY" };
            return null;
        },
        onEnd: (room, ranking) => {
            const people = ranking.filter((p) => !p.isBot);
            if (people.length < 2 || ranking[0].isBot)
                return;
            server.db.transaction(() => server.services.people.award(ranking[0].id, { xp: WIN_XP, raceWin: true }))();
        },
        ...(server.options.races || {}),
    });
    server.services.races = races;
    server.realtimeHandlers.push((socket) => {
        const user = server.services.people.brief(socket.data.userId);
        if (user)
            races.attach(socket, { id: user.id, name: user.name });
    });
}

function stop(server) {
    server.services.races.stop();
}

module.exports = { name: "races", register, stop };
