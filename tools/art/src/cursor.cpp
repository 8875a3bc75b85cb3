// The link cursor: a pointing hand, fingertip (the hot spot) at column 5 of the top row.
#include "extras.h"

// Each string is one row of the picture, from the top, and columns count from 0 at the left. So
// the hot spot at column 5 of row 0 is the middle of the three '#' that cap the fingertip. Rows
// end at their last drawn character, so their lengths differ, up to 17 characters.
QStringList cursorRows()
{
    return {
        QStringLiteral("    ###"),
        QStringLiteral("   #...#"),
        QStringLiteral("   #...#"),
        QStringLiteral("   #...#"),
        QStringLiteral("   #...#"),
        QStringLiteral("   #...#"),
        QStringLiteral("   #...###"),
        QStringLiteral("   #...#..###"),
        QStringLiteral("   #...#..#..###"),
        QStringLiteral("   #...#..#..#..#"),
        QStringLiteral(" ###...#..#..#..#"),
        QStringLiteral("#..#............#"),
        QStringLiteral("#...#...........#"),
        QStringLiteral(" #...#..........#"),
        QStringLiteral(" #..............#"),
        QStringLiteral("  #.............#"),
        QStringLiteral("  #............#"),
        QStringLiteral("   #...........#"),
        QStringLiteral("   #..........#"),
        QStringLiteral("    #.........#"),
        QStringLiteral("    #.........#"),
        QStringLiteral("    ###########"),
    };
}
