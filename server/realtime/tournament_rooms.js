// The waiting rooms of tournament matches and the watching of running tournaments.
//
// Match rooms: `tour:join_match` {id, idx} is acknowledged with the server's clock and the room's
// status; every join (and every leave) sends `tour:waiting` with the players so far to everyone in
// the room. Once two players are in, the room closes and `startMatch(room)` starts the duel for
// both. A later join of a started match is refused with MATCH_STARTED; `admit(user, id, idx)` may
// refuse a user the match does not have (its refusal code). With `botAfterMs` a player left alone
// that long is joined by the bot, which then plays, so one learner can go through a match alone.
//
// Watching: `tour:watch` {id} answers {serverNow, tournament, live: [{idx, kind, snap}], viewers}
// from `watched.tournament(id)` and `watched.live(id)`; `tour:watch_match` {id, idx} answers
// {serverNow, live: {idx, kind, snap}}. The viewers of a match are `pretendViewers` plus every
// socket focused on it; `tellLive(id, idx)` sends the match's snapshot to the tournament's
// watchers as `tour:live`; `tell(id, event, payload)` sends any other message (`tour:update`,
// `tour:checkin`) to them.
"use strict";

const JOIN_WINDOW_MS = 120000;
const { guardedOn, refusal } = require("./guarded");

const matchKey = (payload) =>
    payload && typeof payload === "object" && typeof payload.id === "string" && payload.id.length <= 128 && Number.isInteger(payload.idx)
        ? `${payload.id}/${payload.idx}` : null;

// options: startMatch(room) (room: {id, idx, sides: [{socket, user}]}), bot ({id, name}),
// botAfterMs (-1: never), joinWindowMs, admit(user, id, idx) -> null | {code, message},
// deadlineOf(id, idx) -> ms | null (the match's own deadline, else the join window from the first
// join), log.
function createMatchRooms(options) {
    const o = { botAfterMs: -1, joinWindowMs: JOIN_WINDOW_MS, admit: () => null, deadlineOf: () => null, log: () => {}, ...options };
    const rooms = new Map(); // "id/idx" -> { id, idx, sides: [{socket, user}], deadline, started }

    const playersOf = (room) =>
        room.sides.map((side) => ({ id: side.user.id, name: side.user.name, joined: true, present: true }));

    function tellRoom(room) {
        const payload = {
            id: room.id,
            idx: room.idx,
            serverNow: Date.now(),
            status: room.started ? "playing" : "waiting",
            deadline: new Date(room.deadline).toISOString(),
            players: playersOf(room),
        };
        for (const side of room.sides) if (side.socket) side.socket.emit("tour:waiting", payload);
    }

    function leave(socket, key) {
        for (const [k, room] of rooms) {
            if ((key && k !== key) || room.started) continue;
            const before = room.sides.length;
            room.sides = room.sides.filter((side) => side.socket !== socket);
            if (room.sides.length !== before) tellRoom(room);
        }
    }

    function start(room) {
        room.started = true;
        o.startMatch(room);
    }

    // The bot takes the free place only while the same player is still alone in the room.
    function botJoins(room, socket) {
        if (room.started || room.sides.length !== 1 || room.sides[0].socket !== socket) return false;
        room.sides.push({ socket: null, user: o.bot });
        tellRoom(room);
        start(room);
        return true;
    }

    function attach(socket, user) {
        const on = (name, fn) => guardedOn(socket, o.log, name, fn);
        on("tour:join_match", (payload, ack) => {
            const key = matchKey(payload);
            if (!key) return ack(refusal("BAD_REQUEST", "Тоглолт олдсонгүй"));
            const refused = o.admit(user, payload.id, payload.idx);
            if (refused) return ack(refusal(refused.code, refused.message));
            if (!rooms.has(key))
                rooms.set(key, { id: payload.id, idx: payload.idx, sides: [], deadline: Date.now() + o.joinWindowMs, started: false });
            const room = rooms.get(key);
            const deadline = o.deadlineOf(payload.id, payload.idx);
            if (Number.isFinite(deadline)) room.deadline = deadline;
            if (room.started) return ack(refusal("MATCH_STARTED", "Тоглолт эхэлсэн"));
            if (!room.sides.some((side) => side.socket === socket)) room.sides.push({ socket, user });
            ack({ ok: true, data: { serverNow: Date.now(), status: "waiting", deadline: new Date(room.deadline).toISOString() } });
            tellRoom(room);
            if (room.sides.length < 2) {
                if (o.botAfterMs >= 0) setTimeout(() => botJoins(room, socket), o.botAfterMs);
                return;
            }
            start(room);
        });
        on("tour:leave_match", (payload, ack) => {
            const key = matchKey(payload);
            if (key) leave(socket, key);
            ack({ ok: true });
        });
        socket.on("disconnect", () => leave(socket, null));
    }

    // Who waits in a room, for tests: {waiting: [user ids], started}.
    function roomState(id, idx) {
        const room = rooms.get(matchKey({ id, idx }));
        return { waiting: room ? room.sides.map((side) => side.user.id) : [], started: Boolean(room && room.started) };
    }

    // Sends the bot in beside a player alone in the room; answers whether it took the place.
    function sendBot(id, idx) {
        const room = rooms.get(matchKey({ id, idx }));
        const alone = room && room.sides.length === 1 ? room.sides[0].socket : null;
        return Boolean(alone && botJoins(room, alone));
    }

    return { attach, roomState, sendBot, rooms };
}

// watched: tournament(id) -> record | null, live(id) -> [{idx, kind, snap}], entry(id, idx) ->
// {idx, kind, snap} | null. pretendViewers: watchers counted besides the real ones.
function createWatching(options) {
    const o = { pretendViewers: 0, log: () => {}, ...options };
    const watchers = new Map(); // tournament id -> Set of sockets
    const focusOf = new Map(); // socket -> { id, idx }
    const counts = new Map(); // tournament id -> { watch, unwatch, watchMatch, unwatchMatch }

    const countsOf = (id) => {
        if (!counts.has(id)) counts.set(id, { watch: 0, unwatch: 0, watchMatch: 0, unwatchMatch: 0 });
        return counts.get(id);
    };
    const viewersOf = (id, idx) =>
        o.pretendViewers + [...focusOf.values()].filter((f) => f.id === id && f.idx === idx).length;

    function tellLive(id, idx) {
        const entry = o.watched.entry(id, idx);
        if (!entry) return;
        const payload = { id, ...entry, serverNow: Date.now(), viewers: viewersOf(id, idx) };
        for (const socket of watchers.get(id) || []) socket.emit("tour:live", payload);
    }

    function tell(id, event, payload) {
        for (const socket of watchers.get(id) || []) socket.emit(event, { id, serverNow: Date.now(), ...payload });
    }

    function unfocus(socket) {
        const before = focusOf.get(socket);
        if (!before) return;
        focusOf.delete(socket);
        tellLive(before.id, before.idx);
    }

    function attach(socket) {
        const on = (name, fn) => guardedOn(socket, o.log, name, fn);
        on("tour:watch", (payload, ack) => {
            const id = payload && payload.id;
            if (typeof id !== "string" || id.length > 128) return ack(refusal("BAD_REQUEST", "Тэмцээн олдсонгүй"));
            countsOf(id).watch += 1;
            if (!watchers.has(id)) watchers.set(id, new Set());
            watchers.get(id).add(socket);
            const tournament = o.watched.tournament(id);
            if (!tournament) return ack({ ok: true, data: { serverNow: Date.now(), live: [], viewers: 1 } });
            const live = o.watched.live(id);
            const first = live.length ? live[0].idx : 0;
            ack({ ok: true, data: { serverNow: Date.now(), tournament, live, viewers: viewersOf(id, first) } });
        });
        on("tour:unwatch", (payload, ack) => {
            const id = payload && payload.id;
            if (typeof id === "string") {
                countsOf(id).unwatch += 1;
                if (watchers.has(id)) watchers.get(id).delete(socket);
            }
            ack({ ok: true });
        });
        on("tour:watch_match", (payload, ack) => {
            if (!matchKey(payload)) return ack(refusal("BAD_REQUEST", "Тоглолт олдсонгүй"));
            countsOf(payload.id).watchMatch += 1;
            unfocus(socket);
            focusOf.set(socket, { id: payload.id, idx: payload.idx });
            const entry = o.watched.entry(payload.id, payload.idx);
            ack({ ok: true, data: { serverNow: Date.now(), ...(entry ? { live: entry } : {}) } });
            tellLive(payload.id, payload.idx);
        });
        on("tour:unwatch_match", (payload, ack) => {
            if (payload && typeof payload.id === "string") countsOf(payload.id).unwatchMatch += 1;
            unfocus(socket);
            ack({ ok: true });
        });
        socket.on("disconnect", () => {
            for (const set of watchers.values()) set.delete(socket);
            unfocus(socket);
        });
    }

    return { attach, tell, tellLive, viewersOf, countsOf };
}

// A single-elimination bracket of `size` players (a power of two) as the app reads it: rounds
// labelled from the final back, matches numbered round by round, and the feeders of each later
// match (the two matches of the round before at 2·pos and 2·pos+1).
function bracket(size, players, mode = "quiz_blitz") {
    const matches = [];
    const rounds = [];
    let idx = 0;
    for (let round = 0, count = size / 2; count >= 1; ++round, count /= 2) {
        const label = count === 1 ? "Финал" : count === 2 ? "Хагас шигшээ" : count === 4 ? "Шөвгийн 8" : `${round + 1}-р үе`;
        rounds.push({ round, label, mode });
        for (let pos = 0; pos < count; ++pos) {
            const m = { idx: idx++, round, pos, label: count === 1 ? label : `${label} ${pos + 1}`, status: "pending", players: [null, null] };
            if (round === 0) m.players = [players[2 * pos] || null, players[2 * pos + 1] || null];
            matches.push(m);
        }
    }
    let start = 0;
    for (let count = size / 2; count > 1; count /= 2) {
        const next = start + count;
        for (let pos = 0; pos < count / 2; ++pos) matches[next + pos].feeders = [start + 2 * pos, start + 2 * pos + 1];
        start = next;
    }
    return { rounds, matches };
}

module.exports = { createMatchRooms, createWatching, bracket };
