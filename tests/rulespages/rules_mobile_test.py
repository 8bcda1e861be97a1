#!/usr/bin/env python3
"""The rules pages on a phone, in headless Chromium.

Usage: rules_mobile_test.py RULES PROGRAM...

Opens RULES/index.html and RULES/PROGRAM.html from disk at a phone's 390 by
844 CSS pixels and checks that the text reflows to that width (the page's
document is no wider than the screen; a table scrolls inside itself), that
the page asks for nothing outside the site's folder and its style loads,
that every link leads to a file of the site and every link within the page
to an id on it, and that its console has no error.
"""
import os
import pathlib
import sys
import urllib.parse

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "support"))
import browser  # noqa: E402

WIDTH, HEIGHT = 390, 844

MEASURE = """(() => {
  const wide = Array.from(document.querySelectorAll('body *'))
    .filter(e => !(e.parentElement && e.parentElement.closest('pre')))
    .filter(e => e.getBoundingClientRect().right > WIDTH + 0.5
                 || (getComputedStyle(e).overflowX === 'visible' && e.scrollWidth > e.clientWidth + 1))
    .map(e => e.tagName + (e.id ? '#' + e.id : '') + ' ' + (e.textContent || '').replace(/\s+/g, ' ').slice(0, 40));
  const tables = Array.from(document.querySelectorAll('pre'));
  return {
    scrollWidth: document.documentElement.scrollWidth,
    innerWidth: window.innerWidth,
    wide: wide.slice(0, 5),
    unscrolled: tables.filter(t => getComputedStyle(t).overflowX !== 'auto').length,
    scrolling: tables.filter(t => t.scrollWidth > t.clientWidth).length,
    styled: document.styleSheets.length > 0 && getComputedStyle(document.body).maxWidth !== 'none',
    links: Array.from(document.links, a => a.href),
    ids: Array.from(document.querySelectorAll('[id]'), e => e.id),
  };
})()"""


def check_page(chromium, folder, name):
    page = chromium.new_page()
    page.send("Emulation.setDeviceMetricsOverride",
              {"width": WIDTH, "height": HEIGHT, "deviceScaleFactor": 3, "mobile": True})
    page.send("Emulation.setTouchEmulationEnabled", {"enabled": True})
    url = pathlib.Path(folder, name).resolve().as_uri()
    page.open(url)
    shown = page.evaluate(MEASURE.replace("WIDTH", str(WIDTH)))
    faults = []
    if shown["innerWidth"] != WIDTH:
        faults.append("the window is %d CSS pixels wide, not the phone's %d" % (shown["innerWidth"], WIDTH))
    if shown["scrollWidth"] > WIDTH:
        faults.append("the document is %d CSS pixels wide at %d: %r" % (shown["scrollWidth"], WIDTH, shown["wide"]))
    if shown["unscrolled"]:
        faults.append("%d tables do not scroll inside themselves" % shown["unscrolled"])
    if not shown["styled"]:
        faults.append("its style is not applied")
    site = pathlib.Path(folder).resolve().parent
    base = site.as_uri() + "/"
    outside = [u for u in page.requests() if not u.startswith(base) and not u.startswith("data:")]
    if outside:
        faults.append("requests outside the site: %r" % outside[:3])
    for link in shown["links"]:
        target, _, fragment = link.partition("#")
        path = pathlib.Path(urllib.parse.unquote(urllib.parse.urlparse(target).path))
        if not link.startswith(base) or not path.is_file():
            faults.append("a link to %s, which the site does not hold" % link)
        elif target == url and fragment and urllib.parse.unquote(fragment) not in shown["ids"]:
            faults.append("a link to #%s, which the page does not hold" % fragment)
    errors = page.console_errors()
    if errors:
        faults.append("errors in the console: %r" % errors)
    return faults, shown["scrolling"]


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    folder, programs = sys.argv[1], sys.argv[2:]
    failed = 0
    with browser.Browser(WIDTH, HEIGHT) as chromium:
        for name in ["index.html"] + [p + ".html" for p in programs]:
            faults, scrolling = check_page(chromium, folder, name)
            for fault in faults:
                print("FAIL %s: %s" % (name, fault))
            if faults:
                failed += 1
            else:
                print("ok   %s%s" % (name, " (%d tables scroll inside themselves)" % scrolling if scrolling else ""))
            sys.stdout.flush()
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
