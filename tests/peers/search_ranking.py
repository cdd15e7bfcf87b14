#!/usr/bin/env python3
"""An independent transcription of the app's search text forms, glossary search and global
search scoring, in the Python standard library only. Reads {"glossary": [...], "entries": [...],
"queries": [...]} on stdin and writes, per query, the ranked (id, score) lists of both searches."""
import json
import sys
import unicodedata

FOLD = {}
for chars, rep in [("ё", "е"), ("йі", "и"), ("ә", "а"), ("ғ", "г"), ("қ", "к"), ("ң", "н"),
                   ("ұ", "у"), ("һ", "х"), ("áàâäãåąā", "a"), ("çćč", "c"), ("éèêëęē", "e"),
                   ("íìîïı", "i"), ("ł", "l"), ("ñń", "n"), ("óòôöõøō", "o"), ("śšş", "s"),
                   ("ß", "ss"), ("úùûüū", "u"), ("ýÿ", "y"), ("źżž", "z"), ("ğ", "g"),
                   ("\u02bb\u02bc\u2019'", "")]:
    for c in chars:
        FOLD[c] = rep
LATIN = dict(zip("абвгдежзиклмноөпрстуүфхцчшщъыьэюя",
                 "a b w g d e j z i k l m n o o p r s t u u f h c ch sh sh - i i e u a".split()))
LATIN["ъ"] = ""


def kept(u):
    return 0x30 <= u <= 0x39 or 0x61 <= u <= 0x7A or 0x430 <= u <= 0x4FF or 0xE0 <= u <= 0x24F


def fold(text):
    out, after = [], False
    for ch in text.lower():
        for r in FOLD.get(ch, ch):
            units = r.encode("utf-16-le")
            for k in range(0, len(units), 2):
                u = int.from_bytes(units[k:k + 2], "little")
                if kept(u):
                    out.append(chr(u))
                    after = True
                elif after:
                    out.append(" ")
                    after = False
    return "".join(out).strip(" ")


def skeleton(text, v="u"):
    s = "".join(LATIN.get(c, c) for c in fold(text))
    for a, b in [("kh", "h"), ("ts", "c"), ("zh", "j"), ("x", "h"), ("v", v), ("q", "o"), ("y", "")]:
        s = s.replace(a, b)
    out = []
    for c in s:
        if out and c == out[-1] and c != " " and not c.isdigit():
            continue
        out.append(c)
    return "".join(out).strip(" ")


def variants(text):
    u, w = skeleton(text, "u"), skeleton(text, "w")
    return [u] if u == w else [u, w]


def consonants(s):
    out, start = [], True
    for c in s:
        if c == " ":
            out.append(c)
            start = True
            continue
        if start or c not in "aeiou":
            out.append(c)
        start = False
    return "".join(out)


def starts_word(text, part):
    return bool(part) and (text.startswith(part) or (" " + part) in text)


def rnd(x):
    return int(x + 0.5) if x >= 0 else -int(-x + 0.5)


ALPHABET = "абвгдеёжзийклмноөпрстуүфхцчшщъыьэюя"


def glossary_word(term):
    """A glossary term is sorted by its first letter or digit: quotation marks before it do not count."""
    i = 0
    while i < len(term) and unicodedata.category(term[i])[0] not in "LN":
        i += 1
    return term[i:] or term


def sort_key(text):
    key = []
    for c in text.lower():
        if c in ALPHABET:
            key.append(ALPHABET.index(c))
        elif unicodedata.category(c)[0] in "LN":
            key.append(ord(c) + 100)
        elif c == " ":
            key.append(-1)
        else:
            key.append(50)
    return key


def forms(text):
    f = fold(text)
    s = skeleton(text)
    return f, s, consonants(s)


# --- the glossary's own search ---
def g_query(text):
    sk = []
    for s in variants(text):
        for t in ([s, s.replace("k", "h")] if "k" in text.lower() else [s]):
            if t not in sk:
                sk.append(t)
    return fold(text), sk, [consonants(s) for s in sk]


def g_pair(f, qf, qs):
    if not qf or not f[0]:
        return 0
    if f[0] == qf: return 100
    if f[0].startswith(qf): return 88
    if starts_word(f[0], qf): return 76
    if not qs or not f[1]: return 0
    if f[1] == qs: return 66
    if f[1].startswith(qs): return 60
    if starts_word(f[1], qs): return 52
    return 0


def g_field(f, q):
    qf, sk, cons = q
    best = max([g_pair(f, qf, s) for s in sk] + [0])
    if best > 0:
        return best
    for c in cons:
        if len(c.replace(" ", "")) >= 3 and starts_word(f[2], c):
            return 26
    mid = 0
    for s in sk:
        m = 0
        if len(qf) < 2 or not f[0]:
            m = 0
        elif qf in f[0]:
            m = 24
        elif len(s) >= 3 and s in f[1]:
            m = 20
        mid = max(mid, m)
    return mid


def g_match(t, q):
    head = g_field(t["head"], q)
    var = 0
    for f in t["vars"]:
        var = max(var, rnd(g_field(f, q) * 0.85))
    if head >= 1 and head >= var:
        return head
    if var > 0:
        return var
    qf, sk, _ = q
    if len(qf) >= 3:
        if starts_word(t["deff"], qf):
            return 12
        if any(len(s) >= 3 and starts_word(t["defs"], s) for s in sk):
            return 10
    return 0


def g_search(terms, text):
    whole = g_query(text)
    if not whole[0]:
        return []
    words = [g_query(w) for w in whole[0].split(" ") if w]
    hits = []
    for t in terms:
        s = g_match(t, whole)
        if s == 0 and len(words) >= 2:
            scores = [g_match(t, w) for w in words]
            s = 0 if min(scores) == 0 else rnd(min(scores) * 0.9)
        if s:
            hits.append((t["id"], s, t["key"]))
    hits.sort(key=lambda h: (-h[1], h[2]))
    return [[h[0], h[1]] for h in hits]


# --- the global search ---
BONUS = {"page": 6, "simulator": 4, "group": 5, "topic": 3, "activity": 0, "term": -2,
         "element": 3, "duel": 2}
KINDS = list(BONUS)


def s_pair(f, q, s, strict):
    if not q or not f[0]: return 0
    if f[0] == q: return 100
    if f[0].startswith(q): return 88
    if starts_word(f[0], q): return 76
    if not strict and q in f[0]: return 58
    if not s or not f[1]: return 0
    if f[1] == s: return 66
    if f[1].startswith(s): return 60
    if starts_word(f[1], s): return 52
    if not strict and len(s) >= 3 and s in f[1]: return 36
    return 0


def s_field(f, q, strict):
    qf, sk, cons = q
    best = max([s_pair(f, qf, s, strict) for s in sk] + [0])
    if best > 0:
        return best
    for c in cons:
        if len(c.replace(" ", "")) >= 3 and starts_word(f[2], c):
            return 26
    return 0


def s_entry(e, q, strict):
    return max(s_field(e["t"], q, strict), rnd(s_field(e["x"], q, strict) * 0.6))


def s_forms(text):
    sk = variants(text)
    return fold(text), sk, [consonants(s) for s in sk]


def s_score(e, text):
    f = fold(text)
    if not f:
        return 0
    strict = len(f) < 2
    bonus = BONUS[e["kind"]]
    if e.get("number") is not None and e["number"] == f:
        return bonus + 100
    if e.get("symbol") is not None and e["symbol"] == text.strip():
        return bonus + 100
    b = s_entry(e, s_forms(text), strict)
    if e.get("symbol") is not None and fold(e["symbol"]) == f:
        return max(bonus + 50, b + bonus)
    if b > 0:
        return b + bonus
    words = [w for w in f.split(" ") if w]
    if len(words) < 2:
        return 0
    scores = [s_entry(e, s_forms(w), len(fold(w)) < 2) for w in words]
    if min(scores) == 0:
        return 0
    return rnd(min(scores) * 0.9) + bonus


def s_search(entries, text):
    if not fold(text):
        return []
    sections = {}
    for e in entries:
        s = s_score(e, text)
        if s > 0:
            sections.setdefault(e["kind"], []).append((e["id"], s, len(e["title"].encode("utf-16-le")) // 2))
    out = []
    for kind in KINDS:
        if kind in sections:
            hits = sorted(sections[kind], key=lambda h: (-h[1], h[2]))
            out.append((kind, hits))
    out.sort(key=lambda sec: -sec[1][0][1])
    return [[h[0], h[1]] for _, hits in out for h in hits]


def main():
    data = json.load(sys.stdin)
    terms = []
    for t in data["glossary"]:
        terms.append({"id": t["id"], "head": forms(t["term"]), "vars": [forms(a) for a in t["also"]],
                      "deff": fold(t["def"]), "defs": skeleton(t["def"]), "key": sort_key(glossary_word(t["term"]))})
    entries = []
    for e in data["entries"]:
        x = " ".join(e.get("extra", []))
        entries.append(dict(e, t=forms(e["title"]), x=forms(x) if x else ("", "", "")))
    result = {"glossary": {}, "global": {}}
    for q in data["queries"]:
        result["glossary"][q] = g_search(terms, q)
        result["global"][q] = s_search(entries, q)
    json.dump(result, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
