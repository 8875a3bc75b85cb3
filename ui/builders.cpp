#include "builders.h"

#include <QLabel>
#include <QPalette>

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
    setColours(label, row.textColour, row.background);
    return label;
}

} // namespace ui
