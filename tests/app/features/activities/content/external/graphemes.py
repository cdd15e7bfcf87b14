# Reads a JSON list of texts on stdin and prints, per text, how many user-perceived characters
# (extended grapheme clusters) ICU's character break iterator finds in it.
import json
import sys

import icu

texts = json.load(sys.stdin)
it = icu.BreakIterator.createCharacterInstance(icu.Locale.getRoot())
for text in texts:
    it.setText(icu.UnicodeString(text))
    print(sum(1 for _ in it))
