# Reads one web per line ({"producers": [...], "members": [...], "edges": [[prey, eater], ...]})
# and writes one line per web: {"acyclic": bool, "paths": [[...], ...], "longest": n}, the paths
# running from every producer to every species nothing eats.
import json
import sys

import networkx as nx

for line in sys.stdin:
    web = json.loads(line)
    g = nx.DiGraph()
    g.add_nodes_from(web["members"])
    g.add_edges_from(tuple(e) for e in web["edges"])
    acyclic = nx.is_directed_acyclic_graph(g)
    paths = []
    if acyclic:
        sinks = [n for n in g.nodes if g.out_degree(n) == 0]
        for p in web["producers"]:
            for s in sinks:
                paths.extend(nx.all_simple_paths(g, p, s))
    longest = max((len(p) for p in paths), default=0)
    print(json.dumps({"acyclic": acyclic, "paths": sorted(paths), "longest": longest}))
