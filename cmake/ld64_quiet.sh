#!/bin/sh
# Runs ld64.lld with its arguments. The exported-symbols list is made of
# patterns; lld warns for every hidden symbol a pattern matches (a line, and
# a ">>> defined in" line after it), and those are hidden on purpose (as on
# Linux, only what the sources mark is exported), so those warnings alone
# are left out of what it says.
out="$("$@" 2>&1)"
status=$?
if [ -n "$out" ]; then
    printf '%s\n' "$out" | awk '
        /cannot export hidden symbol/ { skipping = 1; next }
        skipping && (/^>>> / || /^$/) { next }
        { skipping = 0; print }' >&2
fi
exit $status
