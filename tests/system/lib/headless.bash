# Shared by the headless system scripts (sourced, not run): the program folder check, a temporary
# current folder, and reading the fields of `dump` lines.

# The value of field $1 (name=value) of the lines on standard input.
field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p"; }
# The text="…" field of the lines on standard input.
text() { sed -n 's/.* text="\([^"]*\)".*/\1/p'; }
# The items of a list line on standard input, one per line.
items() { sed -n 's/.* items=\["\(.*\)"\]$/\1/p' | sed 's/","/\n/g'; }

# Skips the script (code 77) unless the program folder $dist holds the program, the archiver script
# and archives, and 7-Zip is installed.
need_program_folder() {
  [ -x "$dist/narvil" ] && [ -x "$dist/Rar.exe" ] && ls "$dist"/*.oop >/dev/null 2>&1 && command -v 7zz >/dev/null \
    || { echo "skip: no program folder or 7zz"; exit 77; }
}

# Makes a temporary folder $work, removed when the script ends, the current folder: the program
# finds its own folder from its file, whatever the current one.
enter_temp_folder() {
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cd "$work" || exit 1
}
