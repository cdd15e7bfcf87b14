// Test support: a server in this process on a free port with a data folder of its own, a clock
// the test moves, and the mail it would have sent; or the real program as a child process, for
// restarts and kills.
"use strict";

const { spawn } = require("child_process");
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const { createServer } = require("../lib/server");
const { loadCatalogue } = require("../lib/catalogue");

const MAIN = path.join(__dirname, "..", "main.js");

// The ids of the activities the server accepts completions of: the catalogue of the repository's
// assets, chemistry's then biology's.
// The shipped catalogue's activities a learner can finish.
const ACTIVITY_IDS = [...loadCatalogue(path.resolve(__dirname, "../../assets")).activities.values()]
    .filter((a) => a.finishable).map((a) => a.id);

// Folders made for a test file are removed when its process ends, so runs do not pile them up
// in the temporary folder.
const made = [];
process.on("exit", () => {
    for (const dir of made) {
        try {
            fs.rmSync(dir, { recursive: true, force: true });
        } catch {
            // A folder still mounted or in use stays; the next start of the machine clears it.
        }
    }
});

function tempDir(prefix = "zirvel-server-") {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), prefix));
    made.push(dir);
    return dir;
}

// A client of one server: call(method, path, {body, token, headers, raw}) -> {status, json, text, headers}.
// With `localAddress` (127.0.0.2, …) its connections come from that address of the loopback
// network, as those of another machine would; each request then has a connection of its own.
function clientOf(origin, { localAddress } = {}) {
    if (localAddress)
        return fromAddress(origin, localAddress);
    return async function call(method, urlPath, { body, token, headers = {}, raw } = {}) {
        const init = { method, headers: { ...headers } };
        if (token)
            init.headers.Authorization = `Bearer ${token}`;
        if (raw !== undefined)
            init.body = raw;
        else if (body !== undefined) {
            init.body = JSON.stringify(body);
            init.headers["Content-Type"] = "application/json";
        }
        const res = await fetch(origin + urlPath, init);
        const bytes = Buffer.from(await res.arrayBuffer());
        let json;
        try {
            json = JSON.parse(bytes.toString("utf8"));
        } catch {
            json = undefined;
        }
        return { status: res.status, json, bytes, headers: res.headers };
    };
}

function fromAddress(origin, localAddress) {
    return function call(method, urlPath, { body, token, headers = {}, raw } = {}) {
        const all = { ...headers };
        if (token)
            all.Authorization = `Bearer ${token}`;
        let payload = raw;
        if (raw === undefined && body !== undefined) {
            payload = JSON.stringify(body);
            all["Content-Type"] = "application/json";
        }
        return new Promise((resolve, reject) => {
            const req = http.request(origin + urlPath, { method, headers: all, localAddress, agent: false }, (res) => {
                const chunks = [];
                res.on("data", (chunk) => chunks.push(chunk));
                res.on("end", () => {
                    const bytes = Buffer.concat(chunks);
                    let json;
                    try {
                        json = JSON.parse(bytes.toString("utf8"));
                    } catch {
                        json = undefined;
                    }
                    resolve({ status: res.statusCode, json, bytes, headers: new Headers(res.headers) });
                });
                res.on("error", reject);
            });
            req.on("error", reject);
            req.end(payload);
        });
    };
}

async function startServer(t, options = {}) {
    const clock = { now: options.now ?? Date.parse("2026-12-20T04:00:00Z") };
    const mail = [];
    const dataDir = options.dataDir || tempDir();
    const server = createServer({
        dataDir,
        now: () => clock.now,
        mailer: (m) => mail.push(m),
        log: () => {},
        ...options.server,
    });
    await server.listen();
    if (t)
        t.after(() => server.close());
    return { server, clock, mail, dataDir, call: clientOf(server.origin) };
}

// Signs in and answers the token.
async function signIn(call, email, password) {
    const res = await call("POST", "/api/auth/login", { body: { email, password } });
    if (res.status !== 200)
        throw new Error(`sign-in of ${email} answered ${res.status}`);
    return res.json.token;
}

let registered = 0;
async function registerLearner(call, extra = {}) {
    const email = `learner${++registered}-${process.pid}@example.test`;
    const res = await call("POST", "/api/auth/register", {
        body: { email, password: "secret1", name: "Сурагч", role: "student", birthYear: 2012, ...extra },
    });
    if (res.status !== 201)
        throw new Error(`register answered ${res.status} ${JSON.stringify(res.json)}`);
    return { email, password: "secret1", token: res.json.token, user: res.json.user, id: res.json.user._id };
}

// Makes learners `a` and `b` friends: a request by b's friend code, accepted by b.
async function befriend(call, a, b) {
    const code = (await call("GET", "/api/me/friends", { token: b.token })).json.friendCode;
    const sent = await call("POST", "/api/me/friends/request", { token: a.token, body: { code } });
    await call("POST", `/api/me/friends/request/${sent.json.requestId}/respond`, { token: b.token, body: { accept: true } });
}

// The real program on a free port: {origin, child, call, stop(), exited}. Resolves once it said
// it is listening.
function spawnServer(dataDir, env = {}) {
    return new Promise((resolve, reject) => {
        const child = spawn(process.execPath, [MAIN, "--port", "0", "--data", dataDir, "--exit-with-stdin"], {
            env: { ...process.env, ...env },
            stdio: ["pipe", "pipe", "pipe"],
        });
        let out = "";
        const exited = new Promise((done) => child.on("exit", (code, signal) => done({ code, signal })));
        child.stdout.on("data", (chunk) => {
            out += chunk;
            const m = /listening on (http:\/\/127\.0\.0\.1:\d+)/.exec(out);
            if (m && !child.origin) {
                child.origin = m[1];
                resolve({
                    origin: m[1], child, exited, firstLine: out.split("\n")[0],
                    call: clientOf(m[1]),
                    stop: () => { child.stdin.end(); return exited; },
                    kill: () => { child.kill("SIGKILL"); return exited; },
                });
            }
        });
        let err = "";
        child.stderr.on("data", (chunk) => { err += chunk; });
        child.on("exit", (code) => {
            if (!child.origin)
                reject(new Error(`server exited (${code}) before listening: ${err}`));
        });
    });
}

// The real program where it must not start: resolves {code, stderr} once it exited, and rejects
// if it listens after all.
function spawnRefused(dataDir, env = {}, args = []) {
    return new Promise((resolve, reject) => {
        const child = spawn(process.execPath, [MAIN, "--port", "0", "--data", dataDir, ...args], {
            env: { ...process.env, ...env },
            stdio: ["ignore", "pipe", "pipe"],
        });
        let out = "";
        let err = "";
        child.stdout.on("data", (chunk) => {
            out += chunk;
            if (/listening on/.test(out)) {
                child.kill("SIGKILL");
                reject(new Error(`server started: ${out}`));
            }
        });
        child.stderr.on("data", (chunk) => { err += chunk; });
        child.on("close", (code) => resolve({ code, stderr: err }));
    });
}

// A realtime client of one server, signed in with `token`; resolves once connected.
// `before(socket)` runs before the connection, for listeners of what the server sends at once.
function connect(t, origin, token, before = () => {}) {
    const { io } = require("socket.io-client");
    const socket = io(origin, { transports: ["websocket"], auth: { token }, reconnection: false, forceNew: true, autoConnect: false });
    if (t)
        t.after(() => socket.close());
    before(socket);
    socket.connect();
    return new Promise((resolve, reject) => {
        socket.once("connect", () => resolve(socket));
        socket.once("connect_error", reject);
    });
}

// Sends an event and answers its acknowledgement.
function ask(socket, event, payload) {
    return new Promise((resolve) => socket.emit(event, payload, resolve));
}

// The next `event` on the socket whose payload passes `test` (every one, by default). Events
// already received are not seen: call it before what sends the event.
function next(socket, event, test = () => true) {
    return new Promise((resolve) => {
        const on = (payload) => {
            if (!test(payload))
                return;
            socket.off(event, on);
            resolve(payload);
        };
        socket.on(event, on);
    });
}

module.exports = { ACTIVITY_IDS, tempDir, clientOf, startServer, signIn, registerLearner, befriend, spawnServer, spawnRefused, connect, ask, next };
