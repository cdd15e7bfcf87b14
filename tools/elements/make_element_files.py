#!/usr/bin/python3
"""Writes the element data files of the periodic table screens.

For each language (mn in assets/data/, en in assets/data/en/) three files:
  periodic_table.json   grid size and one cell per element (number, symbol, name, row, col,
                        category id)
  element_details.json  what the element drawer lists (mass, category text, density, melting
                        and boiling points, discoverer, year)
  element_bohr.json     protons, neutrons and electrons per shell

Sources (all read from this machine; see assets/data/LICENSE-elements.md):
  Debian python3-periodictable  numbers, symbols, English names, densities, isotopes
  Debian bodr                   discoverers, discovery years, melting and boiling points
  npm periodic-table data.json  categories and electron configurations (vendored beside this
                                script; its discovery years are not used)
  names_mn.tsv                  the Mongolian names
  the app's own standard masses (MASSES below, the same table as app/data/elements)

Run from the repository root:  /usr/bin/python3 tools/elements/make_element_files.py
The output is committed, so building the app needs none of the sources.
"""

import json
import os
import sys
import xml.etree.ElementTree as ET

import periodictable

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
BODR = "/usr/share/bodr/elements.xml"

# The standard atomic masses the cells, the drawer and the quiz show.
MASSES = [
    1.008, 4.0026, 6.94, 9.0122, 10.81, 12.011, 14.007, 15.999, 18.998, 20.18,
    22.99, 24.305, 26.982, 28.085, 30.974, 32.06, 35.45, 39.948, 39.098, 40.078,
    44.956, 47.867, 50.942, 51.996, 54.938, 55.845, 58.933, 58.693, 63.546, 65.38,
    69.723, 72.63, 74.922, 78.971, 79.904, 83.798, 85.468, 87.62, 88.906, 91.224,
    92.906, 95.95, 98, 101.07, 102.91, 106.42, 107.87, 112.41, 114.82, 118.71,
    121.76, 127.6, 126.9, 131.29, 132.91, 137.33, 138.91, 140.12, 140.91, 144.24,
    145, 150.36, 151.96, 157.25, 158.93, 162.5, 164.93, 167.26, 168.93, 173.05,
    174.97, 178.49, 180.95, 183.84, 186.21, 190.23, 192.22, 195.08, 196.97, 200.59,
    204.38, 207.2, 208.98, 209, 210, 222, 223, 226, 227, 232.04,
    231.04, 238.03, 237, 244, 243, 247, 247, 251, 252, 257,
    258, 259, 266, 267, 268, 269, 270, 277, 278, 281,
    282, 285, 286, 289, 290, 293, 294, 294,
]
assert len(MASSES) == 118

GROUP_BLOCK = {
    "alkali metal": "alkali_metal",
    "alkaline earth metal": "alkaline_earth_metal",
    "transition metal": "transition_metal",
    "metal": "post_transition_metal",
    "post-transition metal": "post_transition_metal",
    "metalloid": "metalloid",
    "nonmetal": "nonmetal",
    "halogen": "halogen",
    "noble gas": "noble_gas",
    "lanthanoid": "lanthanide",
    "actinoid": "actinide",
}

CATEGORY_TEXT = {
    "mn": {
        "alkali_metal": "Шүлтийн металл",
        "alkaline_earth_metal": "Газрын шүлтийн металл",
        "transition_metal": "Шилжилтийн металл",
        "post_transition_metal": "Шилжилтийн дараах металл",
        "metalloid": "Хагас металл",
        "nonmetal": "Металл бус",
        "halogen": "Галоген",
        "noble_gas": "Инертийн хий",
        "lanthanide": "Лантаноид",
        "actinide": "Актиноид",
        "unknown": "Тодорхойгүй",
    },
    "en": {
        "alkali_metal": "Alkali metal",
        "alkaline_earth_metal": "Alkaline earth metal",
        "transition_metal": "Transition metal",
        "post_transition_metal": "Post-transition metal",
        "metalloid": "Metalloid",
        "nonmetal": "Nonmetal",
        "halogen": "Halogen",
        "noble_gas": "Noble gas",
        "lanthanide": "Lanthanide",
        "actinide": "Actinide",
        "unknown": "Unknown",
    },
}

TITLE = {"mn": "Үелэх систем", "en": "Periodic table"}

PERIOD_ENDS = [2, 10, 18, 36, 54, 86, 118]


def place(z):
    """Row and column of element z in the 18-column long form with the f-block below."""
    period = next(i + 1 for i, end in enumerate(PERIOD_ENDS) if z <= end)
    start = 1 if period == 1 else PERIOD_ENDS[period - 2] + 1
    k = z - start  # 0-based position within the period
    if period == 1:
        return 1, 1 if z == 1 else 18
    if period in (2, 3):
        return period, k + 1 if k < 2 else k + 11
    if period in (4, 5):
        return period, k + 1
    # Periods 6 and 7: s-block, then fifteen f-block cells below the table (La..Lu, Ac..Lr),
    # then the d- and p-blocks from column 4.
    if k < 2:
        return period, k + 1
    if k < 17:
        return period + 2, k + 1
    return period, k - 13


def shells(config, by_z):
    """Electrons per shell (innermost first) from "[Ar] 3d6 4s2"."""
    counts = {}
    for part in config.split():
        if part.startswith("["):
            core = by_z[part.strip("[]")]
            for n, c in enumerate(shells(core, by_z), start=1):
                counts[n] = counts.get(n, 0) + c
            continue
        n = int(part[0])
        counts[n] = counts.get(n, 0) + int(part[2:])
    return [counts.get(n, 0) for n in range(1, max(counts) + 1)]


def bodr_records():
    out = {}
    for atom in ET.parse(BODR).getroot():
        rec = {}
        for child in atom:
            ref = child.get("dictRef", "")
            rec[ref] = child.text if child.text is not None else child.get("value")
        try:
            z = int(rec.get("bo:atomicNumber"))
        except (TypeError, ValueError):
            continue
        out[z] = rec
    return out


def celsius(kelvin):
    if kelvin is None:
        return ""
    c = round(float(kelvin) - 273.15)
    return "%d °C" % c


def density_value(value):
    """g/cm³ as the drawer shows it (three decimals, four figures below 0.01), a number the app
    writes in the reader's language; None when the package has none."""
    if value is None:
        return None
    number = float(("%.4g" % value) if value < 0.01 else ("%.3f" % value))
    return int(number) if number == int(number) else number


def neutrons(z):
    el = periodictable.elements[z]
    best, best_abundance = None, 0.0
    for a in el.isotopes:
        abundance = el[a].abundance or 0.0
        if abundance > best_abundance:
            best, best_abundance = a, abundance
    if best is None:
        best = int(round(MASSES[z - 1]))
    return best - z


def read_names_mn():
    names = {}
    with open(os.path.join(HERE, "names_mn.tsv"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            number, name = line.rstrip("\n").split("\t")
            names[int(number)] = name
    assert sorted(names) == list(range(1, 119)), "names_mn.tsv needs 118 names"
    return names


def main():
    with open(os.path.join(HERE, "vendor", "periodic-table", "data.json"), encoding="utf-8") as f:
        npm = {r["atomicNumber"]: r for r in json.load(f)}
    by_symbol_config = {r["symbol"]: r["electronicConfiguration"] for r in npm.values()}
    bodr = bodr_records()
    names = {"mn": read_names_mn(),
             "en": {z: periodictable.elements[z].name.capitalize() for z in range(1, 119)}}

    for lang, folder in (("mn", "assets/data"), ("en", "assets/data/en")):
        cells, details, bohr = [], [], []
        for z in range(1, 119):
            el = periodictable.elements[z]
            row, col = place(z)
            category = "actinide" if z == 103 else GROUP_BLOCK[npm[z]["groupBlock"]]
            cells.append({"number": z, "symbol": el.symbol, "name": names[lang][z],
                          "row": row, "col": col, "category": category})
            b = bodr.get(z, {})
            detail = {"number": z, "symbol": el.symbol, "name": names[lang][z],
                      "mass": MASSES[z - 1], "category": CATEGORY_TEXT[lang][category],
                      "description_mn": "",
                      "density": density_value(el.density),
                      "melting": celsius(b.get("bo:meltingpoint")),
                      "boiling": celsius(b.get("bo:boilingpoint")),
                      "discoveredBy": ", ".join(p.strip() for p in (b.get("bo:discoverers") or "").split(";") if p.strip()).rstrip(".")}
            year = b.get("bo:discoveryDate")
            if year and year.strip().isdigit() and int(year) > 0:
                detail["year"] = int(year)
            details.append(detail)
            counts = shells(npm[z]["electronicConfiguration"], by_symbol_config)
            assert sum(counts) == z, (z, counts)
            bohr.append({"number": z, "proton": z, "neutron": neutrons(z), "shellCounts": counts})
        seen = set()
        for c in cells:
            assert (c["row"], c["col"]) not in seen
            seen.add((c["row"], c["col"]))
        out = os.path.join(ROOT, folder)
        os.makedirs(out, exist_ok=True)
        files = {
            "periodic_table.json": {"title": TITLE[lang], "grid": {"columns": 18, "rows": 9},
                                    "elements": cells},
            "element_details.json": {"elements": details},
            "element_bohr.json": {"elements": bohr},
        }
        for name, doc in files.items():
            with open(os.path.join(out, name), "w", encoding="utf-8") as f:
                json.dump(doc, f, ensure_ascii=False, indent=1)
                f.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
