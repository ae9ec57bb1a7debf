# Sourced by qt-source.sh (and its test): finds the apt source that serves
# Debian 12's main packages on this machine and prints the matching deb-src
# entry, from whatever mirror the machine already uses, so that no archive
# address is written anywhere but where the machine's owner put it.
#   deb_src_for_bookworm_main FILE...
# Reads one-line files (sources.list, *.list) and deb822 files (*.sources),
# first match wins. For a one-line source it prints one line, its options
# kept; for a deb822 stanza it prints the stanza with Types, Suites and
# Components narrowed to deb-src, bookworm and main, its other fields
# (URIs, Signed-By, ...) kept. Ends with 1 and prints nothing when no
# enabled source serves bookworm main.
deb_src_for_bookworm_main() {
  awk '
    function has(list, word,    n, i, w) {
      n = split(list, w, /[ \t]+/)
      for (i = 1; i <= n; i++) if (w[i] == word) return 1
      return 0
    }
    # A deb822 stanza, gathered in lines[1..count]; fields by lower-case name.
    function stanza_ends(    i, name, skipping) {
      if (count > 0 && has(field["types"], "deb") && has(field["suites"], "bookworm") &&
          has(field["components"], "main") && tolower(field["enabled"]) != "no") {
        for (i = 1; i <= count; i++) {
          if (lines[i] ~ /^[ \t]/) {
            if (!skipping) print lines[i]
            continue
          }
          name = tolower(lines[i]); sub(/:.*/, "", name)
          skipping = (name == "types" || name == "suites" || name == "components")
          if (name == "types") print "Types: deb-src"
          else if (name == "suites") print "Suites: bookworm"
          else if (name == "components") print "Components: main"
          else print lines[i]
        }
        found = 1
        exit
      }
      count = 0; last = ""
      split("", field)
    }
    FNR == 1 {
      if (deb822) stanza_ends()
      deb822 = FILENAME ~ /\.sources$/
    }
    deb822 {
      if ($0 ~ /^#/) next
      if ($0 ~ /^[ \t]*$/) { stanza_ends(); next }
      lines[++count] = $0
      if ($0 ~ /^[ \t]/) { field[last] = field[last] " " $0; next }
      last = tolower($0); sub(/:.*/, "", last)
      value = $0; sub(/^[^:]*:[ \t]*/, "", value)
      field[last] = value
      next
    }
    {
      sub(/#.*/, "")
      if ($1 != "deb") next
      # Options: [key=value ...], possibly spread over several words.
      options = ""; i = 2
      if ($2 ~ /^\[/) {
        for (; i <= NF; i++) {
          options = options (options == "" ? "" : " ") $i
          if ($i ~ /\]$/) break
        }
        i++
      }
      if ($(i + 1) != "bookworm") next
      for (j = i + 2; j <= NF; j++) {
        if ($j == "main") {
          print "deb-src " (options == "" ? "" : options " ") $i " bookworm main"
          found = 1
          exit
        }
      }
    }
    END {
      if (!found && deb822) stanza_ends()
      if (!found) exit 1
    }
  ' "$@"
}
