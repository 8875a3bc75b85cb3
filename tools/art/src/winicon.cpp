/*
 * Builds the bytes of Windows ICO and CUR files in memory. Each picture becomes a blob: a 40-byte
 * bitmap header, a palette for cursors, the colour (XOR) rows, then a 1-bit AND mask whose set
 * bits mark transparent pixels. Rows go bottom-up and each is padded to a multiple of 4 bytes.
 * `directory` then writes the 6-byte file header and one 16-byte entry per blob, giving its size
 * and offset, and appends the blobs in the same order. The `entries` passed to it must match
 * `images` one to one, each 8 bytes long.
 */
#include "winicon.h"

#include <functional>

namespace {

// Little-endian, as every field of the format is; 0x1234 appends 0x34 then 0x12.
void put16(QByteArray &b, quint16 v)
{
    b.append(char(v & 0xff));
    b.append(char(v >> 8));
}

void put32(QByteArray &b, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xff));
}

// Bytes per row, rounded up to a whole 32-bit word: width 32 at 24 bpp gives (768+31)/32*4 = 96,
// width 5 at 1 bpp gives 4.
int rowBytes(int width, int bpp)
{
    return ((width * bpp + 31) / 32) * 4;
}

QByteArray bitmapInfo(int w, int h, int bpp, quint32 imageSize)
{
    QByteArray b;
    put32(b, 40);
    put32(b, quint32(w));
    // The height field covers both bitmaps that follow, so a 32-pixel-high image records 64.
    put32(b, quint32(h * 2)); // XOR and AND masks stacked
    put16(b, 1);
    put16(b, quint16(bpp));
    put32(b, 0); // BI_RGB
    // The byte count of the colour rows and the mask together, which is exactly what the caller
    // appends after this header.
    put32(b, imageSize);
    put32(b, 0);
    put32(b, 0);
    put32(b, 0);
    put32(b, 0);
    return b;
}

QByteArray andMask(int w, int h, const std::function<bool(int, int)> &transparent)
{
    QByteArray b;
    const int stride = rowBytes(w, 1);
    // Bottom-up, to match the colour rows that precede it.
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < w; ++x)
            if (transparent(x, y))
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        b.append(row);
    }
    return b;
}

QByteArray directory(
    quint16 type, const std::vector<QByteArray> &images, const std::vector<QByteArray> &entries)
{
    QByteArray out;
    put16(out, 0);
    put16(out, type);
    put16(out, quint16(images.size()));
    // The first blob starts after the 6-byte header and all the entries: with two images that is 6
    // + 32 = 38.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        // Copies the caller's 8 leading bytes, then adds size and offset to make the full 16-byte
        // entry.
        QByteArray e = entries[i];
        put32(e, quint32(images[i].size()));
        put32(e, offset);
        out.append(e);
        offset += quint32(images[i].size());
    }
    for (const QByteArray &img : images)
        out.append(img);
    return out;
}

} // namespace

QByteArray icoFile(const std::vector<QImage> &images)
{
    std::vector<QByteArray> blobs, entries;
    for (const QImage &source : images) {
        const QImage img = source.convertToFormat(QImage::Format_ARGB32);
        const int w = img.width(), h = img.height();
        QByteArray xorBits;
        const int stride = rowBytes(w, 24);
        for (int y = h - 1; y >= 0; --y) {
            QByteArray row(stride, '\0');
            for (int x = 0; x < w; ++x) {
                const QRgb c = img.pixel(x, y);
                // Pixels below half alpha become black colour with their mask bit set, so the
                // screen beneath shows through unchanged.
                const bool clear = qAlpha(c) < 128;
                row[3 * x] = char(clear ? 0 : qBlue(c));
                row[3 * x + 1] = char(clear ? 0 : qGreen(c));
                row[3 * x + 2] = char(clear ? 0 : qRed(c));
            }
            xorBits.append(row);
        }
        const QByteArray mask =
            andMask(w, h, [&img](int x, int y) { return qAlpha(img.pixel(x, y)) < 128; });
        QByteArray blob = bitmapInfo(w, h, 24, quint32(xorBits.size() + mask.size()));
        blob.append(xorBits);
        blob.append(mask);
        blobs.push_back(blob);
        QByteArray e;
        // The format stores 256 or more as 0.
        e.append(char(w >= 256 ? 0 : w));
        e.append(char(h >= 256 ? 0 : h));
        e.append(char(0)); // no palette
        e.append(char(0));
        put16(e, 1); // planes
        put16(e, 24); // bits per pixel
        entries.push_back(e);
    }
    // Type 1 marks an icon file; curFile passes 2.
    return directory(1, blobs, entries);
}

QByteArray curFile(const QStringList &rows, int hotX, int hotY)
{
    // Always 32×32: rows or columns missing from the picture read as spaces, which are
    // transparent.
    const int w = 32, h = 32;
    auto at = [&rows](int x, int y) -> QChar {
        if (y >= rows.size() || x >= rows[y].size())
            return QLatin1Char(' ');
        return rows[y][x];
    };
    QByteArray xorBits;
    const int stride = rowBytes(w, 1);
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < w; ++x)
            if (at(x, y) == QLatin1Char('.'))
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8))); // palette entry 1: white
        xorBits.append(row);
    }
    const QByteArray mask = andMask(w, h, [&at](int x, int y) {
        return at(x, y) != QLatin1Char('#') && at(x, y) != QLatin1Char('.');
    });
    QByteArray blob = bitmapInfo(w, h, 1, quint32(xorBits.size() + mask.size()));
    // Palette entries are blue, green, red, reserved in little-endian order.
    put32(blob, 0x00000000); // palette 0: black
    put32(blob, 0x00ffffff); // palette 1: white
    blob.append(xorBits);
    blob.append(mask);
    QByteArray e;
    e.append(char(w));
    e.append(char(h));
    e.append(char(2)); // two colours
    e.append(char(0));
    // In a cursor entry, the slots that an icon uses for planes and bit depth hold the hot spot
    // instead.
    put16(e, quint16(hotX));
    put16(e, quint16(hotY));
    return directory(2, { blob }, { e });
}
