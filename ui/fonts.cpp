#include "fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

#include <cmath>

namespace ui {

namespace {

// Sizes are fixed in pixels, like every position: the window is laid out in
// pixels, so its text must not grow or shrink with the screen's font DPI.
int pixelsForPoints(double points)
{
    return int(std::lround(points * 96.0 / 72.0));
}

// The default font: small and very legible, in the role of the classic 8 pt
// dialog font.
constexpr double kDefaultPoints = 8.25;

// The faces the window asks for are those of another desktop; freely
// licensed Cyrillic faces of the same kinds stand in for them everywhere,
// also where the desktop has faces of those names: the bundled ones are
// asked for by their own family, so every system draws the same text.
// Where a stand-in runs wider than the face it replaces, a slightly tighter
// tracking keeps every caption inside its fixed box.
struct Substitute
{
    QStringView face;
    QStringView family;
    qreal tracking; // pixels between letters
};
constexpr Substitute kSubstitutes[] = {
    { kSansSerif, u"PT Sans", 0 },
    { kSerif, u"PT Serif", -0.15 },
    { kComic, u"Comic Relief", 0 },
};

const Substitute &substituteFor(QStringView face)
{
    for (const Substitute &substitute : kSubstitutes) {
        if (substitute.face == face)
            return substitute;
    }
    return kSubstitutes[0];
}

} // namespace

void loadFonts()
{
    for (const char *file : { ":/fonts/PTS55F.ttf", ":/fonts/PTS75F.ttf", ":/fonts/PTF55F.ttf",
             ":/fonts/ComicRelief-Bold.ttf" }) {
        // The desktop's fonts stand in for a missing one: the program runs,
        // but its captions may no longer fit their boxes.
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(file)) < 0)
            qWarning("Cannot load the font %s", file);
    }

    QApplication::setFont(makeFont({ kSansSerif, kDefaultPoints }));
}

QFont makeFont(const FontSpec &wanted)
{
    if (wanted.face.isEmpty())
        return QApplication::font();
    const Substitute &substitute = substituteFor(wanted.face);
    QFont font(substitute.family.toString());
    font.setPixelSize(pixelsForPoints(wanted.points));
    if (substitute.tracking != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, substitute.tracking);
    font.setBold(wanted.bold);
    font.setUnderline(wanted.underline);
    font.setStyleStrategy(QFont::PreferAntialias);
    // Letters keep their designed widths whatever hinting the desktop asks
    // for: hinting that snaps each advance to whole pixels makes a line of
    // small text several pixels longer than its box was made for.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

} // namespace ui
