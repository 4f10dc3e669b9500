#!/usr/bin/env python3
"""Writes cli/escaped_code_points.h, the code points the command line writes as escapes, from
Unicode's own data files (Debian's unicode-data puts them in /usr/share/unicode):

  tools/escaped-code-points.py [DATA_FOLDER] > cli/escaped_code_points.h
  tools/escaped-code-points.py --check FILE [DATA_FOLDER]   status 1 when FILE differs
  tools/escaped-code-points.py --counts [DATA_FOLDER]       how many of each class

Escaped are the code points a terminal or a browser shows as nothing, as a blank of their own
or as a line break: every Default_Ignorable_Code_Point, every format character (Cf), the
line and paragraph separators (Zl, Zp), the Hangul fillers; and every code point that is no
character to show: unassigned (Cn, the noncharacters among them), private use (Co),
surrogates (Cs). The controls (Cc) are left to the escaper's own rules.
"""
import re
import sys
from pathlib import Path

DEFAULT_DATA = Path("/usr/share/unicode")
HANGUL_FILLERS = [0x115F, 0x1160, 0x3164, 0xFFA0]
ESCAPED_CATEGORIES = ("Cf", "Zl", "Zp", "Cn", "Co", "Cs")
LAST_CODE_POINT = 0x10FFFF


def general_categories(data):
    """The general category of every code point; Cn where UnicodeData.txt lists none."""
    categories = ["Cn"] * (LAST_CODE_POINT + 1)
    first = None
    for line in (data / "UnicodeData.txt").read_text(encoding="utf-8").splitlines():
        fields = line.split(";")
        code, name, category = int(fields[0], 16), fields[1], fields[2]
        if name.endswith(", First>"):
            first = code
            continue
        start = first if name.endswith(", Last>") else code
        first = None
        for point in range(start, code + 1):
            categories[point] = category
    return categories


def derived_property(data, property_name):
    """The code points that have a property of DerivedCoreProperties.txt, and its version."""
    text = (data / "DerivedCoreProperties.txt").read_text(encoding="utf-8")
    version = re.match(r"# DerivedCoreProperties-([0-9.]+)\.txt", text).group(1)
    points = set()
    for line in text.splitlines():
        content = line.split("#")[0].strip()
        if not content:
            continue
        span, name = (part.strip() for part in content.split(";"))
        if name != property_name:
            continue
        first, _, last = span.partition("..")
        points.update(range(int(first, 16), int(last or first, 16) + 1))
    return points, version


def is_noncharacter(point):
    return 0xFDD0 <= point <= 0xFDEF or (point & 0xFFFE) == 0xFFFE


def classes(data):
    """Each class's code points by name, and the Unicode version of the data."""
    categories = general_categories(data)
    ignorable, version = derived_property(data, "Default_Ignorable_Code_Point")
    by_class = {"Default_Ignorable_Code_Point": ignorable, "Hangul fillers": set(HANGUL_FILLERS)}
    for category in ESCAPED_CATEGORIES:
        by_class[category] = {p for p, c in enumerate(categories) if c == category}
    by_class["noncharacters"] = {p for p in range(LAST_CODE_POINT + 1) if is_noncharacter(p)}
    return by_class, version


def ranges(points):
    """The points as the fewest closed ranges, in order."""
    result = []
    for point in sorted(points):
        if result and result[-1][1] == point - 1:
            result[-1][1] = point
        else:
            result.append([point, point])
    return result


def header(data):
    by_class, version = classes(data)
    escaped = set().union(*by_class.values())
    rows = ranges(escaped)
    counts = "\n".join(
        f"//   {len(points):7,d}  {name}" for name, points in by_class.items())
    lines = [
        "#pragma once",
        "",
        "// Written by tools/escaped-code-points.py from Unicode " + version + "'s",
        "// UnicodeData.txt and DerivedCoreProperties.txt: do not edit, run the script.",
        "",
        "#include <cstdint>",
        "",
        "namespace wheelbase {",
        "",
        "// The code points the command line writes as escapes: shown as nothing, as a blank of",
        "// their own or as a line break, or no character to show. By class (a point may be in",
        "// more than one):",
        counts,
        f"//   {len(escaped):7,d}  in all, in {len(rows)} ranges",
        "struct EscapedCodePoints {",
        "  struct Range {",
        "    char32_t first;",
        "    char32_t last;",
        "  };",
        "  // In order, apart from each other; one a line, as the script writes them.",
        "  // clang-format off",
        "  static constexpr Range Ranges[] = {",
    ]
    lines += [f"      {{0x{first:04X}, 0x{last:04X}}}," for first, last in rows]
    lines += ["  };", "  // clang-format on", "};", "", "}  // namespace wheelbase", ""]
    return "\n".join(lines)


def main(arguments):
    if arguments[:1] == ["--counts"]:
        by_class, version = classes(Path(arguments[1]) if len(arguments) > 1 else DEFAULT_DATA)
        print("Unicode " + version)
        for name, points in by_class.items():
            print(f"{len(points):8,d}  {name}")
        print(f"{len(set().union(*by_class.values())):8,d}  in all")
        return 0
    if arguments[:1] == ["--check"]:
        data = Path(arguments[2]) if len(arguments) > 2 else DEFAULT_DATA
        if Path(arguments[1]).read_text(encoding="utf-8") == header(data):
            return 0
        print(f"{arguments[1]} differs from what {data}'s data gives: run " + sys.argv[0],
              file=sys.stderr)
        return 1
    sys.stdout.write(header(Path(arguments[0]) if arguments else DEFAULT_DATA))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
