/*
 * Parses Steam's key-value text into a tree. Reader turns the bytes into tokens (quoted or bare
 * text, braces, the end, or an unclosed quote) and skips whitespace and "//" comments. readPairs
 * recurses over those tokens to fill VdfNode blocks, and parseVdf wraps the whole text in one
 * nameless root block. libraryFolders and manifestInstallDir walk that tree, and on any break in
 * the format both return empty.
 */
#include "vdf.h"

#include <algorithm>

namespace platform {

namespace {

// The reader keeps a reference to the text, so the text must outlive the reader.
class Reader
{
public:
    explicit Reader(const QByteArray &text) : m_text(text) { }

    enum class Kind { Text, Open, Close, End, Broken };

    struct Token
    {
        Kind kind;
        QString text;
        // True only for unquoted tokens, so readPairs drops a bare [$WIN32] but keeps a quoted
        // "[x]" as a key.
        bool bare = false;
    };

    Token next()
    {
        skipSpaceAndComments();
        if (m_at >= m_text.size())
            return { Kind::End, {} };
        const char c = m_text.at(m_at);
        if (c == '{' || c == '}') {
            ++m_at;
            return { c == '{' ? Kind::Open : Kind::Close, {} };
        }
        if (c == '"')
            return quoted();
        const qsizetype start = m_at;
        // A bare token stops at whitespace, a brace or a quotation mark, and that character begins
        // the next token: abc{ gives "abc" and then Open.
        while (m_at < m_text.size() && !isSpace(m_text.at(m_at))
            && !QByteArrayView("{}\"").contains(m_text.at(m_at)))
            ++m_at;
        return { Kind::Text, QString::fromUtf8(m_text.sliced(start, m_at - start)), true };
    }

private:
    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    void skipSpaceAndComments()
    {
        for (;;) {
            while (m_at < m_text.size() && isSpace(m_text.at(m_at)))
                ++m_at;
            // A comment runs to the end of its line; the loop repeats, so consecutive comment
            // lines and the blanks between them are all skipped.
            if (!m_text.sliced(m_at).startsWith("//"))
                return;
            const qsizetype feed = m_text.indexOf('\n', m_at);
            m_at = feed < 0 ? m_text.size() : feed + 1;
        }
    }

    Token quoted()
    {
        QByteArray bytes;
        for (++m_at; m_at < m_text.size(); ++m_at) {
            const char c = m_text.at(m_at);
            if (c == '"') {
                ++m_at;
                return { Kind::Text, QString::fromUtf8(bytes) };
            }
            if (c == '\\' && m_at + 1 < m_text.size()) {
                const char escaped = m_text.at(m_at + 1);
                if (escaped == '\\' || escaped == '"') {
                    bytes += escaped;
                    ++m_at;
                    continue;
                }
            }
            bytes += c;
        }
        // The text ended inside the quotes.
        return { Kind::Broken, {} };
    }

    const QByteArray &m_text;
    qsizetype m_at = 0;
};

// Reads pairs into `block` until its closing brace, or the end of the text
// for the outermost one. False when the text breaks the format.
bool readPairs(Reader &reader, VdfNode &block, bool outermost)
{
    for (;;) {
        const Reader::Token key = reader.next();
        // A condition such as [$WIN32] may follow a value.
        if (key.bare && key.text.startsWith(u'[') && key.text.endsWith(u']'))
            continue;
        switch (key.kind) {
        case Reader::Kind::End:
            // The end of the text is right only for the root block; inside a block it means a
            // brace is missing, and a closing brace at the root has no opener.
            return outermost;
        case Reader::Kind::Close:
            return !outermost;
        case Reader::Kind::Open:
        case Reader::Kind::Broken:
            return false;
        case Reader::Kind::Text:
            break;
        }
        VdfNode node;
        node.key = key.text;
        const Reader::Token value = reader.next();
        if (value.kind == Reader::Kind::Text) {
            node.value = value.text;
        } else if (value.kind == Reader::Kind::Open) {
            node.isBlock = true;
            if (!readPairs(reader, node, false))
                return false;
        } else {
            return false;
        }
        // Repeated keys are all kept in order, and child() finds the first of them.
        block.children.append(node);
    }
}

// QChar::isDigit accepts any Unicode decimal digit, not just 0 to 9.
bool isNumber(const QString &text)
{
    return !text.isEmpty()
        && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
}

} // namespace

const VdfNode *VdfNode::child(QStringView name) const
{
    const auto found = std::find_if(children.cbegin(), children.cend(),
        [name](const VdfNode &node) { return node.key.compare(name, Qt::CaseInsensitive) == 0; });
    return found == children.cend() ? nullptr : &*found;
}

std::optional<VdfNode> parseVdf(const QByteArray &text)
{
    Reader reader(text);
    VdfNode root;
    root.isBlock = true;
    if (!readPairs(reader, root, true))
        return std::nullopt;
    return root;
}

QStringList libraryFolders(const QByteArray &text)
{
    const std::optional<VdfNode> root = parseVdf(text);
    const VdfNode *folders = root ? root->child(u"libraryfolders") : nullptr;
    if (!folders)
        return {};
    QStringList paths;
    for (const VdfNode &entry : folders->children) {
        // Older files hold counters beside the numbered entries
        // ("TimeNextStatsReport", "ContentStatsID").
        if (!isNumber(entry.key))
            continue;
        // The newer form is "1" { "path" "D:\\Games" }; the older is "1" "D:\\Games", where the
        // entry itself is the path.
        const VdfNode *path = entry.isBlock ? entry.child(u"path") : &entry;
        if (path && !path->isBlock && !path->value.isEmpty())
            paths.append(path->value);
    }
    return paths;
}

QString manifestInstallDir(const QByteArray &text)
{
    const std::optional<VdfNode> root = parseVdf(text);
    const VdfNode *state = root ? root->child(u"AppState") : nullptr;
    const VdfNode *folder = state ? state->child(u"installdir") : nullptr;
    // An installdir that is a block gives empty text.
    return folder && !folder->isBlock ? folder->value : QString();
}

} // namespace platform
