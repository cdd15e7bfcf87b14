// A tournament's whole life on the real server: registration, check-in, the start with bots in
// the free places, a learner's match played in its room against the bot, the champion; a no-show
// lost as a walkover; and a restart in the middle that keeps the bracket.
"use strict";

const assert = require("node:assert/strict");
const { test } = require("node:test");
const { startServer, registerLearner, connect, ask, next } = require("./helpers");

const MINUTE = 60000;
const OPTIONS = {
    duels: { "--countdown-ms": 20, "--bot-answer-ms": 5 },
    tournaments: { tickMs: 0, leadMs: 30 * MINUTE, windowMs: 10 * MINUTE, botAfterMs: 10, maxPlayers: 4 },
};

async function openTournament(call, token) {
    const list = (await call("GET", "/api/tournaments", { token })).json.items;
    const open = list.filter((t) => t.status === "registration");
    assert.equal(open.length, 1, "a fresh server has one tournament taking registrations");
    return open[0];
}

test("registration, check-in, a match against the bot in its room, and the champion", async (t) => {
    const { server, call, clock } = await startServer(t, { server: OPTIONS });
    const learner = await registerLearner(call, { name: "Оюу" });
    const other = await registerLearner(call, { name: "Мөнх" });
    const cup = await openTournament(call, learner.token);
    assert.equal(Date.parse(cup.startAt) - clock.now, 30 * MINUTE);

    const reg = await call("POST", `/api/tournaments/${cup.id}/register`, { token: learner.token, body: { v: 2 } });
    assert.equal(reg.status, 200);
    assert.deepEqual([reg.json.tournament.registered, reg.json.tournament.participantCount], [true, 1]);
    assert.equal((await call("POST", `/api/tournaments/${cup.id}/register`, { token: learner.token })).json.tournament.participantCount, 1,
        "registering twice counts once");
    assert.equal((await call("POST", `/api/tournaments/${cup.id}/register`, { token: other.token })).status, 200);
    assert.equal((await call("DELETE", `/api/tournaments/${cup.id}/register`, { token: other.token })).json.tournament.registered, false);
    assert.equal((await call("POST", `/api/tournaments/${cup.id}/checkin`, { token: learner.token })).json.code, "TOUR_CHECKIN_CLOSED",
        "check-in opens ten minutes before the start");

    clock.now = Date.parse(cup.startAt) - 5 * MINUTE;
    assert.equal((await call("POST", `/api/tournaments/${cup.id}/register`, { token: other.token })).json.code, "TOUR_CLOSED");
    assert.equal((await call("POST", `/api/tournaments/${cup.id}/checkin`, { token: other.token })).json.code, "TOUR_NOT_REGISTERED");
    assert.deepEqual((await call("POST", `/api/tournaments/${cup.id}/checkin`, { token: learner.token })).json, { checkedIn: true, checkedInCount: 1 });

    clock.now = Date.parse(cup.startAt);
    server.services.tournaments.tick();
    const running = (await call("GET", `/api/tournaments/${cup.id}`, { token: learner.token })).json.tournament;
    assert.equal(running.status, "running");
    assert.deepEqual(running.rounds.map((r) => r.label), ["Финал"], "one learner and one bot: a final");
    const [final] = running.matches;
    assert.equal(final.status, "ready");
    assert.equal(final.players[0].id, learner.id);
    assert.equal(Date.parse(final.deadline) - clock.now, 10 * MINUTE);
    const mine = (await call("GET", "/api/me/tournaments", { token: learner.token })).json.items;
    assert.deepEqual(mine.map((x) => [x.id, x.match.idx, x.match.status]), [[cup.id, 0, "ready"]]);
    assert.equal((await openTournament(call, learner.token)).id !== cup.id, true, "the next one opens");

    const socket = await connect(t, server.origin, learner.token);
    const outsider = await connect(t, server.origin, other.token);
    assert.equal((await ask(outsider, "tour:join_match", { id: cup.id, idx: 0 })).code, "NOT_IN_MATCH");
    const started = next(socket, "duel:start");
    const joined = await ask(socket, "tour:join_match", { id: cup.id, idx: 0 });
    assert.equal(joined.ok, true);
    const start = await started;
    assert.deepEqual(start.tournament, { id: cup.id, idx: 0, label: "Финал", name: cup.name });

    const watched = await ask(outsider, "tour:watch", { id: cup.id });
    assert.deepEqual(watched.data.live.map((l) => [l.idx, l.kind, l.snap.players[0].id]), [[0, "duel", learner.id]]);

    while (Date.now() < start.startAt)
        await new Promise((resolve) => setImmediate(resolve));
    const ended = next(socket, "duel:end");
    for (const [round, { correct: choice }] of require("../sample/duel_rounds").ROUNDS.quiz_blitz.entries())
        await ask(socket, "duel:answer", { duelId: start.duelId, round, choice });
    assert.equal((await ended).result, "win");
    assert.equal((await ask(socket, "duel:rematch", { duelId: start.duelId })).code, "REMATCH_GONE", "a match is played once");

    const finished = (await call("GET", `/api/tournaments/${cup.id}`)).json.tournament;
    assert.equal(finished.status, "finished");
    assert.deepEqual(finished.champion, { id: learner.id, name: "Оюу" });
    assert.deepEqual([finished.matches[0].status, finished.matches[0].winnerId], ["done", learner.id]);
    assert.deepEqual(finished.matches[0].players.map((p) => p.score), [10, 5]);
});

test("a learner who does not come loses the match as a walkover; a restart in the middle keeps the bracket", async (t) => {
    const first = await startServer(t, { server: OPTIONS });
    const players = [];
    for (const name of ["Ариун", "Билгүүн", "Гэрэл"])
        players.push(await registerLearner(first.call, { name }));
    const cup = await openTournament(first.call, players[0].token);
    for (const p of players)
        await first.call("POST", `/api/tournaments/${cup.id}/register`, { token: p.token });
    first.clock.now = Date.parse(cup.startAt);
    first.server.services.tournaments.tick();
    const started = (await first.call("GET", `/api/tournaments/${cup.id}`)).json.tournament;
    // Three learners and a bot in four places: the learners spread so that one meets the bot.
    assert.equal(started.matches.length, 3);
    const firstRound = started.matches.filter((m) => m.round === 0);
    assert.deepEqual(firstRound.map((m) => m.players.filter((p) => p.id.startsWith("bot-")).length), [1, 0]);
    assert.deepEqual(started.matches[2].feeders, [0, 1]);

    await first.server.close();
    const second = await startServer(t, { dataDir: first.dataDir, server: OPTIONS });
    const kept = (await second.call("GET", `/api/tournaments/${cup.id}`)).json.tournament;
    assert.deepEqual(kept.matches, started.matches, "the bracket survives the restart");

    // Nobody comes to either match: the bot goes on, and of two learners the first seed.
    second.clock.now = Date.parse(cup.startAt) + 11 * MINUTE;
    second.server.services.tournaments.tick();
    const after = (await second.call("GET", `/api/tournaments/${cup.id}`)).json.tournament;
    assert.deepEqual(after.matches.slice(0, 2).map((m) => [m.status, m.endReason]), [["walkover", "no_show"], ["walkover", "no_show"]]);
    assert.equal(after.matches[0].winnerId, firstRound[0].players[1].id);
    assert.equal(after.matches[2].status, "ready");
    second.clock.now += 11 * MINUTE;
    second.server.services.tournaments.tick();
    const done = (await second.call("GET", `/api/tournaments/${cup.id}`)).json.tournament;
    assert.equal(done.status, "finished");
    assert.equal(done.champion.id, after.matches[0].winnerId);
});

test("a tournament nobody registered for is cancelled at its start, and the tournament routes refuse bad ids", async (t) => {
    const { server, call, clock } = await startServer(t, { server: OPTIONS });
    const learner = await registerLearner(call);
    const cup = await openTournament(call, learner.token);
    clock.now = Date.parse(cup.startAt);
    server.services.tournaments.tick();
    assert.equal((await call("GET", `/api/tournaments/${cup.id}`)).json.tournament.status, "cancelled");
    const cases = [
        ["GET", "/api/tournaments/nope", 404, "TOUR_NOT_FOUND"],
        ["POST", "/api/tournaments/nope/register", 404, "TOUR_NOT_FOUND"],
        ["POST", `/api/tournaments/${cup.id}/register`, 409, "TOUR_CLOSED"],
        ["GET", "/api/me/tournaments", 401, "UNAUTHORIZED"],
    ];
    for (const [method, path, status, code] of cases) {
        const res = await call(method, path, { token: path === "/api/me/tournaments" ? undefined : learner.token });
        assert.deepEqual([res.status, res.json.code], [status, code], `${method} ${path}`);
    }
});

test("watchers hear check-ins, the draw, the match opening, its start and the champion as they happen", async (t) => {
    const { server, call, clock } = await startServer(t, { server: OPTIONS });
    const a = await registerLearner(call, { name: "Саруул" });
    const b = await registerLearner(call, { name: "Тэмүүжин" });
    const cup = await openTournament(call, a.token);
    assert.equal(Date.parse(cup.registerUntil), Date.parse(cup.checkInOpensAt), "registration closes as check-in opens");
    const sa = await connect(t, server.origin, a.token);
    const sb = await connect(t, server.origin, b.token);
    for (const s of [sa, sb])
        assert.equal((await ask(s, "tour:watch", { id: cup.id })).ok, true);

    const counted = [sa, sb].map((s) => next(s, "tour:checkin", (p) => p.registered === 2));
    await call("POST", `/api/tournaments/${cup.id}/register`, { token: a.token });
    await call("POST", `/api/tournaments/${cup.id}/register`, { token: b.token });
    for (const p of await Promise.all(counted))
        assert.deepEqual([p.id, p.registered, p.checkedIn], [cup.id, 2, 0]);

    clock.now = Date.parse(cup.checkInOpensAt);
    const checked = [sa, sb].map((s) => next(s, "tour:checkin", (p) => p.checkedIn === 2));
    await call("POST", `/api/tournaments/${cup.id}/checkin`, { token: a.token });
    await call("POST", `/api/tournaments/${cup.id}/checkin`, { token: b.token });
    await Promise.all(checked);

    clock.now = Date.parse(cup.startAt);
    const drawn = [sa, sb].map((s) => next(s, "tour:update", (p) => p.tournament.status === "running"));
    const ready = [sa, sb].map((s) => next(s, "tour:match_ready"));
    server.services.tournaments.tick();
    const [update] = await Promise.all(drawn);
    const [final] = update.tournament.matches;
    assert.deepEqual([final.label, final.status, final.players.map((p) => p.name).sort()], ["Финал", "ready", ["Саруул", "Тэмүүжин"]]);
    for (const note of await Promise.all(ready))
        assert.deepEqual([note.id, note.name, note.idx, note.label, note.deadline], [cup.id, cup.name, 0, "Финал", final.deadline]);

    // The room counts down to the match's own deadline, the one the bracket shows.
    const waiting = next(sa, "tour:waiting");
    await ask(sa, "tour:join_match", { id: cup.id, idx: 0 });
    assert.equal((await waiting).deadline, final.deadline);
    const live = next(sa, "tour:update", (p) => p.tournament.matches[0].status === "live");
    const starts = [sa, sb].map((s) => next(s, "duel:start"));
    await ask(sb, "tour:join_match", { id: cup.id, idx: 0 });
    await live;
    const [start] = await Promise.all(starts);
    while (Date.now() < start.startAt)
        await new Promise((resolve) => setImmediate(resolve));

    const champion = [sa, sb].map((s) => next(s, "tour:update", (p) => p.tournament.status === "finished"));
    for (const [round, choice] of [0, 1, 2, 2].entries()) {
        await ask(sa, "duel:answer", { duelId: start.duelId, round, choice });
        await ask(sb, "duel:answer", { duelId: start.duelId, round, choice: (choice + 1) % 4 });
    }
    for (const p of await Promise.all(champion))
        assert.deepEqual(p.tournament.champion, { id: a.id, name: "Саруул" });
});
