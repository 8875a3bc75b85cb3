// The main window and the About box, driven through their named controls.
#include "export/exports.h"
#include "model/price.h"
#include "ui/aboutbox.h"
#include "ui/layout.h"
#include "ui/prices.h"
#include "widgetmain.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTextDocumentFragment>
#include <QUrlQuery>

using ui::Section;

namespace {

// Drives the main window and its About box through WindowFixture: it finds controls by object
// name, clicks them or triggers menu actions, then checks what shows, where it sits, and what
// reaches the fixture's dialogs, clipboard, files, shell and settings. Each test builds its own
// fixture, so no state carries from one test to the next. Data-driven tests take their rows from
// the matching _data slot. The fit checks rest on two helpers that measure text the way a label or
// a selector lays it out, and that fill a reason string used only when a check fails. kBlank is
// the text a summary line holds before anything is picked.
const QString kBlank = QStringLiteral("     ");
// The summary column's lines, in display order. everyTextFits indexes this list from 0 up to
// model::kSummaryLineCount, and startState expects each of these lines to show kBlank at the
// start.
const QStringList kSummaryLabels = { "Label16", "Label15", "Label17", "Label57", "Label58",
    "Label59", "Label69", "Label75", "Label76" };
// The section viewports, all hidden in the start state.
const QStringList kViewports = { "Frame1", "Frame3", "Frame5", "Frame8", "Frame11" };

// Whether a label's text fits its box in the label's own font: every line
// within the width, and the ink of every letter within the height.
bool textFits(const QLabel *label, QString *why)
{
    const QFontMetrics metrics(label->font());
    const QRect box = label->contentsRect();
    // Word wrap is added to the flags only when the label wraps, so boundingRect breaks lines
    // where the label itself would.
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    // boundingRect lays the text out inside box with those flags. The result comes out wider or
    // taller than box when the text overflows.
    const QRect used = metrics.boundingRect(box, flags, label->text());
    bool fits = used.width() <= box.width() && used.height() <= box.height();
    // This rescue applies only when the width already fits and the layout is under two line
    // heights. That is a single line whose line spacing is taller than the box while its glyphs
    // may still fit.
    if (!fits && used.width() <= box.width() && used.height() < 2 * metrics.height()) {
        // One line in a low box: what counts is where its letters fall.
        const QRect ink = metrics.tightBoundingRect(label->text());
        // tightBoundingRect is measured from the baseline, so ink.top is negative above it. Adding
        // the baseline puts the ink in label coordinates. For example, with used.top 2, ascent 11
        // and ink from -9 to 2, the ink spans 4 to 15 and fits a box from 0 to 15.
        const int baseline = used.top() + metrics.ascent();
        fits = baseline + ink.top() >= box.top() && baseline + ink.bottom() <= box.bottom();
    }
    *why = QStringLiteral("%1 \"%2\" needs %3x%4 in %5x%6")
               .arg(label->objectName(), label->text())
               .arg(used.width())
               .arg(used.height())
               .arg(box.width())
               .arg(box.height());
    // why is filled whether or not the text fits; callers read it only on failure.
    return fits;
}

// Whether a check box's or radio button's caption fits beside its
// indicator, laid out as the selectors lay it out: the classic desktop's
// indicator (no larger than the box), a gap of a third of it plus a pixel,
// and the caption wrapped in the rest of the box.
bool captionFits(const QAbstractButton *button, QString *why)
{
    // Built once on the first call and kept for the run, so every check uses the same classic
    // indicator size whatever style the widgets themselves use.
    static const std::unique_ptr<QStyle> classic(QStyleFactory::create(QStringLiteral("Windows")));
    const bool radio = qobject_cast<const QRadioButton *>(button);
    const int natural = classic->pixelMetric(
        radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth);
    // The indicator shrinks with a small button: a 12-pixel indicator on a 10-pixel-high button
    // gives a side of 10.
    const int side = std::min({ natural, button->width(), button->height() });
    // The caption area starts after the indicator plus a gap of side/3 + 1. A side of 12 gives 12
    // + 4 + 1 = 17 pixels from the left edge.
    const QRect box = button->rect().adjusted(side + side / 3 + 1, 0, 0, 0);
    const QRect used = button->fontMetrics().boundingRect(
        box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, button->text());
    *why = QStringLiteral("%1 \"%2\" needs %3x%4 in %5x%6")
               .arg(button->objectName(), button->text())
               .arg(used.width())
               .arg(used.height())
               .arg(box.width())
               .arg(box.height());
    // contains requires the wrapped text to lie wholly inside the caption area, in both width and
    // height.
    return box.contains(used);
}

} // namespace

// QtTest runs the private slots as test functions in declaration order. A slot ending in _data
// supplies the rows for the slot of the same name without the suffix.
class TestWindow : public QObject
{
    Q_OBJECT

private slots:
    // setUpWidgets is called once, before any test slot builds a window.
    void initTestCase() { setUpWidgets(); }
    void startState();
    void menusAndCaption();
    void geometryInPixels_data();
    void geometryInPixels();
    void showSection();
    void totalOfTheSelection();
    void scrollOffsets_data();
    void scrollOffsets();
    void wheelOverPageScrolls();
    void keyButtonCancelled();
    void keyLabelTooltip_data();
    void keyLabelTooltip();
    void clipboardThroughMenu();
    void badKeys_data();
    void badKeys();
    void nothingToBuy();
    void everyTextFits();
    void bothTeamsRemembered();
    void readyBuySetsEveryControl_data();
    void readyBuySetsEveryControl();
    void readyBuysMenu();
    void aboutBoxIsSingle();
    void aboutLinkOpensMailAndCloses();
    void exitQuitsAndClosesAboutBox_data();
    void exitQuitsAndClosesAboutBox();
};

void TestWindow::startState()
{
    // A fresh fixture with no clicks. pagesBuilt must already be true before any section is shown.
    WindowFixture f;
    QVERIFY(f.pagesBuilt);
    // Controls that wait for a section or a key, such as the total and the key button, must start
    // hidden. Each name doubles as its own failure message.
    for (const char *hidden : { "Label60", "Label14", "SummaryTotal", "OtherTeam", "BothTeams",
             "Label13", "Command6", "Frame7" })
        QVERIFY2(f.find(hidden)->isHidden(), hidden);
    for (const QString &viewport : kViewports)
        QVERIFY2(f.find(viewport)->isHidden(), qPrintable(viewport));
    // These must be visible with no section open.
    for (const char *shown : { "Image35", "Label81", "Label82", "Label83", "Label84", "Label85",
             "Command1", "Command2", "Command3", "Command4", "Command5" })
        QVERIFY2(f.find(shown)->isVisible(), shown);
    // The key label is shown but stays empty until a key is assigned.
    QVERIFY(f.find("Label61")->isVisible());
    QCOMPARE(f.find<QLabel>("Label61")->text(), QString());
    // Each summary line is visible and holds kBlank, not an empty string. readyBuySetsEveryControl
    // relies on that difference.
    for (const QString &name : kSummaryLabels) {
        QVERIFY2(f.find(name)->isVisible(), qPrintable(name));
        QCOMPARE(f.find<QLabel>(name)->text(), kBlank);
    }
    // No selector anywhere is picked.
    for (const QAbstractButton *button : f.window.findChildren<QAbstractButton *>())
        QVERIFY2(!button->isChecked(), qPrintable(button->objectName()));
}

void TestWindow::menusAndCaption()
{
    WindowFixture f;
    QCOMPARE(f.window.windowTitle(), "Quorvane");
    QCOMPARE(f.window.objectName(), "Form1");
    // The client area has a fixed size of 564 by 468 pixels, and equal minimum and maximum sizes
    // stop resizing.
    QCOMPARE(f.window.centralWidget()->size(), QSize(564, 468));
    // Neither a close button nor minimise/maximise buttons are requested. Only the hint bits are
    // checked.
    QVERIFY(!(f.window.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(f.window.windowFlags() & Qt::WindowMinMaxButtonsHint));
    QCOMPARE(f.window.minimumSize(), f.window.maximumSize());

    QCOMPARE(f.find<QMenu>("file")->title(), "Файл");
    QCOMPARE(f.find<QMenu>("ab")->title(), "?");
    // Each menu item's object name and exact text; the double spaces are part of the expected
    // text. No item may carry a keyboard shortcut.
    const QList<QPair<QString, QString>> items = { { "create", "Создать  bind " },
        { "save", "Сохранить в  txt" }, { "game", "Записать в игру" },
        { "gamebinds", "Бинды в игре…" }, { "exit", "Выход" }, { "ab1", "О программе" } };
    for (const auto &[name, text] : items) {
        QAction *item = f.action(name);
        QVERIFY2(item, qPrintable(name));
        QCOMPARE(item->text(), text);
        QVERIFY(item->shortcut().isEmpty());
    }
    // gb is a separator action, and the order check below places it between the game-binds item
    // and exit.
    QVERIFY(f.action("gb")->isSeparator());
    // actions() returns the file menu's entries in menu order, separator included, so this list of
    // object names pins both content and sequence.
    const QList<QAction *> fileItems = f.find<QMenu>("file")->actions();
    QStringList order;
    for (const QAction *item : fileItems)
        order.append(item->objectName());
    QCOMPARE(order, QStringList({ "create", "save", "game", "gamebinds", "gb", "exit" }));
}

// Pixel boxes worked out by hand from the twips of the layout, 15 to a pixel.
void TestWindow::geometryInPixels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    // Each row is a widget's geometry after the Weapons section is shown. Multiplying by 15 gives
    // its twips; for example, Command5's 73 by 29 pixels is 1095 by 435 twips.
    QTest::newRow("section-button") << "Command5" << QRect(15, 202, 73, 29);
    QTest::newRow("key-button") << "Command6" << QRect(246, 431, 55, 14);
    QTest::newRow("summary-line") << "Label69" << QRect(13, 365, 94, 12);
    QTest::newRow("indented-line") << "Label57" << QRect(24, 320, 68, 12);
    QTest::newRow("scroll-bar") << "VScroll2" << QRect(437, 0, 11, 404);
    // This panel is 5391 pixels high, far taller than its 404-pixel scroll bar, and the scroll
    // tests move it through VScroll2.
    QTest::newRow("weapons-panel") << "Frame4" << QRect(12, 0, 420, 5391);
    // A negative top is kept as laid out, not clamped to 0.
    QTest::newRow("banner-above-panel-top") << "Image10" << QRect(155, -3, 130, 63);
    QTest::newRow("last-description") << "Label52" << QRect(15, 5260, 394, 112);
    // The geometry of these two options is relative to the frame that holds them, not to the
    // panel.
    QTest::newRow("armour-button-in-frame") << "Option28" << QRect(0, 309, 15, 17);
    QTest::newRow("quantity-button-in-frame") << "Option26" << QRect(15, 40, 59, 33);
}

void TestWindow::geometryInPixels()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    WindowFixture f;
    // Every row is compared after Weapons is shown, so all rows are checked in the same laid-out
    // state.
    f.window.showSection(Section::Weapons);
    QCOMPARE(f.find(name)->geometry(), pixels);
}

void TestWindow::showSection()
{
    WindowFixture f;
    auto *weapons = f.find<QScrollBar>("VScroll2");
    // A real mouse click on the section button, rather than showSection, so the button's
    // connection is exercised too.
    QTest::mouseClick(f.find("Command1"), Qt::LeftButton);
    QVERIFY(f.find("Frame3")->isVisible());
    QCOMPARE(f.find("Frame3")->geometry(), QRect(102, 14, 448, 405));
    for (const char *name : { "Label13", "Label14", "SummaryTotal", "Command6" })
        QVERIFY2(f.find(name)->isVisible(), name);
    // Label81 passes if the open section hides it, or if it lies wholly inside the viewport's
    // rectangle.
    QVERIFY(!f.find("Label81")->isVisible()
        || f.find("Frame3")->geometry().contains(f.find("Label81")->geometry()));

    // Weapons is scrolled to 1200 before switching, so the next checks can see whether a hidden
    // section keeps its offset.
    weapons->setValue(1200);
    QTest::mouseClick(f.find("Command3"), Qt::LeftButton);
    QVERIFY(f.find("Frame5")->isVisible());
    QVERIFY(f.find("Frame3")->isHidden());
    QCOMPARE(weapons->value(), 1200); // a hidden section keeps its place
    for (const char *name : { "Label13", "Label14", "Command6" })
        QVERIFY2(f.find(name)->isVisible(), name);

    // Back to a section, or its own button again: from the top.
    QTest::mouseClick(f.find("Command1"), Qt::LeftButton);
    // Returning to a section resets its bar to 0 and moves its panel back to (12, 0).
    QCOMPARE(weapons->value(), 0);
    QCOMPARE(f.find("Frame4")->pos(), QPoint(12, 0));
    QVERIFY(f.find("Frame5")->isHidden());
    // Clicking the button of the section already open resets it as well, with no switch in
    // between.
    weapons->setValue(300);
    QTest::mouseClick(f.find("Command1"), Qt::LeftButton);
    QCOMPARE(weapons->value(), 0);
    QCOMPARE(f.find("Frame4")->y(), 0);
}

// The column's last line: the selection at list prices, in the column's font
// and colour, updated with every click and clear of every other control.
void TestWindow::totalOfTheSelection()
{
    WindowFixture f;
    f.window.showSection(Section::Weapons);
    auto *total = f.find<QLabel>("SummaryTotal");
    // Nothing picked, nothing bought.
    QCOMPARE(total->text(), "Итого: $0");

    // The picks are spread over three sections, and the total counts all of them, not only the
    // section on show.
    QVERIFY(f.clickSelector("Option14")); // AK-47
    QVERIFY(f.clickSelector("Check1")); // the ammunition costs nothing
    f.window.showSection(Section::Pistols);
    QVERIFY(f.clickSelector("Option4")); // Desert Eagle
    f.window.showSection(Section::Grenades);
    QVERIFY(f.clickSelector("Check3"));
    QVERIFY(f.clickSelector("Option26")); // the second flashbang
    // 3550 is the sum of every pick so far. Unticking Check3 then takes $400 off, which gives
    // 3150.
    QCOMPARE(total->text(), "Итого: $3550");
    QVERIFY(f.clickSelector("Check3"));
    QCOMPARE(total->text(), "Итого: $3150");

    // Font and text colour are compared with Label16, the first summary line.
    QCOMPARE(total->font(), f.find<QLabel>("Label16")->font());
    QCOMPARE(total->palette().color(QPalette::WindowText),
        f.find<QLabel>("Label16")->palette().color(QPalette::WindowText));
    // Every character in the face the label shows, the no-break space too.
    const QFontMetrics metrics(total->font());
    // A character missing from the label's font fails here, reported by the character itself.
    for (QChar c : total->text())
        QVERIFY2(metrics.inFont(c), qPrintable(QString(c)));

    // Only direct children of the client area are compared. Widgets inside panels have geometry
    // relative to their own parents, so they are left out.
    QWidget *client = f.window.centralWidget();
    for (QWidget *other : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Hidden widgets may overlap the total; only visible ones must stay clear of its
        // rectangle.
        if (other != total && other->isVisible())
            QVERIFY2(
                !other->geometry().intersects(total->geometry()), qPrintable(other->objectName()));
    }
}

void TestWindow::scrollOffsets_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("top");

    // Expected tops: minus factor times value, in twips, to the nearest pixel.
    QTest::newRow("pistols-bottom") << "Command2"
                                    << "VScroll1"
                                    << "Frame2" << 2210 << -1473;
    // Worked for weapons: 9350 times 8 twips is 74800, and 74800 / 15 = 4986.67, which rounds to
    // 4987. The pistols row matches a factor of 10: 22100 twips is 1473 pixels.
    QTest::newRow("weapons-bottom") << "Command1"
                                    << "VScroll2"
                                    << "Frame4" << 9350 << -4987;
    // 4200 times 8 is 33600 twips, past 32767, the largest signed 16-bit value. The expected 2240
    // pixels is the full offset, with no wrap-around.
    QTest::newRow("weapons-beyond-16-bit") << "Command1"
                                           << "VScroll2"
                                           << "Frame4" << 4200 << -2240;
    // Grenades match a factor of 6: 1360 times 6 is 8160 twips, exactly 544 pixels.
    QTest::newRow("grenades-bottom") << "Command3"
                                     << "VScroll3"
                                     << "Frame6" << 1360 << -544;
    QTest::newRow("armour-bottom") << "Command4"
                                   << "VScroll4"
                                   << "Frame9" << 370 << -197;
    QTest::newRow("equipment-bottom") << "Command5"
                                      << "VScroll6"
                                      << "Frame12" << 500 << -267;
    // setValue clamps 9999 to the bar's maximum, so the expected top equals that of the
    // equipment-bottom row.
    QTest::newRow("past-maximum-clamps") << "Command5"
                                         << "VScroll6"
                                         << "Frame12" << 9999 << -267;
}

void TestWindow::scrollOffsets()
{
    QFETCH(QString, button);
    QFETCH(QString, bar);
    QFETCH(QString, panel);
    QFETCH(int, value);
    QFETCH(int, top);

    WindowFixture f;
    // The section is opened through its button, so its bar and panel are the ones on show.
    QTest::mouseClick(f.find(button), Qt::LeftButton);
    auto *scrollBar = f.find<QScrollBar>(bar);
    // Every section's bar starts its range at 0, with a single step of 50 and a page step of 300.
    // The arrow-and-trough check at the end depends on the last two.
    QCOMPARE(scrollBar->minimum(), 0);
    QCOMPARE(scrollBar->singleStep(), 50);
    QCOMPARE(scrollBar->pageStep(), 300);
    scrollBar->setValue(value);
    QCOMPARE(f.find(panel)->y(), top);
    // Scrolling moves a panel only vertically; its left edge stays at 12.
    QCOMPARE(f.find(panel)->x(), 12);

    // The arrow and the trough move it too; the page follows.
    scrollBar->setValue(0);
    scrollBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    scrollBar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // Starting from 0, one single step of 50 and one page step of 300 give 350.
    QCOMPARE(scrollBar->value(), 350);
    // Only the direction is checked here, because the twips-per-unit factor differs from panel to
    // panel.
    QVERIFY(f.find(panel)->y() < 0);
}

void TestWindow::wheelOverPageScrolls()
{
    WindowFixture f;
    f.window.showSection(Section::Weapons);
    // Qt passes a real wheel event up from the label under the pointer to the
    // viewport; a synthesised one goes to the viewport straight away.
    auto *viewport = f.find("Frame3");
    const QPointF local(200, 100);
    // An angle delta of -120 is one wheel notch towards the user, which scrolls down. The pixel
    // delta is empty, so only the notch counts.
    QWheelEvent wheel(local, viewport->mapToGlobal(local), QPoint(), QPoint(0, -120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    const int value = f.find<QScrollBar>("VScroll2")->value();
    QVERIFY(value > 0);
    // Weapons moves 8 twips per bar unit, rounded to the nearest pixel by adding 7 before dividing
    // by 15. A value of 150 gives (1200 + 7) / 15 = 80, so the panel sits at -80.
    QCOMPARE(f.find("Frame4")->y(), -((8 * value + 7) / 15));
    // The wheel picks nothing, so the line still binds an empty key to an empty command.
    QCOMPARE(f.bindLine(), R"(bind "" "")");
}

void TestWindow::keyButtonCancelled()
{
    WindowFixture f;
    f.window.showSection(Section::Pistols);
    // Only one answer is queued. The first prompt gets F8 and the second finds nothing left, which
    // the window treats as a cancel.
    f.dialogs.answers = { QStringLiteral("F8") };
    QTest::mouseClick(f.find("Command6"), Qt::LeftButton);
    // Once a key is set, Label60 is shown.
    QVERIFY(f.find("Label60")->isVisible());
    QCOMPARE(f.find<QLabel>("Label61")->text(), "F8");

    // Cancel: the key set before stays.
    QTest::mouseClick(f.find("Command6"), Qt::LeftButton);
    QVERIFY(f.find("Label60")->isVisible());
    QCOMPARE(f.find<QLabel>("Label61")->text(), "F8");
    // The stored selection keeps F8, not only the label.
    QCOMPARE(f.window.purchase().selection().key, "F8");
    // Both clicks opened the prompt, so its title is recorded twice.
    QCOMPARE(f.dialogs.titles(), (QStringList{ "Назначение кнопки", "Назначение кнопки" }));
}

// Label61 is 40 pixels wide: a key that does not fit shows whole on hover.
void TestWindow::keyLabelTooltip_data()
{
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("tooltip");

    // Each row sets previous first and then key, so a row shows whether a tooltip left by the
    // first key is replaced or cleared.
    QTest::newRow("short-after-long-has-none") << "KP_RIGHTARROW"
                                               << "F8" << false;
    QTest::newRow("long-name") << "F8"
                               << "SCROLLLOCKTOGGLE" << true;
    // Text that Qt would take for rich text must still read exactly as typed, markup characters
    // included.
    QTest::newRow("markup-shown-as-typed") << "F8"
                                           << "<i>KP_ENTER</i>" << true;
}

void TestWindow::keyLabelTooltip()
{
    QFETCH(QString, previous);
    QFETCH(QString, key);
    QFETCH(bool, tooltip);

    WindowFixture f;
    f.window.showSection(Section::Pistols);
    // Two answers for two clicks. The single choice answers the warning about a key name, keeping
    // the key as typed.
    f.dialogs.answers = { previous, key };
    f.dialogs.choices = { QStringLiteral("Оставить как есть") };
    QTest::mouseClick(f.find("Command6"), Qt::LeftButton);
    QTest::mouseClick(f.find("Command6"), Qt::LeftButton);
    auto *label = f.find<QLabel>("Label61");
    QCOMPARE(label->text(), key);
    // Shown the way Qt shows a tooltip: as rich text when it looks like it.
    const QString tip = label->toolTip();
    // A QLabel tooltip is shown as rich text when Qt::mightBeRichText says so, and this comparison
    // converts it the same way. An escaped tooltip therefore comes back as the literal key.
    const QString shown =
        Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
    QCOMPARE(shown, tooltip ? key : QString());
}

void TestWindow::clipboardThroughMenu()
{
    WindowFixture f;
    f.window.showSection(Section::Grenades);
    // Something must be picked, or create would only report that there is nothing to buy.
    QVERIFY(f.clickSelector("Check5"));
    f.dialogs.answers = { QStringLiteral("<b>F5</b>") };
    f.dialogs.choices = { QStringLiteral("Оставить как есть") };
    // With no key set, create first reports an error, then prompts for a key, checks it, and shows
    // the bind. The titles list pins that order.
    f.action("create")->trigger();
    QCOMPARE(f.dialogs.titles(),
        (QStringList{ "Ошибка", "Назначение кнопки", "Проверка клавиши", "Создание бинда" }));
    // The key goes into the line verbatim inside quotes, angle brackets and all, followed by the
    // buy command and its semicolon.
    QCOMPARE(f.clipboard.text, R"(bind "<b>F5</b>" "buy smokegrenade;")");
    // Shown as typed, never as markup.
    QCOMPARE(f.find<QLabel>("Label61")->text(), "<b>F5</b>");
    // Plain-text format is what keeps the label from rendering the tags.
    QCOMPARE(f.find<QLabel>("Label61")->textFormat(), Qt::PlainText);
    QVERIFY(f.find("Label60")->isVisible());
}

// Awkward answers to the key prompt, each with what the program does with it:
// the key stored (or refused, keeping the key before it), the clipboard's
// exact line, and whether the text file can hold it.
void TestWindow::badKeys_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("savable");

    // Both strings are built from UTF-8 bytes. The rows use them as keys that are stored and
    // copied but cannot be saved.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xAF");
    const QString hebrew = QString::fromUtf8("\xD7\x90\xD7\x91");
    // A blank answer changes nothing, and F6, set by the first prompt in badKeys, stays.
    QTest::newRow("only-spaces-keep-the-key") << "   "
                                              << "F6" << true;
    // Surrounding spaces are trimmed rather than refused.
    QTest::newRow("leading-and-trailing-spaces-trimmed") << " F8 "
                                                         << "F8" << true;
    // A quotation mark would close the quoted key in the bind line, so the whole answer is
    // refused.
    QTest::newRow("quotation-mark-refused") << "F5\";quit"
                                            << "F6" << true;
    // A trailing semicolon is trimmed, not refused.
    QTest::newRow("semicolon-trimmed") << "F8;"
                                       << "F8" << true;
    // Length alone is no reason to refuse: ten thousand letters are stored, copied and saved.
    QTest::newRow("ten-thousand-characters")
        << QString(10000, u'k') << QString(10000, u'k') << true;
    QTest::newRow("emoji-clipboard-only") << emoji << emoji << false;
    QTest::newRow("right-to-left-clipboard-only") << hebrew << hebrew << false;
    // A single Cyrillic letter can be saved, unlike the emoji and right-to-left rows.
    QTest::newRow("cyrillic-saved") << "ы"
                                    << "ы" << true;
    // Tab, line break and NUL are refused like the quotation mark, so F6 stays.
    QTest::newRow("tab-refused") << "F5\t"
                                 << "F6" << true;
    QTest::newRow("line-break-refused") << "F5\nquit"
                                        << "F6" << true;
    QTest::newRow("nul-refused") << QString(QChar(0)) << "F6" << true;
}

void TestWindow::badKeys()
{
    QFETCH(QString, answer);
    QFETCH(QString, key);
    QFETCH(bool, savable);

    WindowFixture f;
    f.window.showSection(Section::Armor);
    // Option27 makes the buy non-empty, so both exports get past the nothing-to-buy check. The
    // expected line shows it as buy vest.
    QVERIFY(f.clickSelector("Option27"));
    // The first click sets F6, so a refused answer has a known key to fall back to.
    f.dialogs.answers = { "F6", answer };
    // Past the warning about a name the game does not know, as typed.
    f.dialogs.choices = { QStringLiteral("Оставить как есть") };
    QTest::mouseClick(f.find("Command6"), Qt::LeftButton);
    QTest::mouseClick(f.find("Command6"), Qt::LeftButton);
    QCOMPARE(f.window.purchase().selection().key, key);
    QCOMPARE(f.find<QLabel>("Label61")->text(), key);

    const QString line = QStringLiteral(R"(bind "%1" "buy vest;")").arg(key);
    // Calls are cleared before each export, so titles().last() belongs to that export alone.
    f.dialogs.calls.clear();
    f.action("create")->trigger();
    QCOMPARE(f.clipboard.text, line);

    f.dialogs.calls.clear();
    f.action("save")->trigger();
    // Saving writes into the fixture's program directory, under the name exporting::bindFileName
    // gives.
    const QString file = f.programDir.filePath(exporting::bindFileName());
    QCOMPARE(QFile::exists(file), savable);
    // A savable key ends with the save title. Any other key ends with the error title, and that
    // message must name the key's characters as the cause.
    QCOMPARE(f.dialogs.titles().last(), savable ? "Сохранение бинда в txt" : "Ошибка");
    if (!savable)
        QVERIFY(f.dialogs.calls.last().text.contains("клавиша содержит символы"));
}

// Nothing picked: both exports say so and ask for no key.
void TestWindow::nothingToBuy()
{
    WindowFixture f;
    // An answer is queued so that a key prompt would succeed if one came; the titles show that
    // none does.
    f.dialogs.answers = { QStringLiteral("F5") };
    f.action("create")->trigger();
    f.action("save")->trigger();
    QCOMPARE(f.dialogs.titles(), (QStringList{ "Нечего покупать", "Нечего покупать" }));
    // No clipboard operation at all, not even a clear.
    QVERIFY(f.clipboard.operations.isEmpty());
    QVERIFY(!QFile::exists(f.programDir.filePath(exporting::bindFileName())));
    // No key was assigned, so Label60 stays hidden.
    QVERIFY(!f.find("Label60")->isVisible());
}

void TestWindow::everyTextFits()
{
    WindowFixture f;
    // The About box is opened first, so its labels exist when the list is taken.
    f.action("ab1")->trigger();
    // The About box is the window's child: its labels are among these.
    const QList<QLabel *> labels = f.window.findChildren<QLabel *>();

    // Summary lines: every caption the model can write there, item by item
    // through the whole table, then the second flashbang.
    model::Purchase all;
    // Failures are gathered rather than stopping at the first, so one run reports every overflow.
    QStringList failures;
    // Fills the first kSummaryLineCount labels with the model's captions for the current
    // selection, and measures each one.
    const auto summaryFits = [&] {
        for (int i = 0; i < model::kSummaryLineCount; ++i) {
            auto *line = f.find<QLabel>(kSummaryLabels[i]);
            line->setText(all.summary().captions[i]);
            QString why;
            if (!textFits(line, &why))
                failures.append(why);
        }
    };
    // Items accumulate, so each pass checks the captions with every earlier pick still applied.
    for (const model::Item &item : model::kItems) {
        if (item.choice == model::Choice::OneOfGroup)
            all.selectOption(item.id);
        else
            all.setCheck(item.id, model::CheckState::Ticked);
        summaryFits();
    }
    // Two flashbangs change the summary captions, so they are measured once more.
    all.selectFlashbangs(2);
    summaryFits();
    // The total, at the dearest selection there is.
    for (const char *item : { "m249", "elite", "vesthelm" })
        all.selectOption(QString::fromLatin1(item));
    auto *total = f.find<QLabel>("SummaryTotal");
    total->setText(ui::totalCaption(all.selection()));
    QCOMPARE(total->text(), "Итого: $10\u00A0000");
    if (QString why; !textFits(total, &why))
        failures.append(why);
    // Both teams: the longest total and the longest other-team line there
    // are (a counter-terrorist's AUG and Five-seveN, a terrorist's SG 552
    // and Dual Elites; then one of each).
    auto *otherTeam = f.find<QLabel>("OtherTeam");
    // Builds a fresh both-teams purchase from the given options, the listed checks and two
    // flashbangs. It then measures the total and the other-team line.
    const auto bothTeamsFit = [&](const QStringList &picks) {
        model::Purchase teams;
        teams.setBothTeams(true);
        for (const QString &pick : picks)
            teams.selectOption(pick);
        for (const char *check : { "flashbang", "hegrenade", "smokegrenade", "nvgs", "defuser" })
            teams.setCheck(QString::fromLatin1(check), model::CheckState::Ticked);
        teams.selectFlashbangs(2);
        total->setText(ui::totalCaption(teams.selection()));
        otherTeam->setText(ui::otherTeamCaption(teams.selection()));
        for (const QLabel *label : { total, otherTeam }) {
            if (QString why; !textFits(label, &why))
                failures.append(why);
        }
    };
    bothTeamsFit({ "aug", "fiveseven", "vesthelm" });
    bothTeamsFit({ "sg552", "elite", "vesthelm" });
    // The mixed pair comes last, so the label still holds its text for the comparison that
    // follows.
    bothTeamsFit({ "sg552", "fiveseven", "vesthelm" });
    QCOMPARE(otherTeam->text(), "Спецназу: Steyr Aug; террористам: Dual Elites");

    // Selectors with a caption of their own: the ammunition boxes and the
    // flashbang quantity buttons, and no others.
    QStringList captioned;
    // The captioned set comes from the layout tables: each section's ammunition box if it has one,
    // every quantity button, and the both-teams box.
    for (const ui::SectionRow &section : ui::kSections) {
        if (!section.ammoBox.isEmpty())
            captioned.append(section.ammoBox.toString());
    }
    for (const ui::QuantityRow &row : ui::kQuantityButtons)
        captioned.append(row.name.toString());
    captioned.append(ui::kBothTeamsBox.name.toString());
    // Each of these must exist, carry text, and fit beside its indicator.
    for (const QString &name : captioned) {
        auto *button = f.find<QAbstractButton>(name);
        QVERIFY2(button && !button->text().isEmpty(), qPrintable(name));
        QString why;
        if (!captionFits(button, &why))
            failures.append(why);
    }
    // The reverse check: any button with text that is not a push button and is not named by the
    // tables is reported.
    for (const QAbstractButton *button : f.window.findChildren<QAbstractButton *>()) {
        if (!qobject_cast<const QPushButton *>(button) && !button->text().isEmpty()
            && !captioned.contains(button->objectName()))
            failures.append(button->objectName() + " has a caption no table gives");
    }

    // A short key is placed in the key label, so its box is measured with text in it.
    f.find<QLabel>("Label61")->setText("ENTER");

    // Labels showing a picture or no text are skipped. Every other label, the About box's
    // included, must fit.
    for (QLabel *label : labels) {
        if (!label->pixmap().isNull() || label->text().isEmpty())
            continue;
        QString why;
        if (!textFits(label, &why))
            failures.append(why);
    }

    // Push buttons are measured against the style's contents rectangle: the caption's advance must
    // fit its width, and the font's ascent must fit the button's height.
    for (QPushButton *button : f.window.findChildren<QPushButton *>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QFontMetrics metrics(button->font());
        if (metrics.horizontalAdvance(button->text()) > contents.width()
            || metrics.ascent() > button->height())
            failures.append(button->objectName() + " " + button->text());
    }
    // All collected failures are joined into one message.
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join("\n")));
}

// The box starts as the settings have it and writes every change there; the
// line and the summary follow it.
void TestWindow::bothTeamsRemembered()
{
    WindowFixture f;
    auto *box = f.find<QCheckBox>("BothTeams");
    QVERIFY(!box->isChecked());
    // The box stays hidden until a section is shown.
    QVERIFY(box->isHidden());
    f.window.showSection(Section::Weapons);
    QVERIFY(box->isVisible());
    QVERIFY(f.clickSelector("Option14")); // AK-47
    QCOMPARE(f.find<QLabel>("OtherTeam")->text(), QString());

    // The click lands 5 pixels from the left and halfway down, inside the indicator area the
    // caption layout reserves.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    QVERIFY(box->isChecked());
    // The change is written to settings at once, under bothTeams.
    QCOMPARE(f.settings.values.value("bothTeams"), QVariant(true));
    // With both teams, the line also buys the other side's counterpart after the AK-47.
    QCOMPARE(f.bindLine(), R"(bind "" "buy ak47;buy m4a1;")");
    QCOMPARE(f.find<QLabel>("OtherTeam")->text(), "Спецназу: M4A1");
    QCOMPARE(f.find<QLabel>("SummaryTotal")->text(), "Итого: $2500 / спецназу $3100");
    // What the game charges less: a helmet over a whole vest.
    const int helmet = model::findItem(u"vesthelm")->price - model::findItem(u"vest")->price;
    QVERIFY(f.find<QLabel>("SummaryTotal")
                ->toolTip()
                .contains("шлем поверх целого бронежилета стоит " + ui::formatPrice(helmet)));

    // A second click unticks the box, writes false, and the line drops back to one side.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    QCOMPARE(f.settings.values.value("bothTeams"), QVariant(false));
    QCOMPARE(f.bindLine(), R"(bind "" "buy ak47;")");

    // This fixture's settings get the value before a new MainWindow is built from the fixture's
    // services. That window must start with the box ticked and the purchase set for both teams.
    WindowFixture remembered;
    remembered.settings.values.insert("bothTeams", true);
    ui::MainWindow again{ { remembered.dialogs, remembered.clipboard, remembered.files,
        remembered.shell, remembered.dialogs, remembered.settings, remembered.gameLocator,
        remembered.gameFiles, remembered.gamePrompts } };
    QVERIFY(again.findChild<QCheckBox *>("BothTeams")->isChecked());
    QVERIFY(again.purchase().selection().bothTeams);
}

// A ready-made buy leaves every selector as clicks on its items would, on
// whatever was picked before, and keeps the key.
void TestWindow::readyBuySetsEveryControl_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("picked");
    QTest::addColumn<int>("flashbangs");
    // Each row gives the ready-buy action, the selectors it should leave checked, and the
    // flashbang count, 0, 1 or 2.
    QTest::newRow("vest") << "buy1" << QStringList{ "Option27" } << 0;
    QTest::newRow("deagle") << "buy2" << QStringList{ "Option4" } << 0;
    QTest::newRow("force") << "buy3" << QStringList{ "Option1", "Option27" } << 0;
    // With two flashbangs, Option26 must be checked and Option25 not.
    QTest::newRow("full") << "buy4"
                          << QStringList{ "Option14", "Check3", "Check4", "Check5", "Check7",
                                 "Option28" }
                          << 2;
    // With one flashbang, Option25 is the quantity button that must be checked.
    QTest::newRow("sniper") << "buy5" << QStringList{ "Option19", "Option4", "Check3", "Option28" }
                            << 1;
}

void TestWindow::readyBuySetsEveryControl()
{
    QFETCH(QString, action);
    QFETCH(QStringList, picked);
    QFETCH(int, flashbangs);

    WindowFixture f;
    f.dialogs.answers = { QStringLiteral("F8") };
    // A key is set first, so the end of the test can show that the ready buy keeps it.
    QTest::mouseClick(f.find("Command6"), Qt::LeftButton);
    f.window.showSection(Section::Pistols);
    // These earlier picks, spread over several sections, must all end unchecked unless the row
    // names them.
    for (const char *name : { "Option5", "Check2" })
        QVERIFY(f.clickSelector(QString::fromLatin1(name)));
    f.window.showSection(Section::Equipment);
    QVERIFY(f.clickSelector("Check6"));
    f.window.showSection(Section::Weapons);
    QVERIFY(f.clickSelector("Option22"));

    f.action(action)->trigger();
    // The same buy made by hand in a fresh window, for the summary.
    WindowFixture byHand;
    // byHand starts with nothing picked, and buildPages is called before its clicks.
    byHand.window.buildPages();
    for (const QString &name : picked)
        QVERIFY(byHand.clickSelector(name));
    // A second flashbang takes an extra click on Option26; one flashbang needs nothing beyond the
    // row's list.
    if (flashbangs == 2)
        QVERIFY(byHand.clickSelector("Option26"));

    for (auto *selector : f.window.findChildren<QAbstractButton *>()) {
        if (selector->objectName().startsWith("Option")
            || selector->objectName().startsWith("Check")) {
            // A selector is wanted if the row names it, or if it is the quantity button for the
            // row's flashbang count.
            const bool wanted = picked.contains(selector->objectName())
                || (selector->objectName() == "Option25" && flashbangs == 1)
                || (selector->objectName() == "Option26" && flashbangs == 2);
            if (selector->objectName() == "Option25" || selector->objectName() == "Option26") {
                // With no flashbangs, the quantity frame is hidden and its buttons keep whatever
                // state they had, so they are not checked.
                if (flashbangs == 0)
                    continue; // hidden, keeps what it had
            }
            QVERIFY2(selector->isChecked() == wanted, qPrintable(selector->objectName()));
        }
    }
    QCOMPARE(f.find("Frame7")->isHidden(), flashbangs == 0);
    QCOMPARE(f.window.purchase().selection().key, "F8");
    QCOMPARE(f.find<QLabel>("Label61")->text(), "F8");
    // Each ready buy in these rows leaves both teams ticked and saved, although the box started
    // unticked.
    QVERIFY(f.find<QCheckBox>("BothTeams")->isChecked());
    QCOMPARE(f.settings.values.value("bothTeams"), QVariant(true));
    QVERIFY(f.find("SummaryTotal")->isVisible());
    // Only these four summary lines are compared with the hand-made buy.
    for (const char *line : { "Label16", "Label15", "Label57", "Label69" }) {
        const QString shown = f.find<QLabel>(line)->text();
        const QString expected = byHand.find<QLabel>(line)->text();
        // Lines the buy emptied were written before: empty, not blank.
        QVERIFY2(shown == expected || (shown.isEmpty() && expected == kBlank), line);
    }
}

// The menu between «Файл» and «?», its entries in order with each team's
// price and the advice as tooltips the menu shows.
void TestWindow::readyBuysMenu()
{
    WindowFixture f;
    const QList<QAction *> menus = f.window.menuBar()->actions();
    // The bar holds three menus, with the ready buys second.
    QCOMPARE(menus.size(), 3);
    QCOMPARE(menus[1]->text(), "Закупки");
    QMenu *buys = menus[1]->menu();
    // toolTipsVisible must be on, because a QMenu does not show action tooltips otherwise.
    QVERIFY(buys->toolTipsVisible());
    QStringList entries;
    for (const QAction *entry : buys->actions()) {
        entries << entry->text();
        // Each entry must carry advice longer than 40 characters as its tooltip.
        QVERIFY2(entry->toolTip().size() > 40, qPrintable(entry->text()));
    }
    // The tab in each text splits the entry's name from its price, which a QMenu draws in the
    // shortcut column. Two prices mean the teams pay differently.
    QCOMPARE(entries,
        (QStringList{ "Первый раунд: бронежилет\t$650", "Первый раунд: Desert Eagle\t$650",
            "Форс-бай: Galil / FAMAS и бронежилет\t$2650 / спецназу $2900",
            "Полная закупка: AK-47 / M4A1\t$4500 / спецназу $5300", "Снайпер: AWP\t$6600" }));
}

void TestWindow::aboutBoxIsSingle()
{
    WindowFixture f;
    f.action("ab1")->trigger();
    // Triggered twice: the second trigger must reuse the open box, not add another.
    f.action("ab1")->trigger();
    const auto boxes = f.window.findChildren<QWidget *>("Form2");
    QCOMPARE(boxes.size(), 1);
    QWidget *box = boxes.first();
    QVERIFY(box->isVisible());
    QCOMPARE(box->windowTitle(), "О программе");
    QCOMPARE(box->size(), QSize(324, 128));
    // A tool window with no close button hint, so it is closed through its own button.
    QVERIFY(box->windowFlags() & Qt::Tool);
    QVERIFY(!(box->windowFlags() & Qt::WindowCloseButtonHint));
    // The main window stays usable while it is open.
    QVERIFY(!box->isModal());
    // The main window's Command1 still works while the box is open. The box has its own Command1,
    // found through the box below.
    QTest::mouseClick(f.find("Command1"), Qt::LeftButton);
    QVERIFY(f.find("Frame3")->isVisible());

    auto *ok = box->findChild<QPushButton *>("Command1");
    QCOMPARE(ok->text(), "Ок");
    // Ok is neither default nor auto-default.
    QVERIFY(!ok->isDefault() && !ok->autoDefault());
    QTest::mouseClick(ok, Qt::LeftButton);
    // QTRY_VERIFY keeps processing events until the box is gone, so a deferred close still passes.
    QTRY_VERIFY(f.window.findChildren<QWidget *>("Form2").isEmpty());
}

void TestWindow::aboutLinkOpensMailAndCloses()
{
    WindowFixture f;
    f.action("ab1")->trigger();
    QWidget *box = f.window.findChild<QWidget *>("Form2");
    auto *link = box->findChild<QLabel *>("Label3");
    // The label shows the address as text, underlined, with a cursor whose hot spot is at (5, 0).
    QCOMPARE(link->text(), "qv@example.org");
    QVERIFY(link->font().underline());
    QCOMPARE(link->cursor().hotSpot(), QPoint(5, 0));
    QTest::mouseClick(link, Qt::LeftButton);

    // The click opens exactly one URL through the fixture's shell.
    QCOMPARE(f.shell.opened.size(), 1);
    const QUrl url = f.shell.opened.first();
    // Percent-encoded UTF-8: a space or a Cyrillic letter is no URL character.
    QCOMPARE(url.toEncoded(),
        "mailto:qv@example.org?Subject=%D0%9E%D1%82%D0%B7%D1%8B%D0%B2%20%D0%BE%20"
        "%D0%BF%D1%80%D0%BE%D0%B3%D1%80%D0%B0%D0%BC%D0%BC%D0%B5%20Quorvane");
    // Decoding the Subject item must give the readable subject, so the encoding is checked against
    // the text and not only against its bytes.
    QCOMPARE(
        QUrlQuery(url).queryItemValue("Subject", QUrl::FullyDecoded), "Отзыв о программе Quorvane");
    // Opening the link also closes the box.
    QTRY_VERIFY(f.window.findChildren<QWidget *>("Form2").isEmpty());
}

void TestWindow::exitQuitsAndClosesAboutBox_data()
{
    QTest::addColumn<bool>("fromMenu");
    // The same expectations apply to the menu's exit and to a close from the window manager.
    QTest::newRow("menu-exit") << true;
    QTest::newRow("window-manager-close") << false;
}

void TestWindow::exitQuitsAndClosesAboutBox()
{
    QFETCH(bool, fromMenu);
    WindowFixture f;
    f.action("ab1")->trigger();
    QVERIFY(f.window.findChild<QWidget *>("Form2")->isVisible());
    // Nothing has quit before the action.
    QCOMPARE(f.shell.quits, 0);
    if (fromMenu)
        f.action("exit")->trigger();
    else
        QVERIFY(f.window.close());
    // Either route asks the shell to quit exactly once and takes the About box with it.
    QCOMPARE(f.shell.quits, 1);
    QTRY_VERIFY(f.window.findChildren<QWidget *>("Form2").isEmpty());
}

QUORVANE_WIDGET_TEST_MAIN(TestWindow)
#include "tst_window.moc"
