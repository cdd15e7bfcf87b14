// A small duel server for the realtime tests and for trying the app by hand on 127.0.0.1.
// Usage: node duel_referee.js [port] [--bot-offer-ms ms] [--countdown-ms ms] [--bot-answer-ms ms]
// Port 0 picks a free port. Prints "listening <port>" once ready; exits when stdin closes.
//
// It pairs two players who join the queue of the same mode (or one player with its bot when the
// join asks for `vsBot`), sends each a `duel:start` with the same questions, judges every
// `duel:answer` against the right option it keeps to itself, tells the other side the new score
// (`duel:opponent_progress`), and ends the duel with `duel:end` once both sides answered every
// question (or the time ran out). After the end, a `duel:rematch` from one side is offered to the
// other (`duel:rematch_offer`); when both asked (the bot always agrees) a new duel starts.
//
// With --sign-in the same port also answers the app's sign-in (/api/auth/login and /api/me) for
// one learner, so that the app can be tried by hand against it; every other request gets 404.
//
// Loaded by another script (the room relay, the tournament referee), it is driven through its
// exports (see the end of this file).
//
// The newer modes (noughts and crosses, measuring) are set up and judged by duel_referee_modes.js.
//
// The bot answers a question `--bot-answer-ms` after the duel starts and then after each of its
// answers, right on the even questions and wrong on the odd ones.
"use strict";
const http = require("http");
const { Server } = require("socket.io");
const modes = require("./duel_referee_modes");

const args = process.argv.slice(2);
const option = (name, fallback) => {
    const i = args.indexOf(name);
    return i >= 0 ? Number(args[i + 1]) : fallback;
};
const port = args.length > 0 && !args[0].startsWith("--") ? Number(args[0]) : 0;
const botOfferMs = option("--bot-offer-ms", 20000);
const countdownMs = option("--countdown-ms", 3000);
const botAnswerMs = option("--bot-answer-ms", 1500);
const durationMs = option("--duration-ms", 60000);
// Modes with rules of their own (turns, timed rounds, boards) come from files beside this one.
const modeRules = {};
const rulesContext = () => ({ send: (...a) => send(...a), endDuel, option, botAnswerMs, idOf: (side) => side.user.id });
for (const file of ["./duel_referee_older.js"]) Object.assign(modeRules, require(file)(rulesContext()));

// Questions of every duel: the right option is kept here and never sent.
const QUESTIONS = [
    { q: "H₂O — юу вэ?", options: ["Ус", "Давс", "Хүчил", "Спирт"], correct: 0 },
    { q: "Na — аль элемент вэ?", options: ["Азот", "Натри", "Неон"], correct: 1 },
    { q: "pH 7 — ямар орчин вэ?", options: ["Хүчиллэг", "Шүлтлэг", "Саармаг", "Тодорхойгүй"], correct: 2 },
    { q: "CO₂ — хэдэн атомтай вэ?", options: ["1", "2", "3", "4"], correct: 2 },
];
const POINTS = 100;

const LEARNER = {
    _id: "learner-1", token: "learner", email: "learner@example.mn", name: "Сурагч", hasPassword: true,
    linkedProviders: [], canChangeName: true,
};
// Further REST answers of a script that loads this one (with --sign-in): each route gets the
// method and path and gives {status, body} or nothing.
const extraRoutes = [];
const httpServer = http.createServer((req, res) => {
    const reply = (status, body) => {
        res.writeHead(status, { "Content-Type": "application/json" });
        res.end(JSON.stringify(body));
    };
    if (!args.includes("--sign-in")) return reply(404, {});
    const path = req.url.split("?")[0];
    req.resume();
    req.on("end", () => {
        if (req.method === "POST" && path === "/api/auth/login")
            return reply(200, { token: LEARNER.token, user: LEARNER });
        if (req.method === "GET" && path === "/api/me") return reply(200, { user: LEARNER });
        for (const route of extraRoutes) {
            const answer = route(req.method, path);
            if (answer) return reply(answer.status || 200, answer.body);
        }
        reply(404, { message: "not here" });
    });
});
const io = new Server(httpServer, { transports: ["websocket"] });

let nextDuel = 1;
const duels = new Map(); // duelId -> duel
const queue = new Map(); // mode -> waiting side
const playing = new Map(); // socket id -> duel

const userOf = (socket) => {
    const auth = socket.handshake.auth || {};
    const token = typeof auth.token === "string" ? auth.token : "anon";
    if (token === LEARNER.token) return { id: LEARNER._id, name: auth.name || LEARNER.name }; // the --sign-in learner
    return { id: "user-" + token, name: auth.name || "Тоглогч " + token };
};

const send = (side, name, payload) => {
    if (side.socket) side.socket.emit(name, payload);
};

// `tag` (optional) is sent with the start and the end, e.g. the tournament match a duel belongs to.
function startDuel(mode, a, b, tag = {}) {
    const duelId = "duel-" + nextDuel++;
    const now = Date.now();
    const duel = {
        id: duelId,
        mode,
        sides: [a, b],
        startAt: now + countdownMs,
        endsAt: now + countdownMs + durationMs,
        ended: false,
        rematch: new Set(),
        tag,
    };
    for (const side of duel.sides) {
        side.score = 0;
        side.answered = 0;
        if (side.socket) playing.set(side.socket.id, duel);
    }
    duels.set(duelId, duel);
    duel.sides.forEach((side, i) => {
        const other = duel.sides[1 - i];
        send(side, "duel:start", {
            duelId,
            mode,
            ...tag,
            serverNow: now,
            startAt: duel.startAt,
            endsAt: duel.endsAt,
            opponent: { id: other.user.id, name: other.user.name, isBot: !other.socket },
            ...(modeRules[mode]
                ? modeRules[mode].start(duel, i)
                : { rounds: QUESTIONS.map(({ q, options }) => ({ q, options })), ...modes.startFields(mode) }),
        });
    });
    if (modeRules[mode]) modeRules[mode].begin(duel);
    duel.timer = setTimeout(() => endDuel(duel, "time"), countdownMs + durationMs);
    if (modes.handles(mode)) modes.begin(duel, { duels, send, endDuel });
    const bot = duel.sides.find((side) => !side.socket);
    if (bot && !modes.handles(mode) && !modeRules[mode])
        setTimeout(() => botTurn(duel, bot), countdownMs + botAnswerMs);
    return duel;
}

function judge(duel, side, round, choice) {
    if (duel.ended) return { ok: false, code: "DUEL_OVER", message: "Дуэл дууссан" };
    if (Date.now() < duel.startAt) return { ok: false, code: "NOT_STARTED", message: "Эхлээгүй байна" };
    if (round !== side.answered || round >= QUESTIONS.length)
        return { ok: false, code: "BAD_ROUND", message: "Энэ асуулт биш" };
    const correct = QUESTIONS[round].correct;
    const isCorrect = choice === correct;
    if (isCorrect) side.score += POINTS;
    side.answered += 1;
    const other = duel.sides.find((s) => s !== side);
    send(other, "duel:opponent_progress", { duelId: duel.id, score: side.score, answered: side.answered });
    if (duel.sides.every((s) => s.answered >= QUESTIONS.length)) setImmediate(() => endDuel(duel, "complete"));
    return { ok: true, data: { correct, isCorrect, score: side.score } };
}

function botTurn(duel, bot) {
    if (duel.ended || bot.answered >= QUESTIONS.length) return;
    const round = bot.answered;
    const choice = round % 2 === 0 ? QUESTIONS[round].correct : (QUESTIONS[round].correct + 1) % QUESTIONS[round].options.length;
    judge(duel, bot, round, choice);
    setTimeout(() => botTurn(duel, bot), botAnswerMs);
}

function endDuel(duel, endReason) {
    if (duel.ended) return;
    duel.ended = true;
    clearTimeout(duel.timer);
    modes.stop(duel);
    duel.sides.forEach((side, i) => {
        const other = duel.sides[1 - i];
        const result = side.score > other.score ? "win" : side.score < other.score ? "loss" : "draw";
        const payload = {
            duelId: duel.id,
            ...duel.tag,
            result,
            endReason,
            you: { score: side.score },
            opponent: { score: other.score },
        };
        if (!other.socket) payload.xpGained = 0;
        if (modeRules[duel.mode] && modeRules[duel.mode].end) Object.assign(payload, modeRules[duel.mode].end(duel, side));
        send(side, "duel:end", payload);
        if (side.socket && playing.get(side.socket.id) === duel) playing.delete(side.socket.id);
    });
}

io.on("connection", (socket) => {
    const user = userOf(socket);
    modes.attach(socket, { duels, send, endDuel });

    socket.on("duel:queue_watch", (...a) => {
        const cb = typeof a[a.length - 1] === "function" ? a.pop() : null;
        if (cb) cb({ ok: true, data: { counts: {} } });
    });
    socket.on("duel:queue_join", (payload, cb) => {
        const mode = (payload && payload.mode) || "quiz_blitz";
        const me = { socket, user };
        const ack = typeof cb === "function" ? cb : () => {};
        if (payload && payload.vsBot) {
            if (queue.get(mode) && queue.get(mode).socket === socket) queue.delete(mode);
            ack({ ok: true, data: {} });
            startDuel(mode, me, { socket: null, user: { id: "bot-1", name: "Болд" } });
            return;
        }
        const waiting = queue.get(mode);
        if (waiting && waiting.socket !== socket && waiting.socket.connected) {
            queue.delete(mode);
            ack({ ok: true, data: {} });
            startDuel(mode, waiting, me);
            return;
        }
        const now = Date.now();
        queue.set(mode, me);
        ack({ ok: true, data: { queuedAt: now, botOfferAt: now + botOfferMs, timeoutAt: now + 3 * botOfferMs } });
    });
    socket.on("duel:queue_leave", () => {
        for (const [mode, side] of queue) if (side.socket === socket) queue.delete(mode);
    });
    socket.on("duel:answer", (payload, cb) => {
        const ack = typeof cb === "function" ? cb : () => {};
        const duel = payload && duels.get(payload.duelId);
        const side = duel && duel.sides.find((s) => s.socket === socket);
        if (!side) return ack({ ok: false, code: "NO_DUEL", message: "Дуэл олдсонгүй" });
        if (modes.answer(duel, side, payload, ack, { duels, send, endDuel })) return;
        if (modeRules[duel.mode] && modeRules[duel.mode].answer) {
            if (duel.ended) return ack({ ok: false, code: "DUEL_OVER", message: "Дуэл дууссан" });
            return ack(modeRules[duel.mode].answer(duel, side, payload));
        }
        ack(judge(duel, side, Number(payload.round), Number(payload.choice)));
    });
    const moveNames = new Set(Object.values(modeRules).flatMap((rules) => Object.keys(rules.moves || {})));
    for (const name of moveNames) {
        socket.on(name, (payload, cb) => {
            const ack = typeof cb === "function" ? cb : () => {};
            const duel = payload && duels.get(payload.duelId);
            const side = duel && duel.sides.find((s) => s.socket === socket);
            const move = duel && modeRules[duel.mode] && (modeRules[duel.mode].moves || {})[name];
            if (!side || !move) return ack({ ok: false, code: "NO_DUEL", message: "Дуэл олдсонгүй" });
            if (duel.ended) return ack({ ok: false, code: "DUEL_OVER", message: "Дуэл дууссан" });
            if (Date.now() < duel.startAt) return ack({ ok: false, code: "NOT_STARTED", message: "Эхлээгүй байна" });
            ack(move(duel, side, payload));
        });
    }
    socket.on("duel:rematch", (payload, cb) => {
        const ack = typeof cb === "function" ? cb : () => {};
        const duel = payload && duels.get(payload.duelId);
        const me = duel && duel.sides.find((s) => s.socket === socket);
        if (!me || !duel.ended || duel.declined) return ack({ ok: false, code: "REMATCH_GONE", message: "Дахин тоглох боломжгүй" });
        ack({ ok: true });
        duel.rematch.add(me);
        const other = duel.sides.find((s) => s !== me);
        if (!other.socket) duel.rematch.add(other);
        else if (!duel.rematch.has(other)) send(other, "duel:rematch_offer", { duelId: duel.id });
        if (duel.rematch.size === 2) {
            duel.declined = true; // a duel is rematched once
            startDuel(duel.mode, ...duel.sides.map((s) => ({ socket: s.socket, user: s.user })));
        }
    });
    socket.on("duel:rematch_decline", (payload) => {
        const duel = payload && duels.get(payload.duelId);
        if (!duel || duel.declined) return;
        duel.declined = true;
        for (const side of duel.sides) if (side.socket !== socket) send(side, "duel:rematch_decline", { duelId: duel.id });
    });
    socket.on("duel:leave", (duelId) => {
        const duel = duels.get(typeof duelId === "string" ? duelId : duelId && duelId.duelId);
        if (duel && !duel.ended) {
            const me = duel.sides.find((s) => s.socket === socket);
            if (me) me.score = -1;
            endDuel(duel, "left");
        }
    });
    socket.on("disconnect", () => {
        for (const [mode, side] of queue) if (side.socket === socket) queue.delete(mode);
    });
});

// Loaded by another peer, the referee serves no port of its own unless asked:
// - the room relay runs its duels on its own server: `joinDuels(socket)` gives one of the relay's
//   sockets the duel events, `startDuel(mode, a, b)` starts a duel between two sides
//   `{ socket, user }` (a side without a socket is the bot);
// - the tournament referee adds its messages to this server (`io`, `userOf`, `send`) and then
//   calls `listen()`. `startDuel`'s optional `tag` is sent with the start and the end.
function listen() {
    httpServer.listen(port, "127.0.0.1", () => {
        process.stdout.write(`listening ${httpServer.address().port}\n`);
    });
    process.stdin.on("end", () => process.exit(0));
    process.stdin.resume();
}

module.exports = {
    io,
    startDuel,
    userOf,
    send,
    listen,
    extraRoutes,
    joinDuels: (socket) => io.sockets.listeners("connection").forEach((on) => on(socket)),
};
if (require.main === module) listen();
