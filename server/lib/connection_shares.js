// The connection cap shared between clients. A client is the address it connects from (every
// client here is on this machine, but each may use a loopback address of its own, 127.x.y.z).
// Below the cap anyone may open as many connections as they like. At the cap a new connection
// from a client holding fewer than the greediest one takes the place of one of the greediest
// one's: a connection waiting for its first request or idle between two, or, once that client
// holds more than half the cap, its oldest, whatever it is doing. A new connection from the
// greediest client itself is closed at once. So one client holding every connection (slow
// headers, reopened as soon as they are closed) cannot shut the others out.
"use strict";

const { createLimitedLog } = require("./log_limit");

// Sockets whose request is being answered, or that a realtime connection took over.
const BUSY = Symbol("busy");

function shareConnections(httpServer, { cap, log }) {
    // Node's own cap stays, a little higher, for a burst that comes faster than this one acts.
    httpServer.maxConnections = cap + Math.max(8, Math.ceil(cap / 100));
    const byClient = new Map(); // address -> Set of its sockets, oldest first
    let total = 0;
    const refusedLine = createLimitedLog(log);
    const takenLine = createLimitedLog(log);

    const greediest = () => {
        let best = null;
        for (const [address, held] of byClient) {
            if (!best || held.size > best.held.size)
                best = { address, held };
        }
        return best;
    };
    const victimOf = (held) => {
        for (const socket of held) {
            if (!socket[BUSY])
                return socket;
        }
        return held.size > cap / 2 ? held.values().next().value : null;
    };
    const forget = (address, socket) => {
        const held = byClient.get(address);
        if (held && held.delete(socket)) {
            --total;
            if (held.size === 0)
                byClient.delete(address);
        }
    };

    httpServer.on("connection", (socket) => {
        const address = socket.remoteAddress || "";
        if (total >= cap) {
            const own = byClient.get(address);
            const top = greediest();
            const victim = top && top.address !== address && top.held.size > (own ? own.size : 0) + 1
                ? victimOf(top.held) : null;
            if (!victim) {
                refusedLine(`connection refused: over the cap of ${cap}`);
                return socket.destroy();
            }
            takenLine(`connection closed: ${top.address} holds ${top.held.size} of the cap of ${cap}; its place goes to ${address}`);
            forget(top.address, victim);
            victim.destroy();
        }
        let held = byClient.get(address);
        if (!held) {
            held = new Set();
            byClient.set(address, held);
        }
        held.add(socket);
        ++total;
        socket.once("close", () => forget(address, socket));
    });
    httpServer.on("request", (req, res) => {
        const socket = req.socket;
        socket[BUSY] = (socket[BUSY] || 0) + 1;
        res.once("close", () => {
            socket[BUSY] -= 1;
        });
    });
    httpServer.on("upgrade", (req, socket) => {
        socket[BUSY] = Infinity;
    });
    httpServer.on("drop", () => refusedLine(`connection refused: over the cap of ${cap}`));
    return { connections: () => total };
}

module.exports = { shareConnections };
