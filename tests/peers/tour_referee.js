// A small tournament server for the realtime tests: the duel referee (duel_referee.js, loaded
// here and listening on the same port) plus the waiting room of a tournament match.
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
// With --bot-after-ms ms, a player left alone in a room that long is joined by the referee's bot
// (TOUR_BOT), which then plays the duel, so that one app can go through a match on its own.
"use strict";
const duel = require("./duel_referee");

const botArg = process.argv.indexOf("--bot-after-ms");
const botAfterMs = botArg >= 0 ? Number(process.argv[botArg + 1]) : -1;
const TOUR_BOT = { id: "tour-bot", name: "Сараа" };

const JOIN_WINDOW_MS = 120000;
const rooms = new Map(); // "id/idx" -> { id, idx, sides: [{socket, user}], deadline, started }

const keyOf = (payload) => `${payload.id}/${payload.idx}`;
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

function startRoom(room) {
    room.started = true;
    const tournament = { id: room.id, idx: room.idx, label: "Хагас шигшээ 1", name: "Өвлийн цом" };
    duel.startDuel("quiz_blitz", room.sides[0], room.sides[1], { tournament });
}

// The bot takes the free place only while the same player is still alone in the room.
function botJoins(room, socket) {
    if (room.started || room.sides.length !== 1 || room.sides[0].socket !== socket) return;
    room.sides.push({ socket: null, user: TOUR_BOT });
    tellRoom(room);
    startRoom(room);
}

duel.io.on("connection", (socket) => {
    const user = duel.userOf(socket);
    socket.on("tour:join_match", (payload, cb) => {
        const ack = typeof cb === "function" ? cb : () => {};
        if (!payload || typeof payload.id !== "string" || !Number.isInteger(payload.idx))
            return ack({ ok: false, code: "BAD_REQUEST", message: "Тоглолт олдсонгүй" });
        const key = keyOf(payload);
        if (!rooms.has(key))
            rooms.set(key, { id: payload.id, idx: payload.idx, sides: [], deadline: Date.now() + JOIN_WINDOW_MS, started: false });
        const room = rooms.get(key);
        if (room.started) return ack({ ok: false, code: "MATCH_STARTED", message: "Тоглолт эхэлсэн" });
        if (!room.sides.some((side) => side.socket === socket)) room.sides.push({ socket, user });
        ack({ ok: true, data: { serverNow: Date.now(), status: "waiting", deadline: new Date(room.deadline).toISOString() } });
        tellRoom(room);
        if (room.sides.length < 2) {
            if (botAfterMs >= 0) setTimeout(() => botJoins(room, socket), botAfterMs);
            return;
        }
        startRoom(room);
    });
    socket.on("tour:leave_match", (payload, cb) => {
        if (payload) leave(socket, keyOf(payload));
        if (typeof cb === "function") cb({ ok: true });
    });
    socket.on("tour:watch", (payload, cb) => {
        if (typeof cb === "function") cb({ ok: true, data: { serverNow: Date.now(), live: [], viewers: 1 } });
    });
    socket.on("disconnect", () => leave(socket, null));
});

duel.listen();
