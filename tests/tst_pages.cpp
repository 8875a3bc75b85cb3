// The five pages of the guide, through their real widgets: every selector,
// the flashbang quantity group, the pictures and the descriptions.
#include "ui/layout.h"
#include "ui/prices.h"
#include "widgetmain.h"
#include "windowfixture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>

using ui::Section;

namespace {

// The bind line of a fresh window: an empty key and no commands. Tests compare against it to prove
// that a click, or a tick and untick, left nothing in the line.
const QString kStartLine = QStringLiteral(R"(bind "" "")");

// The line with nothing but one fragment added where the bind line puts it.
QString lineWith(const QString &primary, const QString &pistol, const QString &rest)
{
    // Fills the quotes with the three fragments in the order primary, pistol, rest, and leaves the
    // key empty because the fixtures never set one; lineWith("", "buy usp;", "") gives bind ""
    // "buy usp;".
    return QStringLiteral(R"(bind "" "%1%2%3")").arg(primary, pistol, rest);
}

} // namespace

// Each test body builds its own WindowFixture, so no click carries over from one test or data row
// to the next; initTestCase runs setUpWidgets once, before any of them.
class TestPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpWidgets(); }
    // QtTest runs each test that has a _data partner once for every row that partner adds, and the
    // test reads the columns back with QFETCH.
    void clickEachSelector_data();
    void clickEachSelector();
    void flashbangQuantity();
    void oneSelectionPerGroup();
    void clicksElsewhereChangeNothing();
    void descriptions_data();
    void descriptions();
    void titlesInTheirOwnFace();
    void picturesAtTheirOwnSize();
    void weaponsBottomShowsLastItem();
    void ammunitionTooltip();
    void priceTooltips_data();
    void priceTooltips();
    void focusRunsDownEachPage_data();
    void focusRunsDownEachPage();
};

// One row per selector, typed from the rule tables: the section it is on, the
// line it gives after a click from the start, and the summary line it writes.
void TestPages::clickEachSelector_data()
{
    // The section travels as an int and is cast back to Section in the test body.
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");

    // An empty label means the selector writes no summary line of its own, as with the two
    // ammunition boxes; the rest column collects ammunition, grenade, armour and equipment
    // fragments.
    const struct
    {
        Section section;
        const char *control, *primary, *pistol, *rest, *label, *caption;
    } rows[] = {
        { Section::Pistols, "Option3", "", "buy usp;", "", "Label16", "1 - UPS Tactical" },
        { Section::Pistols, "Option2", "", "buy glock;", "", "Label16", "1 - Glock 9x19mm" },
        { Section::Pistols, "Option4", "", "buy deagle;", "", "Label16", "1 - Desert Eagle" },
        { Section::Pistols, "Option5", "", "buy p228;", "", "Label16", "1 - p228 Compact" },
        { Section::Pistols, "Option6", "", "buy elite;", "", "Label16", "1 - Dual Elites" },
        { Section::Pistols, "Option7", "", "buy fiveseven;", "", "Label16", "1 - ES Five/Seven" },
        { Section::Pistols, "Check2", "", "", "buy secammo;", "", "" },
        { Section::Weapons, "Check1", "", "", "buy primammo;", "", "" },
        { Section::Weapons, "Option12", "buy m3;", "", "", "Label15", "2 - M3 Super90" },
        { Section::Weapons, "Option11", "buy xm1014;", "", "", "Label15", "2 - XM 1014" },
        { Section::Weapons, "Option10", "buy mp5navy;", "", "", "Label15", "2 - MP5-Navy" },
        { Section::Weapons, "Option9", "buy tmp;", "", "", "Label15", "2 - TMP" },
        { Section::Weapons, "Option8", "buy p90;", "", "", "Label15", "2 - P90" },
        { Section::Weapons, "Option23", "buy mac10;", "", "", "Label15", "2 - MAC-10" },
        { Section::Weapons, "Option13", "buy ump45;", "", "", "Label15", "2 - UMP-45" },
        { Section::Weapons, "Option1", "buy galil;", "", "", "Label15", "2 - Galil" },
        { Section::Weapons, "Option14", "buy ak47;", "", "", "Label15", "2 - AK-47" },
        { Section::Weapons, "Option24", "buy famas;", "", "", "Label15", "2 - Famas" },
        { Section::Weapons, "Option15", "buy sg552;", "", "", "Label15", "2 - Sig 552" },
        { Section::Weapons, "Option16", "buy m4a1;", "", "", "Label15", "2 - M4A1" },
        { Section::Weapons, "Option17", "buy aug;", "", "", "Label15", "2 - Steyr Aug" },
        { Section::Weapons, "Option18", "buy scout;", "", "", "Label15", "2 - Steyr Scout" },
        { Section::Weapons, "Option19", "buy awp;", "", "", "Label15", "2 - AWP" },
        { Section::Weapons, "Option20", "buy g3sg1;", "", "", "Label15", "2 - G3/SG-1" },
        { Section::Weapons, "Option21", "buy sg550;", "", "", "Label15", "2 - SG-550" },
        { Section::Weapons, "Option22", "buy m249;", "", "", "Label15", "2 - M249" },
        { Section::Grenades, "Check3", "", "", "buy flashbang;", "Label57", "-flashbang 1шт" },
        { Section::Grenades, "Check4", "", "", "buy hegrenade;", "Label58", "-hegrenade" },
        { Section::Grenades, "Check5", "", "", "buy smokegrenade;", "Label59", "-smokegrenade" },
        { Section::Armor, "Option27", "", "", "buy vest;", "Label69", "4 - Kevlar Vest" },
        { Section::Armor, "Option28", "", "", "buy vesthelm;", "Label69", "4 - Kevlar and Helmet" },
        { Section::Equipment, "Check6", "", "", "buy nvgs;", "Label75", "5 - NightVision" },
        { Section::Equipment, "Check7", "", "", "buy defuser;", "Label76", "6 - Defuse Kit" },
    };
    for (const auto &row : rows) {
        // Rows are named after the control, so a failure names the widget; captions go through
        // fromUtf8 because some of them carry Cyrillic letters.
        QTest::newRow(row.control) << int(row.section) << QString(row.control)
                                   << lineWith(row.primary, row.pistol, row.rest)
                                   << QString(row.label) << QString::fromUtf8(row.caption);
    }
}

void TestPages::clickEachSelector()
{
    QFETCH(int, section);
    QFETCH(QString, control);
    QFETCH(QString, line);
    QFETCH(QString, label);
    QFETCH(QString, caption);

    WindowFixture f;
    // The selector's page is shown before the click, so the click goes to a widget on the page in
    // view.
    f.window.showSection(Section(section));
    // clickSelector must report success, or the row fails before any state is read.
    QVERIFY(f.clickSelector(control));
    QVERIFY(f.find<QAbstractButton>(control)->isChecked());
    // The whole line is compared, so a fragment that lands in the wrong place fails too, not only
    // a missing one.
    QCOMPARE(f.bindLine(), line);
    // Only rows with a label check a caption, because the ammunition boxes write none.
    if (!label.isEmpty())
        QCOMPARE(f.find<QLabel>(label)->text(), caption);

    // A second click on a check box takes it back out again.
    if (qobject_cast<QCheckBox *>(f.find(control))) {
        // Radio buttons skip this step, since a second click on a checked radio button leaves it
        // checked.
        QVERIFY(f.clickSelector(control));
        // After the second click the line is back at the start; for example, Check4 goes from "buy
        // hegrenade;" in the rest slot to nothing.
        QCOMPARE(f.bindLine(), kStartLine);
    }
}

void TestPages::flashbangQuantity()
{
    WindowFixture f;
    f.window.showSection(Section::Grenades);
    // Frame7 holds the two quantity radio buttons: Option25 for one flashbang and Option26 for
    // two.
    auto *group = f.find("Frame7");
    auto *one = f.find<QRadioButton>("Option25");
    auto *two = f.find<QRadioButton>("Option26");
    QCOMPARE(one->text(), "Купить одну");
    QCOMPARE(two->text(), "Купить две");

    // Ticking Check3 shows the group with one flashbang chosen and writes the grenade header.
    QVERIFY(f.clickSelector("Check3"));
    QVERIFY(group->isVisible());
    QVERIFY(one->isChecked());
    QCOMPARE(f.find<QLabel>("Label17")->text(), "3 - Grenade:");

    // Choosing two doubles the command in the rest slot and changes the count in the caption.
    QVERIFY(f.clickSelector("Option26"));
    QCOMPARE(f.bindLine(), lineWith("", "", "buy flashbang;buy flashbang;"));
    QCOMPARE(f.find<QLabel>("Label57")->text(), "-flashbang 2шт");

    // Unticking hides the group but leaves Option26 checked.
    QVERIFY(f.clickSelector("Check3"));
    QVERIFY(group->isHidden());
    QVERIFY(two->isChecked());
    // The flashbang line becomes an empty string, not the five spaces a fresh window shows, while
    // the grenade header Label17 stays written.
    QCOMPARE(f.find<QLabel>("Label57")->text(), QString());
    QCOMPARE(f.find<QLabel>("Label17")->text(), "3 - Grenade:");
    QCOMPARE(f.bindLine(), kStartLine);

    // Ticking again resets the quantity to one, whatever the group held while it was hidden.
    QVERIFY(f.clickSelector("Check3"));
    QVERIFY(group->isVisible());
    QVERIFY(one->isChecked());
    QVERIFY(!two->isChecked());
    QCOMPARE(f.find<QLabel>("Label57")->text(), "-flashbang 1шт");
    QCOMPARE(f.bindLine(), lineWith("", "", "buy flashbang;"));
}

void TestPages::oneSelectionPerGroup()
{
    WindowFixture f;
    // One pick from each exclusive group; Check3 comes before Option26 so that the quantity group
    // is shown when its radio button is clicked.
    const QList<QPair<Section, QString>> picks = { { Section::Pistols, "Option4" },
        { Section::Weapons, "Option14" }, { Section::Armor, "Option28" },
        { Section::Grenades, "Check3" }, { Section::Grenades, "Option26" } };
    for (const auto &[section, control] : picks) {
        f.window.showSection(section);
        QVERIFY(f.clickSelector(control));
    }
    QStringList checked;
    // findChildren collects radio buttons from every page, hidden ones included, so the list
    // covers all groups at once.
    for (const QRadioButton *radio : f.window.findChildren<QRadioButton *>()) {
        if (radio->isChecked())
            checked.append(radio->objectName());
    }
    // The sort compares character by character, so "Option4" comes after "Option28" because '4' is
    // greater than '2'.
    checked.sort();
    QCOMPARE(checked, (QStringList{ "Option14", "Option26", "Option28", "Option4" }));

    f.window.showSection(Section::Weapons);
    // A second pick in the weapons group must uncheck the first one, Option14.
    QVERIFY(f.clickSelector("Option19"));
    QVERIFY(!f.find<QRadioButton>("Option14")->isChecked());
    // Selections survive changes of section.
    f.window.showSection(Section::Pistols);
    QVERIFY(f.find<QRadioButton>("Option4")->isChecked());
    // The awp replaces the ak47 in the primary slot, and the rest slot lists grenades before
    // armour: two flashbangs, then the vest and helmet.
    QCOMPARE(f.bindLine(),
        lineWith("buy awp;", "buy deagle;", "buy flashbang;buy flashbang;buy vesthelm;"));
}

void TestPages::clicksElsewhereChangeNothing()
{
    WindowFixture f;
    const auto sections = { Section::Pistols, Section::Weapons, Section::Grenades, Section::Armor,
        Section::Equipment };
    // Clicks every visible label and the two frames on each page in turn, then checks once at the
    // end that nothing was picked.
    for (Section section : sections) {
        f.window.showSection(section);
        // isVisible is true only when the label and all its ancestors are shown, which limits the
        // clicks to the page in view.
        for (QLabel *label : f.window.findChildren<QLabel *>()) {
            if (label->isVisible())
                QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
        }
        // Frame7 is the flashbang quantity group, hidden while no flashbang is ticked, so each
        // frame is clicked only when it is visible.
        for (const char *frame : { "Frame10", "Frame7" }) {
            if (f.find(frame)->isVisible())
                QTest::mouseClick(f.find(frame), Qt::LeftButton);
        }
    }
    QCOMPARE(f.bindLine(), kStartLine);
    // QVERIFY2 names the button that got checked.
    for (const QAbstractButton *button : f.window.findChildren<QAbstractButton *>())
        QVERIFY2(!button->isChecked(), qPrintable(button->objectName()));
    // The primary line still holds its start value of five spaces.
    QCOMPARE(f.find<QLabel>("Label15")->text(), "     ");
}

// Every item's text, with the paragraphs and about the length (each
// paragraph break counted as two characters) that the item table gives.
void TestPages::descriptions_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("paragraphs");
    // One row per entry of kItemPlaces, named after the item and carrying the description label's
    // object name, its expected length and its paragraph count.
    for (const ui::ItemRow &row : ui::kItemPlaces) {
        QTest::newRow(qPrintable(row.item.toString()))
            << row.description.toString() << row.descriptionLength << row.paragraphs;
    }
}

void TestPages::descriptions()
{
    QFETCH(QString, label);
    QFETCH(int, length);
    QFETCH(int, paragraphs);

    WindowFixture f;
    auto *description = f.find<QLabel>(label);
    QVERIFY(description);
    const QString text = description->text();
    // Splitting on newlines counts the paragraphs; an empty paragraph or a stray carriage return
    // fails, with that paragraph as the message.
    const QStringList parts = text.split(u'\n');
    QCOMPARE(parts.size(), paragraphs);
    for (const QString &part : parts)
        QVERIFY2(!part.trimmed().isEmpty() && !part.contains(u'\r'), qPrintable(part));
    // Each newline is one character in the text but two in the table, so one is added per break:
    // 200 characters in three paragraphs count as 202.
    const int counted = text.size() + (paragraphs - 1);
    // Allows a tenth of the expected length either way, using integers only: for a length of 300
    // the count may run from 270 to 330.
    QVERIFY2(qAbs(counted - length) * 10 <= length,
        qPrintable(QStringLiteral("%1 characters for about %2").arg(counted).arg(length)));

    // Every line of it inside the box, in the font it is shown in.
    QVERIFY(description->wordWrap());
    const QRect box = description->contentsRect();
    // The 100000-pixel-tall rectangle keeps the height from being cut off, so the wrap measured at
    // the box's width shows how much room the text needs.
    const QRect used =
        QFontMetrics(description->font())
            .boundingRect(QRect(0, 0, box.width(), 100000), Qt::AlignLeft | Qt::TextWordWrap, text);
    QVERIFY2(used.width() <= box.width() && used.height() <= box.height(),
        qPrintable(QStringLiteral("needs %1x%2 in %3x%4")
                       .arg(used.width())
                       .arg(used.height())
                       .arg(box.width())
                       .arg(box.height())));
    // QFontInfo reports the face that was actually matched, so a substitute family fails here even
    // when the requested one is named.
    QCOMPARE(QFontInfo(description->font()).family(), "PT Sans");
}

// The titles' face is the program's own copy, whose Cyrillic letters read
// as they should; none of the desktop's faces stands in for it.
void TestPages::titlesInTheirOwnFace()
{
    WindowFixture f;
    for (const char *title : { "Label19", "Label20", "Label56", "Label62", "Label74" }) {
        // QFontInfo gives the face the system matched for the title's font, so a fallback family
        // or a missing bold weight fails.
        const QFontInfo face(f.find(title)->font());
        QCOMPARE(face.family(), "Comic Relief");
        QVERIFY(face.bold());
    }
}

void TestPages::picturesAtTheirOwnSize()
{
    WindowFixture f;
    // Above 100 % each picture is its twin drawn at twice the size, taking the same place.
    const qreal ratio = qApp->devicePixelRatio() > 1 ? 2 : 1;
    int pictures = 0;
    for (QLabel *label : f.window.findChildren<QLabel *>()) {
        // Skips labels without a pixmap, labels not named Image, and the start screen's icon.
        if (label->pixmap().isNull() || !label->objectName().startsWith("Image")
            || label->objectName() == "Image35") // the start screen's icon
            continue;
        QCOMPARE(label->pixmap().devicePixelRatio(), ratio);
        if (label->hasScaledContents()) { // a banner: stretched inside its border
            // A banner's 126 by 70 pixmap is stretched into the 128 by 61 contents left inside a
            // 130 by 63 label with a one-pixel frame.
            QCOMPARE(label->pixmap().deviceIndependentSize(), QSizeF(126, 70));
            QCOMPARE(label->size(), QSize(130, 63));
            QCOMPARE(label->frameWidth(), 1);
            continue;
        }
        ++pictures;
        // Every other picture is shown unscaled: its size in device-independent pixels equals the
        // label's size, 162 high.
        QCOMPARE(label->pixmap().deviceIndependentSize(), QSizeF(label->size()));
        QCOMPARE(label->height(), 162);
    }
    // Banners are not counted; exactly 31 unscaled pictures must be found.
    QCOMPARE(pictures, 31);
}

void TestPages::weaponsBottomShowsLastItem()
{
    WindowFixture f;
    f.window.showSection(Section::Weapons);
    auto *bar = f.find<QScrollBar>("VScroll2");
    // Scrolling to the maximum brings the bottom of the weapons page into the viewport, Frame3.
    bar->setValue(bar->maximum());
    QWidget *viewport = f.find("Frame3");
    for (const char *name : { "Label51", "Option22", "Label52" }) {
        QWidget *widget = f.find(name);
        // mapTo gives the widget's top-left corner in viewport coordinates, so the widget's whole
        // rectangle must lie inside the viewport's own.
        const QRect inViewport(widget->mapTo(viewport, QPoint()), widget->size());
        QVERIFY2(viewport->rect().contains(inViewport), name);
    }
    // The description ends at 80580 twips on the page, 5780 below the top.
    const QWidget *last = f.find("Label52");
    // At 15 twips per pixel, 5780 twips is about 385.3 pixels, so the bottom edge of Label52 must
    // sit at y 385 in the viewport.
    QCOMPARE(last->mapTo(viewport, QPoint(0, last->height())).y(), 385);
}

void TestPages::ammunitionTooltip()
{
    WindowFixture f;
    for (const char *name : { "Check1", "Check2" }) {
        // Both ammunition boxes, Check2 on the pistols page and Check1 on the weapons page, share
        // the same caption and tooltip.
        auto *box = f.find<QCheckBox>(name);
        QCOMPARE(box->text(), "Купить полный боекомплект");
        // The box's own words, then what the game does with ammunition.
        QCOMPARE(box->toolTip(),
            "Купить максимальное количество патронов на выбранный образец оружия\n"
            "Патроны в игре бесплатны: купленное оружие сразу выдаётся с полным магазином и "
            "полным запасом.");
    }
}

// The price, the team and the magazine, on the picture and on the name:
// for both teams, for one, for a pair of pistols, for the belt of the
// machine gun, for an item without rounds.
void TestPages::priceTooltips_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("tip");
    QTest::newRow("ak47") << "ak47"
                          << "$2500 · только для террористов · в магазине 30\u00A0патронов";
    QTest::newRow("usp") << "usp"
                         << "$500 · для обеих команд · в магазине 12\u00A0патронов";
    QTest::newRow("m4a1") << "m4a1"
                          << "$3100 · только для спецназа · в магазине 30\u00A0патронов";
    QTest::newRow("elite") << "elite"
                           << "$800 · только для террористов · в двух магазинах 30\u00A0патронов";
    QTest::newRow("m249") << "m249"
                          << "$5750 · для обеих команд · в ленте 100\u00A0патронов";
    QTest::newRow("flashbang") << "flashbang"
                               << "$200 · для обеих команд";
    QTest::newRow("defuser") << "defuser"
                             << "$200 · только для спецназа";
}

void TestPages::priceTooltips()
{
    QFETCH(QString, item);
    QFETCH(QString, tip);
    WindowFixture f;
    // Finds the item's row in kItemPlaces to get the object names of its picture and name label;
    // the QVERIFY stops the test before the end iterator would be read.
    const auto row = std::find_if(ui::kItemPlaces.begin(), ui::kItemPlaces.end(),
        [&](const ui::ItemRow &r) { return r.item == item; });
    QVERIFY(row != ui::kItemPlaces.end());
    // The picture and the name label must carry the identical tooltip.
    for (QStringView name : { row->picture, row->nameLabel })
        QCOMPARE(f.find(name.toString())->toolTip(), tip);
    // Every character in the face tooltips show.
    const QFontMetrics metrics(QToolTip::font());
    // inFont checks each character, including the middle dot, the no-break space and the Cyrillic
    // letters, against the tooltip font, so none would be drawn as a missing glyph.
    for (QChar c : tip)
        QVERIFY2(metrics.inFont(c), qPrintable(QString(c)));
}

void TestPages::focusRunsDownEachPage_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QStringList>("order");
    // The expected order of the page's buttons in the focus chain; Option25 and Option26 sit
    // between Check3 and Check4 even while their group is hidden, because the chain includes
    // hidden widgets.
    QTest::newRow("pistols") << "Frame2"
                             << QStringList{ "Check2", "Option3", "Option2", "Option4", "Option5",
                                    "Option6", "Option7" };
    QTest::newRow("grenades") << "Frame6"
                              << QStringList{ "Check3", "Option25", "Option26", "Check4",
                                     "Check5" };
    QTest::newRow("armour") << "Frame9" << QStringList{ "Option27", "Option28" };
}

void TestPages::focusRunsDownEachPage()
{
    QFETCH(QString, panel);
    QFETCH(QStringList, order);
    WindowFixture f;
    QWidget *page = f.find(panel);
    QWidget *first = f.find(order.first());
    QStringList chain;
    QWidget *widget = first;
    // Walks the circular focus chain once, from the first expected button round to it again,
    // keeping only buttons inside the page so that other pages' buttons are ignored.
    do {
        if (qobject_cast<QAbstractButton *>(widget) && page->isAncestorOf(widget))
            chain.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != first);
    QCOMPARE(chain, order);
    // Selectors without a caption are named after their item.
    if (panel == "Frame9")
        QCOMPARE(first->accessibleName(), "Kevlar Vest");
}

QUORVANE_WIDGET_TEST_MAIN(TestPages)
#include "tst_pages.moc"
