# What the README says, for the cases that hold the project to it. Sourced.

# The file names of the README's output table, one per line, for an input
# named house.inp; with "required", only those of the rows whose "When" cell
# does not begin with "only".
readme_output_names() { # README [required]
  awk -v required="${2:-}" '
    /^### Output files$/ { on = 1; next }
    on && /^##/ { on = 0 }
    on && /^\| `/ {
      split($0, cell, "|")
      if (required != "" && cell[4] ~ /^ *only/) next
      names = cell[2]
      while (match(names, /`[^`]*`/)) {
        print substr(names, RSTART + 1, RLENGTH - 2)
        names = substr(names, RSTART + RLENGTH)
      }
    }' "$1"
}

# The command lines of a README section (its lines indented by four blanks),
# without the indent, one per line.
readme_commands() { # README SECTION_TITLE
  awk -v title="## $2" '
    $0 == title { on = 1; next }
    on && /^##/ { on = 0 }
    on && /^    / { print substr($0, 5) }' "$1"
}

# A project root as the README's commands see it: build/ holds this build
# tree's programs and installation through links, and examples/ is the
# source's. The root is made anew.
readme_root() { # ROOT SOURCE_DIR BINARY_DIR
  rm -rf "$1" && mkdir -p "$1/build" "$1/tools" || return 1
  for part in install engine certificate compliance tools; do
    ln -s "$3/$part" "$1/build/$part"
  done
  ln -s "$2/examples" "$1/examples"
}

