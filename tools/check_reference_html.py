#!/usr/bin/env python3
"""Opens docs/reference.html in headless Chromium with ?q=Volume and checks
that the search left only the volume functions visible.

    check_reference_html.py PAGE

Exit 77 (skipped) when no Chromium is installed (tools/setup.sh installs it);
set KO_CHROMIUM to use another binary.
"""
import html.parser
import os
import re
import shutil
import subprocess
import sys
import tempfile

SKIP = 77


class Sections(html.parser.HTMLParser):
    """The function sections of a page: name, search text, hidden or not; and the count line."""

    def __init__(self):
        super().__init__()
        self.sections = []
        self.count = None
        self._in_count = False

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "section" and "fn" in (a.get("class") or "").split():
            self.sections.append((a.get("data-name"), a.get("data-search") or "", "hidden" in a))
        self._in_count = a.get("id") == "count"

    def handle_data(self, data):
        if self._in_count:
            self.count = (self.count or "") + data

    def handle_endtag(self, tag):
        self._in_count = False


def parsed(text):
    p = Sections()
    p.feed(text)
    return p


def main():
    page = os.path.abspath(sys.argv[1])
    with open(page, encoding="utf-8") as f:
        source = f.read()
    external = re.findall(r"""(?:src|href)\s*=\s*["']?(?:https?:)?//""", source) + re.findall(r"<link\b", source)
    if external:
        print("the page loads external resources:", external)
        return 1

    browser = os.environ.get("KO_CHROMIUM") or next(
        (b for b in ("chromium", "chromium-browser", "google-chrome") if shutil.which(b)), None)
    if browser is None:
        print("no Chromium installed: skipped")
        return SKIP

    with tempfile.TemporaryDirectory() as profile:
        run = subprocess.run(
            [browser, "--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--no-first-run", "--user-data-dir=" + profile,
             "--dump-dom", "file://" + page + "?q=Volume"],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120, check=False)
    dom = run.stdout.decode("utf-8", "replace")
    if run.returncode != 0 or "</html>" not in dom:
        print("chromium failed (%d):\n%s" % (run.returncode, run.stderr.decode("utf-8", "replace")[-2000:]))
        return 1

    expected = sorted(name for name, search, _ in parsed(source).sections if "volume" in search)
    after = parsed(dom)
    visible = sorted(name for name, _, hidden in after.sections if not hidden)
    hidden = [name for name, _, h in after.sections if h]
    print("visible after searching Volume:", ", ".join(visible))
    failures = []
    if not visible:
        failures.append("nothing is visible")
    failures += ["%s is visible" % name for name in visible if "Volume" not in name]
    if visible != expected:
        failures.append("visible %s, expected %s" % (visible, expected))
    if not hidden:
        failures.append("nothing was hidden")
    if after.count is None or not after.count.startswith("%d of %d" % (len(visible), len(after.sections))):
        failures.append("the count line reads %r" % (after.count,))
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
