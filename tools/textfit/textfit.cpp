// textfit: checks the 31 item descriptions in assets/descriptions against the
// boxes the item pages show them in.
//
// For every item it checks the file's form (UTF-8 without BOM, LF paragraph
// breaks, exactly one LF at the end, no empty paragraphs, plain spaces except
// a no-break space that keeps a number with its word or a dash off the start
// of a line, no hyphen used as a dash, no straight quotes), the paragraph
// count, the length as the program counts it (UTF-16 code units, each
// paragraph break as CR LF = 2, trailing breaks not counted) within 10 % of
// the target, and that the wrapped text fits its description box in PT Sans
// Regular at 11 px.
//
// Usage: textfit [--lines] [DIR]
//   DIR      folder with the <item>.txt files (default: the repository's
//            assets/descriptions)
//   --lines  also print every text as it wraps in its box
// Exit status: 0 when every file passes, 1 when any check fails, 2 when the
// font cannot be loaded.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QTextLayout>

#include "model/items.h"
#include "ui/layout.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// One description box of the item pages. Sizes are in twips (15 per pixel).
struct Box
{
    QString file; // <buy name>.txt
    QString label; // the label that shows the text
    int targetLength; // characters, CR LF counted as 2
    int paragraphs;
    int widthTwips;
    int heightTwips;
};

// The boxes the pages show, in page order, from the item table and the page
// rows.
std::vector<Box> descriptionBoxes()
{
    std::vector<Box> boxes;
    for (const ui::ItemRow &row : ui::kItemPlaces) {
        boxes.push_back({ row.item.toString() + QStringLiteral(".txt"), row.description.toString(),
            row.descriptionLength, row.paragraphs, row.descriptionBox.width,
            row.descriptionBox.height });
    }
    return boxes;
}

// The program's own copy of its default font.
constexpr const char *kFontFile = TEXTFIT_FONT;
constexpr double kLengthTolerance = 0.10;

int twipsToPixels(int twips)
{
    return static_cast<int>(std::lround(twips / 15.0));
}

// The description's length as the program sees it: paragraphs joined with
// CR LF, no trailing break.
int programLength(const QStringList &paragraphs)
{
    int length = 0;
    for (const QString &p : paragraphs)
        length += p.size();
    if (!paragraphs.isEmpty())
        length += 2 * (paragraphs.size() - 1);
    return length;
}

// A no-break space (U+00A0) belongs only between a number and its word
// («28 патронов») or before a dash, so that a line break neither parts the
// number from its word nor starts a line with the dash. Returns the
// neighbourhood of every other one.
QStringList strayNoBreakSpaces(const QString &text)
{
    QStringList strays;
    for (qsizetype i = text.indexOf(QChar(0x00A0)); i >= 0;
         i = text.indexOf(QChar(0x00A0), i + 1)) {
        const bool digitBefore = i > 0 && text.at(i - 1).isDigit();
        const bool digitAfter = i + 1 < text.size() && text.at(i + 1).isDigit();
        const bool dashAfter = i + 1 < text.size() && text.at(i + 1) == QChar(0x2014);
        if (!digitBefore && !digitAfter && !dashAfter)
            strays << QStringLiteral("«%1»").arg(
                text.mid(qMax<qsizetype>(0, i - 8), 17).replace(QChar(0x00A0), QLatin1Char('_')));
    }
    return strays;
}

// Problems with the file's form; an empty list when it is clean.
QStringList formProblems(const QByteArray &bytes, const QString &text)
{
    QStringList problems;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        problems << "starts with a BOM";
    if (bytes.contains('\r'))
        problems << "contains CR (paragraphs must be separated by LF only)";
    if (!bytes.endsWith('\n'))
        problems << "does not end with LF";
    else if (bytes.endsWith("\n\n"))
        problems << "ends with more than one LF";
    if (text.contains(QChar(0x202F)) || text.contains(QChar(0x2007)))
        problems << "contains a narrow or figure space";
    if (const QStringList strays = strayNoBreakSpaces(text); !strays.isEmpty())
        problems << QStringLiteral("no-break space away from a number or a dash: %1")
                        .arg(strays.join(QLatin1String(", ")));
    if (text.contains(QStringLiteral(" \u2014")))
        problems << "plain space before a dash (a no-break space keeps it off the start of a line)";
    if (text.contains(QLatin1Char('\t')))
        problems << "contains a tab";
    if (text.contains(QLatin1String("  ")))
        problems << "contains a double space";
    if (text.contains(QLatin1String(" - ")) || text.contains(QLatin1String(" – ")))
        problems << "uses a hyphen or en dash where an em dash (—) belongs";
    if (text.contains(QLatin1Char('"')))
        problems << "contains straight double quotes (use «ёлочки»)";
    return problems;
}

// Problems inside the paragraphs themselves; an empty list when they are clean.
QStringList paragraphProblems(const QStringList &paragraphs)
{
    QStringList problems;
    for (int i = 0; i < paragraphs.size(); ++i) {
        const QString &p = paragraphs.at(i);
        if (p.isEmpty())
            problems << QStringLiteral("paragraph %1 is empty").arg(i + 1);
        else if (p.front().isSpace() || p.back().isSpace())
            problems << QStringLiteral("paragraph %1 has leading or trailing spaces").arg(i + 1);
    }
    return problems;
}

// Prints the text as QTextLayout wraps it in the given width, one line per
// row with its width in pixels, and a blank row between paragraphs. For tuning a text by eye only;
// the fit check itself uses QFontMetrics::boundingRect.
void printWrapped(const QStringList &paragraphs, const QFont &font, int width)
{
    for (const QString &p : paragraphs) {
        QTextLayout layout(p, font);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            const QString part = p.mid(line.textStart(), line.textLength());
            std::printf(
                "      | %3.0f px | %s\n", line.naturalTextWidth(), qPrintable(part.trimmed()));
        }
        layout.endLayout();
        std::printf("      |\n");
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Only fonts are measured here, no window is shown: the offscreen
    // platform serves unless another is asked for, also where there is no
    // display at all.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QGuiApplication app(argc, argv);

    QString dirPath = QStringLiteral(TEXTFIT_DEFAULT_DIR);
    bool showLines = false;
    const QStringList args = app.arguments().mid(1);
    for (const QString &arg : args) {
        if (arg == QLatin1String("--lines"))
            showLines = true;
        else
            dirPath = arg;
    }
    const QDir dir(dirPath);

    if (QFontDatabase::addApplicationFont(QString::fromLatin1(kFontFile)) < 0) {
        std::fprintf(stderr, "textfit: cannot load %s\n", kFontFile);
        return 2;
    }
    QFont font(QStringLiteral("PT Sans"));
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::PreferAntialias);
    const QFontMetrics metrics(font);
    if (QFontInfo(font).family() != QLatin1String("PT Sans")) {
        std::fprintf(
            stderr, "textfit: PT Sans resolved to %s\n", qPrintable(QFontInfo(font).family()));
        return 2;
    }

    std::printf("Descriptions in %s\n", qPrintable(dir.absolutePath()));
    std::printf("Font: PT Sans Regular, 11 px, line spacing %d px\n\n", metrics.lineSpacing());
    std::printf("%-17s %-8s %-7s %-19s %-15s %-11s %s\n", "file", "label", "paras", "length/target",
        "height/box", "width/box", "result");

    int failures = 0; // items that fail a check
    int strays = 0; // .txt files that belong to no item
    QSet<QString> known;
    const std::vector<Box> boxes = descriptionBoxes();
    for (const Box &box : boxes) {
        known.insert(box.file);
        const int boxWidth = twipsToPixels(box.widthTwips);
        const int boxHeight = twipsToPixels(box.heightTwips);
        QStringList problems;

        QFile file(dir.filePath(box.file));
        if (!file.open(QIODevice::ReadOnly)) {
            std::printf("%-17s %-8s FAIL: cannot read the file\n", qPrintable(box.file),
                qPrintable(box.label));
            ++failures;
            continue;
        }
        const QByteArray bytes = file.readAll();

        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decoder(bytes);
        if (decoder.hasError())
            problems << "not valid UTF-8";
        problems << formProblems(bytes, text);

        QString body = text;
        body.remove(QLatin1Char('\r'));
        while (body.endsWith(QLatin1Char('\n')))
            body.chop(1);
        const QStringList paragraphs = body.split(QLatin1Char('\n'));
        problems << paragraphProblems(paragraphs);

        if (paragraphs.size() != box.paragraphs)
            problems << QStringLiteral("%1 paragraphs, %2 expected")
                            .arg(paragraphs.size())
                            .arg(box.paragraphs);

        const int length = programLength(paragraphs);
        const double deviation = (length - box.targetLength) * 100.0 / box.targetLength;
        if (std::abs(length - box.targetLength) > kLengthTolerance * box.targetLength)
            problems << QStringLiteral("length %1 is more than 10 % away from %2")
                            .arg(length)
                            .arg(box.targetLength);

        const QRect bounds = metrics.boundingRect(QRect(0, 0, boxWidth, 100000),
            Qt::AlignLeft | Qt::TextWordWrap, paragraphs.join(QLatin1Char('\n')));
        if (bounds.height() > boxHeight)
            problems << QStringLiteral("text is %1 px high, the box %2 px")
                            .arg(bounds.height())
                            .arg(boxHeight);
        if (bounds.width() > boxWidth)
            problems << QStringLiteral("text is %1 px wide, the box %2 px")
                            .arg(bounds.width())
                            .arg(boxWidth);

        const QString paraCell = QStringLiteral("%1/%2").arg(paragraphs.size()).arg(box.paragraphs);
        const QString lengthCell = QStringLiteral("%1/%2 (%3%4%)")
                                       .arg(length)
                                       .arg(box.targetLength)
                                       .arg(deviation >= 0 ? "+" : "")
                                       .arg(deviation, 0, 'f', 1);
        const QString heightCell = QStringLiteral("%1/%2 px").arg(bounds.height()).arg(boxHeight);
        const QString widthCell = QStringLiteral("%1/%2").arg(bounds.width()).arg(boxWidth);
        std::printf("%-17s %-8s %-7s %-19s %-15s %-11s %s\n", qPrintable(box.file),
            qPrintable(box.label), qPrintable(paraCell), qPrintable(lengthCell),
            qPrintable(heightCell), qPrintable(widthCell), problems.isEmpty() ? "ok" : "FAIL");
        for (const QString &problem : problems)
            std::printf("      - %s\n", qPrintable(problem));
        if (showLines)
            printWrapped(paragraphs, font, boxWidth);
        if (!problems.isEmpty())
            ++failures;
    }

    // A stray or misspelt file would never be shown by the program.
    const QStringList present = dir.entryList({ QStringLiteral("*.txt") }, QDir::Files, QDir::Name);
    for (const QString &name : present) {
        if (!known.contains(name)) {
            std::printf("%-17s FAIL: no item of that buy name\n", qPrintable(name));
            ++strays;
        }
    }

    const int total = static_cast<int>(boxes.size());
    std::printf("\n%d of %d descriptions pass", total - failures, total);
    if (strays)
        std::printf(", %d stray file(s)", strays);
    std::printf("%s\n", failures || strays ? "; FAILED" : "");
    return failures || strays ? 1 : 0;
}
