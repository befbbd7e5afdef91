# Opens a web page in headless Chromium, clicks the sorting link of a numeric column of its
# first sortable table, and checks from the DOM that Chromium dumps that the page's own script
# put the rows in descending order, the last row (totals) and the blank row above it kept in
# place. Also takes a screenshot of the sorted page. Chromium reads local files only: no name
# resolves, background services are off.
# Given a heading, clicks that column's link instead, a column of dates (mm/dd/yy), and checks
# that the rows came out by date, the earliest first, as the stat viewer puts them.
#   sortcheck.py <page> <screenshot.png> [<heading of a date column>]
# Prints "ok <table> <column> <rows>" and exits 0, or says what is wrong and exits 1.
import datetime, json, os, re, shutil, signal, subprocess, sys, tempfile, html5lib

NUMBER = re.compile(r'\s*([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)')
LINK = re.compile(r"javascript:sortTable\('([^']*)', (\d+) ,")
DATE = re.compile(r'\s*(\d{1,2})/(\d{1,2})/(\d{2}|\d{4})\s*$')


def number(text):
    # As the script's parseFloat reads a cell: the leading number, else none.
    m = NUMBER.match(text)
    return float(m.group(1)) if m else None


def day(text):
    # A date as the program writes it, month first; two-digit years below 30 are 20yy.
    m = DATE.match(text)
    if not m:
        return None
    year = int(m.group(3))
    if len(m.group(3)) == 2:
        year += 2000 if year < 30 else 1900
    return datetime.date(year, int(m.group(1)), int(m.group(2)))


def table_rows(tree, table_id):
    for table in tree.iter('table'):
        if table.get('id') == table_id:
            return [[''.join(td.itertext()) for td in tr.iter('td')] for tr in table.iter('tr')]
    return None


def chromium(args, home, seconds=100):
    flags = ['--headless', '--no-sandbox', '--disable-gpu', '--user-data-dir=' + os.path.join(home, 'profile'),
             '--no-first-run', '--no-default-browser-check', '--disable-background-networking',
             '--disable-component-update', '--disable-sync', '--disable-extensions', '--disable-default-apps',
             '--disable-breakpad', '--disable-domain-reliability', '--disable-client-side-phishing-detection',
             '--host-resolver-rules=MAP * ~NOTFOUND', '--virtual-time-budget=5000']
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home, XDG_CACHE_HOME=home, XDG_DATA_HOME=home)
    p = subprocess.Popen(['chromium'] + flags + args, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                         env=env, cwd=home, start_new_session=True)
    try:
        out, _ = p.communicate(timeout=seconds)
    except subprocess.TimeoutExpired:
        os.killpg(p.pid, signal.SIGKILL)
        p.communicate()
        sys.exit('chromium did not finish in %d seconds' % seconds)
    finally:
        # Its helpers go with it.
        try:
            os.killpg(p.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
    if p.returncode != 0:
        sys.exit('chromium failed: %d' % p.returncode)
    return out


def main():
    page, screenshot = sys.argv[1], sys.argv[2]
    heading = sys.argv[3] if len(sys.argv) > 3 else None
    source = open(page, 'rb').read()
    tree = html5lib.parse(source, transport_encoding='windows-1252', namespaceHTMLElements=False)
    chosen = None
    for a in tree.iter('a'):
        m = LINK.match(a.get('href') or '')
        if not m:
            continue
        table, column = m.group(1), int(m.group(2))
        rows = table_rows(tree, table)
        body = rows[1:-1]
        if heading is not None:
            if ''.join(a.itertext()).strip() == heading:
                chosen = (table, column, rows, a.get('href'))
                break
            continue
        if any(column < len(r) and day(r[column]) for r in body):
            continue
        values = [number(r[column]) if column < len(r) else None for r in body]
        numbers = [v for v in values if v is not None]
        # A column the script can order, and that is not in order already: the sort must show.
        # The blank row above the totals reads as no number; below all numbers it stays put.
        if len(numbers) >= 3 and values[:len(numbers)] == numbers and numbers != sorted(numbers, reverse=True):
            chosen = (table, column, rows, a.get('href'))
            break
    if not chosen:
        if heading is not None:
            sys.exit('no sorting link headed %r' % heading)
        sys.exit('no numeric column out of order in the tables %s' % [t.get('id') for t in tree.iter('table')])
    table, column, before, href = chosen
    # The link's last argument keeps the last row (the totals) in place.
    keepLast = not href.replace(' ', '').endswith(',false)')
    end = -1 if keepLast else None

    home = tempfile.mkdtemp(prefix='sortcheck')
    try:
        sortedPage = os.path.join(home, 'sorted.htm')
        # The page itself, then a click on the heading link, as the user's click.
        click = '<script>document.querySelector(%s).click();</script>\r\n' % json.dumps('a[href="%s"]' % href)
        click = click.encode('latin-1')
        open(sortedPage, 'wb').write(source + click)
        url = 'file://' + sortedPage
        dom = chromium(['--dump-dom', url], home)
        chromium(['--screenshot=' + os.path.abspath(screenshot), '--window-size=1280,1000', url], home)
    finally:
        shutil.rmtree(home, ignore_errors=True)

    after = table_rows(html5lib.parse(dom, namespaceHTMLElements=False), table)
    if after is None:
        sys.exit('table %s is missing from the dumped page' % table)
    problems = []
    if heading is not None:
        values = [day(r[column]) for r in after[1:end]]
        numbers = [v for v in values if v is not None]
        if len(numbers) < 3 or values[:len(numbers)] != sorted(numbers) or len(values) != len(after[1:end]):
            problems.append('column %d not by date: %s' % (column, [r[column] for r in after[1:end]]))
    else:
        values = [number(r[column]) for r in after[1:-1]]
        numbers = [v for v in values if v is not None]
        if values[:len(numbers)] != sorted(numbers, reverse=True) or len(values) != len(before) - 2:
            problems.append('column %d not descending: %s' % (column, values))
    if sorted(map(tuple, after)) != sorted(map(tuple, before)):
        problems.append('rows changed, not only their order')
    if after[0] != before[0] or (keepLast and after[-1] != before[-1]):
        problems.append('heading or last row moved')
    if not os.path.getsize(screenshot):
        problems.append('empty screenshot')
    if problems:
        sys.exit('\n'.join(problems))
    print('ok %s %d %d' % (table, column, len(numbers)))


main()
