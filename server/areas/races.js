// Dice races over the realtime channel (the rules: realtime/races.js), among learners and the
// bots a host adds. A race won against at least one other person gives its winner experience and
// a race win on the leaderboard; a race among bots alone gives nothing.
"use strict";

const { createRaces } = require("../realtime/races");

const WIN_XP = 15;

// options.races: the rules' timings ({countdownMs, turnMs, botRollMs}) and nextFace, for tests.
function register(server) {
    const races = createRaces({
        toRoom: (roomId, name, payload) => server.io.to(`race:${roomId}`).emit(name, payload),
        join: (socket, roomId) => socket.join(`race:${roomId}`),
        enforceTurns: true,
        log: server.log,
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
