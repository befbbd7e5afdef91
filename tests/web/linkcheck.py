# Every link of the pages in a folder must find its file and, when it names one, its anchor.
import os, sys, html5lib
from urllib.parse import unquote
folder = sys.argv[1]
anchors, links = {}, []
for name in os.listdir(folder):
    if not name.endswith('.htm'):
        continue
    tree = html5lib.parse(open(os.path.join(folder, name), 'rb').read(), namespaceHTMLElements=False)
    anchors[name] = {e.get('name') for e in tree.iter('a') if e.get('name')} | {e.get('id') for e in tree.iter() if e.get('id')}
    links += [(name, e.get('href')) for e in tree.iter('a') if e.get('href')]
bad = []
for page, href in links:
    if href.startswith('http') or href.startswith('javascript'):
        continue
    # As a browser reads the address: the file's name unescaped, the anchor as written or unescaped.
    target, _, anchor = href.partition('#')
    target = unquote(target) or page
    if target not in anchors or (anchor and anchor not in anchors[target] and unquote(anchor) not in anchors[target]):
        bad.append(page + ': ' + href)
print('\n'.join(bad) if bad else 'ok %d' % len(links))
sys.exit(1 if bad else 0)
