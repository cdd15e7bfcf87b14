// The connection cap shared between clients. A client is the address it connects from (every
// client here is on this machine, but each may use a loopback address of its own, 127.x.y.z).
// One address may hold at most half the cap in connections that are idle or half-open (opened
// without a whole request yet, or between two requests): past that, a new connection from it
// closes its oldest such one. So one process that floods from the address the app also uses
// (127.0.0.1) holds that half at most with what does nothing, and the app beside it still gets
// in; a class of a thousand learners on one address, each idle between two requests, stays
// well within it. Below the cap anyone may open as many connections as they like. At the cap a
// new connection from a client holding fewer than the greediest one takes the place of one of
// the greediest one's: an idle or half-open one, or, once that client holds more than half the
// cap, its oldest, whatever it is doing; a new connection from the greediest client itself takes
// the place of its own oldest once it holds more than half the cap, else of its oldest idle one,
// and is closed at once otherwise. So one client holding every connection (slow headers, slow
// bodies, reopened as soon as they are closed) cannot shut the others out, on its own address
// or another.
"use strict";

const { createLimitedLog } = require("./log_limit");

// Sockets whose request is being answered, or that a realtime connection took over.
const BUSY = Symbol("busy");

function shareConnections(httpServer, { cap, log }) {
    // Node's own cap stays, a little higher, for a burst that comes faster than this one acts.
    httpServer.maxConnections = cap + Math.max(8, Math.ceil(cap / 100));
    const idleShare = Math.max(2, Math.floor(cap / 2));
    // address -> {held: its sockets, oldest first; idle: those idle or half-open, longest first}
    const byClient = new Map();
    let total = 0;
    const refusedLine = createLimitedLog(log);
    const takenLine = createLimitedLog(log);

    const greediest = () => {
        let best = null;
        for (const [address, client] of byClient) {
            if (!best || client.held.size > best.client.held.size)
                best = { address, client };
        }
        return best;
    };
    const oldestOf = (set) => set.values().next().value;
    const victimOf = (client) =>
        oldestOf(client.idle) || (client.held.size > cap / 2 ? oldestOf(client.held) : null);
    const forget = (address, socket) => {
        const client = byClient.get(address);
        if (client && client.held.delete(socket)) {
            client.idle.delete(socket);
            --total;
            if (client.held.size === 0)
                byClient.delete(address);
        }
    };
    const close = (address, socket) => {
        forget(address, socket);
        socket.destroy();
    };

    httpServer.on("connection", (socket) => {
        const address = socket.remoteAddress || "";
        const own = byClient.get(address);
        if (own && own.idle.size >= idleShare) {
            takenLine(`connection closed: ${address} holds ${own.idle.size} idle or half-open connections, the most one address may`);
            close(address, oldestOf(own.idle));
        } else if (total >= cap) {
            const top = greediest();
            const fromOther = top && top.address !== address && top.client.held.size > (own ? own.held.size : 0) + 1;
            // From the greediest client itself, its oldest goes first: its idle one may be the
            // connection just opened beside the flood, about to carry its request.
            const victim = fromOther ? victimOf(top.client)
                : own && top && top.client === own ? (own.held.size > cap / 2 ? oldestOf(own.held) : oldestOf(own.idle)) || null
                    : null;
            if (!victim) {
                refusedLine(`connection refused: over the cap of ${cap}`);
                return socket.destroy();
            }
            takenLine(`connection closed: ${top.address} holds ${top.client.held.size} of the cap of ${cap}; its place goes to ${address}`);
            close(top.address, victim);
        }
        let client = byClient.get(address);
        if (!client) {
            client = { held: new Set(), idle: new Set() };
            byClient.set(address, client);
        }
        client.held.add(socket);
        client.idle.add(socket);
        ++total;
        socket.once("close", () => forget(address, socket));
    });
    httpServer.on("request", (req, res) => {
        const socket = req.socket;
        socket[BUSY] = (socket[BUSY] || 0) + 1;
        const client = byClient.get(socket.remoteAddress || "");
        if (client)
            client.idle.delete(socket);
        res.once("close", () => {
            socket[BUSY] -= 1;
            // Idle again: the newest idle one, the last to be closed for another.
            if (socket[BUSY] === 0 && client && client.held.has(socket) && !socket.destroyed)
                client.idle.add(socket);
        });
    });
    httpServer.on("upgrade", (req, socket) => {
        socket[BUSY] = Infinity;
        const client = byClient.get(socket.remoteAddress || "");
        if (client)
            client.idle.delete(socket);
    });
    httpServer.on("drop", () => refusedLine(`connection refused: over the cap of ${cap}`));
    return { connections: () => total };
}

module.exports = { shareConnections };
