// What a player sees, measured on a real X server: the pixels of the scroll
// bars, the selection marks and the icon as the window system shows them.
// Runs under onxserver.sh, which starts a virtual X server for it.
#include "widgetmain.h"
#include "windowfixture.h"

#include "ui/pictures.h"

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

using ui::Section;

namespace {

// Relative luminance of a colour on the screen, 0 for black, 1 for white.
double luminance(QRgb rgb)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double contrast(double lighter, double darker)
{
    return (lighter + 0.05) / (darker + 0.05);
}

// The widget as the window system shows it, once it has painted itself:
// read back from its top-level window (Wine gives nothing for the desktop).
QImage onScreen(QWidget *widget)
{
    widget->repaint();
    const QPoint origin = widget->mapTo(widget->window(), QPoint());
    return widget->screen()
        ->grabWindow(
            widget->window()->winId(), origin.x(), origin.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The widths of the runs of dark pixels in each row of a square inside a
// scroll bar's button, top to bottom, leaving out the button's edges.
QList<int> darkRows(const QImage &bar, int top)
{
    const int side = bar.width();
    QList<int> widths;
    for (int y = top + 2; y < top + side - 2; ++y) {
        int dark = 0;
        for (int x = 2; x < side - 2; ++x)
            dark += luminance(bar.pixel(x, y)) < 0.1;
        if (dark > 0)
            widths.append(dark);
    }
    return widths;
}

// The pixels in the four corners of a square icon that lie beyond the
// rounded corners of its tile.
QList<QPoint> cornerPixels(int side)
{
    const int last = side - 1, reach = std::max(2, side / 10);
    QList<QPoint> pixels;
    for (int dy = 0; dy < reach; ++dy) {
        for (int dx = 0; dx + dy < reach; ++dx)
            pixels << QPoint(dx, dy) << QPoint(last - dx, dy) << QPoint(dx, last - dy)
                   << QPoint(last - dx, last - dy);
    }
    return pixels;
}

void clickAll(const WindowFixture &f, const QStringList &controls)
{
    for (const QString &control : controls)
        f.find<QAbstractButton>(control)->click();
}

} // namespace

class TestScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scrollBarsStandOut_data();
    void scrollBarsStandOut();
    void marksAreDarkOnWhite_data();
    void marksAreDarkOnWhite();
    void iconCornersAreTransparent_data();
    void iconCornersAreTransparent();
    void iconSitsOnAboutBox();
};

void TestScreen::initTestCase()
{
    // A window system, not an image in memory: X, or Windows under Wine.
    QVERIFY2(QStringList({ "xcb", "windows" }).contains(QGuiApplication::platformName()),
        qPrintable(QGuiApplication::platformName()));
    setUpWidgets();
    // Nothing is drawn as hovered.
    QCursor::setPos(0, 0);
}

void TestScreen::scrollBarsStandOut_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("bar");
    QTest::newRow("pistols") << int(Section::Pistols) << "VScroll1";
    QTest::newRow("weapons-short-thumb") << int(Section::Weapons) << "VScroll2";
    QTest::newRow("grenades") << int(Section::Grenades) << "VScroll3";
    QTest::newRow("armour-long-thumb") << int(Section::Armor) << "VScroll4";
    QTest::newRow("equipment") << int(Section::Equipment) << "VScroll6";
}

// Against the black window most of a bar is light: its trough, its buttons
// and its thumb. Each button shows an arrow pointing its way.
void TestScreen::scrollBarsStandOut()
{
    QFETCH(int, section);
    QFETCH(QString, bar);

    WindowFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.window.showSection(Section(section));
    const QImage shot = onScreen(f.find(bar));

    qsizetype light = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            light += luminance(shot.pixel(x, y)) >= 0.4;
    const double share = double(light) / (shot.width() * shot.height());
    qInfo("%s: %.0f %% light pixels", qPrintable(bar), 100 * share);
    QVERIFY2(share >= 0.6, qPrintable(QStringLiteral("%1 % light").arg(100 * share)));

    const QList<int> up = darkRows(shot, 0);
    const QList<int> down = darkRows(shot, shot.height() - shot.width());
    QVERIFY2(up.size() >= 2 && down.size() >= 2, "no arrow in a button");
    QVERIFY(std::is_sorted(up.begin(), up.end()) && up.first() < up.last());
    QVERIFY(std::is_sorted(down.rbegin(), down.rend()) && down.first() > down.last());
}

void TestScreen::marksAreDarkOnWhite_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QStringList>("toOff");
    QTest::addColumn<QStringList>("toOn");
    QTest::newRow("item-radio") << int(Section::Pistols) << "Option3" << QStringList()
                                << QStringList{ "Option3" };
    QTest::newRow("item-check") << int(Section::Equipment) << "Check6" << QStringList()
                                << QStringList{ "Check6" };
    QTest::newRow("ammunition-check")
        << int(Section::Pistols) << "Check2" << QStringList() << QStringList{ "Check2" };
    QTest::newRow("quantity-radio")
        << int(Section::Grenades) << "Option25" << QStringList{ "Check3", "Option26" }
        << QStringList{ "Option25" };
    QTest::newRow("armour-radio") << int(Section::Armor) << "Option27" << QStringList()
                                  << QStringList{ "Option27" };
}

// The pixels that change when a selector is picked are its mark: they must
// stand out from the base they are drawn on, whatever the caption's colour.
void TestScreen::marksAreDarkOnWhite()
{
    QFETCH(int, section);
    QFETCH(QString, selector);
    QFETCH(QStringList, toOff);
    QFETCH(QStringList, toOn);

    WindowFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.window.showSection(Section(section));
    auto *button = f.find<QAbstractButton>(selector);
    clickAll(f, toOff);
    QVERIFY(button->isVisible() && !button->isChecked());
    const QImage off = onScreen(button);
    clickAll(f, toOn);
    QVERIFY(button->isChecked());
    const QImage on = onScreen(button);

    double base = 0, mark = 0;
    int changed = 0;
    for (int y = 0; y < on.height(); ++y) {
        for (int x = 0; x < on.width(); ++x) {
            if (on.pixel(x, y) == off.pixel(x, y))
                continue;
            base += luminance(off.pixel(x, y));
            mark += luminance(on.pixel(x, y));
            ++changed;
        }
    }
    QVERIFY2(changed >= 4, "no mark drawn");
    base /= changed;
    mark /= changed;
    qInfo("%s: mark of %d pixels, contrast %.1f:1 on a base of luminance %.2f",
        qPrintable(selector), changed, contrast(base, mark), base);
    QVERIFY2(base >= 0.9, "the base under the mark is not white");
    QVERIFY2(contrast(base, mark) >= 3.0,
        qPrintable(QStringLiteral("contrast %1:1").arg(contrast(base, mark))));
}

void TestScreen::iconCornersAreTransparent_data()
{
    QTest::addColumn<int>("size");
    for (int size : { 64, 48, 32, 24, 16 })
        QTest::addRow("%d-px", size) << size;
}

// The rounded tile fills its square, and beyond its rounded corners is
// nothing of the icon.
void TestScreen::iconCornersAreTransparent()
{
    QFETCH(int, size);
    const QIcon icon = ui::programIcon();
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    QCOMPARE(image.size(), QSize(size, size));

    for (const QPoint &pixel : cornerPixels(size)) {
        QVERIFY2(qAlpha(image.pixel(pixel)) == 0,
            qPrintable(QStringLiteral("pixel %1, %2 is drawn").arg(pixel.x()).arg(pixel.y())));
    }
    const int last = size - 1;
    for (const QPoint &edge : { QPoint(size / 2, 0), QPoint(0, size / 2), QPoint(size / 2, last),
             QPoint(last, size / 2) })
        QCOMPARE(qAlpha(image.pixel(edge)), 255);
}

void TestScreen::iconSitsOnAboutBox()
{
    WindowFixture f;
    f.action("ab1")->trigger();
    auto *box = f.window.findChild<QWidget *>("Form2");
    QVERIFY(QTest::qWaitForWindowExposed(box));
    auto *picture = f.find<QLabel>("Picture1");
    const QImage shot = onScreen(picture);
    const QRgb background = qRgb(0xEF, 0xEF, 0xEF);
    const int side = picture->pixmap().width();
    for (const QPoint &pixel : cornerPixels(side))
        QCOMPARE(shot.pixel(pixel), background);
    QVERIFY(shot.pixel(side / 2, side / 2) != background);
}

QUORVANE_WIDGET_TEST_MAIN(TestScreen)
#include "tst_screen.moc"
