#include "controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui {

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
