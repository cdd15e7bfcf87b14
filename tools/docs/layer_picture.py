#!/usr/bin/env python3
"""Draws docs/layers.svg from the code: one box per layer with its number of source files, and an
arrow for every pair of layers one includes the other, labelled with the number of includes.

Run from the repository root: python3 tools/docs/layer_picture.py
"""
import os
import re

LAYERS = [
    ("host", "host/", "the executable"),
    ("app/shell", "app/shell/", "frame, routes, screen list"),
    ("app/features", "app/features/", "screens, simulators, games"),
    ("app/state", "app/state/", "providers, controllers"),
    ("app/data", "app/data/", "records, repositories"),
    ("app/core", "app/core/", "kit, services, JSON"),
    ("platform", "platform/", "our layers over Qt"),
]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def layer_of(path):
    for i, (_, prefix, _) in enumerate(LAYERS):
        if path.startswith(prefix):
            return i
    return None


def count():
    files = [0] * len(LAYERS)
    edges = {}
    for root in ("host", "app", "platform"):
        for dirpath, _, names in os.walk(root):
            for name in names:
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(dirpath, name)
                src = layer_of(path)
                if src is None:
                    continue
                files[src] += 1
                with open(path, encoding="utf-8") as f:
                    for target in INCLUDE.findall(f.read()):
                        dst = layer_of(target)
                        if dst is not None and dst != src:
                            edges[(src, dst)] = edges.get((src, dst), 0) + 1
    return files, edges


def svg(files, edges):
    box_w, box_h, gap, left, top = 250, 54, 26, 30, 60
    n = len(LAYERS)
    cell = 58
    grid_x = left + box_w + 90
    width = grid_x + cell * n + 30
    height = top + n * (box_h + gap) + 10
    out = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'font-family="sans-serif" font-size="13">',
        '<defs><marker id="a" viewBox="0 0 10 10" refX="10" refY="5" markerWidth="7" '
        'markerHeight="7" orient="auto"><path d="M0 0 L10 5 L0 10 z" fill="#2A1F1D"/></marker></defs>',
        f'<rect width="{width}" height="{height}" fill="#FFF6EA"/>',
        f'<text x="{left}" y="26" font-size="15" font-weight="bold">Layers: each includes only '
        f'those below it</text>',
        f'<text x="{grid_x}" y="{top - 22}" font-weight="bold">#include lines, row includes column</text>',
    ]
    ys = [top + i * (box_h + gap) for i in range(n)]
    for i, (name, _, what) in enumerate(LAYERS):
        y = ys[i]
        out.append(f'<rect x="{left}" y="{y}" width="{box_w}" height="{box_h}" rx="10" '
                   f'fill="#FFFFFF" stroke="#2A1F1D" stroke-width="2"/>')
        out.append(f'<text x="{left + 12}" y="{y + 22}" font-weight="bold">{name}</text>')
        out.append(f'<text x="{left + 12}" y="{y + 41}" fill="#6B5E57">{what} · {files[i]} files</text>')
        if i + 1 < n:
            cx = left + box_w / 2
            out.append(f'<path d="M{cx} {y + box_h} V{ys[i + 1] - 1}" stroke="#2A1F1D" '
                       f'stroke-width="2" marker-end="url(#a)"/>')
    # The include matrix: a count above the diagonal is a downward include; one below it would be
    # an include against the direction (the layering test fails on it).
    for j, (name, _, _) in enumerate(LAYERS):
        short = name.split("/")[-1]
        out.append(f'<text x="{grid_x + j * cell + cell / 2}" y="{top - 4}" font-size="11" '
                   f'text-anchor="middle">{short}</text>')
    for i in range(n):
        y = ys[i] + (box_h - 40) / 2
        for j in range(n):
            x = grid_x + j * cell
            count_ij = edges.get((i, j), 0)
            fill = "#EFE6DA" if i == j else ("#FFFFFF" if j > i else "#FBE3DF")
            out.append(f'<rect x="{x}" y="{y}" width="{cell - 4}" height="40" rx="6" fill="{fill}" '
                       f'stroke="#C9BBAE"/>')
            if count_ij:
                colour = "#2A1F1D" if j > i else "#D94B3D"
                out.append(f'<text x="{x + (cell - 4) / 2}" y="{y + 25}" text-anchor="middle" '
                           f'fill="{colour}">{count_ij}</text>')
        out.append(f'<path d="M{left + box_w + 6} {ys[i] + box_h / 2} H{grid_x - 6}" '
                   f'stroke="#C9BBAE" stroke-dasharray="3 3"/>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


if __name__ == "__main__":
    files, edges = count()
    with open("docs/layers.svg", "w", encoding="utf-8") as f:
        f.write(svg(files, edges))
    upward = [(LAYERS[s][0], LAYERS[d][0]) for (s, d) in edges if d < s]
    print("docs/layers.svg written;", "no upward includes" if not upward else f"upward: {upward}")
