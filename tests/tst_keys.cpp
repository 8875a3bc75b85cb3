// The game's key names: what a player types for a key, what a pressed key is
// called, and what the game does with each key. The mouse is tested through
// the prompt (tst_keyprompt).
#include "model/gamekeys.h"
#include "model/keynames.h"
#include "model/keypress.h"

#include <QMap>
#include <QSet>
#include <QTest>

// Data-driven QtTest cases: for each slot with a `_data` twin, QtTest runs the slot once per row
// of that table. QFETCH reads the row's columns by name and type, so a column renamed or retyped
// in one place fails at run time, not at compile time.
class TestKeys : public QObject
{
    Q_OBJECT

private slots:
    void typedNames_data();
    void typedNames();
    void keyNames_data();
    void keyNames();
    void pressedKeys_data();
    void pressedKeys();
    // Has no data table: it walks every scan code of both desktops in one pass and checks the
    // naming tables against each other.
    void everyScanCodeNamesAGameKey();
    void keyUses_data();
    void keyUses();
};

// How Russian players write keys, and what the prompt makes of each: the key
// it takes silently or offers, or nothing. ESCAPE and ` are the keys the
// game keeps: the prompt refuses them, by whatever name they come
// (tst_buykey).
void TestKeys::typedNames_data()
{
    // `typed` is what the player enters. `key` is the game spelling the prompt ends up with,
    // whether it takes the name silently or offers it as a guess. An empty `key` means neither
    // happens.
    QTest::addColumn<QString>("typed");
    // Rows that name ESCAPE or ` still pass here, because this test checks only the naming; the
    // refusal of kept keys is checked in tst_buykey.
    QTest::addColumn<QString>("key");

    // clang-format off
    const QList<std::pair<const char *, const char *>> rows = {
        {"F5", "F5"}, {"f5", "F5"}, {"F 5", "F5"}, {"Ф5", "F5"}, {"ф12", "F12"}, {"А5", "F5"},
        {"F5;", "F5"}, {" F5 ", "F5"}, {"Num 0", "KP_INS"}, {"Num 1", "KP_END"},
        {"NumPad 5", "KP_5"}, {"Numpad 9", "KP_PGUP"}, {"Num Plus", "KP_PLUS"},
        {"Num Minus", "KP_MINUS"}, {"Num +", "KP_PLUS"}, {"Num *", "KP_MULTIPLY"},
        {"Num /", "KP_SLASH"}, {"Num Del", "KP_DEL"}, {"Num Ins", "KP_INS"},
        {"Num Home", "KP_HOME"}, {"Num Enter", "KP_ENTER"}, {"Нум Энтер", "KP_ENTER"},
        {"Enter на цифровой клавиатуре", "KP_ENTER"}, {"KP_1", "KP_END"}, {"kp_ins", "KP_INS"},
        {"NumLock", "NUMLOCK"}, {"NumLk", "NUMLOCK"}, {"Mouse4", "MOUSE4"}, {"Mouse 5", "MOUSE5"},
        {"MB4", "MOUSE4"}, {"Mouse Button 4", "MOUSE4"}, {"XButton1", "MOUSE4"},
        {"XButton2", "MOUSE5"}, {"Мышь 4", "MOUSE4"}, {"мышка 4", "MOUSE4"},
        {"кнопка мыши 5", "MOUSE5"}, {"боковая кнопка мыши", "MOUSE4"},
        {"средняя кнопка мыши", "MOUSE3"}, {"СКМ", "MOUSE3"}, {"колесо вверх", "MWHEELUP"},
        {"колесико вверх", "MWHEELUP"}, {"колёсико вниз", "MWHEELDOWN"},
        {"Wheel Down", "MWHEELDOWN"}, {"mwheelup", "MWHEELUP"}, {"Колесо мыши вверх", "MWHEELUP"},
        {"Пробел", "SPACE"}, {"Space", "SPACE"}, {"Enter", "ENTER"}, {"Ентер", "ENTER"},
        {"Энтер", "ENTER"}, {"Return", "ENTER"}, {"Бэкспейс", "BACKSPACE"},
        {"Бекспейс", "BACKSPACE"}, {"Backspace", "BACKSPACE"}, {"Tab", "TAB"}, {"Таб", "TAB"},
        {"Shift", "SHIFT"}, {"Left Shift", "SHIFT"}, {"левый шифт", "SHIFT"},
        {"Правый шифт", "RSHIFT"}, {"Right Shift", "RSHIFT"}, {"RShift", "RSHIFT"},
        {"Ctrl", "CTRL"}, {"Left Ctrl", "CTRL"}, {"Левый Ctrl", "CTRL"}, {"правый ctrl", "RCTRL"},
        {"Правый контрол", "RCTRL"}, {"Alt", "ALT"}, {"правый Alt", "RALT"}, {"AltGr", "RALT"},
        {"Caps Lock", "CAPSLOCK"}, {"Капслок", "CAPSLOCK"}, {"Insert", "INS"}, {"Ins", "INS"},
        {"Delete", "DEL"}, {"Home", "HOME"}, {"End", "END"}, {"Page Up", "PGUP"},
        {"PgDn", "PGDN"}, {"Page Down", "PGDN"}, {"Up", "UPARROW"}, {"Стрелка вверх", "UPARROW"},
        {";", "SEMICOLON"}, {"ж", "SEMICOLON"}, {"Pause", "PAUSE"}, {"Pause Break", "PAUSE"},
        {"Scroll Lock", "SCROLLLOCK"}, {"ь", "m"}, {"v", "v"}, {"x", "x"}, {"Win", "LWIN"},
        {"Menu", "APP"}, {"Запятая", ","}, {"Точка с запятой", "SEMICOLON"},
        {"Apostrophe", "'"}, {"Pause/Break", "PAUSE"}, {"Вставка", "INS"},
        {"прокрутка вниз", "MWHEELDOWN"},
        // Hyphens, underscores and spaces inside a name are all one.
        {"F-5", "F5"}, {"kp-end", "KP_END"}, {"KP END", "KP_END"}, {"kpend", "KP_END"},
        {"Page-Up", "PGUP"},
        // The console's own word, and the prefix of the game's code.
        {"bind F5", "F5"}, {"BIND  kp_end;", "KP_END"}, {"KEY_F5", "F5"}, {"key_mwheelup", "MWHEELUP"},
        // A letter wrong, swapped, missing or doubled in four or more.
        {"MWHELLDOWN", "MWHEELDOWN"}, {"MOUES4", "MOUSE4"}, {"MWHEELDWN", "MWHEELDOWN"},
        {"Spacce", "SPACE"}, {"Пробле", "SPACE"}, {"SEMICOLUMN", "SEMICOLON"},
        // Too short to guess, a slip from five keys at once, a combination,
        // a key the game lacks.
        {"Ent", ""}, {"Mouse", ""}, {"Ctrl+F5", ""}, {"F13", ""},
        // The keys the game keeps, by their everyday names.
        {"Esc", "ESCAPE"}, {"Escape", "ESCAPE"}, {"Эск", "ESCAPE"}, {"Эскейп", "ESCAPE"},
        {"Ескейп", "ESCAPE"}, {"~", "`"}, {"Tilde", "`"}, {"Тильда", "`"}, {"ё", "`"},
        {"Ё", "`"},
    };
    // clang-format on
    for (const auto &[typed, key] : rows)
        QTest::addRow("%s", typed) << QString::fromUtf8(typed) << QString::fromUtf8(key);
}

// Shows the prompt's two steps in order. A name taken silently wins, and only when none is taken
// does the likely guess count. Example: "MOUES4" cannot be taken, because "MOUSE4" is not inside
// it, so the answer is the guess "MOUSE4".
void TestKeys::typedNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, key);
    const QString taken = model::typedKeyName(typed);
    // If both steps give nothing, the answer is empty and the row's `key` must be empty too, as
    // for "Ent", "Ctrl+F5" or "F13".
    const QString answer = taken.isEmpty() ? model::likelyKeyName(typed) : taken;
    // The answer passes through gameKeySpelling so the row can state the console's own form
    // whatever case the answer came in.
    QCOMPARE(model::gameKeySpelling(answer), key);
    // Silent taking may only strip what surrounds the name. " F5 " and "F5;" give "F5", which
    // occurs in the input. "F 5" does not contain "F5", so it can only be offered, never taken.
    if (!taken.isEmpty()) {
        // Taken silently: only the slips around the name go.
        QVERIFY(typed.contains(taken, Qt::CaseInsensitive));
        // A name taken silently must already be in final spelling, with no further normalisation.
        QCOMPARE(taken, key);
    }
}

// What the game knows, as it compares names, and the key offered for a name
// it does not.
void TestKeys::keyNames_data()
{
    // `spelling` is the game's form when the name is known exactly as typed, up to ASCII case; it
    // is empty otherwise. `taken` is what typedKeyName accepts without asking, and `likely` is
    // what likelyKeyName offers.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("spelling");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("likely");
    // U+212A (Kelvin sign) lower-cases to ASCII 'k' under Unicode rules, and U+0131 (dotless i)
    // upper-cases to 'I'. They show that only ASCII case folding makes a name known.
    const QString kelvin(QChar(0x212A));
    const QString dotlessI(QChar(0x0131));
    // clang-format off
    QTest::newRow("known-odd-case")                << "mWheelDown" << "MWHEELDOWN" << "MWHEELDOWN" << "MWHEELDOWN";
    // Letter keys are spelled in lower case, so "M" is known and given back as "m".
    QTest::newRow("known-capital-letter")          << "M"          << "m"          << "m"          << "m";
    // joy32 is the highest joystick button that is known; joy33 is not known.
    QTest::newRow("known-last-joystick-button")    << "joy32"      << "JOY32"      << "JOY32"      << "JOY32";
    QTest::newRow("known-backslash")               << "\\"         << "\\"         << "\\"         << "\\";
    // Word keys go the other way: any case is known and comes back upper case.
    QTest::newRow("known-word-lower-case")         << "semicolon"  << "SEMICOLON"  << "SEMICOLON"  << "SEMICOLON";
    QTest::newRow("escape-known")                  << "escape"     << "ESCAPE"     << "ESCAPE"     << "ESCAPE";
    QTest::newRow("backquote-known")               << "`"          << "`"          << "`"          << "`";
    // The console folds ASCII letters only.
    QTest::newRow("kelvin-sign-not-k")             << kelvin       << ""           << ""           << "k";
    QTest::newRow("dotless-i-not-i")               << dotlessI     << ""           << ""           << "";
    QTest::newRow("no-joy33")                      << "JOY33"      << ""           << ""           << "";
    QTest::newRow("no-mouse6")                     << "Mouse 6"    << ""           << ""           << "";
    // Tabs count as surrounding space: "\tF5\t" is not known as typed, but F5 is taken silently.
    QTest::newRow("tab-around-trimmed")            << "\tF5\t"     << ""           << "F5"         << "F5";
    QTest::newRow("spaces-before-semicolon")       << " F5 ; "     << ""           << "F5"         << "F5";
    // A single trailing semicolon is a slip around the name, but two of them make the input
    // neither taken nor offered.
    QTest::newRow("two-semicolons-offered")        << "F5;;"       << ""           << ""           << "";
    QTest::newRow("only-spaces")                   << "   "        << ""           << ""           << "";
    // A lone ";" is the semicolon key itself, so it is offered as SEMICOLON rather than trimmed
    // away to nothing.
    QTest::newRow("semicolon-alone")               << ";"          << ""           << ""           << "SEMICOLON";
    // Rows typed with the Russian layout left on. "Х" sits where "[" is, and whole words map
    // letter by letter, so "Утеук" offers ENTER.
    QTest::newRow("layout-bracket")                << "Х"          << ""           << ""           << "[";
    QTest::newRow("layout-word")                   << "Утеук"      << ""           << ""           << "ENTER";
    QTest::newRow("layout-escape")                 << "Уыс"        << ""           << ""           << "ESCAPE";
    // The console word and the code prefix are stripped only when a key name follows; on their own
    // they leave nothing to offer.
    QTest::newRow("bind-alone-is-no-slip")         << "bind"       << ""           << ""           << "";
    QTest::newRow("key-prefix-alone")              << "KEY_"       << ""           << ""           << "";
    // Hyphens inside a name are separators, yet a lone "-" is a key of its own and is known
    // directly.
    QTest::newRow("hyphen-key-kept")               << "-"          << "-"          << "-"          << "-";
    // Unlike "Num +" or "Num *", this keypad name is only offered, never taken silently.
    QTest::newRow("pad-minus-after-space")         << "Num -"      << ""           << ""           << "KP_MINUS";
    QTest::newRow("slip-of-a-russian-alias")       << "Пробл"      << ""           << ""           << "SPACE";
    // One slip in a long name is guessed, but two slips in the same name give nothing.
    QTest::newRow("two-slips-too-many")            << "MWHELLDWN"  << ""           << ""           << "";
    // A guess may land on a key the game keeps. The prompt refuses such a key after the guess is
    // made.
    QTest::newRow("slip-to-a-kept-key")            << "Escap"      << ""           << ""           << "ESCAPE";
    // "Num Lock" must not be read as the keypad prefix followed by a key named "Lock".
    QTest::newRow("num-lock-not-the-pad")          << "Num Lock"   << ""           << ""           << "NUMLOCK";
    QTest::newRow("pad-russian-arrow")             << "Num Вниз"   << ""           << ""           << "KP_DOWNARROW";
    // A keypad comma is the keypad delete key, KP_DEL, the same key as in the pressed-key row for
    // a Russian keypad.
    QTest::newRow("pad-comma")                     << "Num ,"      << ""           << ""           << "KP_DEL";
    // The keypad prefix only combines with keys that exist on the keypad, so "Num F5" gives
    // nothing.
    QTest::newRow("pad-not-a-pad-key")             << "Num F5"     << ""           << ""           << "";
    // "Right" alone means the arrow. "Left"/"Right" as a side word only fits modifiers and the
    // Windows key, so "Left Enter" gives nothing.
    QTest::newRow("right-alone-is-an-arrow")       << "Right"      << ""           << ""           << "RIGHTARROW";
    QTest::newRow("left-of-no-modifier")           << "Left Enter" << ""           << ""           << "";
    QTest::newRow("right-windows")                 << "Right Win"  << ""           << ""           << "RWIN";
    QTest::newRow("russian-word")                  << "кнопка"     << ""           << ""           << "";
    // clang-format on
}

// Checks all four name functions on one input, so their answers stay consistent with each other.
void TestKeys::keyNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, spelling);
    QFETCH(QString, taken);
    QFETCH(QString, likely);
    QCOMPARE(model::gameKeySpelling(typed), spelling);
    // isGameKeyName must be true exactly when gameKeySpelling returns a spelling.
    QCOMPARE(model::isGameKeyName(typed), !spelling.isEmpty());
    QCOMPARE(model::typedKeyName(typed), taken);
    QCOMPARE(model::likelyKeyName(typed), likely);
}

// Key presses as the desktops report them: the Qt key and keypad flag, the
// XKB keycode (X11) and the Windows scan code, and the name each gives; the
// last column is the name from the Qt key alone, for a desktop that gives no
// scan code.
void TestKeys::pressedKeys_data()
{
    // `byKeyAlone` is the name expected when no scan code is given. It differs from `name`
    // wherever only the physical key tells two keys apart.
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<uint>("xkb");
    QTest::addColumn<uint>("windows");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("byKeyAlone");

    // Cyrillic letters have no Qt::Key constant, so these rows pass the upper-case code point as
    // the key value.
    const int ef = 0x0424; // Ф
    const int zhe = 0x0416; // Ж
    // clang-format off
    QTest::newRow("f5")                  << int(Qt::Key_F5)         << false <<  71u << 0x03Fu << "F5"            << "F5";
    QTest::newRow("f12")                 << int(Qt::Key_F12)        << false <<  96u << 0x058u << "F12"           << "F12";
    QTest::newRow("letter-m")            << int(Qt::Key_M)          << false <<  58u << 0x032u << "m"             << "m";
    // Ф shares its physical key with "a", so the scan code names it "a". The letter alone is no
    // game key, so the name without a code is empty.
    QTest::newRow("russian-ef-is-a")     << ef                      << false <<  38u << 0x01Eu << "a"             << "";
    QTest::newRow("russian-zhe-is-semicolon") << zhe                << false <<  47u << 0x027u << "SEMICOLON"     << "";
    // Shift turns the Qt key into a colon, but the scan code still gives SEMICOLON. Without a code
    // there is no name.
    QTest::newRow("shifted-semicolon")   << int(Qt::Key_Colon)      << false <<  47u << 0x027u << "SEMICOLON"     << "";
    QTest::newRow("backquote")           << int(Qt::Key_QuoteLeft)  << false <<  49u << 0x029u << "`"             << "`";
    QTest::newRow("digit-row-1")         << int(Qt::Key_1)          << false <<  10u << 0x002u << "1"             << "1";
    QTest::newRow("enter")               << int(Qt::Key_Return)     << false <<  36u << 0x01Cu << "ENTER"         << "ENTER";
    QTest::newRow("pad-enter")           << int(Qt::Key_Enter)      << true  << 104u << 0x11Cu << "KP_ENTER"      << "KP_ENTER";
    // With NumLock on or off the Qt key differs (1 against End), yet the keypad flag makes both
    // rows KP_END, with or without a code.
    QTest::newRow("pad-1-numlock-on")    << int(Qt::Key_1)          << true  <<  87u << 0x04Fu << "KP_END"        << "KP_END";
    QTest::newRow("pad-1-numlock-off")   << int(Qt::Key_End)        << true  <<  87u << 0x04Fu << "KP_END"        << "KP_END";
    // Same Qt key as the previous row, but with the keypad flag clear it is the plain END.
    QTest::newRow("end-not-the-pad")     << int(Qt::Key_End)        << false << 115u << 0x14Fu << "END"           << "END";
    // With NumLock off, the centre keypad key arrives as Key_Clear and is named KP_5.
    QTest::newRow("pad-5-numlock-off")   << int(Qt::Key_Clear)      << true  <<  84u << 0x04Cu << "KP_5"          << "KP_5";
    QTest::newRow("pad-0-numlock-on")    << int(Qt::Key_0)          << true  <<  90u << 0x052u << "KP_INS"        << "KP_INS";
    QTest::newRow("pad-comma-russian")   << int(Qt::Key_Comma)      << true  <<  91u << 0x053u << "KP_DEL"        << "KP_DEL";
    QTest::newRow("pad-slash")           << int(Qt::Key_Slash)      << true  << 106u << 0x135u << "KP_SLASH"      << "KP_SLASH";
    QTest::newRow("slash-not-the-pad")   << int(Qt::Key_Slash)      << false <<  61u << 0x035u << "/"             << "/";
    QTest::newRow("pad-plus")            << int(Qt::Key_Plus)       << true  <<  86u << 0x04Eu << "KP_PLUS"       << "KP_PLUS";
    QTest::newRow("pad-star")            << int(Qt::Key_Asterisk)   << true  <<  63u << 0x037u << "KP_MULTIPLY"   << "KP_MULTIPLY";
    QTest::newRow("left-shift")          << int(Qt::Key_Shift)      << false <<  50u << 0x02Au << "SHIFT"         << "SHIFT";
    // Left and right Shift share one Qt key, so only the scan code picks RSHIFT. Without a code
    // the name falls back to SHIFT.
    QTest::newRow("right-shift")         << int(Qt::Key_Shift)      << false <<  62u << 0x036u << "RSHIFT"        << "SHIFT";
    QTest::newRow("left-ctrl")           << int(Qt::Key_Control)    << false <<  37u << 0x01Du << "CTRL"          << "CTRL";
    QTest::newRow("right-ctrl")          << int(Qt::Key_Control)    << false << 105u << 0x11Du << "RCTRL"         << "CTRL";
    QTest::newRow("left-alt")            << int(Qt::Key_Alt)        << false <<  64u << 0x038u << "ALT"           << "ALT";
    QTest::newRow("right-alt-altgr")     << int(Qt::Key_AltGr)      << false << 108u << 0x138u << "RALT"          << "RALT";
    // Without a code, the Meta key is taken as the left Windows key.
    QTest::newRow("right-windows-key")   << int(Qt::Key_Meta)       << false << 134u << 0x15Cu << "RWIN"          << "LWIN";
    QTest::newRow("escape")              << int(Qt::Key_Escape)     << false <<   9u << 0x001u << "ESCAPE"        << "ESCAPE";
    // Keys with no game name give empty under every source.
    QTest::newRow("print-screen-none")   << int(Qt::Key_Print)      << false << 107u << 0x137u << ""              << "";
    QTest::newRow("volume-up-none")      << int(Qt::Key_VolumeUp)   << false << 123u << 0x130u << ""              << "";
    // clang-format on
}

void TestKeys::pressedKeys()
{
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(uint, xkb);
    QFETCH(uint, windows);
    QFETCH(QString, name);
    QFETCH(QString, byKeyAlone);

    using model::ScanCodes;
    // The same press is described three ways: with the XKB keycode, with the Windows scan code,
    // and with no code.
    QCOMPARE(model::pressedKeyName({ key, keypad, xkb, ScanCodes::Xkb }), name);
    QCOMPARE(model::pressedKeyName({ key, keypad, windows, ScanCodes::Windows }), name);
    // With a code of 0, the name must come from the Qt key and keypad flag alone.
    QCOMPARE(model::pressedKeyName({ key, keypad, 0, ScanCodes::Xkb }), byKeyAlone);
}

// Whatever the key, the prompt fills in only a name the console knows; and
// both desktops name the same keys, so a slip in one column shows.
void TestKeys::everyScanCodeNamesAGameKey()
{
    // For each desktop, the set of names that some scan code produces.
    QMap<model::ScanCodes, QSet<QString>> named;
    for (const model::ScanCodes codes : { model::ScanCodes::Xkb, model::ScanCodes::Windows }) {
        for (quint32 code = 1; code < 0x200; ++code) {
            // Qt key 0 with no keypad flag, so the name can come only from the code.
            const QString name = model::pressedKeyName({ 0, false, code, codes });
            if (name.isEmpty())
                continue;
            // The prompt fills in what pressedKeyName returns, so every non-empty name must be one
            // the console knows.
            QVERIFY2(model::isGameKeyName(name), qPrintable(name));
            // Two codes on one desktop giving the same name is a table slip, and it is reported
            // with the repeated name.
            QVERIFY2(!named[codes].contains(name), qPrintable(name));
            named[codes].insert(name);
        }
    }
    // Windows sends Pause with no scan code of its own.
    named[model::ScanCodes::Xkb].remove(QStringLiteral("PAUSE"));
    // With PAUSE set aside, the two desktops must name exactly the same keys. A key missing from
    // one table makes the sets differ.
    QCOMPARE(named[model::ScanCodes::Windows], named[model::ScanCodes::Xkb]);
    // A lower bound, so that two empty or shrunken tables cannot pass the comparison above by
    // matching each other.
    QVERIFY(named[model::ScanCodes::Xkb].size() > 100);
}

// The keys the game keeps, and the default controls a bind would take away.
void TestKeys::keyUses_data()
{
    QTest::addColumn<QString>("key");
    // The ReservedKey value as an int, since QtTest columns need a registered type.
    QTest::addColumn<int>("reserved");
    // The default control as shown to the player, its text and its pronoun, joined by spaces. It
    // is empty when the key has no default.
    QTest::addColumn<QString>("control");

    // Every row except ESCAPE and ` expects no reservation.
    const int none = int(model::ReservedKey::None);
    QTest::newRow("escape") << "ESCAPE" << int(model::ReservedKey::Menu) << "";
    QTest::newRow("console") << "`" << int(model::ReservedKey::Console) << "";
    // The key is written in lower case but shown as "R", in upper case.
    QTest::newRow("reload") << "r" << none << "R перезарядка её";
    QTest::newRow("jump") << "SPACE" << none << "SPACE прыжок его";
    QTest::newRow("fire") << "MOUSE1" << none << "MOUSE1 выстрел его";
    QTest::newRow("buy-menu") << "b" << none << "B меню покупки его";
    QTest::newRow("slot-1") << "1" << none << "1 основное оружие его";
    QTest::newRow("wheel") << "MWHEELUP" << none << "MWHEELUP предыдущее оружие его";
    // The comma is shown in guillemets, where other keys are shown bare.
    QTest::newRow("ammo-comma") << "," << none << "«,» покупка патронов к основному оружию её";
    QTest::newRow("radio") << "z" << none << "Z первое меню радио его";
    QTest::newRow("autobuy") << "F1" << none << "F1 автопокупка её";
    QTest::newRow("rebuy") << "F2" << none << "F2 повтор прошлой покупки его";
    QTest::newRow("voice") << "k" << none << "K голосовая связь её";
    QTest::newRow("last-weapon") << "q" << none << "Q предыдущее оружие его";
    QTest::newRow("screenshot") << "F5" << none << "F5 снимок экрана его";
    QTest::newRow("equipment-menu") << "o" << none << "O меню покупки снаряжения его";
    // Conveniences few players use, keys that do nothing in multiplayer, and
    // the free keys.
    for (const char *free :
        { "F3", "F4", "F6", "F7", "F8", "F11", "F12", "PAUSE", "h", "i", "j", "l", "p", "t",
            "KP_END", "MOUSE3", "MOUSE4", "MOUSE5", "INS", "HOME", "PGUP", "DEL", "END", "PGDN" })
        QTest::addRow("free-%s", free) << free << none << "";
}

// Checks the reservation and the default control of each key independently.
void TestKeys::keyUses()
{
    QFETCH(QString, key);
    QFETCH(int, reserved);
    QFETCH(QString, control);
    QCOMPARE(int(model::reservedKey(key)), reserved);
    // Null when the key has no default control; the free rows and the reserved rows all expect
    // that.
    const model::KeyControl *use = model::defaultControl(key);
    // The three fields are turned into strings and joined with single spaces. A null control
    // yields an empty string, which matches an empty `control` column.
    const QString described = use
        ? QStringList{ use->shown.toString(), use->control.toString(), use->pronoun.toString() }
              .join(u' ')
        : QString();
    QCOMPARE(described, control);
}

// Runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestKeys)
#include "tst_keys.moc"
