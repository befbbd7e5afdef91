#!/usr/bin/env python3
"""Checks the line between files-and-arithmetic and windows in the build.

Usage: bench/layercheck.py [build folder, default build]
Writes the build's target graph (cmake --graphviz), then fails when a core library reaches
Qt Widgets through any dependency, or when a source of a core library includes a widget
module by its folder name (<QtWidgets/...>, which the include paths would let through).
"""
import json, os, re, subprocess, sys, tempfile

top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(top, 'build')
CORE = ['brindle_platform', 'brindle_shellfiles', 'brindle_stats', 'brindle_teamfiles',
        'brindle_gamefiles', 'brindle_reports', 'brindle_benchcommon', 'brindle_testfiles',
        'brindle_printsetup', 'brindle_livefiles', 'brindle_gamereportfiles', 'brindle_lineupfiles',
        'brindle_playbookfiles', 'brindle_webfiles', 'brindle_playsheets',
        'brindle_importfiles', 'brindle_plannerfiles', 'brindle_leaguefiles', 'brindle_orderingfiles']
WIDGET_MODULES = ('Widgets', 'PrintSupport', 'Charts', 'Multimedia')

with tempfile.TemporaryDirectory() as tmp:
    dot = os.path.join(tmp, 'deps.dot')
    subprocess.run(['cmake', '-S', top, '-B', build, '--graphviz=' + dot], check=True,
                   stdout=subprocess.DEVNULL)
    names, edges = {}, {}
    for line in open(dot):
        m = re.match(r'\s*"(node\d+)"\s*\[\s*label\s*=\s*"([^"]+)"', line)
        if m:
            names[m.group(1)] = m.group(2)
        m = re.match(r'\s*"(node\d+)"\s*->\s*"(node\d+)"', line)
        if m:
            edges.setdefault(m.group(1), set()).add(m.group(2))

ids = {v: k for k, v in names.items()}

def reach(node):
    seen, todo = set(), [node]
    while todo:
        for d in edges.get(todo.pop(), ()):
            if d not in seen:
                seen.add(d)
                todo.append(d)
    return {names[n] for n in seen}

failed = False
for lib in CORE:
    bad = sorted(t for t in reach(ids[lib]) if any(m in t for m in WIDGET_MODULES))
    if bad:
        failed = True
        print(f'{lib} reaches {", ".join(bad)}')

# Which sources each core library compiles, from the compile database.
commands = json.load(open(os.path.join(build, 'compile_commands.json')))
for entry in commands:
    out = entry.get('output') or entry['command']
    lib = next((l for l in CORE if f'/{l}.dir/' in out or f' {l}.dir/' in out), None)
    if not lib:
        continue
    for header in [entry['file']] + [entry['file'][:-4] + '.h']:
        if os.path.exists(header):
            for n, line in enumerate(open(header, encoding='utf-8', errors='replace'), 1):
                if re.match(r'\s*#\s*include\s*<Qt(Widgets|PrintSupport|Charts|Multimedia)', line):
                    failed = True
                    print(f'{header}:{n}: a widget module in {lib}')

print('layers: ' + ('FAILED' if failed else 'every core library stays below the windows'))
sys.exit(1 if failed else 0)
