#!/usr/bin/env python3
"""The Russian texts address the learner formally: «вы», «ваш», «Нажмите», never «ты», «твой»,
«Нажми» or «ты знаешь». Reads the interface table (assets/l10n/ui_ru.json) and the content's
Russian source (tools/content_l10n/ru.json) and fails on an informal form:

- a pronoun of «ты» (ты, тебя, твой, …);
- a verb in the second person singular (знаешь, сможешь, вернёшься);
- an imperative singular: one of the common ones below, or any word whose formal imperative the
  texts also use («нажми» beside «нажмите», «вернись» beside «вернитесь»).
"""
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))

PRONOUNS = set("ты тебя тебе тобой твой твоя твоё твое твои твоего твоей твоему твоих твоим твоими твою".split())
SECOND_PERSON = re.compile(r"(ешь|ёшь|ишь|ешься|ёшься|ишься)$")
# Words that end like a second-person verb and are none.
NOT_SECOND_PERSON = {"лишь", "мышь", "тишь", "глушь"}
IMPERATIVES = set("""нажми нажимай выбери выбирай посмотри смотри попробуй найди проверь сравни добавь
    сделай поставь следи измерь подожди наблюдай перетащи начни запусти собери измени открой введи
    запиши ответь узнай держи налей нагрей повтори проведи предскажи двигай вернись коснись убедись
    давай подумай помни возьми дай покажи напиши прочитай""".split())
# Where the informal form is right, in one place: the invitation a learner sends a friend is
# written as friends write; «Бей или беги» is the name of a reaction; «Будь это …» is "were it …".
EXCEPTIONS = ("Давай вместе учить", "«Бей или беги»", "Будь это")

WORD = re.compile(r"[А-Яа-яЁё]+")


def texts():
    with open(os.path.join(ROOT, "assets", "l10n", "ui_ru.json"), encoding="utf-8") as f:
        for key, value in json.load(f).items():
            if isinstance(value, str):
                yield "ui_ru.json", key, value
    with open(os.path.join(ROOT, "tools", "content_l10n", "ru.json"), encoding="utf-8") as f:
        for section, table in json.load(f).items():
            for key, value in table.items():
                if isinstance(value, str):
                    yield "content " + section, key, value


def informal_words(all_texts):
    """The informal forms found, as (where, key, text, word)."""
    words = {w.lower() for _, _, t in all_texts for w in WORD.findall(t)}

    def formal_exists(w):
        if re.search(r"(ись|йся|ься)$", w):
            return w[:-2] + "тесь" in words
        return bool(re.search(r"[ийь]$", w)) and w + "те" in words

    found = []
    for where, key, text in all_texts:
        if any(e in text for e in EXCEPTIONS):
            continue
        for w in WORD.findall(text):
            lw = w.lower()
            if (lw in PRONOUNS or lw in IMPERATIVES or formal_exists(lw)
                    or (SECOND_PERSON.search(lw) and lw not in NOT_SECOND_PERSON)):
                found.append((where, key, text, w))
    return found


def main():
    all_texts = list(texts())
    found = informal_words(all_texts)
    for where, key, text, word in found[:40]:
        print("%s: «%s» in %s → %s" % (where, word, json.dumps(key, ensure_ascii=False),
                                      json.dumps(text, ensure_ascii=False)))
    if found:
        print("%d informal forms in the Russian texts (formal: вы, ваш, «Нажмите»)" % len(found))
        return 1
    print("%d Russian texts read, all formal" % len(all_texts))
    return 0


if __name__ == "__main__":
    sys.exit(main())
