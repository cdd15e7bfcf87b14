// The local server: one HTTP listener on loopback for the API, the content CDN and the realtime
// channel (Socket.IO on /socket.io/). Each area under areas/ brings its migrations, its routes
// and, when it has any, its realtime handlers; this file only wires them together.
"use strict";

const fs = require("fs");
const http = require("http");
const path = require("path");
const { Server: SocketServer } = require("socket.io");

const dbKit = require("./db");
const { shareConnections } = require("./connection_shares");
const dataFolder = require("./data_folder");
const { ApiError, Router, readJsonObject, sendJson, sendBytes, sendError } = require("./http_kit");
const idempotency = require("./idempotency");
const { createGroupCommit } = require("./group_commit");
const { createTurns } = require("./turns");
const areas = require("../areas");

const LOOPBACK = "127.0.0.1";
const DEFAULT_BODY_LIMIT = 256 * 1024;
const LISTEN_BACKLOG = 4096;
const DEFAULT_CONNECTION_CAP = 4000;
// How long the app's HTTP client reuses an idle connection (platform/http/http_client.h), and how
// long this server keeps one.
const IDLE_REUSE_MS = 60000;
const KEEP_ALIVE_MS = IDLE_REUSE_MS + 10000;

// The connection cap: the default, or less where the process may open fewer files (each
// connection is one), keeping some for the database, the content files and the log.
function connectionCap() {
    try {
        const m = /^Max open files\s+(\d+)/m.exec(fs.readFileSync("/proc/self/limits", "utf8"));
        if (m)
            return Math.max(64, Math.min(DEFAULT_CONNECTION_CAP, Number(m[1]) - 100));
    } catch {
        // not Linux: the default
    }
    return DEFAULT_CONNECTION_CAP;
}

// options: dataDir (required), port (0: any free one), assetsDir (the repository's assets/),
// now() (the clock, for tests), mailer(message) (where reset codes go; default: the log),
// log(line), requestTimeoutMs and headersTimeoutMs (a request's whole time, and the part of it
// for its headers), maxConnections.
function createServer(options) {
    const opts = {
        port: 0,
        assetsDir: path.resolve(__dirname, "../../assets"),
        now: () => Date.now(),
        log: (line) => console.log(line),
        ...options,
    };
    if (!opts.dataDir)
        throw new Error("createServer needs a dataDir");

    // Everything that writes to the folder at start is in here, so that a folder that cannot
    // take writes is told in one line; the lock is let go again when the start fails.
    let unlock = null;
    let db = null;
    try {
        fs.mkdirSync(opts.dataDir, { recursive: true });
        unlock = dataFolder.lock(opts.dataDir);
        db = dbKit.open(opts.dataDir);
    } catch (err) {
        if (db)
            db.close();
        if (unlock)
            unlock();
        throw dataFolder.startFailure(err, opts.dataDir);
    }
    const router = new Router();
    const services = {};
    const server = {
        db,
        router,
        services,
        options: opts,
        now: opts.now,
        log: opts.log,
        origin: null, // set once listening
        realtimeHandlers: [],
        http: null, // the HTTP listener, once made
        // Writes that come in bursts, committed in batches a few milliseconds apart
        // (lib/group_commit.js); each is answered once its batch is on disk.
        groupCommit: createGroupCommit(db),
        // Requests take turns of the event loop, one a turn (lib/turns.js).
        turn: createTurns(),
    };
    server.mailer = opts.mailer || ((message) => opts.log(`mail to ${message.to}: ${message.text}`));

    try {
        dbKit.migrate(db, "core", idempotency.migrations);
        services.idempotency = idempotency.create(server);
        for (const area of areas) {
            if (area.migrations)
                dbKit.migrate(db, area.name, area.migrations);
        }
        for (const area of areas)
            area.register(server);
        for (const area of areas) {
            if (area.start)
                area.start(server);
        }
    } catch (err) {
        db.close();
        unlock();
        throw dataFolder.startFailure(err, opts.dataDir);
    }

    // Timeouts are checked once a second, so a request gets its whole time and little more.
    const httpServer = http.createServer({ connectionsCheckingInterval: 1000 }, (req, res) => {
        const started = Date.now();
        handle(server, req, res).catch((err) => {
            // A client that went away (or was timed out) mid-request is one line, not a fault.
            if (req.destroyed && (err.code === "ECONNRESET" || err.code === "ERR_STREAM_PREMATURE_CLOSE" || err.message === "aborted")) {
                if (!req.socket.timedOut)
                    opts.log(`request aborted by the client: ${req.method} ${req.url} after ${Date.now() - started} ms`);
                return;
            }
            opts.log(`request failed: ${req.method} ${req.url}: ${err && err.stack ? err.stack : err}`);
            if (!res.headersSent)
                sendError(res, new ApiError(500, "INTERNAL", "internal"), "mn");
            else
                res.destroy();
        });
    });
    server.http = httpServer;
    // Malformed requests (bad request lines, oversized headers) get a 400 (431, 408 for a request
    // that took longer than it may), never a crash; then the connection is closed, whatever the
    // client goes on sending.
    httpServer.on("clientError", (err, socket) => {
        const timedOut = err.code === "ERR_HTTP_REQUEST_TIMEOUT";
        // A connection the client opened ahead and has sent nothing on yet is idle, not slow: it
        // is closed without an answer. A 408 there would be read as the answer to the request
        // the client may be putting on it at that moment (an HTTP client keeps such spare
        // connections from a burst of requests), and that request would fail with it; a plain
        // close makes the client send it again on a new connection.
        if (timedOut && socket.bytesRead === 0)
            return socket.destroy();
        if (timedOut) {
            socket.timedOut = true;
            opts.log(`request timed out: ${socket.remoteAddress}:${socket.remotePort} after ${httpServer.requestTimeout} ms at most`);
        }
        // A client that went away mid-request (a reset, or its end of the stream halfway
        // through) is no malformed request; the request's own line says it gave up.
        else if (err.code !== "ECONNRESET" && err.code !== "HPE_INVALID_EOF_STATE")
            // What the parser refused, so that a request the app sends wrong can be found.
            opts.log(`malformed request refused: ${err.code || err.message}${err.reason ? ` (${err.reason})` : ""}${err.rawPacket ? `: ${describePacket(err.rawPacket)}` : ""}`);
        if (!socket.writable || socket.writableEnded)
            return socket.destroy();
        const status = timedOut ? "408 Request Timeout" : err.code === "HPE_HEADER_OVERFLOW" ? "431 Request Header Fields Too Large" : "400 Bad Request";
        socket.end(`HTTP/1.1 ${status}\r\nConnection: close\r\nContent-Length: 0\r\n\r\n`, () => socket.destroy());
        setTimeout(() => socket.destroy(), 1000).unref();
    });
    // An idle connection is kept longer than the app reuses one (its HTTP client closes its own
    // after IDLE_REUSE_MS), so the server never closes a connection just as the app's next
    // request goes out on it: that request would be lost with the reset. The headers' time is
    // longer still, and a request's whole time longer than that.
    httpServer.keepAliveTimeout = KEEP_ALIVE_MS;
    // A request has this long from its first byte to its last, however slowly it comes.
    httpServer.requestTimeout = opts.requestTimeoutMs ?? KEEP_ALIVE_MS + 20000;
    httpServer.headersTimeout = Math.min(opts.headersTimeoutMs ?? KEEP_ALIVE_MS + 10000, httpServer.requestTimeout);
    // Past the cap a new connection is closed at once (the app tries again), unless it comes from
    // a client holding fewer than the greediest one, whose idle one then gives it its place
    // (lib/connection_shares.js); the cap stays below what the process may open, so that a
    // flood never leaves it without files for its database.
    server.connections = shareConnections(httpServer, { cap: opts.maxConnections ?? connectionCap(), log: opts.log });

    const io = new SocketServer(httpServer, { transports: ["websocket"], serveClient: false });
    io.use((socket, next) => {
        const auth = socket.handshake.auth || {};
        const user = typeof auth.token === "string" ? services.sessions.userForToken(auth.token) : null;
        if (!user) {
            const err = new Error("unauthorized");
            err.data = { code: "UNAUTHORIZED" };
            return next(err);
        }
        socket.data.userId = user.id;
        next();
    });
    io.on("connection", (socket) => {
        socket.join(`user:${socket.data.userId}`);
        for (const attach of server.realtimeHandlers)
            attach(socket, io);
    });
    server.io = io;

    const sockets = new Set();
    httpServer.on("connection", (socket) => {
        sockets.add(socket);
        socket.on("close", () => sockets.delete(socket));
    });

    server.listen = () =>
        new Promise((resolve, reject) => {
            httpServer.once("error", reject);
            // The kernel's queue of connections not yet accepted holds a burst of a thousand
            // clients at once (Node's default, 511, drops the rest until they retry).
            httpServer.listen({ port: opts.port, host: LOOPBACK, backlog: LISTEN_BACKLOG }, () => {
                httpServer.off("error", reject);
                httpServer.on("error", (err) => opts.log(`listener error: ${err.code || err.message}`));
                server.port = httpServer.address().port;
                server.origin = `http://${LOOPBACK}:${server.port}`;
                resolve(server);
            });
        });
    server.close = () =>
        new Promise((resolve) => {
            for (const area of areas) {
                if (area.stop)
                    area.stop(server);
            }
            io.close();
            for (const socket of sockets)
                socket.destroy();
            httpServer.close(() => {
                db.close();
                unlock();
                resolve();
            });
        });
    return server;
}

// A refused request's lines for the log without their values (a token is no log's business):
// each header's name, with the bytes of its value that are not printable ASCII.
function describePacket(packet) {
    const lines = packet.toString("latin1").split("\r\n").slice(0, 40);
    const odd = (text) => [...text].filter((c) => c < " " || c > "~").map((c) => `0x${c.charCodeAt(0).toString(16)}`);
    return lines
        .map((line, i) => {
            if (i === 0)
                return JSON.stringify(line.replace(/\?.*(?= HTTP)/, "?…").slice(0, 120));
            const colon = line.indexOf(":");
            const name = colon < 0 ? line.slice(0, 40) : line.slice(0, colon);
            const bad = odd(colon < 0 ? "" : line.slice(colon + 1));
            return JSON.stringify(name) + (bad.length ? ` [${bad.slice(0, 8).join(" ")}]` : "");
        })
        .join(" ");
}

function localeOf(req) {
    const value = String(req.headers["x-locale"] || "").toLowerCase();
    return /^[a-z]{2}$/.test(value) ? value : "mn";
}

async function handle(server, req, res) {
    // A request sees every write taken before it, also one still waiting for its batch; then it
    // waits for its turn (so that the requests the batch held do not all go on in one turn).
    await server.groupCommit.settled();
    await server.turn(req.socket);
    const locale = localeOf(req);
    let url;
    try {
        url = new URL(req.url, "http://loopback");
    } catch {
        return sendError(res, new ApiError(400, "BAD_PATH", "badPath"), locale);
    }
    let found;
    try {
        found = server.router.match(req.method, url.pathname);
    } catch (err) {
        return sendError(res, err, locale);
    }
    if (!found) {
        req.resume();
        return sendError(res, new ApiError(404, "NOT_FOUND", "notFound"), locale);
    }
    if (found.allowed) {
        req.resume();
        res.setHeader("Allow", [...new Set(found.allowed)].join(", "));
        return sendError(res, new ApiError(405, "METHOD_NOT_ALLOWED", "methodNotAllowed"), locale);
    }
    const { route, params } = found;
    let transactions = 0;
    const ctx = {
        server,
        req,
        res,
        params,
        query: url.searchParams,
        locale,
        now: () => server.now(),
        origin: server.origin,
        body: {},
        // The one transaction of this request: every write a request makes goes through it, so
        // a request is either wholly stored or not at all.
        tx(fn) {
            if (++transactions > 1)
                throw new Error(`${route.method} ${url.pathname} opened a second transaction`);
            return server.db.transaction(fn)();
        },
        // The request's one transaction as well, but committed together with the other writes
        // of these few milliseconds: a promise of what fn answered, settled once the batch
        // is on disk. For the writes many clients make at once (completions), whose full syncs
        // one at a time would hold up everyone.
        groupTx(fn) {
            if (++transactions > 1)
                throw new Error(`${route.method} ${url.pathname} opened a second transaction`);
            return server.groupCommit(fn);
        },
        user() {
            return server.services.sessions.requireUser(req);
        },
    };
    try {
        if (req.method !== "GET" && req.method !== "HEAD" && req.method !== "DELETE")
            ctx.body = await readJsonObject(req, route.options.bodyLimit || DEFAULT_BODY_LIMIT);
        else
            req.resume();
        const answer = await route.handler(ctx);
        if (answer === undefined || res.headersSent)
            return;
        if (answer.bytes !== undefined)
            return sendBytes(res, answer.status || 200, answer.bytes, answer.headers);
        if (answer.json === undefined) {
            res.writeHead(answer.status || 204, answer.headers || {});
            return res.end();
        }
        return sendJson(res, answer.status || 200, answer.json, answer.headers);
    } catch (err) {
        if (err instanceof ApiError)
            return sendError(res, err, locale);
        // The disk is full: nothing of the request was stored (its transaction rolled back), and
        // the same request goes through once there is space again.
        if (dataFolder.isStorageFull(err)) {
            dataFolder.logStorageFull(server.log, `${req.method} ${url.pathname}`, err.code);
            return sendError(res, dataFolder.storageFull(), locale);
        }
        throw err;
    }
}

module.exports = { createServer, LOOPBACK, IDLE_REUSE_MS };
