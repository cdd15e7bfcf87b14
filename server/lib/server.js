// The local server: one HTTP listener on loopback for the API, the content CDN and the realtime
// channel (Socket.IO on /socket.io/). Each area under areas/ brings its migrations, its routes
// and, when it has any, its realtime handlers; this file only wires them together.
"use strict";

const fs = require("fs");
const http = require("http");
const path = require("path");
const { Server: SocketServer } = require("socket.io");

const dbKit = require("./db");
const dataFolder = require("./data_folder");
const { ApiError, Router, readJsonObject, sendJson, sendBytes, sendError } = require("./http_kit");
const idempotency = require("./idempotency");
const areas = require("../areas");

const LOOPBACK = "127.0.0.1";
const DEFAULT_BODY_LIMIT = 256 * 1024;

// options: dataDir (required), port (0: any free one), assetsDir (the repository's assets/),
// now() (the clock, for tests), mailer(message) (where reset codes go; default: the log),
// log(line).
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

    const httpServer = http.createServer((req, res) => {
        handle(server, req, res).catch((err) => {
            opts.log(`request failed: ${req.method} ${req.url}: ${err && err.stack ? err.stack : err}`);
            if (!res.headersSent)
                sendError(res, new ApiError(500, "INTERNAL", "internal"), "mn");
            else
                res.destroy();
        });
    });
    // Malformed requests (bad request lines, oversized headers) get a plain 400, never a crash.
    httpServer.on("clientError", (err, socket) => {
        if (socket.writable && !socket.writableEnded)
            socket.end("HTTP/1.1 400 Bad Request\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
        else
            socket.destroy();
    });
    httpServer.requestTimeout = 60000;
    httpServer.headersTimeout = 20000;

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
            httpServer.listen(opts.port, LOOPBACK, () => {
                httpServer.off("error", reject);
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

function localeOf(req) {
    const value = String(req.headers["x-locale"] || "").toLowerCase();
    return /^[a-z]{2}$/.test(value) ? value : "mn";
}

async function handle(server, req, res) {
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
            server.log(`storage full: ${req.method} ${url.pathname} not stored (${err.code})`);
            return sendError(res, dataFolder.storageFull(), locale);
        }
        throw err;
    }
}

module.exports = { createServer, LOOPBACK };
