#include "pictures.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>

namespace ui {

namespace {

// Clears the pixels of an icon's picture that the icon file's one-bit mask
// marks transparent. Qt takes the mask of pictures with a palette only; the
// program's icon has 24 bits per pixel.
void applyIconMask(QImage &image, QByteArrayView file, int entry)
{
    const qsizetype header = 6 + 16 * entry;
    if (file.size() < header + 16)
        return;
    const qsizetype offset = qFromLittleEndian<quint32>(file.data() + header + 12);
    if (offset < 0 || file.size() < offset + 40
        || qFromLittleEndian<quint32>(file.data() + offset) != 40)
        return; // a compressed picture carries its own transparency
    const int bits = qFromLittleEndian<quint16>(file.data() + offset + 14);
    if (bits >= 32)
        return; // so does one with an alpha channel
    const int w = image.width(), h = image.height();
    const qsizetype used = qFromLittleEndian<quint32>(file.data() + offset + 32);
    const qsizetype colours = bits > 8 ? 0 : used ? used : qsizetype(1) << bits;
    const qsizetype maskRow = (w + 31) / 32 * 4;
    const qsizetype mask = offset + 40 + 4 * colours + qsizetype((w * bits + 31) / 32 * 4) * h;
    if (file.size() < mask + maskRow * h)
        return;
    image = std::move(image).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        // Rows run from the bottom up; a set bit is transparent.
        const auto *row =
            reinterpret_cast<const uchar *>(file.data() + mask + maskRow * (h - 1 - y));
        for (int x = 0; x < w; ++x) {
            if (row[x / 8] & (0x80 >> (x % 8)))
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    }
}

} // namespace

QIcon programIcon()
{
    // The twice-as-large images go in first, marked as such: Qt then takes them on screens
    // scaled by 150 % or more, and the icon file's own images at 100 %.
    QIcon icon;
    for (const auto &[file, ratio] : { std::pair(QStringLiteral(":/icon/quorvane@2x.ico"), 2),
             std::pair(QStringLiteral(":/icon/quorvane.ico"), 1) }) {
        QFile source(file);
        if (!source.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = source.readAll();
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer, "ico");
        for (int i = 0; i < reader.imageCount(); ++i) {
            reader.jumpToImage(i);
            QImage image = reader.read();
            applyIconMask(image, bytes, i);
            QPixmap pixmap = QPixmap::fromImage(image);
            pixmap.setDevicePixelRatio(ratio);
            icon.addPixmap(pixmap);
        }
    }
    return icon;
}

QPixmap picture(const QString &path)
{
    if (qApp->devicePixelRatio() > 1) {
        QString twin = path;
        twin.insert(path.lastIndexOf(u'.'), u"@2x");
        // Qt reads the "@2x" in the name as a device pixel ratio of 2.
        const QPixmap large(twin);
        if (!large.isNull())
            return large;
    }
    return QPixmap(path);
}

} // namespace ui
