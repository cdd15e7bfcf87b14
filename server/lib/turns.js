// Requests take turns of the event loop. The loop takes at most one new connection a turn
// (libuv accepts one each time it finds the listening socket ready), so a turn that went on to
// answer every request the kept connections had sent meanwhile (a class posting its
// completions) would leave new connections waiting in the kernel's queue until the burst is
// over. Each turn lets only so many waiting requests go on that it lasts about TURN_MS, and while
// new connections come (their first requests waiting, which go ahead of the rest) only one: a
// learner who opens the app while a class posts is answered at once.
"use strict";

// How long a turn may take; how many requests a turn may let go on at most.
const TURN_MS = 2;
const MOST_PER_TURN = 64;

function createTurns() {
    const first = [];
    const later = [];
    let scheduled = false;
    // Requests let go on a turn: one more while the turns stay short, half as many after a long
    // one, so that a turn lasts about TURN_MS whatever the requests cost.
    let perTurn = 1;
    let lastTurn = 0;
    const run = () => {
        scheduled = false;
        const now = performance.now();
        if (lastTurn)
            perTurn = now - lastTurn > TURN_MS ? Math.max(1, perTurn >> 1) : Math.min(MOST_PER_TURN, perTurn + 1);
        lastTurn = now;
        // New connections are coming (their first requests wait): this turn takes one of them
        // alone, so that the next connection is taken at once.
        if (first.length)
            first.shift()();
        else {
            for (let n = 0; n < perTurn && later.length; ++n)
                later.shift()();
        }
        if (first.length || later.length)
            schedule();
        else
            lastTurn = 0;
    };
    const schedule = () => {
        if (!scheduled) {
            scheduled = true;
            setImmediate(run);
        }
    };
    const seen = new WeakSet();
    // A promise settled once the request on `socket` may go on.
    return (socket) => new Promise((resolve) => {
        const isFirst = !seen.has(socket);
        seen.add(socket);
        (isFirst ? first : later).push(resolve);
        schedule();
    });
}

module.exports = { createTurns };
