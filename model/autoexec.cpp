/*
 * Edits the program's marked block inside the game's autoexec.cfg, working only on bytes. Each
 * public function that takes the file first splits it into Line records with splitLines and then
 * locates the block with findBlock, which counts the two mark lines and turns any bad arrangement
 * into a BlockProblem. Lines are tested for binds with commandsOf, which tokenizes a line into
 * commands. writeBind and removeBind rebuild the file by copying untouched byte ranges as they are
 * and splicing in only the block's lines; a refused edit comes back from refusal with empty bytes.
 * describePurchase does not look at the file and only turns a command string into words.
 */
#include "autoexec.h"

#include "items.h"

#include <QByteArrayView>
#include <QStringList>

#include <algorithm>

namespace model {

namespace {

// The marks are compared after trimming, so surrounding spaces and either line end still match,
// but the text itself must match exactly, case included.
constexpr QByteArrayView kOpening =
    "// Quorvane buy binds: begin. Quorvane rewrites the lines down to the end mark.";
constexpr QByteArrayView kClosing = "// Quorvane buy binds: end.";

// One line of the file: where it starts, where its text ends and where the
// next line starts (after "\n" or "\r\n").
struct Line
{
    // begin and end bound the whole line including its break. textEnd stops before "\n" or "\r\n".
    // For a last line with no break, textEnd and end both equal the file's size.
    qsizetype begin;
    qsizetype textEnd;
    qsizetype end;
};

// Example: "a\r\nb" gives {0,1,3} and {3,4,4}. An empty file gives no lines. A file ending in "\n"
// gets no empty line after it. A "\r" that is not followed by "\n" stays in the text.
QList<Line> splitLines(const QByteArray &file)
{
    QList<Line> lines;
    qsizetype begin = 0;
    while (begin < file.size()) {
        const qsizetype feed = file.indexOf('\n', begin);
        const qsizetype end = feed < 0 ? file.size() : feed + 1;
        qsizetype textEnd = feed < 0 ? file.size() : feed;
        // The textEnd > begin guard keeps a bare "\n" line from reading the byte before the line
        // starts.
        if (textEnd > begin && file.at(textEnd - 1) == '\r')
            --textEnd;
        lines.append({ begin, textEnd, end });
        begin = end;
    }
    return lines;
}

QByteArrayView lineText(const QByteArray &file, const Line &line)
{
    return QByteArrayView(file).sliced(line.begin, line.textEnd - line.begin);
}

bool isMark(const QByteArray &file, const Line &line, QByteArrayView mark)
{
    return lineText(file, line).trimmed() == mark;
}

// Where the block stands among the lines, or what is wrong with it.
struct Block
{
    BlockProblem problem = BlockProblem::None;
    qsizetype opening = -1; // line indexes
    qsizetype closing = -1;

    bool present() const { return opening >= 0; }
};

Block findBlock(const QByteArray &file, const QList<Line> &lines)
{
    Block block;
    if (file.size() > kConfigSizeLimit) {
        block.problem = BlockProblem::TooLarge;
        return block;
    }
    int openings = 0;
    int closings = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (isMark(file, lines.at(i), kOpening)) {
            ++openings;
            block.opening = i;
        } else if (isMark(file, lines.at(i), kClosing)) {
            ++closings;
            block.closing = i;
        }
    }
    if (openings > 1)
        block.problem = BlockProblem::OpeningDoubled;
    else if (closings > 1)
        block.problem = BlockProblem::ClosingDoubled;
    else if (openings == 0 && closings == 1)
        block.problem = BlockProblem::OpeningMissing;
    else if (openings == 1 && closings == 0)
        block.problem = BlockProblem::ClosingMissing;
    else if (block.closing < block.opening)
        block.problem = BlockProblem::Misordered;
    if (block.problem != BlockProblem::None)
        block.opening = block.closing = -1;
    return block;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The commands of one line as the game's console splits them: ";" ends a
// command and "//" starts a comment, both only outside quotes; a token is
// quoted (an unclosed quote runs to the line's end) or runs to the next
// space, quote or ";".
QList<QList<QByteArray>> commandsOf(QByteArrayView text)
{
    // Starts with one empty command, so tokens before any ";" have a place to go. Each ";" opens a
    // new command, so a trailing ";" leaves an empty last one. Example: bind "F8" "buy ak47;buy
    // vesthelm;" gives one command of three tokens, because the semicolons inside quotes stay in
    // the third token.
    QList<QList<QByteArray>> commands(1);
    qsizetype i = 0;
    while (i < text.size()) {
        const char c = text.at(i);
        if (isSpace(c)) {
            ++i;
        } else if (c == ';') {
            commands.append(QList<QByteArray>());
            ++i;
        } else if (c == '/' && i + 1 < text.size() && text.at(i + 1) == '/') {
            break;
        } else if (c == '"') {
            qsizetype close = text.indexOf('"', i + 1);
            if (close < 0)
                close = text.size();
            commands.last().append(text.sliced(i + 1, close - i - 1).toByteArray());
            // With no closing quote, close is the line's size, so i passes the end and the loop
            // stops.
            i = close + 1;
        } else {
            const qsizetype start = i;
            // An unquoted token also stops at a quote, so bind"F8" gives the two tokens bind and
            // F8. "//" is treated as a comment only where a token would start; inside a token such
            // as a//b it stays part of the token.
            while (
                i < text.size() && !isSpace(text.at(i)) && text.at(i) != '"' && text.at(i) != ';')
                ++i;
            commands.last().append(text.sliced(start, i - start).toByteArray());
        }
    }
    return commands;
}

// Needs at least a key. readBindBlock also requires the commands token before it lists a bind.
bool isBind(const QList<QByteArray> &command)
{
    return command.size() >= 2 && command.at(0).compare("bind", Qt::CaseInsensitive) == 0;
}

// Both "bind" and the key are compared without case, over every command on the line. Example: echo
// hi; bind f8 "x" counts as a line that binds F8.
bool bindsKey(QByteArrayView text, QByteArrayView key)
{
    const QList<QList<QByteArray>> commands = commandsOf(text);
    return std::any_of(commands.cbegin(), commands.cend(), [key](const QList<QByteArray> &c) {
        return isBind(c) && c.at(1).compare(key, Qt::CaseInsensitive) == 0;
    });
}

// Follows the file's first line break only. Example: "a\r\nb\n" gives "\r\n". A file without any
// "\n" uses the newFile choice.
QByteArray lineEndOf(const QByteArray &file, LineEnd newFile)
{
    const qsizetype feed = file.indexOf('\n');
    if (feed < 0)
        return newFile == LineEnd::CrLf ? "\r\n" : "\n";
    return feed > 0 && file.at(feed - 1) == '\r' ? "\r\n" : "\n";
}

// Printable ASCII without the quotation mark: nothing in it can close the
// quoted field, end the line or fail to survive any encoding of the file.
bool isSafeField(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(),
        [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f && c != u'"'; });
}

// An empty key is refused here, while empty commands pass. bindLine adds 10 bytes around the key
// and commands, so with the limit at 511, key "F8" plus 499 bytes of commands makes a 511-byte
// line and is refused.
BlockProblem checkBind(const GameBind &bind)
{
    if (bind.key.isEmpty() || !isSafeField(bind.key))
        return BlockProblem::UnsafeKey;
    if (!isSafeField(bind.commands))
        return BlockProblem::UnsafeCommands;
    if (bindLine(bind).size() >= kCommandLengthLimit)
        return BlockProblem::LineTooLong;
    return BlockProblem::None;
}

BlockEdit refusal(BlockProblem problem)
{
    BlockEdit edit;
    edit.problem = problem;
    return edit;
}

// The limit is applied to the result as well, so a file just under 1 MB that the new lines would
// push past it is refused.
BlockEdit finished(BlockEdit edit)
{
    if (edit.bytes.size() > kConfigSizeLimit)
        return refusal(BlockProblem::TooLarge);
    return edit;
}

} // namespace

// Example: key F8 and commands "buy ak47;" give bind "F8" "buy ak47;".
QByteArray bindLine(const GameBind &bind)
{
    return "bind \"" + bind.key.toLatin1() + "\" \"" + bind.commands.toLatin1() + '"';
}

// The loop condition includes present(), so with no block or a damaged one nothing is read and
// binds stays empty. Several binds on one line each become an entry. Tokens after the third are
// ignored, and the bytes are read as UTF-8.
BlockContents readBindBlock(const QByteArray &file)
{
    const QList<Line> lines = splitLines(file);
    const Block block = findBlock(file, lines);
    BlockContents contents;
    contents.problem = block.problem;
    contents.present = block.present();
    for (qsizetype i = block.opening + 1; block.present() && i < block.closing; ++i) {
        for (const QList<QByteArray> &command : commandsOf(lineText(file, lines.at(i)))) {
            if (isBind(command) && command.size() >= 3) {
                contents.binds.append(
                    { QString::fromUtf8(command.at(1)), QString::fromUtf8(command.at(2)) });
            }
        }
    }
    return contents;
}

BlockEdit writeBind(const QByteArray &file, const GameBind &bind, LineEnd newFile)
{
    // The bind is checked before the file is looked at, so an unsafe key is reported even when the
    // file's block is damaged.
    if (const BlockProblem problem = checkBind(bind); problem != BlockProblem::None)
        return refusal(problem);
    const QList<Line> lines = splitLines(file);
    const Block block = findBlock(file, lines);
    if (block.problem != BlockProblem::None)
        return refusal(block.problem);

    const QByteArray lineEnd = lineEndOf(file, newFile);
    const QByteArray newLine = bindLine(bind);
    const QByteArray key = bind.key.toLatin1();
    BlockEdit edit;
    if (!block.present()) {
        // The block goes at the end of the file. A line break is added first when the last line
        // lacks one, so the opening mark does not run into the player's text.
        edit.bytes = file;
        if (!file.isEmpty() && !file.endsWith('\n'))
            edit.bytes += lineEnd;
        edit.bytes +=
            kOpening.toByteArray() + lineEnd + newLine + lineEnd + kClosing.toByteArray() + lineEnd;
        return finished(edit);
    }

    // The key's first line takes the new bind, keeping its own line end;
    // any later line of the same key in the block would win over it and goes.
    edit.bytes = file.first(lines.at(block.opening + 1).begin);
    for (qsizetype i = block.opening + 1; i < block.closing; ++i) {
        const Line &line = lines.at(i);
        if (!bindsKey(lineText(file, line), key)) {
            edit.bytes += file.sliced(line.begin, line.end - line.begin);
        } else if (!edit.replaced) {
            // The whole matching line is replaced, so any other command on it goes as well.
            edit.bytes += newLine + file.sliced(line.textEnd, line.end - line.textEnd);
            edit.replaced = true;
        }
    }
    // A key with no line so far gets its line just above the closing mark.
    if (!edit.replaced)
        edit.bytes += newLine + lineEnd;
    edit.bytes += file.sliced(lines.at(block.closing).begin);
    return finished(edit);
}

BlockEdit removeBind(const QByteArray &file, QStringView key)
{
    const QList<Line> lines = splitLines(file);
    const Block block = findBlock(file, lines);
    if (block.problem != BlockProblem::None)
        return refusal(block.problem);
    BlockEdit edit;
    edit.bytes = file;
    if (!block.present())
        return edit;

    const QByteArray name = key.toUtf8();
    QByteArray inside;
    // Unlike writeBind, every line in the block that binds the key is dropped, not only the first.
    for (qsizetype i = block.opening + 1; i < block.closing; ++i) {
        const Line &line = lines.at(i);
        if (bindsKey(lineText(file, line), name))
            edit.changed = true;
        else
            inside += file.sliced(line.begin, line.end - line.begin);
    }
    if (!edit.changed)
        return edit;
    const Line &opening = lines.at(block.opening);
    const Line &closing = lines.at(block.closing);
    edit.bytes = file.first(opening.begin);
    // When nothing else is left between the marks, both marks go too, and the text before the
    // block joins directly onto the text after it, since the copy resumes past the closing mark's
    // line break.
    if (!inside.isEmpty()) {
        edit.bytes += file.sliced(opening.begin, opening.end - opening.begin) + inside
            + file.sliced(closing.begin, closing.end - closing.begin);
    }
    edit.bytes += file.sliced(closing.end);
    return edit;
}

bool bindsKeyOutsideBlock(const QByteArray &file, QStringView key)
{
    const QList<Line> lines = splitLines(file);
    const Block block = findBlock(file, lines);
    const QByteArray name = key.toUtf8();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // When findBlock reports a problem, present() is false and every line, the marks included,
        // counts as outside.
        const bool inside = block.present() && i >= block.opening && i <= block.closing;
        if (!inside && bindsKey(lineText(file, lines.at(i)), name))
            return true;
    }
    return false;
}

// Splits the commands on ";", trims each part, and turns "buy <id>" into words when it has exactly
// two space-separated parts and the id is a known item or one of the two ammo ids. Only
// neighbouring equal words merge. Example: "buy primammo;buy primammo" gives the primary-ammo text
// followed by " ×2", while a;b;a stays as three words. Empty commands give empty text.
QString describePurchase(QStringView commands)
{
    QStringList words;
    QString previous;
    int count = 0;
    // Marks a run only once it has ended, and only when the word came more than once. It also runs
    // after the loop, for the last run.
    const auto flush = [&] {
        if (count > 1)
            words.last() += QStringLiteral(" ×%1").arg(count);
    };
    for (QStringView command : commands.split(u';', Qt::SkipEmptyParts)) {
        command = command.trimmed();
        // SkipEmptyParts keeps a part made only of spaces, which trims to nothing here.
        if (command.isEmpty())
            continue;
        QString word = command.toString();
        const QStringList parts = word.split(u' ', Qt::SkipEmptyParts);
        if (parts.size() == 2 && parts.first().compare(u"buy", Qt::CaseInsensitive) == 0) {
            const QString id = parts.last().toLower();
            if (const Item *item = findItem(id))
                word = item->words.toString();
            else if (id == u"primammo")
                word = QStringLiteral("патроны к основному оружию");
            else if (id == u"secammo")
                word = QStringLiteral("патроны к пистолету");
        }
        if (word == previous) {
            ++count;
            continue;
        }
        flush();
        words.append(word);
        previous = word;
        count = 1;
    }
    flush();
    return words.join(QStringLiteral(", "));
}

} // namespace model
