// quorvane-art: renders the guide's pictures, icon and cursor into assets/, and the
// contact sheet of all pictures.
//
//   quorvane-art render <assets-dir>
//   quorvane-art contact-sheet <assets-dir> <out.png>
//   quorvane-art silhouettes     (how much the outlines of look-alike items differ)

#include "catalog.h"
#include "extras.h"
#include "winicon.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPicture>
#include <QRadialGradient>
#include <algorithm>
#include <cstdio>
#include <map>

std::vector<Plate> &catalog()
{
    static std::vector<Plate> plates;
    return plates;
}

namespace {

constexpr int plateHeight = 162;
constexpr int supersample = 4;

// Order of the guide: pistols, shotguns, SMGs, rifles, machine gun, equipment.
const char *const plateOrder[] = { "usp", "glock", "deagle", "p228", "elite", "fiveseven", "m3",
    "xm1014", "mp5navy", "tmp", "p90", "mac10", "ump45", "galil", "ak47", "famas", "sg552", "m4a1",
    "aug", "scout", "awp", "g3sg1", "sg550", "m249", "flashbang", "hegrenade", "smokegrenade",
    "vest", "vesthelm", "nvgs", "defuser" };

// Items a player confuses at first sight: each group's members must differ in outline.
struct LookAlikes
{
    const char *name;
    std::vector<const char *> members;
};

const LookAlikes lookAlikes[] = {
    { "dark pistols", { "glock", "p228", "usp", "fiveseven" } },
    { "shotguns", { "m3", "xm1014" } },
    { "black rifles", { "sg552", "sg550", "galil" } },
    { "bolt rifles", { "awp", "scout" } },
    { "cans", { "smokegrenade", "flashbang" } },
};

const Plate *findPlate(const QString &name)
{
    for (const Plate &p : catalog())
        if (name == QLatin1String(p.name))
            return &p;
    return nullptr;
}

void paintBackdrop(QPainter &p, int w, int h)
{
    QRadialGradient g(QPointF(w * 0.5, h * 0.42), std::max(w, h) * 0.72);
    g.setColorAt(0, QColor(0x3c, 0x3c, 0x3d));
    g.setColorAt(0.65, QColor(0x30, 0x30, 0x31));
    g.setColorAt(1, QColor(0x25, 0x25, 0x26));
    p.fillRect(QRectF(0, 0, w, h), g);
    // A thin bevelled frame so the plate reads as a framed picture on the page.
    p.fillRect(QRectF(0, 0, w, 1), QColor(0x1c, 0x1c, 0x1c));
    p.fillRect(QRectF(0, h - 1, w, 1), QColor(0x1c, 0x1c, 0x1c));
    p.fillRect(QRectF(0, 0, 1, h), QColor(0x1c, 0x1c, 0x1c));
    p.fillRect(QRectF(w - 1, 0, 1, h), QColor(0x1c, 0x1c, 0x1c));
    p.fillRect(QRectF(1, 1, w - 2, 1), QColor(0x48, 0x48, 0x49));
    p.fillRect(QRectF(1, 2, 1, h - 3), QColor(0x42, 0x42, 0x43));
}

QRectF measure(const Plate &plate)
{
    // Record once to learn a region that surely holds the drawing (clipped strokes count in
    // it too), then paint that region and keep the rectangle of the pixels actually inked.
    QPicture picture;
    {
        QPainter p(&picture);
        Kit k(p, 1.0);
        plate.draw(k);
    }
    const QRectF region = QRectF(picture.boundingRect()).adjusted(-4, -4, 4, 4);
    constexpr double zoom = 4;
    QImage img(int(region.width() * zoom), int(region.height() * zoom),
        QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(zoom, zoom);
        p.translate(-region.topLeft());
        Kit k(p, 1.0 / zoom);
        plate.draw(k);
    }
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(line[x]) < 16)
                continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    return QRectF(region.left() + x0 / zoom, region.top() + y0 / zoom, (x1 + 1 - x0) / zoom,
        (y1 + 1 - y0) / zoom);
}

// Where an item lies on its plate: the drawing's own box and the transform that fits it.
struct Placement
{
    QRectF model; // inked box of the drawing, in its own units
    double scale; // plate pixels per drawing unit
    double left, top; // plate pixels
    double drawnW, drawnH;
};

Placement place(const Plate &plate)
{
    const int w = plate.width, h = plateHeight;
    const QRectF model = measure(plate);
    const double marginX = 6, marginTop = 12, marginBottom = 14;
    const double fit = std::min(
        (w - 2 * marginX) / model.width(), (h - marginTop - marginBottom) / model.height());
    const Sizing &rule = plate.sizing;
    double scale = fit;
    if (rule.pxPerMm > 0) {
        const double trueScale = rule.pxPerMm * rule.lengthMm / model.width();
        if (trueScale > fit + 1e-9)
            std::fprintf(stderr, "%s does not fit its plate at its class's scale\n", plate.name);
        scale = std::min(fit, trueScale);
    }
    const double drawnW = model.width() * scale, drawnH = model.height() * scale;
    const double left = (w - drawnW) / 2;
    const double top = marginTop + (h - marginTop - marginBottom - drawnH) / 2;
    return { model, scale, left, top, drawnW, drawnH };
}

void drawItem(QPainter &p, const Plate &plate, const Placement &at)
{
    p.translate(at.left, at.top);
    p.scale(at.scale, at.scale);
    p.translate(-at.model.left(), -at.model.top());
    Kit k(p, 1.0 / at.scale);
    plate.draw(k);
}

// The plate at `factor` times its size: the same drawing, with every line and shade
// keeping its place in plate pixels, so the 2x picture is the 1x one at twice the detail.
QImage renderPlate(const Plate &plate, int factor = 1)
{
    const int w = plate.width, h = plateHeight;
    const Placement at = place(plate);
    const double top = at.top, drawnW = at.drawnW, drawnH = at.drawnH;

    QImage big(
        w * supersample * factor, h * supersample * factor, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::black);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(supersample * factor, supersample * factor);
        paintBackdrop(p, w, h);
        // Soft contact shadow under the item.
        const QPointF c(w / 2.0, top + drawnH + 3);
        QRadialGradient sg(c, 1);
        sg.setColorAt(0, QColor(0, 0, 0, 90));
        sg.setColorAt(1, QColor(0, 0, 0, 0));
        p.save();
        p.translate(c);
        p.scale(drawnW * 0.52, 7);
        p.translate(-c);
        p.fillRect(QRectF(c.x() - 1, c.y() - 1, 2, 2), sg);
        p.restore();
        drawItem(p, plate, at);
    }
    return big.scaled(w * factor, h * factor, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

bool writeJpeg(QImage img, const QString &path)
{
    img = img.convertToFormat(QImage::Format_RGB32);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    QImageWriter writer(path, "jpg");
    writer.setQuality(92);
    writer.setOptimizedWrite(false);
    writer.setProgressiveScanWrite(false);
    if (!writer.write(img)) {
        std::fprintf(
            stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool writePng(QImage img, const QString &path)
{
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    QImageWriter writer(path, "png");
    if (!writer.write(img)) {
        std::fprintf(
            stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

// The sizes of the program icon: in its ICO, each at 1x and, in the @2x twin, at 2x.
constexpr int iconSizes[] = { 64, 48, 32, 24, 16 };

// Each picture is written twice: at its size and, as Qt's "@2x" twin, at twice its size for
// screens scaled by 150 % or more.
int render(const QString &assets, const QStringList &only)
{
    for (const QString &name : only) {
        if (!std::count_if(std::begin(plateOrder), std::end(plateOrder),
                [&](const char *known) { return name == QLatin1String(known); })) {
            std::fprintf(stderr, "no picture is named %s\n", qPrintable(name));
            return 2;
        }
    }
    const QDir dir(assets);
    for (const char *sub : { "pictures", "icon", "cursor" })
        dir.mkpath(QLatin1String(sub));
    for (const char *name : plateOrder) {
        if (!only.isEmpty() && !only.contains(QLatin1String(name)))
            continue;
        const Plate *plate = findPlate(QLatin1String(name));
        if (!plate) {
            std::fprintf(stderr, "no drawing for %s\n", name);
            return 1;
        }
        for (int factor : { 1, 2 }) {
            const QString suffix = factor == 1 ? QString() : QStringLiteral("@2x");
            if (!writeJpeg(renderPlate(*plate, factor),
                    dir.filePath(QStringLiteral("pictures/%1%2.jpg").arg(name, suffix))))
                return 1;
        }
    }
    if (!only.isEmpty())
        return 0;
    if (!writeJpeg(drawBanner(), dir.filePath(QStringLiteral("pictures/banner.jpg")))
        || !writeJpeg(drawBanner(2), dir.filePath(QStringLiteral("pictures/banner@2x.jpg"))))
        return 1;
    for (int factor : { 1, 2 }) {
        std::vector<QImage> icons;
        for (int size : iconSizes)
            icons.push_back(drawIcon(size, factor));
        const QString file = factor == 1 ? QStringLiteral("icon/quorvane.ico")
                                         : QStringLiteral("icon/quorvane@2x.ico");
        if (!writeFile(dir.filePath(file), icoFile(icons)))
            return 1;
    }
    // The desktop's icon theme: the ICO's own images, and the largest one enlarged.
    for (int size : { 16, 24, 32, 48, 64, 128, 256 }) {
        const QImage icon = size <= 64 ? drawIcon(size) : drawIcon(64, size / 64);
        if (!writePng(icon, dir.filePath(QStringLiteral("icon/quorvane-%1.png").arg(size))))
            return 1;
    }
    if (!writeFile(dir.filePath(QStringLiteral("cursor/link.cur")),
            curFile(cursorRows(), cursorHotX, cursorHotY)))
        return 1;
    return 0;
}

// The item alone, where its plate puts it, twice as fine as the plate: opaque where inked.
QImage silhouette(const Plate &plate)
{
    constexpr int fine = 2;
    QImage img(plate.width * fine, plateHeight * fine, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(fine, fine);
    drawItem(p, plate, place(plate));
    return img;
}

QRect inkedBox(const QImage &mask)
{
    QRect box;
    for (int y = 0; y < mask.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        for (int x = 0; x < mask.width(); ++x)
            if (qAlpha(line[x]) >= 128)
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

// One minus the overlap (intersection over union) of two silhouettes laid with the centres
// of their inked boxes together: 0 for one outline, 1 for outlines that share nothing.
double outlineDifference(const QImage &a, const QImage &b)
{
    const QRect boxA = inkedBox(a), boxB = inkedBox(b);
    const QPoint shift = boxA.center() - boxB.center(); // moves b onto a
    const QRect all = boxA | boxB.translated(shift);
    long both = 0, either = 0;
    for (int y = all.top(); y <= all.bottom(); ++y) {
        for (int x = all.left(); x <= all.right(); ++x) {
            const QPoint pa(x, y), pb = pa - shift;
            const bool inA = a.rect().contains(pa) && qAlpha(a.pixel(pa)) >= 128;
            const bool inB = b.rect().contains(pb) && qAlpha(b.pixel(pb)) >= 128;
            both += inA && inB;
            either += inA || inB;
        }
    }
    return either ? 1.0 - double(both) / double(either) : 0.0;
}

// Prints, for every group of look-alikes, how much each pair's outlines differ.
int silhouettes()
{
    for (const LookAlikes &group : lookAlikes) {
        std::map<const char *, QImage> masks;
        for (const char *name : group.members)
            masks[name] = silhouette(*findPlate(QLatin1String(name)));
        std::printf("%s:\n", group.name);
        double weakest = 2;
        QString weakestPair;
        for (std::size_t i = 0; i < group.members.size(); ++i) {
            for (std::size_t j = i + 1; j < group.members.size(); ++j) {
                const char *a = group.members[i], *b = group.members[j];
                const double d = outlineDifference(masks[a], masks[b]);
                std::printf("  %-13s %-13s %.3f\n", a, b, d);
                if (d < weakest) {
                    weakest = d;
                    weakestPair = QStringLiteral("%1 / %2").arg(QLatin1String(a), QLatin1String(b));
                }
            }
        }
        std::printf("  weakest: %s %.3f\n", qPrintable(weakestPair), weakest);
    }
    return 0;
}

QImage readPicture(const QString &assets, const QString &name)
{
    const QString file = QDir(assets).filePath(QStringLiteral("pictures/%1.jpg").arg(name));
    QImageReader reader(file);
    const QImage img = reader.read();
    if (img.isNull())
        std::fprintf(stderr, "cannot read %s\n", qPrintable(file));
    return img;
}

// All pictures with their names and sizes, then every group of look-alikes again at half
// size in grey, where only the outline and the big shapes are left to tell them apart.
int contactSheet(const QString &assets, const QString &out)
{
    QStringList names;
    for (const char *name : plateOrder)
        names << QLatin1String(name);
    names << QStringLiteral("banner");
    const int columns = 4, cellW = 287, labelH = 20, gap = 10;
    const int cellH = plateHeight + labelH;
    const int rows = int((names.size() + columns - 1) / columns);
    const int greyH = plateHeight / 2 + labelH;
    const int groups = int(std::size(lookAlikes));
    const int gridH = gap + rows * (cellH + gap);
    QImage sheet(
        gap + columns * (cellW + gap), gridH + groups * (greyH + gap), QImage::Format_RGB32);
    sheet.fill(QColor(0x40, 0x40, 0x40));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font(QStringLiteral("PT Sans"));
    font.setPixelSize(14);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0xe8, 0xe8, 0xe8));
    for (int i = 0; i < names.size(); ++i) {
        const QImage img = readPicture(assets, names[i]);
        if (img.isNull())
            return 1;
        const int x = gap + (i % columns) * (cellW + gap);
        const int y = gap + (i / columns) * (cellH + gap);
        p.drawImage(QPoint(x + (cellW - img.width()) / 2, y), img);
        p.drawText(QRect(x, y + plateHeight, cellW, labelH), Qt::AlignCenter,
            QStringLiteral("%1  %2\u00d7%3").arg(names[i]).arg(img.width()).arg(img.height()));
    }
    for (int g = 0; g < groups; ++g) {
        const int y = gridH + g * (greyH + gap);
        int x = gap;
        for (const char *name : lookAlikes[g].members) {
            const QImage img = readPicture(assets, QLatin1String(name));
            if (img.isNull())
                return 1;
            const QImage grey =
                img.convertToFormat(QImage::Format_Grayscale8)
                    .scaled(img.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            p.drawImage(QPoint(x, y), grey);
            p.drawText(QRect(x, y + plateHeight / 2, grey.width(), labelH), Qt::AlignCenter,
                QLatin1String(name));
            x += grey.width() + gap;
        }
        p.drawText(QRect(x, y, sheet.width() - x - gap, plateHeight / 2),
            Qt::AlignLeft | Qt::AlignVCenter, QLatin1String(lookAlikes[g].name));
    }
    p.end();
    sheet.setDotsPerMeterX(3780);
    sheet.setDotsPerMeterY(3780);
    QImageWriter writer(out, "png");
    if (!writer.write(sheet)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (const char *font : { ART_OWN_FONTS_DIR "/Comfortaa-Bold.ttf", ART_FONTS_DIR "/PTS55F.ttf",
             ART_FONTS_DIR "/PTS75F.ttf" })
        QFontDatabase::addApplicationFont(QLatin1String(font));

    const QStringList args = app.arguments();
    if (args.size() >= 3 && args[1] == QLatin1String("render"))
        return render(args[2], args.mid(3));
    if (args.size() == 4 && args[1] == QLatin1String("contact-sheet"))
        return contactSheet(args[2], args[3]);
    if (args.size() == 2 && args[1] == QLatin1String("silhouettes"))
        return silhouettes();
    std::fprintf(stderr,
        "usage: quorvane-art render <assets-dir> [item...]\n"
        "       quorvane-art contact-sheet <assets-dir> <out.png>\n"
        "       quorvane-art silhouettes\n");
    return 2;
}
