// The program's own lines in the game's autoexec.cfg: one block that opens and
// closes with a comment line of its own and holds one bind line per key.
//
// Everything here works on the file's bytes, and everything outside the
// block comes back byte for byte: the player's lines in whatever encoding
// they are, their line ends, a missing last line break. The block's own
// lines are plain ASCII. Reading and writing the file belong to platform/;
// these functions only turn bytes into bytes or into a reason not to.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

namespace model {

// The game refuses to run a config file larger than this (game code:
// engine/cmd.cpp, Cmd_Exec_f; docs/game-data.md).
inline constexpr qsizetype kConfigSizeLimit = 1024 * 1024;

// The game drops a command line this long or longer, "Command too long"
// (tier1/commandbuffer.cpp).
inline constexpr qsizetype kCommandLengthLimit = 511;

// How lines end in a file that has none yet to follow.
enum class LineEnd { Lf, CrLf };

struct GameBind
{
    QString key; // as the bind names it: "F8", "KP_INS"
    QString commands; // what the key runs: "buy ak47;buy vesthelm;"
};

enum class BlockProblem {
    None,
    OpeningMissing, // a closing line without the opening one
    ClosingMissing, // an opening line without the closing one
    OpeningDoubled,
    ClosingDoubled,
    Misordered, // the closing line comes first
    TooLarge, // the file, or what the change would make of it
    UnsafeKey, // empty, or holds what could end its quoted field or the line
    UnsafeCommands, // likewise
    LineTooLong, // the game would drop the bind line
};

struct BlockContents
{
    BlockProblem problem = BlockProblem::None;
    bool present = false; // the file holds the block
    QList<GameBind> binds; // top to bottom
};

struct BlockEdit
{
    BlockProblem problem = BlockProblem::None;
    QByteArray bytes; // the whole new file; empty when there is a problem
    bool replaced = false; // writeBind: the key had a line in the block already
    bool changed = false; // removeBind: the key had a line to remove
};

// The binds the block holds.
BlockContents readBindBlock(const QByteArray &file);

// Puts the bind into the block: in place of the key's line where the block
// has one (keys compared without case, as the game compares them), else at
// the block's end; a file without the block gets one at its end. The
// block's new lines end as the file's first line does, or as `newFile` says
// when the file has no line break yet.
BlockEdit writeBind(const QByteArray &file, const GameBind &bind, LineEnd newFile);

// Takes the key's line out of the block; the block goes too when nothing
// else is left in it.
BlockEdit removeBind(const QByteArray &file, QStringView key);

// Whether a line outside the block also binds this key: the game runs the
// file top to bottom, and a later bind of the same key wins.
bool bindsKeyOutsideBlock(const QByteArray &file, QStringView key);

// The bind line as the block holds it, without its line end.
QByteArray bindLine(const GameBind &bind);

// What the commands buy, in words: "CV-47 (AK-47), бронежилет и шлем". A
// command that buys no item of the guide is shown as written.
QString describePurchase(QStringView commands);

} // namespace model
