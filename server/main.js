#!/usr/bin/env node
// The local server of the app: API, realtime channel and content CDN on 127.0.0.1.
// Usage: node main.js [--port N] [--data DIR] [--assets DIR] [--exit-with-stdin]
// The port comes from --port, else $ZIRVEL_SERVER_PORT, else 47210 (0 picks a free one); the
// data folder from --data, else $ZIRVEL_SERVER_DATA, else server/data. Prints one line
// "zirvel server listening on http://127.0.0.1:<port> ..." once it takes requests.
"use strict";

// Password hashing runs on libuv's worker threads, four unless told otherwise: one per core
// (within bounds) so that a burst of sign-ins is not held to four at a time. Read once, when the
// pool first starts, so it is set before anything else is loaded.
const os = require("os");
if (!process.env.UV_THREADPOOL_SIZE)
    process.env.UV_THREADPOOL_SIZE = String(Math.min(Math.max(os.availableParallelism(), 4), 16));

const path = require("path");
const { createServer } = require("./lib/server");
const { DataFolderError } = require("./lib/data_folder");

const DEFAULT_PORT = 47210;

function option(args, name) {
    const i = args.indexOf(name);
    return i >= 0 ? args[i + 1] : undefined;
}

async function main() {
    const args = process.argv.slice(2);
    const portText = option(args, "--port") ?? process.env.ZIRVEL_SERVER_PORT ?? String(DEFAULT_PORT);
    const port = Number(portText);
    if (!Number.isInteger(port) || port < 0 || port > 65535) {
        console.error(`zirvel server: not a port: ${portText}`);
        process.exit(2);
    }
    const dataDir = path.resolve(option(args, "--data") ?? process.env.ZIRVEL_SERVER_DATA ?? path.join(__dirname, "data"));
    const assetsDir = option(args, "--assets");
    let server;
    try {
        server = createServer({ dataDir, port, ...(assetsDir ? { assetsDir: path.resolve(assetsDir) } : {}) });
    } catch (err) {
        // A folder that is full, read-only or taken is said in one line; anything else is a
        // fault of the server, with its stack after the line.
        console.error(`zirvel server: cannot start: ${err.message}`);
        if (!(err instanceof DataFolderError))
            console.error(err.stack);
        process.exit(1);
    }
    try {
        await server.listen();
    } catch (err) {
        const cause = err.code === "EADDRINUSE" ? "another program listens there; set --port or ZIRVEL_SERVER_PORT" : err.message;
        console.error(`zirvel server: cannot listen on port ${port} of 127.0.0.1: ${cause}`);
        await server.close();
        process.exit(1);
    }
    console.log(`zirvel server listening on ${server.origin} (loopback only, not reachable from other machines); data in ${dataDir}`);

    let stopping = false;
    const stop = async () => {
        if (stopping)
            return;
        stopping = true;
        await server.close();
        process.exit(0);
    };
    process.on("SIGINT", stop);
    process.on("SIGTERM", stop);
    if (args.includes("--exit-with-stdin")) {
        process.stdin.on("end", stop);
        process.stdin.resume();
    }
}

main();
