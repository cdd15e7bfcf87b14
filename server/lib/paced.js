// Work that may pile up (a busy room's deliveries to every member) done a slice at a time: at
// most `sliceMs` of it per turn of the event loop, in the order it came, so that what arrives
// meanwhile (a duel's moves, requests) is answered between two slices rather than after all of it.
"use strict";

function createPaced({ sliceMs = 4, log = () => {} } = {}) {
    let queue = [];
    let head = 0;
    let scheduled = false;
    const run = () => {
        scheduled = false;
        const until = performance.now() + sliceMs;
        while (head < queue.length) {
            const job = queue[head];
            queue[head++] = undefined;
            try {
                job();
            } catch (err) {
                log(`delivery failed: ${err && err.stack ? err.stack : err}`);
            }
            if (performance.now() >= until)
                break;
        }
        if (head < queue.length)
            return schedule();
        queue = [];
        head = 0;
    };
    const schedule = () => {
        if (!scheduled) {
            scheduled = true;
            setImmediate(run);
        }
    };
    return (job) => {
        queue.push(job);
        schedule();
    };
}

module.exports = { createPaced };
