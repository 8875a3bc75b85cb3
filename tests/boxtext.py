"""Prints the text of a box that a program on the accessibility bus shows.

    boxtext.py TITLE

Looks through the top-level windows of every program registered on the
desktop's accessibility bus (AT-SPI) for one titled TITLE, and prints the
text of each of its labels, one a line. Waits up to ten seconds for it to
appear; fails when it does not.
"""

import sys
import time

import pyatspi


def labels(accessible):
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is None:
            continue
        if child.getRoleName() == "label" and child.name:
            yield child.name
        yield from labels(child)


def box_texts(title):
    for program in pyatspi.Registry.getDesktop(0):
        if program is None:
            continue
        for index in range(program.childCount):
            window = program.getChildAtIndex(index)
            if window is not None and window.name == title:
                return list(labels(window))
    return None


def main():
    title = sys.argv[1]
    for _ in range(100):
        texts = box_texts(title)
        if texts is not None:
            print("\n".join(texts))
            return 0
        time.sleep(0.1)
    print(f"no window titled {title!r} on the accessibility bus", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
