// The banner shown at the top of every page: the program's name as a small logo.
#include "extras.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

// Everything is laid out on the 126 by 70 grid; factor enlarges only the image and the painter's
// scale. With factor 2 the image is 252 by 140 and each coordinate below lands at twice its value.
QImage drawBanner(int factor)
{
    const int w = 126, h = 70;
    QImage img(w * factor, h * factor, QImage::Format_RGB32);
    QPainter p(&img);
    if (factor != 1)
        p.scale(factor, factor);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QRadialGradient bg(QPointF(w * 0.5, h * 0.35), w * 0.75);
    bg.setColorAt(0, QColor(0x3a, 0x3a, 0x3b));
    bg.setColorAt(1, QColor(0x22, 0x22, 0x23));
    p.fillRect(QRect(0, 0, w, h), bg);
    // A one-pixel dark frame goes on all four edges, then a lighter line just inside the top edge.
    p.fillRect(QRect(0, 0, w, 1), QColor(0x18, 0x18, 0x18));
    p.fillRect(QRect(0, h - 1, w, 1), QColor(0x18, 0x18, 0x18));
    p.fillRect(QRect(0, 0, 1, h), QColor(0x18, 0x18, 0x18));
    p.fillRect(QRect(w - 1, 0, 1, h), QColor(0x18, 0x18, 0x18));
    p.fillRect(QRect(1, 1, w - 2, 1), QColor(0x4c, 0x4c, 0x4d));

    const QColor amber(0xf6, 0xa8, 0x28);
    QFont word(QStringLiteral("Comfortaa"));
    word.setBold(true);
    word.setPixelSize(23);
    word.setHintingPreference(QFont::PreferFullHinting);
    const QString name = QStringLiteral("Quorvane");
    const QFontMetricsF fm(word);
    const double tw = fm.horizontalAdvance(name);
    const double baseline = 35;
    // The word is centred by its advance: an advance of 100 px puts it at x = 13.
    const double x = (w - tw) / 2;
    QPainterPath text;
    text.addText(QPointF(x, baseline), word, name);
    // The shadow goes first, 1.5 px lower, so the word's fill covers all of it but its lower edge.
    p.fillPath(text.translated(0, 1.5), QColor(0, 0, 0, 170));
    QLinearGradient tg(0, baseline - 16, 0, baseline + 4);
    tg.setColorAt(0, QColor(0xff, 0xff, 0xff));
    tg.setColorAt(1, QColor(0xc8, 0xcc, 0xd0));
    p.fillPath(text, tg);
    p.strokePath(text, QPen(QColor(0xe4, 0xe6, 0xe8), 0.7));
    // The Q in amber: the reticle of the program's icon.
    QPainterPath q;
    // The first letter is laid with the same font, start point and baseline as the whole word. It
    // lands on the word's own first glyph and repaints it in amber.
    q.addText(QPointF(x, baseline), word, name.left(1));
    QLinearGradient qg(0, baseline - 16, 0, baseline + 4);
    qg.setColorAt(0, QColor(0xff, 0xc8, 0x58));
    qg.setColorAt(1, QColor(0xe0, 0x88, 0x10));
    p.fillPath(q, qg);
    p.strokePath(q, QPen(QColor(0xf0, 0xa0, 0x30), 0.7));

    // Rule and caption.
    p.fillRect(QRectF(14, 43, w - 28, 1.2), QColor(0xf6, 0xa8, 0x28, 200));
    QFont caption(QStringLiteral("PT Sans"));
    caption.setPixelSize(11);
    caption.setBold(true);
    p.setFont(caption);
    p.setPen(QColor(0xb8, 0xbb, 0xbf));
    // The caption is centred in a 16 px band that starts just below the rule at 43.
    p.drawText(QRectF(0, 46, w, 16), Qt::AlignCenter, QStringLiteral("гид по снаряжению"));
    p.end();
    return img;
}
