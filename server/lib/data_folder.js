// The data folder: one server at a time (a lock file holding the server's pid), and what the
// server says when the folder cannot take its writes: a full disk answers STORAGE_FULL while
// running, and a full, read-only or locked folder stops the start with one line naming it.
"use strict";

const fs = require("fs");
const path = require("path");
const { ApiError } = require("./http_kit");
const { limitedLogOf } = require("./log_limit");

const LOCK_NAME = "server.lock";

// A start that cannot go on; `message` is the whole line the user reads.
class DataFolderError extends Error {
    constructor(message) {
        super(message);
        this.code = "DATA_FOLDER";
    }
}

// Whether `pid` is a running server. A pid that is gone is not, and neither is one that is now a
// program other than node (after a restart of the machine pids are handed out again).
function holderRuns(pid) {
    try {
        process.kill(pid, 0);
    } catch (err) {
        if (err.code !== "EPERM")
            return false;
    }
    try {
        return /node/.test(fs.readFileSync(`/proc/${pid}/cmdline`, "latin1"));
    } catch {
        return true; // no /proc: the pid is alive, which is all that is known
    }
}

function holderOf(file) {
    try {
        const pid = Number(fs.readFileSync(file, "utf8").trim());
        return Number.isInteger(pid) && pid > 0 ? pid : null;
    } catch (err) {
        if (err.code === "ENOENT")
            return null;
        throw err;
    }
}

// Puts a lock holding this process's pid under `file`, whole or not at all: written to a name of
// its own first, then linked to the lock's name, which fails if the name is taken. Answers false
// when it is.
function placeLock(file) {
    const mine = `${file}.${process.pid}.new`;
    try {
        const fd = fs.openSync(mine, "w", 0o644);
        try {
            fs.writeSync(fd, `${process.pid}\n`);
            fs.fsyncSync(fd);
        } finally {
            fs.closeSync(fd);
        }
        fs.linkSync(mine, file);
        return true;
    } catch (err) {
        if (err.code === "EEXIST")
            return false;
        throw err;
    } finally {
        fs.rmSync(mine, { force: true });
    }
}

// Takes the folder's lock, or throws a DataFolderError when a running server holds it. A lock
// left by a server that died is taken over. Answers the function that lets the lock go.
function lock(dataDir) {
    const file = path.join(dataDir, LOCK_NAME);
    for (let attempt = 0; attempt < 5; ++attempt) {
        if (placeLock(file)) {
            return () => {
                try {
                    if (holderOf(file) === process.pid)
                        fs.rmSync(file, { force: true });
                } catch {
                    // the folder went away or turned read-only: the next start takes the stale lock over
                }
            };
        }
        const holder = holderOf(file);
        if (holder !== null && holderRuns(holder))
            throw new DataFolderError(`the data folder ${dataDir} is in use by another server (pid ${holder}); stop it or choose another folder with --data`);
        // Stale: moved aside in one step, so that of two servers taking it over only one removes
        // it; a lock another server placed meanwhile goes back.
        const aside = `${file}.${process.pid}.stale`;
        try {
            fs.renameSync(file, aside);
        } catch (err) {
            if (err.code === "ENOENT")
                continue;
            throw err;
        }
        const moved = holderOf(aside);
        if (moved !== holder && moved !== null && holderRuns(moved)) {
            try {
                fs.linkSync(aside, file);
            } catch {
                // the name is taken again; that lock stands
            }
        }
        fs.rmSync(aside, { force: true });
    }
    throw new DataFolderError(`the data folder ${dataDir} is being locked by another server starting at the same time`);
}

const FULL_CODES = new Set(["SQLITE_FULL", "ENOSPC", "EDQUOT"]);
const READ_ONLY_CODES = new Set(["EROFS", "SQLITE_READONLY", "SQLITE_READONLY_DIRECTORY", "SQLITE_READONLY_DBMOVED"]);
const DENIED_CODES = new Set(["EACCES", "EPERM", "SQLITE_CANTOPEN", "SQLITE_PERM"]);

// A write that failed because the disk (or the user's quota) is full.
function isStorageFull(err) {
    return Boolean(err) && (FULL_CODES.has(err.code) || /\b(database or disk is full|no space left)/i.test(String(err.message)));
}

// The line for a write that a full disk refused, one a second at most into each log with the
// count of the others: a full disk refuses every write, and a busy server makes thousands.
const storageFullLogs = new WeakMap();
function logStorageFull(log, what, code) {
    limitedLogOf(storageFullLogs, log)(`storage full: ${what} not stored (${code})`);
}

function storageFull() {
    return new ApiError(507, "STORAGE_FULL", "storageFull");
}

// The one line for an error met while opening the folder at start.
function startFailure(err, dataDir) {
    if (err instanceof DataFolderError)
        return err;
    if (isStorageFull(err))
        return new DataFolderError(`the data folder ${dataDir} is full (no space left on its disk); free some space and start again`);
    if (err.code === "ENOTDIR" || (err.code === "EEXIST" && err.syscall === "mkdir"))
        return new DataFolderError(`the data folder ${dataDir} is not a folder; choose a folder with --data`);
    if (READ_ONLY_CODES.has(err.code))
        return new DataFolderError(`the data folder ${dataDir} is read-only; choose a writable folder with --data`);
    if (DENIED_CODES.has(err.code))
        return new DataFolderError(`the data folder ${dataDir} cannot be written (${err.code === "SQLITE_CANTOPEN" ? "its database cannot be opened" : "permission denied"}); choose a writable folder with --data`);
    return err;
}

module.exports = { lock, isStorageFull, logStorageFull, storageFull, startFailure, DataFolderError, LOCK_NAME };
