// quorvane-art: renders the guide's pictures, icon and cursor into assets/, and the
// contact sheet of all pictures.
//
//   quorvane-art render <assets-dir>
//   quorvane-art contact-sheet <assets-dir> <out.png>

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

QImage renderPlate(const Plate &plate)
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

    QImage big(w * supersample, h * supersample, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::black);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(supersample, supersample);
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

        p.translate(left, top);
        p.scale(scale, scale);
        p.translate(-model.left(), -model.top());
        Kit k(p, 1.0 / scale);
        plate.draw(k);
    }
    return big.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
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

int render(const QString &assets, const QStringList &only)
{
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
        if (!writeJpeg(
                renderPlate(*plate), dir.filePath(QStringLiteral("pictures/%1.jpg").arg(name))))
            return 1;
    }
    if (!only.isEmpty())
        return 0;
    if (!writeJpeg(drawBanner(), dir.filePath(QStringLiteral("pictures/banner.jpg"))))
        return 1;
    std::vector<QImage> icons;
    for (int size : { 64, 48, 32, 24, 16 })
        icons.push_back(drawIcon(size));
    if (!writeFile(dir.filePath(QStringLiteral("icon/quorvane.ico")), icoFile(icons)))
        return 1;
    if (!writeFile(dir.filePath(QStringLiteral("cursor/link.cur")),
            curFile(cursorRows(), cursorHotX, cursorHotY)))
        return 1;
    return 0;
}

int contactSheet(const QString &assets, const QString &out)
{
    QStringList names;
    for (const char *name : plateOrder)
        names << QLatin1String(name);
    names << QStringLiteral("banner");
    const int columns = 4, cellW = 287, labelH = 20, gap = 10;
    const int cellH = plateHeight + labelH;
    const int rows = int((names.size() + columns - 1) / columns);
    QImage sheet(gap + columns * (cellW + gap), gap + rows * (cellH + gap), QImage::Format_RGB32);
    sheet.fill(QColor(0x40, 0x40, 0x40));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("PT Sans"));
    font.setPixelSize(14);
    font.setBold(true);
    p.setFont(font);
    for (int i = 0; i < names.size(); ++i) {
        const QString file = QDir(assets).filePath(QStringLiteral("pictures/%1.jpg").arg(names[i]));
        QImageReader reader(file);
        const QImage img = reader.read();
        if (img.isNull()) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(file));
            return 1;
        }
        const int x = gap + (i % columns) * (cellW + gap);
        const int y = gap + (i / columns) * (cellH + gap);
        p.drawImage(QPoint(x + (cellW - img.width()) / 2, y), img);
        p.setPen(QColor(0xe8, 0xe8, 0xe8));
        p.drawText(QRect(x, y + plateHeight, cellW, labelH), Qt::AlignCenter,
            QStringLiteral("%1  %2\u00d7%3").arg(names[i]).arg(img.width()).arg(img.height()));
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
    std::fprintf(stderr,
        "usage: quorvane-art render <assets-dir> [item...]\n"
        "       quorvane-art contact-sheet <assets-dir> <out.png>\n");
    return 2;
}
