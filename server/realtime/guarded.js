// A realtime handler that answers a refusal instead of throwing: the handler gets the message's
// payload and its acknowledgement (a no-op when the client asked for none), and an exception in
// it, however malformed the message, is logged and answered BAD_REQUEST rather than bringing
// the process down; a write refused by a full disk is answered STORAGE_FULL.
"use strict";

const { isStorageFull, logStorageFull } = require("../lib/data_folder");

const refusal = (code, message) => ({ ok: false, code, message: message || code });

// The refusal for what a handler threw (also one that failed later, in a write it waited for),
// logged in one line for a full disk and with its stack for anything else.
function failure(log, name, err) {
    if (isStorageFull(err)) {
        logStorageFull(log, name, err.code);
        return refusal("STORAGE_FULL", "Серверийн диск дүүрсэн тул хадгалж чадсангүй. Дараа дахин оролдоно уу.");
    }
    log(`${name} failed: ${err && err.stack ? err.stack : err}`);
    return refusal("BAD_REQUEST", "Хүсэлт буруу байна");
}

function guardedOn(socket, log, name, fn) {
    socket.on(name, (...a) => {
        const cb = typeof a[a.length - 1] === "function" ? a.pop() : null;
        const ack = cb || (() => {});
        try {
            fn(a[0], ack);
        } catch (err) {
            ack(failure(log, name, err));
        }
    });
}

module.exports = { guardedOn, refusal, failure };
