// Checks every shipped picture, the program icon and the link cursor: present, readable by
// Qt, and in the exact format the guide and the desktop expect.
#include "ui/layout.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QtEndian>

#ifndef QUORVANE_ASSETS_DIR
#error "QUORVANE_ASSETS_DIR must name the assets folder"
#endif

namespace {

// Gluing the macro to "/" by literal concatenation only compiles when QUORVANE_ASSETS_DIR expands
// to a string literal.
QString assetPath(const QString &relative)
{
    return QStringLiteral(QUORVANE_ASSETS_DIR "/") + relative;
}

// Returns an empty array when the file cannot be opened, so the callers' size checks fail instead
// of reading garbage.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Reads a little-endian value at byte offset `at` with no bounds check; each caller checks the
// array's size before reading that far.
quint16 le16(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

quint32 le32(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

// All zeros and an empty list mean no frame header was found before the scan. The list, unlike the
// single fields, keeps every SOF met, so a second frame header shows.
struct JpegFrame
{
    QList<quint8> frameMarkers; // the n of every SOFn met before the scan
    int precision = 0;
    int width = 0;
    int height = 0;
    int components = 0;
};

// Walks the marker segments up to the first scan and records the frame header(s).
JpegFrame scanJpeg(const QByteArray &b)
{
    // Each JPEG segment is 0xFF, a marker byte, then a big-endian length; the walk starts right
    // after the two-byte start-of-image marker.
    JpegFrame frame;
    // Data not opening with the start-of-image marker FF D8 yields the empty frame.
    if (b.size() < 4 || quint8(b[0]) != 0xff || quint8(b[1]) != 0xd8)
        return frame;
    qsizetype at = 2;
    // Four bytes are needed to read a marker and its length.
    while (at + 4 <= b.size()) {
        if (quint8(b[at]) != 0xff)
            break;
        const quint8 marker = quint8(b[at + 1]);
        // 0xFF fill bytes may pad between segments: for FF FF C0, `at` steps to the second FF,
        // which then reads as marker C0.
        if (marker == 0xff) {
            ++at;
            continue;
        }
        // Stops at the start of scan (DA) or end of image (D9), since frame headers come before
        // both.
        if (marker == 0xda || marker == 0xd9)
            break;
        // The length counts its own two bytes but not the marker's two, hence the step of 2 +
        // length below.
        const int length = qFromBigEndian<quint16>(b.constData() + at + 2);
        // C0 to CF are the frame markers except C4 (Huffman tables), C8 (reserved JPG) and CC
        // (arithmetic conditioning).
        const bool sof =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        // Precision at +4, height at +5, width at +7 and component count at +9, so ten bytes are
        // needed; a later SOF overwrites these fields but still adds its number to the list.
        if (sof && at + 10 <= b.size()) {
            frame.frameMarkers << quint8(marker - 0xc0);
            frame.precision = quint8(b[at + 4]);
            frame.height = qFromBigEndian<quint16>(b.constData() + at + 5);
            frame.width = qFromBigEndian<quint16>(b.constData() + at + 7);
            frame.components = quint8(b[at + 9]);
        }
        // Example: a segment at offset 2 with length 16 moves `at` to 20.
        at += 2 + length;
    }
    return frame;
}

} // namespace

class TestAssets : public QObject
{
    Q_OBJECT

private slots:
    void pictureIsBaselineJpeg_data();
    void pictureIsBaselineJpeg();
    void iconHoldsFiveTrueColourSizes();
    void iconImagesAreOpaqueInTheMiddle_data();
    void iconImagesAreOpaqueInTheMiddle();
    void linkCursorIsMonochromeHandWithFingertipHotSpot();
    void everyPictureHasItsTwinAtTwiceItsSize();
    void iconTwinHoldsEveryImageAtTwiceItsSize();
    void iconThemeImagesHaveTheirSizes();
};

// One row per entry of ui::kItemPlaces, its width taken from that row and its height shared by
// all, plus the banner at a fixed 126 by 70.
void TestAssets::pictureIsBaselineJpeg_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    for (const ui::ItemRow &row : ui::kItemPlaces)
        QTest::addRow("item picture %s", qPrintable(row.item.toString()))
            << QStringLiteral("pictures/%1.jpg").arg(row.item) << row.pictureWidth
            << ui::kPictureHeight;
    QTest::addRow("page banner") << QStringLiteral("pictures/banner.jpg") << 126 << 70;
}

void TestAssets::pictureIsBaselineJpeg()
{
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);

    const QString path = assetPath(file);
    QVERIFY2(QFile::exists(path), qPrintable(path));

    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(width, height));
    QVERIFY(!image.hasAlphaChannel());

    // Qt decodes progressive files just as well, so only walking the raw headers tells baseline
    // from progressive.
    const JpegFrame frame = scanJpeg(readAll(path));
    // Exactly one frame header, and it is SOF0: baseline sequential, not progressive (SOF2).
    QCOMPARE(frame.frameMarkers, QList<quint8>({ 0 }));
    QCOMPARE(frame.precision, 8);
    QCOMPARE(frame.components, 3);
    QCOMPARE(QSize(frame.width, frame.height), QSize(width, height));
}

// An ICO header is reserved 0, type and image count, followed by one 16-byte directory entry per
// image.
void TestAssets::iconHoldsFiveTrueColourSizes()
{
    const QByteArray ico = readAll(assetPath(QStringLiteral("icon/quorvane.ico")));
    QVERIFY(ico.size() > 6);
    QCOMPARE(le16(ico, 0), quint16(0));
    QCOMPARE(le16(ico, 2), quint16(1)); // icon, not cursor
    const int count = le16(ico, 4);
    QCOMPARE(count, 5);
    QVERIFY(ico.size() >= 6 + 16 * count);

    QSet<int> sizes;
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = 6 + 16 * i;
        // Width and height are single bytes; the test wants them equal and 24 bits per pixel.
        const int w = quint8(ico[entry]), h = quint8(ico[entry + 1]);
        const quint32 bytes = le32(ico, entry + 8), offset = le32(ico, entry + 12);
        QCOMPARE(w, h);
        QCOMPARE(le16(ico, entry + 6), quint16(24));
        QVERIFY2(qsizetype(offset) + qsizetype(bytes) <= ico.size(), "image runs past the file");

        // The image itself: BITMAPINFOHEADER, 24 bpp, XOR rows then the 1-bit AND mask.
        QCOMPARE(le32(ico, offset), quint32(40));
        QCOMPARE(int(le32(ico, offset + 4)), w);
        // The header's height covers both the colour rows and the mask rows, hence twice the
        // directory height.
        QCOMPARE(int(le32(ico, offset + 8)), 2 * h);
        QCOMPARE(le16(ico, offset + 14), quint16(24));
        // Compression 0 means uncompressed RGB.
        QCOMPARE(le32(ico, offset + 16), quint32(0));
        // Rows are padded to whole 32-bit words. Example w = 24: (576 + 31) / 32 = 18 words, 72
        // bytes a row, 1728 for 24 rows; the mask is 4 bytes a row, 96; with the header, 1864
        // bytes.
        const quint32 xorBytes = quint32(((w * 24 + 31) / 32) * 4 * h);
        const quint32 andBytes = quint32(((w + 31) / 32) * 4 * h);
        QCOMPARE(bytes, 40 + xorBytes + andBytes);
        sizes.insert(w);
    }
    // A set, so five entries must carry five distinct sizes to match.
    QCOMPARE(sizes, QSet<int>({ 64, 48, 32, 24, 16 }));
}

void TestAssets::iconImagesAreOpaqueInTheMiddle_data()
{
    QTest::addColumn<int>("size");
    for (int size : { 64, 48, 32, 24, 16 })
        QTest::addRow("icon %d px", size) << size;
}

void TestAssets::iconImagesAreOpaqueInTheMiddle()
{
    QFETCH(int, size);
    QImageReader reader(assetPath(QStringLiteral("icon/quorvane.ico")));
    QVERIFY(reader.canRead());
    QImage found;
    // If several images share the size, the last one read is the one checked.
    for (int i = 0; i < reader.imageCount(); ++i) {
        reader.jumpToImage(i);
        const QImage image = reader.read();
        if (image.size() == QSize(size, size))
            found = image;
    }
    QVERIFY2(!found.isNull(), "Qt cannot decode this size from the icon");
    // The AND mask must not blank the picture: the centre is drawn, and it is not all one
    // colour.
    QCOMPARE(qAlpha(found.pixel(size / 2, size / 2)), 255);
    QSet<QRgb> colours;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (qAlpha(found.pixel(x, y)) == 255)
                colours.insert(found.pixel(x, y));
    // More than two opaque colours rules out a flat fill or a two-tone silhouette.
    QVERIFY(colours.size() > 2);
}

void TestAssets::linkCursorIsMonochromeHandWithFingertipHotSpot()
{
    const QByteArray cur = readAll(assetPath(QStringLiteral("cursor/link.cur")));
    QVERIFY(cur.size() >= 6 + 16 + 40);
    QCOMPARE(le16(cur, 0), quint16(0));
    QCOMPARE(le16(cur, 2), quint16(2)); // cursor
    QCOMPARE(le16(cur, 4), quint16(1));
    QCOMPARE(int(quint8(cur[6])), 32);
    QCOMPARE(int(quint8(cur[7])), 32);
    // In a cursor's directory entry, the fields that hold planes and bit count in an icon hold the
    // hot spot's x and y.
    const int hotX = le16(cur, 6 + 4), hotY = le16(cur, 6 + 6);
    QCOMPARE(QPoint(hotX, hotY), QPoint(5, 0));

    const quint32 bytes = le32(cur, 6 + 8), offset = le32(cur, 6 + 12);
    QVERIFY(qsizetype(offset) + qsizetype(bytes) <= cur.size());
    QCOMPARE(le32(cur, offset), quint32(40));
    QCOMPARE(le32(cur, offset + 4), quint32(32));
    // Height 64 is the 32 colour rows plus the 32 mask rows; one bit per pixel.
    QCOMPARE(le32(cur, offset + 8), quint32(64));
    QCOMPARE(le16(cur, offset + 14), quint16(1));
    // Layout after the 40-byte header: two 4-byte palette entries, then 32 rows of 4 bytes for the
    // colour bits and 32 more for the mask.
    const quint32 palette = offset + 40, xorMask = palette + 8, andMask = xorMask + 4 * 32;
    QCOMPARE(bytes, quint32(40 + 8 + 4 * 32 + 4 * 32));

    // Rows are stored bottom-up; a set AND bit means "transparent".
    auto opaque = [&](int x, int y) {
        // Row y is stored at 31 - y, and bits run from the high bit: for x = 5, y = 0 that is byte
        // 124 of the mask, bit 0x04.
        const quint8 bits = quint8(cur[andMask + (31 - y) * 4 + x / 8]);
        return !(bits & (0x80 >> (x % 8)));
    };
    auto white = [&](int x, int y) {
        // A set colour bit picks palette entry 1, which the checks at the end require to be white.
        const quint8 bits = quint8(cur[xorMask + (31 - y) * 4 + x / 8]);
        return bool(bits & (0x80 >> (x % 8)));
    };
    // The hot spot is on the drawn fingertip, the topmost drawn pixel of the cursor.
    QVERIFY(opaque(hotX, hotY));
    // Opposite corners must be transparent, so the hand does not fill the whole square.
    QVERIFY(!opaque(0, 0));
    QVERIFY(!opaque(31, 31));
    // The hand is outlined in black and filled with white, so it shows on any background.
    int whites = 0, blacks = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (opaque(x, y))
                (white(x, y) ? whites : blacks) += 1;
    QVERIFY(whites > 40);
    QVERIFY(blacks > 40);
    // Palette: entry 0 black, entry 1 white.
    QCOMPARE(le32(cur, palette) & 0xffffffu, 0u);
    QCOMPARE(le32(cur, palette + 4) & 0xffffffu, 0xffffffu);
}

void TestAssets::everyPictureHasItsTwinAtTwiceItsSize()
{
    const QDir pictures(assetPath(QStringLiteral("pictures")));
    const QStringList files = pictures.entryList({ QStringLiteral("*.jpg") }, QDir::Files);
    QStringList plain = files.filter(QRegularExpression(QStringLiteral("^[^@]+\\.jpg$")));
    QCOMPARE(plain.size(), 32); // the 31 items and the banner
    for (const QString &file : plain) {
        const QString twin =
            QString(file).replace(QStringLiteral(".jpg"), QStringLiteral("@2x.jpg"));
        QVERIFY2(files.contains(twin), qPrintable(twin + QStringLiteral(" is missing")));
        QImageReader one(pictures.filePath(file)), two(pictures.filePath(twin));
        QCOMPARE(two.format(), QByteArray("jpeg"));
        QCOMPARE(two.size(), one.size() * 2);
        // The same picture: halved, the twin is close to the plain one everywhere.
        const QImage small =
            two.read().scaled(one.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage plainImage = one.read();
        qint64 difference = 0;
        for (int y = 0; y < small.height(); ++y)
            for (int x = 0; x < small.width(); ++x)
                difference += qAbs(qGray(small.pixel(x, y)) - qGray(plainImage.pixel(x, y)));
        // Average grey difference below 8 per pixel: for the 126 by 70 banner the sum must stay
        // under 70560.
        QVERIFY2(difference < 8 * qint64(small.width()) * small.height(), qPrintable(file));
    }
    // No twin without its plain picture.
    QCOMPARE(files.size(), 2 * plain.size());
}

void TestAssets::iconTwinHoldsEveryImageAtTwiceItsSize()
{
    // Any non-square image makes the list empty, so the comparison fails; sizes keep file order,
    // so the twin must list them in the same order.
    auto sizes = [](const QString &file) {
        QImageReader reader(assetPath(file));
        QList<int> found;
        for (int i = 0; i < reader.imageCount(); ++i) {
            reader.jumpToImage(i);
            const QImage image = reader.read();
            if (image.width() != image.height())
                return QList<int>();
            found << image.width();
        }
        return found;
    };
    const QList<int> plain = sizes(QStringLiteral("icon/quorvane.ico"));
    QList<int> doubled;
    for (int size : plain)
        doubled << 2 * size;
    QCOMPARE(plain.size(), 5);
    QCOMPARE(sizes(QStringLiteral("icon/quorvane@2x.ico")), doubled);
}

void TestAssets::iconThemeImagesHaveTheirSizes()
{
    for (int size : { 16, 24, 32, 48, 64, 128, 256 }) {
        const QString file = QStringLiteral("icon/quorvane-%1.png").arg(size);
        QImageReader reader(assetPath(file));
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(file));
        QCOMPARE(image.size(), QSize(size, size));
        // Clear beyond the rounded corners, drawn in the middle.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
    }
}

// Runs the slots under a QCoreApplication, so no window system is needed.
QTEST_GUILESS_MAIN(TestAssets)
#include "tst_assets.moc"
