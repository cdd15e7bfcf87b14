# The answer normalising reference: trims, turns every run of white space into one space
# (str.split() without a separator) and lower-cases (str.lower()).
# With the argument "spaces": prints every code point that str.isspace() counts, one a line.
# Otherwise reads a JSON list of texts on stdin and prints, per text, a JSON pair: the text
# folded, then folded and lower-cased.
import json
import sys

if sys.argv[1:] == ["spaces"]:
    for c in range(0x110000):
        if chr(c).isspace():
            print(c)
    sys.exit(0)

for text in json.load(sys.stdin):
    folded = " ".join(text.split())
    print(json.dumps([folded, folded.lower()], ensure_ascii=True))
