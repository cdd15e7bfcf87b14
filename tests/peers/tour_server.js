// A tournament server for the journeys and for trying the tournament screens by hand on
// 127.0.0.1: the tournament referee (tour_referee.js, with the duel referee behind it) on one port,
// plus the REST side the tournament screens read.
// Usage: node tour_server.js [port] [--sign-in] [--bot-after-ms ms] [--log file] [referee options]
// Port 0 picks a free port. Prints "listening <port>" once ready; exits when stdin closes.
//
// The app's user is the duel referee's learner ("learner-1", token "learner"). Tournaments:
// - "winter": registration (duel), the user not registered yet; a register/unregister changes it;
// - "blossom": registration with the check-in open, the user registered;
// - "cup": a running eight-player duel cup whose first quarter-final (match 0) is ready for the
//   user against the tournament bot (tour_referee's --bot-after-ms), the second is live;
// - "big": a running 128-player duel cup (the big view), a few first-round matches live;
// - "dice": a running race tournament with a live group;
// - "autumn": finished, the user its champion.
// GET /api/me/tournaments names "cup" match 0 as the user's ready match. The chat of a tournament
// ("tour:<id>") has a short history; `tour:watch_match` answers the match's live snapshot and
// sends `tour:live` every 2 s while it is watched; `room:send` on it is acknowledged with the stored message,
// or refused with the code of "/refuse CODE" texts (PROFANITY, MUTED, …) and otherwise by the local
// server's chat rules.
// With --log every request and socket message is appended to the file, one a line.
"use strict";
const fs = require("fs");

const args = process.argv.slice(2);
const logArg = args.indexOf("--log");
const logFile = logArg >= 0 ? args[logArg + 1] : null;
const log = (line) => {
    if (logFile) fs.appendFileSync(logFile, `${new Date().toISOString()} ${line}\n`);
};

const duel = require("./duel_referee");
const { bracket: sharedBracket } = require("../../server/realtime/tournament_rooms");
const { moderate } = require("../../server/realtime/chat_rules");

const ME = { id: "learner-1", name: "Сурагч" };
const BOT = { id: "tour-bot", name: "Сараа" };
const iso = (ms) => new Date(ms).toISOString();
const NAMES = ["Болд", "Сараа", "Тэмүүлэн", "Номин", "Анар", "Хулан", "Ганбат", "Энхжин", "Мөнх", "Солонго"];
const person = (i) => ({ id: `p${i}`, name: `${NAMES[i % NAMES.length]} ${Math.floor(i / NAMES.length) + 1}` });

// A single-elimination bracket of `size` players (a power of two) as the server sends it, with
// `fill` setting the state of its matches.
function bracket(size, players, fill) {
    const made = sharedBracket(size, players);
    fill(made.matches);
    return made;
}

function records() {
    const now = Date.now();
    const minute = 60000;
    const cupPlayers = [ME, BOT, ...Array.from({ length: 6 }, (_, i) => person(i + 2))];
    const cup = bracket(8, cupPlayers, (m) => {
        Object.assign(m[0], { status: "ready", deadline: iso(now + 12 * minute) });
        Object.assign(m[1], { status: "live", deadline: iso(now + 9 * minute) });
        m[2].status = "done";
        m[2].players = [{ ...m[2].players[0], score: 5 }, { ...m[2].players[1], score: 3 }];
        m[2].winnerId = m[2].players[0].id;
        Object.assign(m[3], { status: "walkover", endReason: "no_show", winnerId: m[3].players[1].id });
        m[5].players = [m[2].players[0], m[3].players[1]];
    });
    const bigPlayers = Array.from({ length: 128 }, (_, i) => person(i + 20));
    bigPlayers[5] = ME;
    const big = bracket(128, bigPlayers, (m) => {
        for (let i = 0; i < 64; ++i) {
            if (i < 40) {
                m[i].status = "done";
                m[i].players = [{ ...m[i].players[0], score: 6 }, { ...m[i].players[1], score: 4 }];
                m[i].winnerId = m[i].players[0].id;
            } else if (i < 46) {
                Object.assign(m[i], { status: "live", deadline: iso(now + 6 * minute) });
            } else {
                Object.assign(m[i], { status: "ready", deadline: iso(now + 11 * minute) });
            }
        }
        m[2].winnerId = ME.id;
        m[2].players = [{ ...m[2].players[0], score: 3 }, { ...ME, score: 7 }];
    });
    const autumnPlayers = [ME, ...Array.from({ length: 3 }, (_, i) => person(i + 40))];
    const autumn = bracket(4, autumnPlayers, (m) => {
        for (const x of m) x.status = "done";
        m[0].players = [{ ...ME, score: 6 }, { ...m[0].players[1], score: 2 }];
        m[0].winnerId = ME.id;
        m[1].players = [{ ...m[1].players[0], score: 4 }, { ...m[1].players[1], score: 5 }];
        m[1].winnerId = m[1].players[1].id;
        m[2].players = [{ ...ME, score: 5 }, { ...m[1].players[1], score: 3 }];
        m[2].winnerId = ME.id;
    });
    const dicePlayers = Array.from({ length: 4 }, (_, i) => ({ ...person(i + 60) }));
    return [
        { id: "winter", name: "Өвлийн цом", description: "Химийн асуултын хурдан тэмцээн.", kind: "duel", mode: "quiz_blitz",
          status: "registration", maxPlayers: 16, participantCount: state.winterRegistered ? 6 : 5,
          registered: state.winterRegistered, startAt: iso(now + 120 * minute), registerUntil: iso(now + 110 * minute),
          participants: [person(1), person(2), person(3), person(4), person(5), ...(state.winterRegistered ? [ME] : [])] },
        { id: "blossom", name: "Хаврын цом", kind: "duel", mode: "quiz_blitz", status: "registration", maxPlayers: 8,
          participantCount: 6, registered: true, startAt: iso(now + 8 * minute), checkInMin: 10,
          checkInOpensAt: iso(now - 2 * minute), checkedInCount: state.springCheckedIn ? 4 : 3, checkedIn: state.springCheckedIn },
        { id: "cup", name: "Өвлийн цом — хагас жил", kind: "duel", mode: "quiz_blitz", status: "running", maxPlayers: 8,
          participantCount: 8, registered: true, startAt: iso(now - 20 * minute), startedAt: iso(now - 20 * minute),
          windowMs: 15 * minute, ...cup },
        { id: "big", name: "Улсын аварга шалгаруулалт", kind: "duel", mode: "quiz_blitz", status: "running", maxPlayers: 128,
          participantCount: 128, registered: true, startAt: iso(now - 40 * minute), startedAt: iso(now - 40 * minute),
          windowMs: 15 * minute, ...big },
        { id: "dice", name: "Шооны уралдаан", kind: "race", status: "running", maxPlayers: 4, participantCount: 4, goal: 25,
          startAt: iso(now - 5 * minute), startedAt: iso(now - 5 * minute), windowMs: 15 * minute,
          rounds: [{ round: 0, label: "Шигшээ" }],
          matches: [{ idx: 0, round: 0, pos: 0, label: "Шигшээ", status: "live", players: dicePlayers, deadline: iso(now + 10 * minute) }] },
        { id: "autumn", name: "Намрын цом", kind: "duel", mode: "quiz_blitz", status: "finished", maxPlayers: 4,
          participantCount: 4, registered: true, startAt: iso(now - 3 * 86400000), finishedAt: iso(now - 3 * 86400000 + 50 * minute),
          champion: ME, ...autumn },
    ];
}

const state = { winterRegistered: false, springCheckedIn: false };
const find = (id) => records().find((t) => t.id === id);

// What a live match looks like now (the scores move with the clock).
function liveOf(t, idx) {
    const m = t.matches.find((x) => x.idx === idx);
    if (!m || m.status !== "live") return [];
    const now = Date.now();
    const step = Math.floor(now / 7000) % 10;
    if (t.kind === "race")
        return [{ idx, kind: "race", snap: { status: "active", goal: 25, turnUserId: m.players[step % 4].id,
            players: m.players.map((p, i) => ({ id: p.id, name: p.name, pos: Math.min(25, 3 + i * 4 + step), connected: i !== 3 })),
            last: { userId: m.players[(step + 3) % 4].id, face: 1 + (step % 6), to: 3 + step } } }];
    return [{ idx, kind: "duel", snap: { status: "active", rounds: 10, startAt: iso(now - 90000), endsAt: iso(now + 150000),
        players: m.players.map((p, i) => ({ id: p.id, name: p.name, score: 100 * Math.min(10, 1 + step - i), answered: Math.min(10, 1 + step - i), connected: true })) } }];
}

const rooms = new Map(); // "tour:<id>" -> messages, newest first
let nextMessage = 1;
function roomOf(name) {
    if (!rooms.has(name)) {
        const at = Date.now() - 5 * 60000;
        rooms.set(name, [
            { id: `m${nextMessage++}`, room: name, fromUserId: "p3", name: "Тэмүүлэн 1", text: "Амжилт хүсье!", at: iso(at + 120000) },
            { id: `m${nextMessage++}`, room: name, fromUserId: "p2", name: "Сараа 1", text: "Сайн уу, бүгдээрээ 👋", at: iso(at) },
        ]);
    }
    return rooms.get(name);
}

function route(method, path, query) {
    if (method === "GET" && path === "/api/tournaments") return [200, { items: records().map(({ matches, rounds, ...t }) => t) }];
    if (method === "GET" && path === "/api/me/tournaments") {
        const cup = find("cup");
        const m = cup.matches[0];
        return [200, { serverNow: Date.now(), items: [{ id: cup.id, name: cup.name, match: { idx: m.idx, label: m.label, status: m.status, deadline: m.deadline } }] }];
    }
    const tour = path.match(/^\/api\/tournaments\/([^/]+)(\/[a-z]+)?$/);
    if (tour) {
        const t = find(decodeURIComponent(tour[1]));
        if (!t) return [404, { error: "Тэмцээн олдсонгүй" }];
        const rest = tour[2] || "";
        if (method === "GET" && rest === "") return [200, { tournament: t }];
        if (method === "GET" && rest === "/live") {
            const idx = query.has("idx") ? Number(query.get("idx")) : null;
            const live = idx === null ? t.matches.filter((m) => m.status === "live").flatMap((m) => liveOf(t, m.idx)) : liveOf(t, idx);
            return [200, { serverNow: Date.now(), live, viewers: 3 }];
        }
        if (rest === "/register" && t.id === "winter") {
            state.winterRegistered = method === "POST";
            return [200, { tournament: find("winter") }];
        }
        if (method === "POST" && rest === "/checkin" && t.id === "blossom") {
            state.springCheckedIn = true;
            return [200, { checkedIn: true, checkedInCount: 4 }];
        }
        return [409, { code: "NOT_OPEN", error: "Бүртгэл хаагдсан" }];
    }
    const room = path.match(/^\/api\/me\/rooms\/([^/]+)\/(messages|members|read)$/);
    if (room && decodeURIComponent(room[1]).startsWith("tour:")) {
        const name = decodeURIComponent(room[1]);
        if (room[2] === "messages") return [200, { items: roomOf(name), hasMore: false }];
        if (room[2] === "members") return [200, { members: [] }];
        return [200, { ok: true }];
    }
    return null;
}

// The REST side answers first; what it does not know goes on to the duel referee's answers.
const httpServer = duel.io.httpServer;
const before = httpServer.listeners("request").slice();
httpServer.removeAllListeners("request");
httpServer.on("request", (req, res) => {
    const url = new URL(req.url, "http://127.0.0.1");
    log(`${req.method} ${url.pathname}${url.search}`);
    const answer = url.pathname.startsWith("/socket.io") ? null : route(req.method, url.pathname, url.searchParams);
    if (!answer) return before.forEach((listener) => listener.call(httpServer, req, res));
    req.resume();
    req.on("end", () => {
        res.writeHead(answer[0], { "Content-Type": "application/json" });
        res.end(JSON.stringify(answer[1]));
    });
});

duel.io.on("connection", (socket) => {
    const user = duel.userOf(socket);
    log(`connect ${user.id}`);
    socket.onAny((name, payload) => log(`socket ${user.id} ${name} ${JSON.stringify(payload)}`));
    socket.on("room:send", (payload, cb) => {
        const ack = typeof cb === "function" ? cb : () => {};
        const name = payload && typeof payload.room === "string" ? payload.room : "";
        if (!name.startsWith("tour:")) return;
        const text = String(payload.text || "").trim();
        const refuse = text.match(/^\/refuse\s+(\S+)\s*(.*)$/);
        if (refuse) return ack({ ok: false, code: refuse[1], ...(refuse[2] ? { message: refuse[2] } : {}) });
        const checked = moderate(text);
        if (checked.code) return ack({ ok: false, code: checked.code, message: checked.message });
        const message = { id: `m${nextMessage++}`, room: name, fromUserId: user.id, name: user.name, text, at: iso(Date.now()) };
        roomOf(name).unshift(message);
        ack({ ok: true, data: { message } });
        for (const other of duel.io.sockets.sockets.values()) if (other !== socket) other.emit("room:message", message);
    });
    // A watched live match: its snapshot in the acknowledgement, then `tour:live` every 2 s
    // (the scores move with the clock) until the match is unwatched.
    let watched = null;
    const stopWatching = () => {
        if (watched) clearInterval(watched);
        watched = null;
    };
    socket.on("tour:watch_match", (payload, cb) => {
        const ack = typeof cb === "function" ? cb : () => {};
        const t = payload && typeof payload.id === "string" ? find(payload.id) : null;
        if (!t || !Number.isInteger(payload.idx)) return ack({ ok: false, code: "NOT_FOUND" });
        stopWatching();
        const [entry] = liveOf(t, payload.idx);
        ack({ ok: true, data: { serverNow: Date.now(), ...(entry ? { live: entry } : {}) } });
        if (!entry) return;
        watched = setInterval(() => {
            const [now] = liveOf(find(t.id), payload.idx);
            if (now) socket.emit("tour:live", { id: t.id, serverNow: Date.now(), viewers: 3, ...now });
        }, 2000);
    });
    socket.on("tour:unwatch_match", (payload, cb) => {
        stopWatching();
        if (typeof cb === "function") cb({ ok: true });
    });
    socket.on("disconnect", stopWatching);
});

require("./tour_referee");
