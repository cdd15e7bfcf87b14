// A small tournament server for the realtime tests: the duel referee (duel_referee.js, loaded
// here and listening on the same port) plus the local server's match rooms and watching
// (server/realtime/tournament_rooms.js), with two held tournaments a test steers.
// Usage: node tour_referee.js [port] [duel referee options, e.g. --countdown-ms ms]
// Port 0 picks a free port. Prints "listening <port>" once ready; exits when stdin closes.
//
// `tour:join_match` {id, idx} is acknowledged with the server's clock and the room's status;
// every join (and every leave) sends `tour:waiting` with the players so far to everyone in the
// room. Once two players are in, the room closes and the duel referee starts a quiz duel for
// both, its `duel:start` and `duel:end` tagged with the match ({tournament: {id, idx, label,
// name}}). A later join of a started match is refused with MATCH_STARTED. The duel itself (the
// answers, the end) is the duel referee's.
//
// Watching: two running tournaments are held here, "spring" (a duel final between user-a and
// user-b, match 0) and "relay" (a dice race group of three, match 0). `tour:watch` {id} answers
// {serverNow, tournament, live: [{idx, kind, snap}], viewers} for them (and an empty live list
// for any other id); `tour:watch_match` {id, idx} answers {serverNow, live: {idx, kind, snap}}.
// The viewers of a match are two pretend watchers plus every socket focused on it; a change is
// sent to the tournament's watchers as a `tour:live` of the same snapshot. The test steers the
// match from its own client with `test:live_step` {id, idx, events: [{kind, user, face}]}: each
// event (right, wrong, offline, online, end for a duel; roll, leave, end for a race) changes the
// held snapshot and is sent as one `tour:live` {id, idx, kind, snap, serverNow, viewers}.
// `test:tour_counts` {id} answers how often the tournament was watched, unwatched, focused and
// unfocused.
//
// For trying the app by hand (with the duel referee's --sign-in), the same port lists the two
// (GET /api/tournaments, /api/tournaments/<id>, /api/tournaments/<id>/live, /api/me/tournaments),
// and --live-every ms plays one event of a small script in each of them every ms.
//
// With --bot-after-ms ms, a player left alone in a room that long is joined by the referee's bot
// (TOUR_BOT), which then plays the duel, so that one app can go through a match on its own. A test
// sends the bot in itself instead, once it knows who is in the room: `test:match_room` {id, idx}
// answers {waiting: [user ids], started}, and `test:bot_join` {id, idx} answers {joined}: the
// bot takes the place only beside a player alone in the room.
"use strict";
const duel = require("./duel_referee");
const { createMatchRooms, createWatching } = require("../../server/realtime/tournament_rooms");

const botArg = process.argv.indexOf("--bot-after-ms");
const botAfterMs = botArg >= 0 ? Number(process.argv[botArg + 1]) : -1;
const TOUR_BOT = { id: "tour-bot", name: "Сараа" };
const log = (line) => process.stderr.write(line + "\n");

const matchRooms = createMatchRooms({
    bot: TOUR_BOT,
    botAfterMs,
    log,
    startMatch: (room) => {
        const tournament = { id: room.id, idx: room.idx, label: "Хагас шигшээ 1", name: "Өвлийн цом" };
        duel.startDuel("quiz_blitz", room.sides[0], room.sides[1], { tournament });
    },
});

duel.io.on("connection", (socket) => {
    const user = duel.userOf(socket);
    matchRooms.attach(socket, user);
    socket.on("test:match_room", (payload, cb) => {
        const state = payload ? matchRooms.roomState(payload.id, payload.idx) : { waiting: [], started: false };
        if (typeof cb === "function") cb({ ok: true, data: state });
    });
    socket.on("test:bot_join", (payload, cb) => {
        const joined = payload ? matchRooms.sendBot(payload.id, payload.idx) : false;
        if (typeof cb === "function") cb({ ok: true, data: { joined } });
    });
    watching.attach(socket);
    testSteering(socket);
});

// ---- watching a running tournament ----

const PRETEND_VIEWERS = 2;
const minutes = (n) => n * 60000;

function liveTournaments() {
    const now = Date.now();
    const duelPlayers = [
        { id: "user-a", name: "Сараа" },
        { id: "user-b", name: "Тэмүүлэн" },
    ];
    const racePlayers = [
        { id: "user-a", name: "Сараа" },
        { id: "user-b", name: "Тэмүүлэн" },
        { id: "user-c", name: "Номин" },
    ];
    return new Map([
        ["spring", {
            record: {
                id: "spring", name: "Хаврын цом", kind: "duel", mode: "quiz_blitz", status: "running", maxPlayers: 2, participantCount: 2,
                rounds: [{ round: 0, label: "Шигшээ", mode: "quiz_blitz" }],
                matches: [{ idx: 0, round: 0, pos: 0, label: "Шигшээ", status: "live", players: duelPlayers }],
            },
            matches: new Map([[0, {
                kind: "duel",
                snap: {
                    status: "active", rounds: 30, startAt: now - minutes(1), endsAt: now + minutes(9),
                    players: duelPlayers.map((p, i) => ({ ...p, score: 2 - i, answered: 3, connected: true })),
                },
            }]]),
        }],
        ["relay", {
            record: {
                id: "relay", name: "Шооны уралдаан", kind: "race", mode: "race", status: "running", goal: 30, maxPlayers: 3, participantCount: 3,
                rounds: [{ round: 0, label: "Хэсэг", mode: "race" }],
                matches: [{ idx: 0, round: 0, pos: 0, label: "Хэсэг 1", status: "live", players: racePlayers }],
            },
            matches: new Map([[0, {
                kind: "race",
                snap: {
                    status: "active", goal: 30, turnUserId: "user-a",
                    players: racePlayers.map((p) => ({ ...p, pos: 1, left: false })),
                },
            }]]),
        }],
    ]);
}

const held = liveTournaments();
const entryOf = (id, idx) => {
    const t = held.get(id);
    const match = t && t.matches.get(idx);
    return match ? { idx, kind: match.kind, snap: match.snap } : null;
};
const watching = createWatching({
    pretendViewers: PRETEND_VIEWERS,
    log,
    watched: {
        tournament: (id) => (held.has(id) ? held.get(id).record : null),
        live: (id) => [...held.get(id).matches.keys()].map((idx) => entryOf(id, idx)),
        entry: (id, idx) => entryOf(id, idx),
    },
});
const tellLive = watching.tellLive;
const viewersOf = watching.viewersOf;

function duelStep(snap, event) {
    const player = snap.players.find((p) => p.id === event.user);
    if (event.kind === "end") snap.status = "ended";
    if (!player) return;
    if (event.kind === "right") {
        player.score += 1;
        player.answered += 1;
    } else if (event.kind === "wrong") {
        player.answered += 1;
    } else if (event.kind === "offline") {
        player.connected = false;
    } else if (event.kind === "online") {
        player.connected = true;
    }
}

// The next player after this one who is still in the race.
function nextAfter(snap, userId) {
    const n = snap.players.length;
    const at = snap.players.findIndex((p) => p.id === userId);
    for (let k = 1; k <= n; ++k) {
        const p = snap.players[(at + k) % n];
        if (!p.left) return p.id;
    }
    return undefined;
}

function raceStep(snap, event) {
    const player = snap.players.find((p) => p.id === event.user);
    if (event.kind === "end") snap.status = "ended";
    if (!player) return;
    if (event.kind === "leave") {
        player.left = true;
        if (snap.turnUserId === player.id) snap.turnUserId = nextAfter(snap, player.id);
    } else if (event.kind === "roll") {
        const face = Number(event.face) || 1;
        player.pos = Math.min(player.pos + face, snap.goal);
        snap.last = { userId: player.id, face, to: player.pos };
        snap.turnUserId = nextAfter(snap, player.id);
        if (player.pos >= snap.goal) snap.status = "ended";
    }
}

// ---- trying by hand ----

duel.extraRoutes.push((method, path) => {
    if (method !== "GET") return null;
    const stamp = { serverNow: Date.now() };
    if (path === "/api/tournaments")
        return { body: { items: [...held.values()].map((t) => ({ ...t.record, liveCount: t.matches.size })), ...stamp } };
    if (path === "/api/me/tournaments") return { body: { items: [], ...stamp } };
    const one = path.match(/^\/api\/tournaments\/([^/]+)(\/live)?$/);
    const t = one && held.get(one[1]);
    if (!t) return one ? { status: 404, body: { code: "TOUR_NOT_FOUND", message: "Тэмцээн олдсонгүй." } } : null;
    if (!one[2]) return { body: { tournament: t.record, ...stamp } };
    const live = [...t.matches.keys()].map((idx) => entryOf(one[1], idx));
    return { body: { live, viewers: viewersOf(one[1], live.length ? live[0].idx : 0), ...stamp } };
});

const liveArgs = process.argv.slice(2);
const everyAt = liveArgs.indexOf("--live-every");
if (everyAt >= 0) {
    const DUEL_SCRIPT = [["right", "user-a"], ["wrong", "user-b"], ["right", "user-b"], ["right", "user-b"],
                         ["offline", "user-a"], ["online", "user-a"], ["right", "user-a"], ["wrong", "user-a"]];
    const RACE_SCRIPT = [["roll", "user-a", 4], ["roll", "user-b", 6], ["roll", "user-c", 2]];
    let step = 0;
    setInterval(() => {
        const d = DUEL_SCRIPT[step % DUEL_SCRIPT.length];
        duelStep(held.get("spring").matches.get(0).snap, { kind: d[0], user: d[1] });
        tellLive("spring", 0);
        const r = RACE_SCRIPT[step % RACE_SCRIPT.length];
        const race = held.get("relay").matches.get(0).snap;
        if (race.players.every((p) => p.pos < race.goal)) {
            raceStep(race, { kind: r[0], user: race.turnUserId, face: r[2] });
            tellLive("relay", 0);
        }
        step += 1;
    }, Number(liveArgs[everyAt + 1]) || 3000).unref();
}

// The test steers a held match and reads how often a tournament was watched.
function testSteering(socket) {
    const answer = (cb) => (typeof cb === "function" ? cb : () => {});
    socket.on("test:live_step", (payload, cb) => {
        const ack = answer(cb);
        const t = payload && held.get(payload.id);
        const match = t && t.matches.get(payload.idx);
        if (!match || !Array.isArray(payload.events)) return ack({ ok: false, code: "NO_MATCH" });
        for (const event of payload.events) {
            (match.kind === "race" ? raceStep : duelStep)(match.snap, event || {});
            tellLive(payload.id, payload.idx);
        }
        ack({ ok: true, data: { snap: match.snap } });
    });
    socket.on("test:tour_counts", (payload, cb) => {
        answer(cb)({ ok: true, data: watching.countsOf(payload && payload.id) });
    });
}

duel.listen();
