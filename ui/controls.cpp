#include "controls.h"

#include <QBuffer>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QtEndian>

namespace ui {

namespace {

// The classic desktop's colours for the parts of its controls.
constexpr QRgb kFace = opaque(0xC0C0C0);
constexpr QRgb kHighlight = opaque(0xFFFFFF);
constexpr QRgb kLight = opaque(0xDFDFDF);
constexpr QRgb kShadow = opaque(0x808080);
constexpr QRgb kDarkShadow = opaque(0x000000);
constexpr QRgb kMark = opaque(0x000000);
constexpr QRgb kBase = opaque(0xFFFFFF);

// The classic desktop's controls in fixed colours: grey faces with raised
// or sunken edges, white where a mark goes, and black marks and arrows.
// Made once: every selector paints with it.
const QPalette &classicPalette()
{
    static const QPalette palette = [] {
        QPalette classic(QColor::fromRgb(kFace));
        classic.setColor(QPalette::Light, QColor::fromRgb(kHighlight));
        classic.setColor(QPalette::Midlight, QColor::fromRgb(kLight));
        classic.setColor(QPalette::Dark, QColor::fromRgb(kShadow));
        classic.setColor(QPalette::Mid, QColor::fromRgb(kShadow));
        classic.setColor(QPalette::Shadow, QColor::fromRgb(kDarkShadow));
        classic.setColor(QPalette::Base, QColor::fromRgb(kBase));
        for (QPalette::ColorRole role :
            { QPalette::WindowText, QPalette::ButtonText, QPalette::Text }) {
            classic.setColor(role, QColor::fromRgb(kMark));
            classic.setColor(QPalette::Disabled, role, QColor::fromRgb(kShadow));
        }
        return classic;
    }();
    return palette;
}

// The classic style, but with arrows that fill their buttons: the classic
// style keeps four pixels free around an arrow, which leaves three pixels
// for the arrow in a scroll bar as narrow as the window's.
class ClassicStyle : public QProxyStyle
{
public:
    ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) { }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget) const override
    {
        if (element != CE_ScrollBarAddLine && element != CE_ScrollBarSubLine) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        // A pressed button is flat with a dark edge, a released one raised.
        const bool pressed = option->state & State_Sunken;
        if (pressed) {
            painter->setPen(option->palette.color(QPalette::Dark));
            painter->setBrush(option->palette.button());
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        } else {
            QStyleOption raised = *option;
            raised.state |= State_Raised;
            proxy()->drawPrimitive(PE_PanelButtonBevel, &raised, painter, widget);
        }

        // A solid triangle of whole pixels inside the button's edges, which
        // moves down and right with the pressed button.
        const QRect face = option->rect.adjusted(2, 2, -2, -2);
        int base = face.width() - 2;
        if (base % 2 == 0)
            --base;
        const int height = (base + 1) / 2;
        const int shift = pressed ? 1 : 0;
        const int centre = option->rect.left() + (option->rect.width() - 1) / 2 + shift;
        const int top = option->rect.top() + (option->rect.height() - height) / 2 + shift;
        const bool up = element == CE_ScrollBarSubLine;
        for (int row = 0; row < height; ++row) {
            const int half = up ? row : height - 1 - row;
            painter->fillRect(QRect(centre - half, top + row, 2 * half + 1, 1),
                option->palette.color(QPalette::ButtonText));
        }
    }
};

// The style of the scroll bars and the selectors' indicators, one for the
// whole program.
QStyle *classicStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new ClassicStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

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

void setClassicLook(QScrollBar *bar)
{
    bar->setStyle(classicStyle());
    bar->setPalette(classicPalette());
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
    setColours(label, row.textColour, row.background);
    return label;
}

template <typename Button> void Selector<Button>::paintEvent(QPaintEvent *)
{
    constexpr bool isRadio = std::is_same_v<Button, QRadioButton>;
    QStylePainter painter(this);
    QStyleOptionButton option;
    this->initStyleOption(&option);

    // The indicator is a classic one in fixed colours; the caption's colour
    // stays with the caption.
    QStyle *classic = classicStyle();
    const int natural = classic->pixelMetric(
        isRadio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, &option, this);
    const int side = std::min({ natural, this->width(), this->height() });
    const QRect box = this->rect();
    option.rect = QRect(0, (box.height() - side) / 2, side, side);
    option.palette = classicPalette();
    classic->drawPrimitive(isRadio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox,
        &option, &painter, this);

    // Keyboard focus shows as a dotted frame around the caption, or around
    // the whole box where there is none.
    QRect focusBox = box;
    if (!this->text().isEmpty()) {
        const int gap = side / 3 + 1;
        const QRect textBox = box.adjusted(side + gap, 0, 0, 0);
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
        painter.setPen(this->palette().color(QPalette::WindowText));
        painter.drawText(textBox, flags, this->text());
        focusBox =
            painter.fontMetrics().boundingRect(textBox, flags, this->text()).adjusted(-1, -1, 1, 1)
            & box;
    }
    if ((option.state & QStyle::State_HasFocus)
        && (option.state & QStyle::State_KeyboardFocusChange)) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = focusBox;
        focus.backgroundColor = this->palette().color(QPalette::Window);
        classic->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

template class Selector<QCheckBox>;
template class Selector<QRadioButton>;

} // namespace ui
