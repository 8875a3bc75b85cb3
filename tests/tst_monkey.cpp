// A long, seeded random walk through the real window: section buttons, scroll
// bars, the wheel, every kind of selector, the key prompt answered with bad
// keys, and both exports. After every step an oracle that knows only what the
// widgets show works out the bind line and the summary and compares.
//
//   QUORVANE_MONKEY_SEED     seed of the walk: a number, or "random" for a new
//                            one; by default always the same walk. Printed
//                            either way.
//   QUORVANE_MONKEY_ACTIONS  number of steps (default 3000)
#include "export/exports.h"
#include "ui/layout.h"
#include "widgetmain.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

struct Pick
{
    QString fragment;
    QString caption;
};

// What each radio button stands for, from the item table by way of the page
// rows (the rule values themselves are checked in tst_purchase).
const QHash<QString, Pick> kRadios = [] {
    QHash<QString, Pick> radios;
    for (const ui::ItemRow &row : ui::kItemPlaces) {
        const model::Item &item = *model::findItem(row.item);
        if (item.choice == model::Choice::OneOfGroup)
            radios.insert(row.selector.toString(),
                { "buy " + item.id.toString() + ";", item.caption.toString() });
    }
    return radios;
}();

// What the other team buys in place of a team-only pick, typed from the
// buy menus' pairs, not read from the item table.
const QHash<QString, QString> kCounterparts = { { "Option6", "fiveseven" }, { "Option7", "elite" },
    { "Option23", "tmp" }, { "Option9", "mac10" }, { "Option1", "famas" }, { "Option24", "galil" },
    { "Option14", "m4a1" }, { "Option16", "ak47" }, { "Option15", "aug" }, { "Option17", "sg552" },
    { "Option20", "sg550" }, { "Option21", "g3sg1" } };

// Keys a user might type, most of them awkward.
const QStringList kKeys = {
    "F8",
    "",
    "   ",
    " F6 ",
    "F\"7",
    "a;b",
    QString(10000, u'x'),
    QString::fromUtf8("\xF0\x9F\x98\x80"),
    "F8\t",
    "up\ndown",
    QString::fromUtf8("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"),
    QString(QChar(0)) + "F9",
    "<b>F10</b>",
    QString::fromUtf8("ы"),
    QString::fromUtf8("А5"),
};

const QString kBlank = QStringLiteral("     ");

class Oracle
{
public:
    explicit Oracle(const WindowFixture &f) : m_f(f) { }

    // Called after every step, before anything is compared: the only memory the
    // oracle has is which boxes have ever been ticked and which groups ever had
    // a pick, since the summary keeps a line once written.
    void observe()
    {
        for (const char *box : { "Check3", "Check4", "Check5", "Check6", "Check7" })
            m_everTicked[box] = m_everTicked.value(box) || ticked(box);
        for (const char *frame : { "Frame2", "Frame4", "Frame10" })
            m_everTicked[frame] = m_everTicked.value(frame) || selected(frame);
    }

    QString expectedLine() const
    {
        QString line = QStringLiteral("bind \"%1\" \"").arg(text("Label61"));
        line += fragment("Frame4", QString());
        line += fragment("Frame2", QString());
        if (ticked("Check1"))
            line += "buy primammo;";
        if (ticked("Check2"))
            line += "buy secammo;";
        if (ticked("Check3"))
            line += checked("Option26") ? "buy flashbang;buy flashbang;" : "buy flashbang;";
        if (ticked("Check4"))
            line += "buy hegrenade;";
        if (ticked("Check5"))
            line += "buy smokegrenade;";
        if (ticked("Check6"))
            line += "buy nvgs;";
        if (ticked("Check7"))
            line += "buy defuser;";
        line += fragment("Frame10", QString());
        return line + u'"';
    }

    // Empty when the summary column shows what the selectors say.
    QString summaryMismatch() const
    {
        QStringList wrong;
        const auto expect = [&](const char *label, const QString &caption) {
            if (text(label) != caption)
                wrong.append(QStringLiteral("%1 shows \"%2\", expected \"%3\"")
                                 .arg(label, text(label), caption));
        };
        expect("Label16", caption("Frame2"));
        expect("Label15", caption("Frame4"));
        expect("Label69", caption("Frame10"));
        const bool anyGrenade = m_everTicked.value("Check3") || m_everTicked.value("Check4")
            || m_everTicked.value("Check5");
        expect("Label17", anyGrenade ? "3 - Grenade:" : kBlank);
        expect(
            "Label57", line("Check3", checked("Option26") ? "-flashbang 2шт" : "-flashbang 1шт"));
        expect("Label58", line("Check4", "-hegrenade"));
        expect("Label59", line("Check5", "-smokegrenade"));
        expect("Label75", line("Check6", "5 - NightVision"));
        expect("Label76", line("Check7", "6 - Defuse Kit"));
        if (m_f.find("Frame7")->isHidden() == ticked("Check3"))
            wrong.append("Frame7 visibility does not follow Check3");
        return wrong.join("; ");
    }

private:
    QString text(const char *label) const { return m_f.find<QLabel>(label)->text(); }
    bool ticked(const char *box) const { return m_f.find<QCheckBox>(box)->isChecked(); }
    bool checked(const char *radio) const { return m_f.find<QRadioButton>(radio)->isChecked(); }

    const QRadioButton *selected(const char *frame) const
    {
        for (const QRadioButton *radio : m_f.find(frame)->findChildren<QRadioButton *>()) {
            if (radio->isChecked() && kRadios.contains(radio->objectName()))
                return radio;
        }
        return nullptr;
    }
    QString fragment(const char *frame, const QString &none) const
    {
        const QRadioButton *radio = selected(frame);
        if (!radio)
            return none;
        QString bought = kRadios.value(radio->objectName()).fragment;
        if (ticked("BothTeams") && kCounterparts.contains(radio->objectName()))
            bought += "buy " + kCounterparts.value(radio->objectName()) + ";";
        return bought;
    }
    QString caption(const char *frame) const
    {
        // A ready-made buy can empty a group: its line is then empty, not blank.
        const QRadioButton *radio = selected(frame);
        if (radio)
            return kRadios.value(radio->objectName()).caption;
        return m_everTicked.value(frame) ? QString() : kBlank;
    }
    // A box's own line: its caption while ticked, empty once cleared, blank before.
    QString line(const char *box, const QString &caption) const
    {
        if (ticked(box))
            return caption;
        return m_everTicked.value(box) ? QString() : kBlank;
    }

    const WindowFixture &m_f;
    QHash<QString, bool> m_everTicked;
};

bool encodable(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() < 0x80 || (c.unicode() >= 0x410 && c.unicode() <= 0x44F)
            || c.unicode() == 0x451;
    });
}

QString readLine7(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<no file>");
    const QList<QByteArray> lines = file.readAll().split('\n');
    if (lines.size() != 20)
        return QStringLiteral("<%1 lines>").arg(lines.size() - 1);
    // The keys of the walk use ASCII and a few Cyrillic letters only.
    QString line;
    for (const char byte : lines[6].chopped(1)) {
        const uchar b = uchar(byte);
        line += b < 0x80 ? QChar(b)
            : b >= 0xC0  ? QChar(0x410 + b - 0xC0)
            : b == 0xA8  ? QChar(0x401)
            : b == 0xB8  ? QChar(0x451)
                         : QChar(u'?');
    }
    return line;
}

// An export stops with nothing picked, or with no key once the prompt for
// one is done.
bool exportStops(const WindowFixture &f)
{
    return f.bindLine().endsWith(QLatin1String(" \"\""))
        || f.window.purchase().selection().key.isEmpty();
}

} // namespace

class TestMonkey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpWidgets(); }
    void randomWalk();
};

void TestMonkey::randomWalk()
{
    // One fixed walk unless another is asked for, so that every run of the
    // suite takes the same steps.
    quint32 seed = 18;
    if (const QString asked = qEnvironmentVariable("QUORVANE_MONKEY_SEED"); !asked.isEmpty()) {
        bool number = false;
        seed = asked == QLatin1String("random") ? QRandomGenerator::global()->generate()
                                                : asked.toUInt(&number);
        QVERIFY2(number || asked == QLatin1String("random"),
            "QUORVANE_MONKEY_SEED is neither a number nor \"random\"");
    }
    const int steps = qEnvironmentVariableIsSet("QUORVANE_MONKEY_ACTIONS")
        ? qEnvironmentVariableIntValue("QUORVANE_MONKEY_ACTIONS")
        : 3000;
    qInfo("monkey: seed %u, %d steps (replay with QUORVANE_MONKEY_SEED=%u)", seed, steps, seed);
    QRandomGenerator random(seed);

    WindowFixture f;
    Oracle oracle(f);
    const QString file = f.programDir.filePath(exporting::bindFileName());
    const QList<QAbstractButton *> selectors = [&] {
        QList<QAbstractButton *> all;
        for (QAbstractButton *button : f.window.findChildren<QAbstractButton *>()) {
            if (!qobject_cast<QPushButton *>(button))
                all.append(button);
        }
        return all;
    }();
    const QList<QScrollBar *> bars = f.window.findChildren<QScrollBar *>();
    const QList<QLabel *> labels = f.window.findChildren<QLabel *>();
    const QStringList sectionButtons = { "Command1", "Command2", "Command3", "Command4",
        "Command5" };
    QStringList log;

    for (int step = 0; step < steps; ++step) {
        f.dialogs.calls.clear();
        f.dialogs.answers = { kKeys.at(random.bounded(kKeys.size())) };
        // A name the game does not know: kept as typed, or back to the
        // prompt, which is then cancelled, and the key stays.
        f.dialogs.choices = { random.bounded(2) ? QStringLiteral("Оставить как есть")
                                                : QStringLiteral("Исправить") };
        const QString lineBefore = f.bindLine();
        QString action;

        switch (random.bounded(11)) {
        case 0:
            action = sectionButtons.at(random.bounded(sectionButtons.size()));
            QTest::mouseClick(f.find(action), Qt::LeftButton);
            break;
        case 1: {
            QScrollBar *bar = bars.at(random.bounded(bars.size()));
            const int value = random.bounded(bar->maximum() + 101) - 50;
            action = QStringLiteral("%1=%2").arg(bar->objectName()).arg(value);
            bar->setValue(value);
            break;
        }
        case 2: {
            QWidget *viewport = bars.at(random.bounded(bars.size()))->parentWidget();
            const int delta = random.bounded(2) ? 120 : -120;
            action = QStringLiteral("wheel %1 %2").arg(viewport->objectName()).arg(delta);
            QWheelEvent wheel(QPointF(100, 100), viewport->mapToGlobal(QPointF(100, 100)), QPoint(),
                QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &wheel);
            break;
        }
        case 3:
        case 4:
        case 5: {
            // Only what a user can reach: a selector on the open page.
            QAbstractButton *button = selectors.at(random.bounded(selectors.size()));
            action = "click " + button->objectName();
            if (button->isVisible())
                QVERIFY(f.clickSelector(button->objectName()));
            else
                action += " (hidden, skipped)";
            break;
        }
        case 6: {
            QLabel *label = labels.at(random.bounded(labels.size()));
            action = "click label " + label->objectName();
            QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
            QCOMPARE(f.bindLine(), lineBefore);
            break;
        }
        case 7: {
            auto *keyButton = f.find("Command6");
            action = "назначить";
            if (keyButton->isVisible())
                QTest::mouseClick(keyButton, Qt::LeftButton);
            else
                action += " (hidden, skipped)";
            break;
        }
        case 8: {
            action = "create";
            const QString clipboardBefore = f.clipboard.text;
            f.action("create")->trigger();
            if (exportStops(f)) {
                QCOMPARE(f.clipboard.text, clipboardBefore);
                break;
            }
            QCOMPARE(f.dialogs.titles().last(), "Создание бинда");
            QCOMPARE(f.clipboard.text, f.bindLine());
            break;
        }
        case 10:
            action = QStringLiteral("buy%1").arg(random.bounded(5) + 1);
            f.action(action)->trigger();
            break;
        case 9:
            action = "save";
            QFile::remove(file);
            f.action("save")->trigger();
            if (exportStops(f)) {
                QVERIFY(!QFile::exists(file));
            } else if (encodable(f.bindLine())) {
                QCOMPARE(f.dialogs.titles().last(), "Сохранение бинда в txt");
                QCOMPARE(readLine7(file), f.bindLine());
            } else {
                QCOMPARE(f.dialogs.titles().last(), "Ошибка");
                QVERIFY(!QFile::exists(file));
            }
            break;
        }

        log.append(QStringLiteral("%1: %2").arg(step).arg(action.left(80)));
        if (log.size() > 12)
            log.removeFirst();
        oracle.observe();
        const QString where = QStringLiteral("seed %1, step %2; last steps:\n  %3")
                                  .arg(seed)
                                  .arg(step)
                                  .arg(log.join("\n  "));
        QVERIFY2(f.bindLine() == oracle.expectedLine(),
            qPrintable(QStringLiteral("line \"%1\", widgets say \"%2\"; %3")
                           .arg(f.bindLine().left(200), oracle.expectedLine().left(200), where)));
        const QString mismatch = oracle.summaryMismatch();
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch + "; " + where));
    }
}

QUORVANE_WIDGET_TEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
