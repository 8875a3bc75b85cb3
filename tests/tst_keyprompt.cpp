// The key prompt, driven as a player drives it: keys with their scan codes
// as the desktop reports them, mouse buttons and the wheel; and the prompt
// with the boxes about the name typed, as they follow each other.
#include "model/purchase.h"
#include "nextbox.h"
#include "platform/keyboard.h"
#include "platform/qtservices.h"
#include "ui/keyprompt.h"
#include "ui/program.h"
#include "widgetmain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QWheelEvent>

namespace {

const QString kPrompt = QString(85, u' ') + QStringLiteral("Введите желаемую кнопку.")
    + QString(34, u' ') + QStringLiteral("Можно также Enter, F7 и т.д.");

// A prompt on screen with "old" in its field.
struct Prompt
{
    ui::KeyPromptDialog dialog{ QStringLiteral("Назначение кнопки"), kPrompt };

    Prompt()
    {
        dialog.show();
        dialog.activateWindow();
        field()->setText(QStringLiteral("old"));
        field()->setFocus();
    }
    QLineEdit *field() const { return dialog.findChild<QLineEdit *>("keyField"); }
    QPushButton *button(const char *name) const { return dialog.findChild<QPushButton *>(name); }
    QString status() const { return dialog.findChild<QLabel *>("listenStatus")->text(); }

    // From the field, as the keyboard gets there: Tab, then Space.
    void listen() const
    {
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        QCOMPARE(dialog.focusWidget(), button("listenButton"));
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Space);
        QVERIFY(dialog.isListening());
    }
};

// A key press as the desktop sends it, with the scan code of the desktop
// the test runs on.
void pressKey(QWidget *to, int key, Qt::KeyboardModifiers modifiers, quint32 xkb, quint32 windows,
    const QString &text = QString())
{
    const quint32 scanCode = platform::windowsScanCodes() ? windows : xkb;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, scanCode, 0, 0, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, scanCode, 0, 0, text);
    QApplication::sendEvent(to, &release);
}

// Whether a label's or a button's text fits inside it in its own font.
bool textFits(const QWidget *widget, const QString &text, bool wrapped, QString *why)
{
    const QRect box = widget->contentsRect();
    const QRect used = widget->fontMetrics().boundingRect(
        box, Qt::AlignLeft | (wrapped ? Qt::TextWordWrap : 0), text);
    *why = QStringLiteral("\"%1\" needs %2x%3 in %4x%5")
               .arg(text)
               .arg(used.width())
               .arg(used.height())
               .arg(box.width())
               .arg(box.height());
    return used.width() <= box.width() && used.height() <= box.height();
}

void pressButton(QWidget *on, Qt::MouseButton button)
{
    const QPointF local = QRectF(on->rect()).center();
    const QPointF global = on->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
    QApplication::sendEvent(on, &press);
    QMouseEvent release(
        QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(on, &release);
}

} // namespace

class TestKeyPrompt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ui::prepareApplication(); }
    void looksAsBefore();
    void buttonsWithoutIcons();
    void pressedKeys_data();
    void pressedKeys();
    void mouse_data();
    void mouse();
    void keyWithoutName();
    void escapeStopsListening();
    void returnConfirmsPressedKey();
    void clickThatGaveTheKeyPressesNothing();
    void captionsFit_data();
    void captionsFit();
    void cancelIsNotEmpty_data();
    void cancelIsNotEmpty();
    void boxesLeadBackToThePrompt_data();
    void boxesLeadBackToThePrompt();
    void emptyAnswerKeepsTheKey_data();
    void emptyAnswerKeepsTheKey();
};

// «ОК» and «Отмена» are words alone, as in the program's other boxes, even
// where the desktop's style gives a button box's buttons icons (as Linux
// desktops do, and Qt's offscreen platform does not).
void TestKeyPrompt::buttonsWithoutIcons()
{
    class IconStyle : public QProxyStyle
    {
    public:
        IconStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) { }
        int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
            QStyleHintReturn *returned) const override
        {
            if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
                return 1;
            return QProxyStyle::styleHint(hint, option, widget, returned);
        }
    };
    QApplication::setStyle(new IconStyle);
    QDialogButtonBox plain(QDialogButtonBox::Ok);
    const bool styleGivesIcons = !plain.button(QDialogButtonBox::Ok)->icon().isNull();
    QStringList withIcons;
    {
        Prompt p;
        for (const char *name : { "okButton", "cancelButton" }) {
            if (!p.button(name)->icon().isNull())
                withIcons.append(name);
        }
    }
    ui::prepareApplication();
    QVERIFY(styleGivesIcons);
    QCOMPARE(withIcons, QStringList());
}

void TestKeyPrompt::looksAsBefore()
{
    Prompt p;
    QCOMPARE(p.dialog.windowTitle(), "Назначение кнопки");
    QVERIFY(p.dialog.findChildren<QLabel *>().first()->text()
        == "Введите желаемую кнопку.\nМожно также Enter, F7 и т.д.");
    QCOMPARE(p.button("listenButton")->text(), "Нажать клавишу…");
    QCOMPARE(p.button("okButton")->text(), "ОК");
    QCOMPARE(p.button("cancelButton")->text(), "Отмена");
    QVERIFY(p.button("okButton")->isDefault());
    QCOMPARE(p.status(), QString());
    // Return on the button starts listening as Space does (listen()).
    QTest::keyClick(p.dialog.focusWidget(), Qt::Key_Tab);
    QTest::keyClick(p.dialog.focusWidget(), Qt::Key_Return);
    QVERIFY(p.dialog.isListening());
    QVERIFY(p.dialog.isVisible());
    QCOMPARE(p.status(), "Нажмите клавишу или кнопку мыши…");
    // Typing a name still works: the field is an ordinary one.
    QCOMPARE(p.field()->text(), "old");
}

// Keys as the desktop reports them: Qt key, modifiers (the keypad flag among
// them), the XKB keycode and the Windows scan code.
void TestKeyPrompt::pressedKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<uint>("xkb");
    QTest::addColumn<uint>("windows");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");

    const int pad = int(Qt::KeypadModifier);
    const int shift = int(Qt::ShiftModifier);
    // clang-format off
    QTest::newRow("f5")                  << int(Qt::Key_F5)      << 0     <<  71u << 0x03Fu << ""  << "F5";
    QTest::newRow("russian-ef-gives-a")  << 0x0424               << 0     <<  38u << 0x01Eu << "ф" << "a";
    QTest::newRow("russian-zhe-gives-semicolon") << 0x0416       << 0     <<  47u << 0x027u << "ж" << "SEMICOLON";
    QTest::newRow("m")                   << int(Qt::Key_M)       << 0     <<  58u << 0x032u << "m" << "m";
    QTest::newRow("pad-end-numlock-off") << int(Qt::Key_End)     << pad   <<  87u << 0x04Fu << ""  << "KP_END";
    QTest::newRow("pad-1-numlock-on")    << int(Qt::Key_1)       << pad   <<  87u << 0x04Fu << "1" << "KP_END";
    QTest::newRow("pad-enter")           << int(Qt::Key_Enter)   << pad   << 104u << 0x11Cu << "\r" << "KP_ENTER";
    QTest::newRow("enter")               << int(Qt::Key_Return)  << 0     <<  36u << 0x01Cu << "\r" << "ENTER";
    QTest::newRow("tab-does-not-move-on") << int(Qt::Key_Tab)    << 0     <<  23u << 0x00Fu << "\t" << "TAB";
    QTest::newRow("space")               << int(Qt::Key_Space)   << 0     <<  65u << 0x039u << " " << "SPACE";
    QTest::newRow("left-shift")          << int(Qt::Key_Shift)   << shift <<  50u << 0x02Au << ""  << "SHIFT";
    QTest::newRow("right-shift")         << int(Qt::Key_Shift)   << shift <<  62u << 0x036u << ""  << "RSHIFT";
    QTest::newRow("right-ctrl")          << int(Qt::Key_Control) << int(Qt::ControlModifier) << 105u << 0x11Du << "" << "RCTRL";
    QTest::newRow("left-alt")            << int(Qt::Key_Alt)     << int(Qt::AltModifier)     <<  64u << 0x038u << "" << "ALT";
    QTest::newRow("right-alt")           << int(Qt::Key_AltGr)   << 0     << 108u << 0x138u << ""  << "RALT";
    QTest::newRow("backquote")           << int(Qt::Key_QuoteLeft) << 0   <<  49u << 0x029u << "ё" << "`";
    // clang-format on
}

void TestKeyPrompt::pressedKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(uint, xkb);
    QFETCH(uint, windows);
    QFETCH(QString, text);
    QFETCH(QString, name);

    Prompt p;
    p.listen();
    pressKey(p.dialog.focusWidget(), key, Qt::KeyboardModifiers(modifiers), xkb, windows, text);
    QCOMPARE(p.field()->text(), name);
    QVERIFY(!p.dialog.isListening());
    QCOMPARE(p.status(), QString());
    // Return now confirms.
    QCOMPARE(p.dialog.focusWidget(), p.button("okButton"));
    QVERIFY(p.dialog.isVisible());
}

// Buttons and the wheel inside the prompt, wherever the pointer is.
void TestKeyPrompt::mouse_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("wheel");
    QTest::addColumn<QString>("name");

    QTest::newRow("left") << int(Qt::LeftButton) << 0 << "MOUSE1";
    QTest::newRow("right") << int(Qt::RightButton) << 0 << "MOUSE2";
    QTest::newRow("middle") << int(Qt::MiddleButton) << 0 << "MOUSE3";
    QTest::newRow("side-4") << int(Qt::BackButton) << 0 << "MOUSE4";
    QTest::newRow("side-5") << int(Qt::ForwardButton) << 0 << "MOUSE5";
    QTest::newRow("wheel-up") << int(Qt::NoButton) << 120 << "MWHEELUP";
    QTest::newRow("wheel-down") << int(Qt::NoButton) << -120 << "MWHEELDOWN";
    QTest::newRow("touchpad-nudge-down") << int(Qt::NoButton) << -3 << "MWHEELDOWN";
}

void TestKeyPrompt::mouse()
{
    QFETCH(int, button);
    QFETCH(int, wheel);
    QFETCH(QString, name);

    Prompt p;
    p.listen();
    QWidget *target = p.field();
    if (button != Qt::NoButton) {
        pressButton(target, Qt::MouseButton(button));
    } else {
        const QPointF local(10, 5);
        QWheelEvent turn(local, target->mapToGlobal(local), QPoint(), QPoint(0, wheel),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &turn);
    }
    QCOMPARE(p.field()->text(), name);
    QVERIFY(!p.dialog.isListening());
    QCOMPARE(p.dialog.focusWidget(), p.button("okButton"));
}

// Print Screen, a media key, a sixth mouse button: the game has no name.
void TestKeyPrompt::keyWithoutName()
{
    Prompt p;
    p.listen();
    pressKey(p.dialog.focusWidget(), Qt::Key_Print, {}, 107, 0x137);
    QCOMPARE(p.field()->text(), "old");
    QCOMPARE(p.status(), "У этой клавиши нет названия в игре. Нажмите другую…");
    QVERIFY(p.dialog.isListening());
    pressKey(p.dialog.focusWidget(), Qt::Key_VolumeUp, {}, 123, 0x130);
    pressButton(p.field(), Qt::ExtraButton3);
    QCOMPARE(p.field()->text(), "old");
    QVERIFY(p.dialog.isListening());
    pressKey(p.dialog.focusWidget(), Qt::Key_F6, {}, 72, 0x040);
    QCOMPARE(p.field()->text(), "F6");
}

void TestKeyPrompt::escapeStopsListening()
{
    Prompt p;
    p.listen();
    pressKey(p.dialog.focusWidget(), Qt::Key_Escape, {}, 9, 0x001);
    QVERIFY(!p.dialog.isListening());
    QCOMPARE(p.field()->text(), "old");
    QCOMPARE(p.status(), "Ожидание отменено");
    // Only listening stopped: the prompt is still open, back at its field,
    // so that Return confirms what the field holds.
    QVERIFY(p.dialog.isVisible());
    QCOMPARE(p.dialog.focusWidget(), p.field());
    QCOMPARE(p.dialog.result(), int(QDialog::Rejected));
    QTest::keyClick(p.dialog.focusWidget(), Qt::Key_Return);
    QVERIFY(!p.dialog.isListening());
    QCOMPARE(p.dialog.result(), int(QDialog::Accepted));
}

void TestKeyPrompt::returnConfirmsPressedKey()
{
    Prompt p;
    p.listen();
    pressKey(p.dialog.focusWidget(), Qt::Key_F7, {}, 73, 0x041);
    QTest::keyClick(p.dialog.focusWidget(), Qt::Key_Return);
    QVERIFY(!p.dialog.isVisible());
    QCOMPARE(p.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(p.dialog.keyName(), "F7");
}

// Clicking «Отмена» while listening gives MOUSE1; letting go of the button
// must not then cancel the prompt.
void TestKeyPrompt::clickThatGaveTheKeyPressesNothing()
{
    Prompt p;
    p.listen();
    QPushButton *cancel = p.button("cancelButton");
    QTest::mouseClick(cancel, Qt::LeftButton);
    QCOMPARE(p.field()->text(), "MOUSE1");
    QVERIFY(p.dialog.isVisible());
    // The next click is an ordinary one.
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(!p.dialog.isVisible());
    QCOMPARE(p.dialog.result(), int(QDialog::Rejected));
}

// Every text the prompt shows fits where it shows it: the buttons' captions,
// and the listening line in each of its states.
void TestKeyPrompt::captionsFit_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("idle") << "idle";
    QTest::newRow("listening") << "listening";
    QTest::newRow("no-name") << "no-name";
    QTest::newRow("stopped") << "stopped";
}

void TestKeyPrompt::captionsFit()
{
    QFETCH(QString, state);
    Prompt p;
    if (state != "idle")
        p.listen();
    if (state == "no-name")
        pressKey(p.dialog.focusWidget(), Qt::Key_Print, {}, 107, 0x137);
    if (state == "stopped")
        pressKey(p.dialog.focusWidget(), Qt::Key_Escape, {}, 9, 0x001);
    p.dialog.layout()->activate();

    QString why;
    auto *status = p.dialog.findChild<QLabel *>("listenStatus");
    QVERIFY2(textFits(status, status->text(), true, &why), qPrintable(why));
    QVERIFY(p.dialog.rect().contains(status->geometry()));
    for (const char *name : { "listenButton", "okButton", "cancelButton" }) {
        QPushButton *button = p.button(name);
        QVERIFY(button->isVisible());
        QVERIFY2(textFits(button, button->text(), false, &why), qPrintable(why));
    }
}

// On the desktop: Cancel answers nothing, OK with an empty field an empty
// name. The field opens with the name given, selected, so that typing
// replaces it.
void TestKeyPrompt::cancelIsNotEmpty_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("answered");

    QTest::newRow("cancel") << "cancelButton"
                            << ""
                            << "F5" << false;
    QTest::newRow("ok-empty") << "okButton"
                              << ""
                              << "" << true;
    QTest::newRow("ok-typed") << "okButton"
                              << ""
                              << "F5" << true;
    QTest::newRow("typing-replaces-the-name-given") << "okButton"
                                                    << "Esc"
                                                    << "F8" << true;
    QTest::newRow("name-given-kept") << "okButton"
                                     << "Esc"
                                     << "" << true;
}

void TestKeyPrompt::cancelIsNotEmpty()
{
    QFETCH(QString, button);
    QFETCH(QString, given);
    QFETCH(QString, typed);
    QFETCH(bool, answered);

    QString opened;
    QString selected;
    bool fieldFocused = false;
    NextBox<ui::KeyPromptDialog> next([&](ui::KeyPromptDialog *dialog) {
        auto *field = dialog->findChild<QLineEdit *>("keyField");
        opened = field->text();
        selected = field->selectedText();
        fieldFocused = dialog->focusWidget() == field;
        QTest::keyClicks(field, typed);
        QTest::mouseClick(dialog->findChild<QPushButton *>(qPrintable(button)), Qt::LeftButton);
    });
    ui::QtKeyPrompt prompt;
    const std::optional<QString> answer = prompt.askKey("Назначение кнопки", kPrompt, given);
    const QString problem = next.outcome();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    QCOMPARE(opened, given);
    QCOMPARE(selected, given);
    QVERIFY(fieldFocused);
    QCOMPARE(answer.has_value(), answered);
    if (answered)
        QCOMPARE(*answer, typed.isEmpty() ? given : typed);
}

// The real prompt and boxes from "назначить", on a key set before: a name
// typed and confirmed with Return, a key pressed in the box that follows,
// and what comes of it. Every box leads back to the prompt with the name in
// it, selected, except the offer of a likely key taken with Return; only
// «Отмена» in the prompt ends it.
void TestKeyPrompt::boxesLeadBackToThePrompt_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key"); // pressed in the box
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("defaultButton");
    QTest::addColumn<QString>("stored"); // empty when the prompt comes back

    const int ret = Qt::Key_Return;
    const int esc = Qt::Key_Escape;
    const QString check = QStringLiteral("Проверка клавиши");
    const QString reserved = QStringLiteral("Клавиша недоступна");
    const QString taken = QStringLiteral("Клавиша занята");
    // clang-format off
    QTest::newRow("unknown-return")  << "Shift+F5" << ret << check    << "Исправить"      << "";
    QTest::newRow("unknown-escape")  << "Shift+F5" << esc << check    << "Исправить"      << "";
    QTest::newRow("likely-return")   << "А8"       << ret << check    << "Назначить F8"   << "F8";
    QTest::newRow("likely-escape")   << "А8"       << esc << check    << "Назначить F8"   << "";
    QTest::newRow("reserved-return") << "Esc"      << ret << reserved << "ОК"             << "";
    QTest::newRow("reserved-escape") << "ё"        << esc << reserved << "ОК"             << "";
    QTest::newRow("taken-return")    << "w"        << ret << taken    << "Выбрать другую" << "";
    QTest::newRow("taken-escape")    << "w"        << esc << taken    << "Выбрать другую" << "";
    QTest::newRow("quote-return")    << "F6\""     << ret << "Ошибка" << "ОК"             << "";
    QTest::newRow("quote-escape")    << "F6\""     << esc << "Ошибка" << "ОК"             << "";
    // clang-format on
}

void TestKeyPrompt::boxesLeadBackToThePrompt()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, title);
    QFETCH(QString, defaultButton);
    QFETCH(QString, stored);

    QString shownTitle;
    QString shownDefault;
    QString field;
    QString selected;
    NextBox<ui::KeyPromptDialog> next([&](ui::KeyPromptDialog *prompt) {
        auto *edit = prompt->findChild<QLineEdit *>("keyField");
        edit->insert(typed);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    next.then<QMessageBox>([&](QMessageBox *box) {
        shownTitle = box->windowTitle();
        // A box with one button needs no default of its own: Return presses it.
        const QList<QAbstractButton *> buttons = box->buttons();
        if (box->defaultButton())
            shownDefault = box->defaultButton()->text();
        else if (buttons.size() == 1)
            shownDefault = buttons.first()->text();
        QTest::keyClick(box, Qt::Key(key));
    });
    if (stored.isEmpty()) {
        next.then<ui::KeyPromptDialog>([&](ui::KeyPromptDialog *prompt) {
            auto *edit = prompt->findChild<QLineEdit *>("keyField");
            field = edit->text();
            selected = edit->selectedText();
            prompt->findChild<QPushButton *>("cancelButton")->click();
        });
    }

    model::Purchase purchase;
    purchase.setKey(QStringLiteral("KP_END"));
    platform::QtDialogs dialogs;
    ui::QtKeyPrompt prompt;
    const bool changed = exporting::promptBuyKey(purchase, dialogs, prompt);
    const QString problem = next.outcome();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    QCOMPARE(shownTitle, title);
    QCOMPARE(shownDefault, defaultButton);
    QCOMPARE(field, stored.isEmpty() ? typed : QString());
    QCOMPARE(selected, field);
    QCOMPARE(changed, !stored.isEmpty());
    QCOMPARE(purchase.selection().key, stored.isEmpty() ? "KP_END" : stored);
}

// OK with nothing in the field is Cancel: the key set before stays, and an
// export without a key stops. Each row: the names confirmed in the prompt
// one after the other, with Return in every box between them.
void TestKeyPrompt::emptyAnswerKeepsTheKey_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("key"); // set before

    QTest::newRow("empty-field") << QStringList{ "" } << "KP_END";
    QTest::newRow("taken-key-then-emptied") << QStringList{ "w", "" } << "KP_END";
    QTest::newRow("only-spaces") << QStringList{ "   " } << "KP_END";
    QTest::newRow("export-without-key") << QStringList{ "w", "" } << "";
}

void TestKeyPrompt::emptyAnswerKeepsTheKey()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, key);

    const bool withoutKey = key.isEmpty();
    BoxScript next;
    if (withoutKey)
        next.then<QMessageBox>([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Return); });
    for (qsizetype i = 0; i < typed.size(); ++i) {
        if (i > 0)
            next.then<QMessageBox>([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Return); });
        next.then<ui::KeyPromptDialog>([name = typed.at(i)](ui::KeyPromptDialog *prompt) {
            auto *edit = prompt->findChild<QLineEdit *>("keyField");
            // Typing replaces what the prompt came back with.
            if (name.isEmpty())
                QTest::keyClick(edit, Qt::Key_Backspace);
            edit->insert(name);
            QTest::keyClick(edit, Qt::Key_Return);
        });
    }

    model::Purchase purchase;
    purchase.setKey(key);
    platform::QtDialogs dialogs;
    ui::QtKeyPrompt prompt;
    const bool answered = withoutKey ? exporting::ensureBuyKey(purchase, dialogs, prompt)
                                     : exporting::promptBuyKey(purchase, dialogs, prompt);
    const QString problem = next.outcome();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    QVERIFY(!answered);
    QCOMPARE(purchase.selection().key, key);
}

QUORVANE_WIDGET_TEST_MAIN(TestKeyPrompt)
#include "tst_keyprompt.moc"
