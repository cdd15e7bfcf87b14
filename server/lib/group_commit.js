// Writes that many clients make at once (a busy room's messages, a class's completions and
// sign-ins; one of these for the whole server, `server.groupCommit`) committed together: each
// write waits for the end of the current turn of the event loop, then all of that turn's writes
// go into one transaction, each in a savepoint of its own. With full syncs a commit costs a few
// milliseconds of disk flush on the one thread that also answers everyone else; paid once per
// batch instead of once per message, a chatting room no longer holds up the duel moves and
// requests that arrive beside it. A write is answered only once its batch is on disk.
"use strict";

const { isStorageFull } = require("./data_folder");

// write(fn) -> a promise of what fn answered inside the transaction. A write that throws fails
// alone (its savepoint is rolled back); a commit that fails (a full disk) fails the whole batch.
function createGroupCommit(db) {
    let batch = null;
    const flush = () => {
        const items = batch;
        batch = null;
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
    return (fn) => new Promise((resolve, reject) => {
        if (!batch) {
            batch = [];
            setImmediate(flush);
        }
        batch.push({ fn, resolve, reject });
    });
}

module.exports = { createGroupCommit };
