#include "controls.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>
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
    QFile file(QStringLiteral(":/icon/quorvane.ico"));
    if (!file.open(QIODevice::ReadOnly))
        return QIcon();
    const QByteArray bytes = file.readAll();
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "ico");
    QIcon icon;
    for (int i = 0; i < reader.imageCount(); ++i) {
        reader.jumpToImage(i);
        QImage image = reader.read();
        applyIconMask(image, bytes, i);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

void setColours(QWidget *widget, QRgb text, QRgb background)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(text));
    palette.setColor(QPalette::ButtonText, QColor::fromRgb(text));
    palette.setColor(QPalette::Text, QColor::fromRgb(text));
    if (background != kNoColour) {
        palette.setColor(QPalette::Window, QColor::fromRgb(background));
        palette.setColor(QPalette::Button, QColor::fromRgb(background));
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

void place(QWidget *widget, QStringView name, Twips box)
{
    widget->setObjectName(name.toString());
    widget->setGeometry(toPixels(box));
}

QLabel *makeLabel(QWidget *parent, const LabelRow &row)
{
    auto *label = new QLabel(parent);
    place(label, row.name, row.box);
    label->setTextFormat(Qt::PlainText);
    label->setText(row.text.toString());
    label->setWordWrap(true);
    label->setFont(makeFont(row.font));
    // Where a line is taller than its box, centre it, so that the box cuts
    // the empty space above and below the letters rather than the letters.
    const bool tight = label->fontMetrics().height() > label->height();
    label->setAlignment((row.centred ? Qt::AlignHCenter : Qt::AlignLeft)
        | (tight ? Qt::AlignVCenter : Qt::AlignTop));
    setColours(label, row.text_colour, row.background);
    return label;
}

template <typename Button> void Selector<Button>::paintEvent(QPaintEvent *)
{
    constexpr bool isRadio = std::is_same_v<Button, QRadioButton>;
    QStylePainter painter(this);
    QStyleOptionButton option;
    this->initStyleOption(&option);

    const int natural = this->style()->pixelMetric(
        isRadio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, &option, this);
    const int side = std::min({ natural, this->width(), this->height() });
    const QRect box = this->rect();
    option.rect = QRect(0, (box.height() - side) / 2, side, side);
    painter.drawPrimitive(
        isRadio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, option);

    if (!this->text().isEmpty()) {
        const int gap = side / 3 + 1;
        const QRect textBox = box.adjusted(side + gap, 0, 0, 0);
        painter.setPen(this->palette().color(QPalette::WindowText));
        painter.drawText(
            textBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, this->text());
    }
}

template class Selector<QCheckBox>;
template class Selector<QRadioButton>;

} // namespace ui
