// Failed tries counted per key (an address and a client, say) within a window that starts at the
// first of them, in memory: a restart forgets them, which only gives an attacker a restart's
// worth of tries more. At most `kept` keys are held (the oldest goes first), so that a flood of
// made-up keys cannot fill the memory.
"use strict";

class FailureTally {
    // now(): the clock in ms; windowMs: how long a count lasts from its first failure.
    constructor(now, { windowMs, kept = 50000 }) {
        this.now = now;
        this.windowMs = windowMs;
        this.kept = kept;
        this.entries = new Map(); // key -> {email, count, since}
    }

    live(key) {
        const entry = this.entries.get(key);
        if (entry && this.now() - entry.since > this.windowMs) {
            this.entries.delete(key);
            return null;
        }
        return entry || null;
    }

    // Seconds until the key may try again once it has `limit` failures; 0 while it has fewer.
    waitSeconds(key, limit) {
        const entry = this.live(key);
        return !entry || entry.count < limit ? 0
            : Math.max(1, Math.ceil((entry.since + this.windowMs - this.now()) / 1000));
    }

    add(key, email) {
        const entry = this.live(key);
        if (entry)
            return void ++entry.count;
        if (this.entries.size >= this.kept)
            this.entries.delete(this.entries.keys().next().value);
        this.entries.set(key, { email, count: 1, since: this.now() });
    }

    delete(key) {
        this.entries.delete(key);
    }

    // Every count of the e-mail address.
    forget(email) {
        for (const [key, entry] of this.entries) {
            if (entry.email === email)
                this.entries.delete(key);
        }
    }
}

// A bounded set of keys, the oldest going first once it is full.
class KeptKeys {
    constructor(kept = 50000) {
        this.kept = kept;
        this.keys = new Set();
    }

    has(key) {
        return this.keys.has(key);
    }

    add(key) {
        this.keys.delete(key);
        if (this.keys.size >= this.kept)
            this.keys.delete(this.keys.values().next().value);
        this.keys.add(key);
    }
}

module.exports = { FailureTally, KeptKeys };
