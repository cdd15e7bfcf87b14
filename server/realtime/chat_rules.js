// What a chat message may say, for rooms and direct chats alike: a trimmed text of 1 to 500
// characters, no word of the blocked list (in Mongolian or English, whatever the letter case, also
// with letters spaced or repeated to slip past), and reactions of the five kinds the app shows.
"use strict";

const MAX_TEXT = 500;
const REACTION_KINDS = new Set(["heart", "like", "haha", "angry", "sad"]);

// Whole words only, so that an innocent word holding one of these is let through.
const BLOCKED_WORDS = [
    "fuck", "fucking", "shit", "bitch", "asshole", "bastard", "dick", "cunt", "whore", "slut",
    "пизда", "хуй", "блять", "сука",
    "новш", "пээдгий", "бээдгий", "гичий", "янхан", "тэнэг", "мангар",
];
const blocked = new Set(BLOCKED_WORDS.map((w) => w.normalize("NFC")));

// Letters of a word with repeats collapsed ("shiiit" -> "shit"), for the blocked-word check.
const squeeze = (word) => word.replace(/(\p{L})\1+/gu, "$1");

const isBlocked = (word) => blocked.has(word) || blocked.has(squeeze(word));

function hasBlockedWord(text) {
    const words = text.normalize("NFC").toLocaleLowerCase("mn").split(/[^\p{L}\p{N}]+/u).filter(Boolean);
    if (words.some(isBlocked))
        return true;
    // Single letters spaced apart ("f u c k") read as one word.
    let run = "";
    for (const word of [...words, ""]) {
        if ([...word].length === 1) {
            run += word;
            continue;
        }
        if (run.length > 1 && isBlocked(run))
            return true;
        run = "";
    }
    return false;
}

// {text} for a message that may go out, else the refusal {code, message}: INVALID (no text),
// TOO_LONG or PROFANITY.
function moderate(value) {
    if (typeof value !== "string" || value.trim().length === 0)
        return { code: "INVALID", message: "Мессеж хоосон байна" };
    const text = value.trim();
    if ([...text].length > MAX_TEXT)
        return { code: "TOO_LONG", message: "Мессеж хэт урт байна" };
    if (hasBlockedWord(text))
        return { code: "PROFANITY", message: "Зохисгүй үг агуулсан байна" };
    return { text };
}

// The counts of each kind among one message's reactions ({user id: kind}).
function countReactions(kinds) {
    const counts = {};
    for (const kind of kinds)
        counts[kind] = (counts[kind] || 0) + 1;
    return counts;
}

module.exports = { moderate, countReactions, REACTION_KINDS, MAX_TEXT };
