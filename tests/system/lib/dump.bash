# Shared by the system scripts (sourced, not run): reading fields of the headless `dump` lines.

# The value of field $1 (name=value) of the lines on standard input.
field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p"; }
# The text="…" field of the lines on standard input.
text() { sed -n 's/.* text="\([^"]*\)".*/\1/p'; }
# The items of a list line on standard input, one per line.
items() { sed -n 's/.* items=\["\(.*\)"\]$/\1/p' | sed 's/","/\n/g'; }
