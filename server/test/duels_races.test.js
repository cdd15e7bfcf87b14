// Duels and dice races over the realtime channel of the real server: a duel against the bot to
// its end, one between two learners that counts on the leaderboard, a race to the goal, race
// invitations between friends, a race and a duel taken up again on a new connection, and
// messages of every wrong shape answered with refusals.
"use strict";

const assert = require("node:assert/strict");
const { test } = require("node:test");
const { startServer, registerLearner, befriend, connect, ask, next } = require("./helpers");

const FAST = {
    duels: { "--countdown-ms": 30, "--bot-answer-ms": 10, "--bot-offer-ms": 100 },
    races: { countdownMs: 20, botRollMs: 10, nextFace: () => 6 },
    tournaments: { tickMs: 0 },
};
// Each mode's right options, in order (the referee keeps them; the app learns each one from the
// acknowledgement of its answer).
const { ROUNDS } = require("../sample/duel_rounds");
const rightOf = (mode) => ROUNDS[mode].map((r) => r.correct);
const RIGHT = rightOf("quiz_blitz");
const WRONG = (mode) => ROUNDS[mode].map((r) => (r.correct + 1) % r.options.length);

async function playQuiz(socket, start, choices) {
    const acks = [];
    for (let round = 0; round < choices.length; ++round)
        acks.push(await ask(socket, "duel:answer", { duelId: start.duelId, round, choice: choices[round] }));
    return acks;
}

// Answers the first question once the countdown is over.
async function untilStarted(start) {
    while (Date.now() < start.startAt)
        await new Promise((resolve) => setImmediate(resolve));
}

test("a duel against the bot is played to its end and kept in the history, with no experience", async (t) => {
    const { server, call } = await startServer(t, { server: FAST });
    const learner = await registerLearner(call);
    const socket = await connect(t, server.origin, learner.token);

    const started = next(socket, "duel:start");
    assert.deepEqual(await ask(socket, "duel:queue_join", { mode: "quiz_blitz", vsBot: true }), { ok: true, data: {} });
    const start = await started;
    assert.equal(start.opponent.isBot, true);
    assert.equal(start.rounds.length, RIGHT.length);
    assert.ok(start.rounds.every((r) => r.correct === undefined), "the right options stay on the server");

    await untilStarted(start);
    const ended = next(socket, "duel:end");
    const acks = await playQuiz(socket, start, RIGHT);
    assert.ok(acks.every((a) => a.data.isCorrect));
    assert.deepEqual(await ask(socket, "duel:answer", { duelId: start.duelId, round: 1, choice: 1 }),
        { ok: false, code: "BAD_ROUND", message: "Энэ асуулт биш" }, "a round is answered once");
    const end = await ended;
    assert.equal(end.result, "win");
    assert.equal(end.xpGained, 0);

    const history = (await call("GET", "/api/me/duels", { token: learner.token })).json;
    assert.deepEqual(history.stats, { wins: 1, losses: 0, draws: 0 });
    assert.equal(history.items[0].mode, "quiz_blitz");
    assert.deepEqual(history.items[0].opponent, { name: "Болд", isBot: true, score: RIGHT.length / 2 });
    const board = (await call("GET", "/api/me/leaderboard?scope=global", { token: learner.token })).json;
    assert.equal(board.me.xp, 0);
    assert.equal(board.me.duelWins, 0, "a win over the bot is no leaderboard win");
});

test("two learners paired in one mode duel each other; the result counts on the leaderboard and survives a restart", async (t) => {
    const first = await startServer(t, { server: FAST });
    const a = await registerLearner(first.call, { name: "Ану" });
    const b = await registerLearner(first.call, { name: "Бат" });
    const sa = await connect(t, first.server.origin, a.token);
    const sb = await connect(t, first.server.origin, b.token);

    const waiting = await ask(sa, "duel:queue_join", { mode: "compare" });
    assert.ok(waiting.data.botOfferAt > waiting.data.queuedAt, "alone in the queue, the bot is offered later");
    const [startA, startB] = await Promise.all([next(sa, "duel:start"), next(sb, "duel:start"), ask(sb, "duel:queue_join", { mode: "compare" })]);
    assert.equal(startA.duelId, startB.duelId);
    assert.deepEqual([startA.opponent.name, startB.opponent.name], ["Бат", "Ану"]);

    await untilStarted(startA);
    const progress = next(sb, "duel:opponent_progress", (p) => p.answered === ROUNDS.compare.length);
    const ends = Promise.all([next(sa, "duel:end"), next(sb, "duel:end")]);
    await playQuiz(sa, startA, rightOf("compare"));
    assert.equal((await progress).score, ROUNDS.compare.length);
    await playQuiz(sb, startB, WRONG("compare"));
    const [endA, endB] = await ends;
    assert.deepEqual([endA.result, endB.result], ["win", "loss"]);
    assert.deepEqual([endA.xpGained, endB.xpGained], [20, 5]);

    await first.server.close();
    const second = await startServer(t, { dataDir: first.dataDir, server: FAST });
    const board = (await second.call("GET", "/api/me/leaderboard", { token: b.token })).json;
    const rowOf = (id) => board.items.find((r) => r.id === id);
    assert.deepEqual([rowOf(a.id).xp, rowOf(a.id).duelWins], [20, 1]);
    assert.ok(rowOf(a.id).rank < rowOf(b.id).rank);
    assert.deepEqual(board.me, { rank: rowOf(b.id).rank, xp: 5, duelWins: 0, raceWins: 0, stars: 0 });
    const history = (await second.call("GET", "/api/me/duels?limit=5", { token: a.token })).json;
    assert.equal(history.items[0].opponent.name, "Бат");
});

test("every mode the app offers starts against the bot", async (t) => {
    const { server, call } = await startServer(t, { server: FAST });
    const learner = await registerLearner(call);
    const socket = await connect(t, server.origin, learner.token);
    const modes = [...server.services.duels.modes];
    assert.equal(modes.length, 18);
    for (const mode of modes) {
        const started = next(socket, "duel:start");
        assert.equal((await ask(socket, "duel:queue_join", { mode, vsBot: true })).ok, true, mode);
        const start = await started;
        assert.equal(start.mode, mode);
        socket.emit("duel:leave", { duelId: start.duelId });
        await next(socket, "duel:end");
    }
});

test("the periodic-table duel gives one point a right find, as the other modes give a right answer", async (t) => {
    const { server, call } = await startServer(t, { server: FAST });
    const learner = await registerLearner(call);
    const socket = await connect(t, server.origin, learner.token);
    const started = next(socket, "duel:start");
    assert.equal((await ask(socket, "duel:queue_join", { mode: "periodic", vsBot: true })).ok, true);
    const start = await started;
    const rounds = start.periodic.rounds;
    assert.ok(rounds.length >= 2);
    await untilStarted(start);
    const ended = next(socket, "duel:end");
    const scores = [];
    for (let round = 0; round < rounds.length; ++round) {
        // The first find is right, the second wrong, the rest right.
        const choice = round === 1 ? rounds[round].number + 1 : rounds[round].number;
        scores.push((await ask(socket, "duel:answer", { duelId: start.duelId, round, choice })).data.score);
    }
    assert.deepEqual(scores, rounds.map((_, i) => (i === 0 ? 1 : i)));
    const end = await ended;
    assert.equal(end.you.score, rounds.length - 1);
});

test("malformed realtime messages get refusals and the server goes on", async (t) => {
    const { server, call } = await startServer(t, { server: FAST });
    const learner = await registerLearner(call);
    const socket = await connect(t, server.origin, learner.token);
    const cases = [
        ["duel:queue_join", { mode: "chess" }, "BAD_MODE"],
        ["duel:queue_join", { mode: { $gt: "" } }, "BAD_MODE"],
        ["duel:answer", null, "NO_DUEL"],
        ["duel:answer", { duelId: ["duel-1"] }, "NO_DUEL"],
        ["duel:xo_move", "x".repeat(10000), "NO_DUEL"],
        ["duel:rematch", 42, "REMATCH_GONE"],
        ["race:create", { goal: 1e9 }, "BAD_GOAL"],
        ["race:create", { goal: 20, theme: "<script>" }, "BAD_THEME"],
        ["race:join", { roomId: { toString: "race-1" } }, "RACE_NOT_FOUND"],
        ["race:roll", { raceId: "race-404" }, "NOT_NOW"],
        ["race:start_request", [], "NOT_HOST"],
        ["tour:join_match", { id: "x", idx: "0" }, "BAD_REQUEST"],
        ["tour:join_match", { id: "nope", idx: 0 }, "TOUR_NOT_FOUND"],
        ["tour:watch", { id: 7 }, "BAD_REQUEST"],
        ["duel:invite", { toUserId: "nobody" }, "BAD_REQUEST"],
        ["duel:invite_respond", { inviteId: "inv_x", accept: true }, "INVITE_GONE"],
    ];
    for (const [event, payload, code] of cases)
        assert.equal((await ask(socket, event, payload)).code, code, `${event} ${JSON.stringify(payload).slice(0, 40)}`);
    // Messages without an acknowledgement, and with nonsense, leave nothing broken.
    socket.emit("duel:leave", { duelId: { length: 1 } });
    socket.emit("race:leave");
    socket.emit("presence:update", "x");
    assert.equal((await ask(socket, "duel:queue_watch", {})).ok, true);
    assert.equal((await call("GET", "/api/config")).status, 200);
});

test("a card, hot/cold or balloon move for a duel that is gone, someone else's or of another mode is refused as NO_DUEL", async (t) => {
    const { server, call } = await startServer(t, { server: FAST });
    const owner = await registerLearner(call);
    const stranger = await registerLearner(call);
    const so = await connect(t, server.origin, owner.token);
    const ss = await connect(t, server.origin, stranger.token);
    const started = next(so, "duel:start");
    assert.equal((await ask(so, "duel:queue_join", { mode: "cards", vsBot: true })).ok, true);
    const { duelId } = await started;
    // A refusal that never comes fails here rather than stalling the run.
    const answered = (socket, event, payload) => new Promise((resolve) =>
        socket.timeout(5000).emit(event, payload, (err, ack) => resolve(err ? "no answer" : ack.code)));
    const cases = [
        [ss, "duel:pick", { duelId, round: 0, card: 1 }],
        [ss, "duel:tap", { duelId, round: 0, number: 1 }],
        [ss, "duel:pop", { duelId, id: 1 }],
        [so, "duel:tap", { duelId, round: 0, number: 1 }],
        [so, "duel:pop", { duelId, id: 1 }],
        [so, "duel:pick", { duelId: "duel-404", round: 0, card: 1 }],
        [ss, "duel:tap", null],
        [ss, "duel:pop", "x".repeat(1000)],
    ];
    for (const [socket, event, payload] of cases)
        assert.equal(await answered(socket, event, payload), "NO_DUEL", `${socket === so ? "owner" : "stranger"} ${event} ${JSON.stringify(payload).slice(0, 40)}`);
    // The owner's duel goes on: its own move is still taken.
    assert.notEqual(await answered(so, "duel:pick", { duelId, round: 0, card: -1 }), "NO_DUEL");
});

test("a race among learners and a bot runs turn by turn to the goal; its winner gets a race win", async (t) => {
    const { server, call } = await startServer(t, { server: FAST });
    const host = await registerLearner(call, { name: "Хүслэн" });
    const guest = await registerLearner(call, { name: "Тэмүүжин" });
    const sh = await connect(t, server.origin, host.token);
    const sg = await connect(t, server.origin, guest.token);

    const created = await ask(sh, "race:create", { goal: 13, theme: "lab" });
    const roomId = created.data.roomId;
    assert.equal((await ask(sg, "race:join", { roomId })).ok, true);
    assert.equal((await ask(sh, "race:add_bot", { roomId })).ok, true);
    assert.equal((await ask(sg, "race:add_bot", { roomId })).code, "NOT_HOST");
    assert.equal((await ask(sg, "race:start_request", { roomId })).code, "NOT_HOST");

    // Each learner rolls on its own turns (and answers a question tile wrong); the bot rolls itself.
    const play = (socket, id) => {
        socket.on("race:turn", (p) => { if (p.turnUserId === id) socket.emit("race:roll", { raceId: p.raceId }, () => {}); });
        socket.on("race:question", (p) => { if (p.userId === id) socket.emit("race:answer", { raceId: p.raceId, choice: 9 }, () => {}); });
    };
    play(sh, host.id);
    play(sg, guest.id);
    const started = next(sg, "race:start");
    const ended = next(sg, "race:end");
    assert.equal((await ask(sh, "race:start_request", { roomId })).ok, true);
    const start = await started;
    assert.deepEqual(start.order, [host.id, guest.id, "bot-1"]);
    const end = await ended;
    // Sixes on a board of 13: the host reaches 7 (a question tile in seven: 4, 11), then 13.
    assert.equal(end.winnerUserId, host.id);
    assert.deepEqual(end.ranking.map((r) => r.pos), [13, 7, 7]);

    const board = (await call("GET", "/api/me/leaderboard", { token: host.token })).json;
    assert.deepEqual([board.me.raceWins, board.me.xp], [1, 15]);
});

test("a learner whose connection drops in a duel takes it up again on a new one, with the answers so far", async (t) => {
    const { server, call } = await startServer(t, { server: FAST });
    const learner = await registerLearner(call);
    const first = await connect(t, server.origin, learner.token);
    const started = next(first, "duel:start");
    await ask(first, "duel:queue_join", { mode: "quiz_blitz", vsBot: true });
    const start = await started;
    await untilStarted(start);
    await ask(first, "duel:answer", { duelId: start.duelId, round: 0, choice: 0 });
    first.close();

    let resuming;
    const again = await connect(t, server.origin, learner.token, (socket) => { resuming = next(socket, "duel:resume"); });
    const resumed = await resuming;
    assert.equal(resumed.duelId, start.duelId);
    assert.deepEqual(resumed.rounds, start.rounds);
    assert.deepEqual(resumed.you, { score: 1, cursor: 1, answers: [{ round: 0, choice: 0, correct: 0, isCorrect: true }] });
    const ended = next(again, "duel:end");
    for (let round = 1; round < RIGHT.length; ++round)
        assert.equal((await ask(again, "duel:answer", { duelId: start.duelId, round, choice: RIGHT[round] })).ok, true);
    assert.equal((await ended).you.score, RIGHT.length);
});

test("a race invitation reaches a friend only; a refusal and a lapse tell the inviter, an acceptance joins the lobby", async (t) => {
    const { server, call } = await startServer(t, { server: { ...FAST, races: { ...FAST.races, inviteMs: 150 } } });
    const host = await registerLearner(call, { name: "Хүслэн" });
    const friend = await registerLearner(call, { name: "Номин" });
    const stranger = await registerLearner(call, { name: "Гэрэл" });
    const away = await registerLearner(call, { name: "Дөлгөөн" });
    await befriend(call, host, friend);
    await befriend(call, host, away);
    const sh = await connect(t, server.origin, host.token);
    const sf = await connect(t, server.origin, friend.token);
    const ss = await connect(t, server.origin, stranger.token);
    const roomId = (await ask(sh, "race:create", { goal: 20, theme: "lab" })).data.roomId;

    const refusals = [
        [sh, { roomId, toUserId: stranger.id }, "NOT_FRIENDS"],
        [sh, { roomId, toUserId: away.id }, "OFFLINE"],
        [sh, { roomId, toUserId: host.id }, "BAD_REQUEST"],
        [sh, { roomId: "race-404", toUserId: friend.id }, "ROOM_GONE"],
        [ss, { roomId, toUserId: friend.id }, "ROOM_GONE"],
        [sh, { roomId, toUserId: ["x"] }, "BAD_REQUEST"],
    ];
    for (const [socket, payload, code] of refusals)
        assert.equal((await ask(socket, "race:invite", payload)).code, code, JSON.stringify(payload));
    // A code the app words itself comes without a message of the server's.
    assert.deepEqual(await ask(sh, "race:invite", { roomId, toUserId: stranger.id }), { ok: false, code: "NOT_FRIENDS" });

    let invited = next(sf, "race:invited");
    const sent = await ask(sh, "race:invite", { roomId, toUserId: friend.id });
    assert.equal(sent.ok, true);
    const first = await invited;
    assert.deepEqual({ ...first, expiresAt: typeof first.expiresAt },
        { inviteId: sent.data.inviteId, roomId, from: { id: host.id, name: "Хүслэн" }, goal: 20, theme: "lab", expiresAt: "number" });
    assert.equal((await ask(sh, "race:invite", { roomId, toUserId: friend.id })).code, "ALREADY_INVITED");
    assert.equal((await ask(ss, "race:invite_respond", { inviteId: first.inviteId, accept: true })).code, "INVITE_EXPIRED",
        "only the invited friend answers");

    const declined = next(sh, "race:invite_result");
    assert.equal((await ask(sf, "race:invite_respond", { inviteId: first.inviteId, accept: false })).ok, true);
    assert.deepEqual(await declined, { inviteId: first.inviteId, roomId, status: "declined", toUserId: friend.id });

    const lapsed = next(sh, "race:invite_result");
    invited = next(sf, "race:invited");
    await ask(sh, "race:invite", { roomId, toUserId: friend.id });
    const second = await invited;
    assert.equal((await lapsed).status, "expired");
    assert.equal((await ask(sf, "race:invite_respond", { inviteId: second.inviteId, accept: true })).code, "INVITE_EXPIRED");

    invited = next(sf, "race:invited");
    await ask(sh, "race:invite", { roomId, toUserId: friend.id });
    const third = await invited;
    const lobby = next(sh, "race:lobby");
    assert.deepEqual(await ask(sf, "race:invite_respond", { inviteId: third.inviteId, accept: true }), { ok: true, data: { roomId } });
    assert.deepEqual((await lobby).players.map((p) => p.id), [host.id, friend.id]);
    assert.equal((await ask(sh, "race:invite", { roomId, toUserId: friend.id })).code, "ALREADY_IN_RACE");
    assert.equal((await ask(sh, "race:start_request", { roomId })).ok, true, "the friend who accepted plays");
});

test("a learner whose connection drops in a race keeps their place and gets the race back on a new connection", async (t) => {
    const { server, call } = await startServer(t, { server: FAST });
    const host = await registerLearner(call, { name: "Хүслэн" });
    const guest = await registerLearner(call, { name: "Тэмүүжин" });
    const sh = await connect(t, server.origin, host.token);
    const first = await connect(t, server.origin, guest.token);
    const roomId = (await ask(sh, "race:create", { goal: 30, theme: "space" })).data.roomId;
    await ask(first, "race:join", { roomId });
    const turn = next(sh, "race:turn");
    await ask(sh, "race:start_request", { roomId });
    const rolled = next(sh, "race:rolled");
    assert.equal((await turn).turnUserId, host.id);
    await ask(sh, "race:roll", { raceId: roomId });
    await rolled;

    const gone = next(sh, "race:player_disconnected");
    first.close();
    const left = await gone;
    assert.deepEqual([left.raceId, left.userId], [roomId, guest.id]);

    const back = next(sh, "race:player_reconnected");
    let resuming;
    const again = await connect(t, server.origin, guest.token, (socket) => { resuming = next(socket, "race:resume"); });
    const resumed = await resuming;
    assert.equal((await back).userId, guest.id);
    assert.deepEqual([resumed.raceId, resumed.status, resumed.goal, resumed.theme, resumed.hostId],
        [roomId, "playing", 30, "space", host.id]);
    assert.deepEqual(resumed.order, [host.id, guest.id]);
    assert.deepEqual(resumed.players.map((p) => [p.id, p.pos, p.connected]), [[host.id, 7, true], [guest.id, 1, true]]);
    assert.equal(resumed.tiles.length, 30);
    assert.equal(resumed.turnUserId, guest.id);
    assert.equal(typeof resumed.deadline, "number");

    // The new connection plays on: its roll moves the guest for everyone.
    const moved = next(sh, "race:rolled");
    assert.equal((await ask(again, "race:roll", { raceId: roomId })).ok, true);
    assert.equal((await moved).to, 7);
});

test("after a restart, a move in the duel the restart lost ends it on the player's side; one in a live duel does not", async (t) => {
    const { tempDir } = require("./helpers");
    const dataDir = tempDir();
    const before = await startServer(null, { server: FAST, dataDir });
    const learner = await registerLearner(before.call);
    const first = await connect(null, before.server.origin, learner.token);
    const started = next(first, "duel:start");
    await ask(first, "duel:queue_join", { mode: "quiz_blitz", vsBot: true });
    const lost = (await started).duelId;
    first.close();
    await before.server.close();

    const { server } = await startServer(t, { server: FAST, dataDir });
    const cancelled = [];
    const socket = await connect(t, server.origin, learner.token, (s) => s.on("duel:cancelled", (p) => cancelled.push(p)));
    assert.equal((await ask(socket, "duel:answer", { duelId: lost, round: 0, choice: 0 })).code, "NO_DUEL");
    assert.deepEqual(cancelled, [{ duelId: lost, reason: "gone" }]);

    // In a new duel, a late move of the lost one is refused and leaves the new duel alone.
    const again = next(socket, "duel:start");
    await ask(socket, "duel:queue_join", { mode: "quiz_blitz", vsBot: true });
    const start = await again;
    await untilStarted(start);
    assert.equal((await ask(socket, "duel:answer", { duelId: lost, round: 1, choice: 0 })).code, "NO_DUEL");
    assert.equal((await ask(socket, "duel:answer", { duelId: start.duelId, round: 0, choice: 0 })).ok, true);
    assert.equal(cancelled.length, 1);
});
