// The duel referee of the local server (server/realtime/duels/referee.js) on a port of its own,
// for the realtime tests and for trying the app by hand on 127.0.0.1.
// Usage: node duel_referee.js [port] [--bot-offer-ms ms] [--countdown-ms ms] [--bot-answer-ms ms]
//        [--duration-ms ms] [mode timings, e.g. --rps-rounds n] [--scripted-rounds n] [--sign-in]
// Port 0 picks a free port. Prints "listening <port>" once ready; exits when stdin closes.
//
// The rules (pairing, the bot, every mode's judging, rematches) are the server's; this file only
// gives them a socket server whose users come from the handshake's token ("user-<token>", or the
// learner below), and the test seams the journeys use.
//
// With --sign-in the same port also answers the app's sign-in (/api/auth/login and /api/me) for
// one learner, so that the app can be tried by hand against it; every other request gets 404.
//
// Loaded by another script (the room relay, the tournament referee), it is driven through its
// exports (see the end of this file).
"use strict";
const http = require("http");
const { Server } = require("socket.io");
const { createReferee } = require("../../server/realtime/duels/referee");

const args = process.argv.slice(2);
const option = (name, fallback) => {
    const i = args.indexOf(name);
    return i >= 0 ? Number(args[i + 1]) : fallback;
};
const port = args.length > 0 && !args[0].startsWith("--") ? Number(args[0]) : 0;
// The card, number, hot/cold and balloon duels deal only their first n rounds.
if (args.includes("--scripted-rounds")) process.env.ZIRVEL_SCRIPTED_ROUNDS = String(option("--scripted-rounds", 0));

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

const userOf = (socket) => {
    const auth = socket.handshake.auth || {};
    const token = typeof auth.token === "string" ? auth.token : "anon";
    if (token === LEARNER.token) return { id: LEARNER._id, name: auth.name || LEARNER.name }; // the --sign-in learner
    return { id: "user-" + token, name: auth.name || "Тоглогч " + token };
};

const referee = createReferee({ option, log: (line) => process.stderr.write(line + "\n") });
const send = (side, name, payload) => {
    if (side.socket) side.socket.emit(name, payload);
};
const joinDuels = (socket) => referee.attach(socket, userOf(socket));
io.on("connection", joinDuels);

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
    startDuel: referee.startDuel,
    userOf,
    send,
    listen,
    extraRoutes,
    joinDuels,
};
if (require.main === module) listen();
