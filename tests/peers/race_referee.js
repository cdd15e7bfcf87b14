// The local server's dice races (server/realtime/races.js) on a port of its own, for the realtime
// tests and for trying the app by hand on 127.0.0.1. The rules are the server's; this file sets
// them to a script a test can foresee and adds the test seams.
// Usage: node race_referee.js [port] [--countdown-ms ms] [--rolls n] [--faces 3,6,...]
//        [--bot-roll-ms ms] [--sign-in] [--choice [--choice-delay-ms ms | --hold-choice]]
// Port 0 picks a free port. Prints "listening <port>" once ready; exits when stdin closes.
//
// The script: the dice show the faces of `--faces` in turn, the host's first roll asks a question
// whatever tile it lands on (any answer passes the turn on), and the race ends after `--rolls`
// rolls; a bot rolls `--bot-roll-ms` after its turn comes.
//
// With --choice the host's first roll asks whom to push back (`race:choose` to all) instead of
// the question. The first `race:choice` is answered `--choice-delay-ms` later (its ack, then
// `race:effect` to all); every further `race:choice` heard meanwhile is refused but counted, and
// the effect carries the count as `choicesHeard`. With --hold-choice it is answered only when a
// player of the room sends `test:release_choice` {raceId}: a test that sends it from the same
// client after its last press has every choice of that client counted, however slow the client.
//
// With --sign-in the same port also answers the app's sign-in (/api/auth/login and /api/me) for
// one learner, so that the app can be tried by hand against it, and lists four tournaments
// (/api/tournaments: a race and a duel taking registrations, one running, one finished; POST
// .../register registers the learner); every other request gets 404.
"use strict";
const http = require("http");
const { Server } = require("socket.io");
const { createRaces } = require("../../server/realtime/races");

const args = process.argv.slice(2);
const option = (name, fallback) => {
    const i = args.indexOf(name);
    return i >= 0 ? args[i + 1] : fallback;
};
const port = args.length > 0 && !args[0].startsWith("--") ? Number(args[0]) : 0;
const faces = String(option("--faces", "3,6")).split(",").map(Number);

const LEARNER = {
    _id: "user-learner", email: "learner@example.mn", name: "Сурагч", hasPassword: true,
    linkedProviders: [], canChangeName: true,
};
const inMinutes = (m) => new Date(Date.now() + m * 60000).toISOString();
const TOURNAMENTS = [
    { id: "winter-race", name: "Өвлийн шоо уралдаан", kind: "race", status: "registration", maxPlayers: 16,
      participantCount: 5, startAt: inMinutes(90), registerUntil: inMinutes(80), windowMin: 10 },
    { id: "chem-cup", name: "Химийн хурдан квиз", kind: "duel", mode: "quiz_blitz", status: "registration",
      maxPlayers: 32, participantCount: 12, startAt: inMinutes(40), checkInMin: 10,
      checkInOpensAt: inMinutes(30), stageModes: ["memory", "compare"], windowMin: 7 },
    { id: "spring-duel", name: "Хаврын дуэль", kind: "duel", mode: "compare", status: "running",
      maxPlayers: 8, participantCount: 8, liveCount: 2, startAt: inMinutes(-30) },
    { id: "autumn-cup", name: "Намрын аварга", kind: "duel", mode: "periodic", status: "finished",
      maxPlayers: 8, participantCount: 8, startAt: inMinutes(-3000), finishedAt: inMinutes(-2900),
      champion: { id: "u9", name: "Сараа" } },
];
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
            return reply(200, { token: "learner", user: LEARNER });
        if (req.method === "GET" && path === "/api/me") return reply(200, { user: LEARNER });
        if (req.method === "GET" && path === "/api/tournaments")
            return reply(200, { items: TOURNAMENTS, serverNow: Date.now() });
        if (req.method === "GET" && path === "/api/me/tournaments")
            return reply(200, { items: [], serverNow: Date.now() });
        const register = path.match(/^\/api\/tournaments\/([^/]+)\/register$/);
        if (register && (req.method === "POST" || req.method === "DELETE")) {
            const t = TOURNAMENTS.find((x) => x.id === register[1]);
            if (!t) return reply(404, { code: "TOUR_NOT_FOUND", message: "Тэмцээн олдсонгүй." });
            const joining = req.method === "POST";
            if (joining !== !!t.registered) t.participantCount += joining ? 1 : -1;
            t.registered = joining;
            return reply(200, { ok: true, tournament: t });
        }
        reply(404, { message: "not here" });
    });
});
const io = new Server(httpServer, { transports: ["websocket"] });

const userOf = (socket) => {
    const auth = socket.handshake.auth || {};
    const token = typeof auth.token === "string" ? auth.token : "anon";
    return { id: "user-" + token, name: auth.name || "Тоглогч " + token };
};

const races = createRaces({
    toRoom: (roomId, name, payload) => io.to(roomId).emit(name, payload),
    join: (socket, roomId) => socket.join(roomId),
    countdownMs: Number(option("--countdown-ms", 3000)),
    rollsToEnd: Number(option("--rolls", 2)),
    nextFace: (room) => faces[room.rolls % faces.length],
    botRollMs: Number(option("--bot-roll-ms", 1200)),
    firstRollAsks: true,
    rightAnswerRollsAgain: false,
    questionTile: (n) => n === 4,
    choiceMode: args.includes("--choice"),
    choiceDelayMs: Number(option("--choice-delay-ms", 0)),
    holdChoice: args.includes("--hold-choice"),
    log: (line) => process.stderr.write(line + "\n"),
});

io.on("connection", (socket) => {
    const user = userOf(socket);
    races.attach(socket, user);
    socket.on("test:release_choice", (data) => races.releaseChoice(data && data.raceId, user.id));
});

httpServer.listen(port, "127.0.0.1", () => {
    console.log("listening " + httpServer.address().port);
});
process.stdin.on("end", () => process.exit(0));
process.stdin.resume();
