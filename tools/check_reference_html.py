#!/usr/bin/env python3
"""Opens docs/reference.html in headless Chromium with a search typed in
(?q=...) and checks what the search left visible: for each query of the table
below, exactly the functions whose search text holds it, the ones named there
among them, and a count line that agrees. Also checks that the page loads
nothing from elsewhere, that its prose shows no literal backticks and that its
count of API functions is the number of API functions it documents.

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
import urllib.parse

SKIP = 77

# What is typed, functions the search must show, functions it must hide.
QUERIES = (
    ("Volume", ("KO_GetMediaItemVolume", "KO_SetSelectedTrackMediaAddVolume"),
     ("KO_GetMediaItemPitch", "KO_DeleteAllMedia")),
    ("edit cursor", ("KO_SetPlayCursorPosition", "KO_SetPlayCursorPositionFrame", "KO_InsertMediaOutItem"),
     ("KO_GetMediaItemVolume",)),
    ("fade in", ("KO_GetMediaItemFade", "KO_SetSelectedTrackMediaFade"),
     ("KO_GetMediaItemVolume", "KO_SetMediaItemRate")),
    ("semitone", ("KO_GetMediaItemPitch", "KO_SetTrackMediaAddPitch"), ("KO_GetMediaItemRate",)),
    ("42", ("KO_InsertMediaItems", "insert_media_items"), ("KO_InsertMediaTrackIdSecond", "KO_GetMediaItemName")),
)

KINDS = (("api", "API"), ("lua", "Lua module"), ("python", "Python module"))


class Page(html.parser.HTMLParser):
    """The function sections of a page (name, kind, search text, hidden or
    not), the count line, and the text outside code and scripts."""

    def __init__(self):
        super().__init__()
        self.sections = []
        self.count = None
        self.prose = []
        self._in_count = False
        self._skip = 0

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "section" and "fn" in (a.get("class") or "").split():
            self.sections.append((a.get("data-name"), a.get("data-kind"), a.get("data-search") or "", "hidden" in a))
        self._in_count = a.get("id") == "count"
        if tag in ("code", "script", "style"):
            self._skip += 1

    def handle_data(self, data):
        if self._in_count:
            self.count = (self.count or "") + data
        if not self._skip:
            self.prose.append(data)

    def handle_endtag(self, tag):
        self._in_count = False
        if tag in ("code", "script", "style") and self._skip:
            self._skip -= 1


def parsed(text):
    p = Page()
    p.feed(text)
    return p


def normal(text):
    """What is typed, read as the page's script reads it."""
    return re.sub(r"[^a-z0-9]+", " ", text.lower()).strip()


def expected(sections, query):
    """The names the search should show: those whose search text holds the
    query's words in order; when none does, those that hold every word."""
    phrase = normal(query)
    terms = phrase.split()
    shown = [name for name, _, search, _ in sections if phrase in search]
    if not shown:
        shown = [name for name, _, search, _ in sections if all(t in search for t in terms)]
    return sorted(shown)


def count_line(sections, visible):
    parts = []
    for kind, title in KINDS:
        total = sum(1 for _, k, _, _ in sections if k == kind)
        shown = sum(1 for name, k, _, _ in sections if k == kind and name in visible)
        parts.append("%d of %d %s function%s" % (shown, total, title, "" if total == 1 else "s"))
    return ", ".join(parts)


def run_browser(browser, page, query):
    with tempfile.TemporaryDirectory() as profile:
        run = subprocess.run(
            [browser, "--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--no-first-run", "--user-data-dir=" + profile,
             "--dump-dom", "file://" + page + "?q=" + urllib.parse.quote(query)],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120, check=False)
    dom = run.stdout.decode("utf-8", "replace")
    if run.returncode != 0 or "</html>" not in dom:
        raise RuntimeError("chromium failed (%d):\n%s" % (run.returncode,
                                                          run.stderr.decode("utf-8", "replace")[-2000:]))
    return dom


def main():
    page = os.path.abspath(sys.argv[1])
    with open(page, encoding="utf-8") as f:
        source = f.read()
    failures = []
    external = re.findall(r"""(?:src|href)\s*=\s*["']?(?:https?:)?//""", source) + re.findall(r"<link\b", source)
    if external:
        failures.append("the page loads external resources: %s" % external)
    before = parsed(source)
    if "`" in "".join(before.prose):
        failures.append("the prose shows literal backticks")
    api = sum(1 for _, kind, _, _ in before.sections if kind == "api")
    stated = re.search(r"(\d+) functions registered in REAPER's API", "".join(before.prose))
    if stated is None or int(stated.group(1)) != api:
        failures.append("the page says %s API functions and documents %d" % (stated and stated.group(1), api))
    if failures:
        for f in failures:
            print("FAIL:", f)
        return 1

    browser = os.environ.get("KO_CHROMIUM") or next(
        (b for b in ("chromium", "chromium-browser", "google-chrome") if shutil.which(b)), None)
    if browser is None:
        print("no Chromium installed: skipped")
        return SKIP

    for query, shown, hidden in QUERIES:
        try:
            after = parsed(run_browser(browser, page, query))
        except RuntimeError as e:
            print(e)
            return 1
        visible = sorted(name for name, _, _, h in after.sections if not h)
        print("searching %r shows %d: %s" % (query, len(visible), ", ".join(visible)))
        want = expected(before.sections, query)
        if visible != want:
            failures.append("%r: visible %s, expected %s" % (query, visible, want))
        failures += ["%r: %s is not visible" % (query, name) for name in shown if name not in visible]
        failures += ["%r: %s is visible" % (query, name) for name in hidden if name in visible]
        line = count_line(after.sections, set(visible))
        if (after.count or "").strip() != line:
            failures.append("%r: the count line reads %r, expected %r" % (query, after.count, line))
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
