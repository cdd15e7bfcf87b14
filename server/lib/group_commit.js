// Writes that many clients make at once (a busy room's messages, a class's completions and
// sign-ins; one of these for the whole server, `server.groupCommit`) committed together: a batch
// opens with a write and is committed WINDOW_MS later with every write that came meanwhile, each
// in a savepoint of its own, in one transaction. With full syncs a commit costs a few
// milliseconds of disk flush on the one thread that also answers everyone else; paid once per
// batch instead of once per message, a chatting room no longer holds up the duel moves and
// requests that arrive beside it. The window, rather than a commit at every turn of the event
// loop, leaves the turns between two commits short (requests take one a turn, lib/turns.js), so
// that new connections are taken while a burst of writes goes on. A write is answered only once
// its batch is on disk.
"use strict";

const { isStorageFull } = require("./data_folder");

// write(fn) -> a promise of what fn answered inside the transaction. A write that throws fails
// alone (its savepoint is rolled back); a commit that fails (a full disk) fails the whole batch.
// write.settled() -> a promise settled once the writes taken so far are done (stored or failed),
// for a request that is to see them.
const WINDOW_MS = 5;

function createGroupCommit(db, { windowMs = WINDOW_MS } = {}) {
    let batch = null;
    let done = null; // settles the pending batch's waiters
    let settled = Promise.resolve();
    const flush = () => {
        const items = batch;
        const finished = done;
        batch = null;
        done = null;
        // Whatever the commit does, the waiters go on after it.
        setImmediate(finished);
        const results = [];
        try {
            db.transaction(() => {
                for (const item of items) {
                    try {
                        results.push({ value: db.transaction(item.fn)() });
                    } catch (err) {
                        if (isStorageFull(err))
                            throw err;
                        results.push({ err });
                    }
                }
            })();
        } catch (err) {
            for (const item of items)
                item.reject(err);
            return;
        }
        items.forEach((item, i) => (results[i].err ? item.reject(results[i].err) : item.resolve(results[i].value)));
    };
    const write = (fn) => new Promise((resolve, reject) => {
        if (!batch) {
            batch = [];
            settled = new Promise((resolve) => { done = resolve; });
            setTimeout(flush, windowMs);
        }
        batch.push({ fn, resolve, reject });
    });
    write.settled = () => settled;
    return write;
}

module.exports = { createGroupCommit };
