// A log line that can come in floods (refused connections, writes refused by a full disk): one a
// second at most. The first is written at once; those that follow within the second are counted
// into the next line, and once a flood is over a last line gives the count of its tail, so the
// lines still add up to every event.
"use strict";

function createLimitedLog(log, { intervalMs = 1000 } = {}) {
    let written = -Infinity;
    let held = 0;
    let lastHeld = "";
    let timer = null;
    const withCount = (line, more) => (more ? `${line} (and ${more} more since the last line)` : line);
    const flush = () => {
        timer = null;
        if (held === 0)
            return;
        log(withCount(lastHeld, held - 1));
        written = Date.now();
        held = 0;
    };
    return (line) => {
        const now = Date.now();
        if (now - written < intervalMs) {
            ++held;
            lastHeld = line;
            if (!timer) {
                timer = setTimeout(flush, written + intervalMs - now);
                timer.unref();
            }
            return;
        }
        if (timer) {
            clearTimeout(timer);
            timer = null;
        }
        log(withCount(line, held));
        written = now;
        held = 0;
    };
}

// One limited log per log function, so that every place reporting the same kind of flood into
// the same log shares its one line a second.
function limitedLogOf(table, log) {
    let limited = table.get(log);
    if (!limited) {
        limited = createLimitedLog(log);
        table.set(log, limited);
    }
    return limited;
}

module.exports = { createLimitedLog, limitedLogOf };
