/*
 * Turns a key press, a mouse button or a wheel turn into the name the game's console gives it.
 * Keys are looked up in one table whose rows pair a console name with a Qt key, a keypad flag and
 * the key's code in each of the two scan code numberings of keypress.h. pressedKeyName searches
 * that table twice. It tries the scan code first, in the numbering the press states. When there is
 * no code, or no row holds it, it tries the Qt key with the keypad flag. Mouse buttons and the
 * wheel need no table: a switch maps the buttons, and the wheel goes by the sign of its turn.
 */
#include "keypress.h"

#include <QStringView>

#include <array>

namespace model {

namespace {

// One row of the key table. A key may have several rows, one for each Qt key it can arrive as, and
// these rows share the same name and the same codes. The first row that matches wins, so the order
// among a key's own rows never changes the result.
struct KeyRow
{
    QStringView name; // as the console spells it
    int key; // Qt::Key, 0 where no Qt key tells the key apart
    // Compared with KeyPress::keypad only in the Qt key pass: Key_Minus gives "-" without the flag
    // and "KP_MINUS" with it.
    bool keypad;
    // The key's code in the Xkb numbering, compared when the press says ScanCodes::Xkb.
    quint32 xkb;
    // The key's code in the Windows numbering. A row with 0 here is found only by its Qt key on
    // Windows, because the scan code pass runs only for a nonzero code.
    quint32 windows;
};

// Names the true in the keypad column, so the table reads by column.
constexpr bool kPad = true;

// The keys of a standard keyboard by their place on it. A key of the numeric
// pad has a second row for the Qt key it gives with Num Lock on.
// clang-format off
constexpr auto kKeyRows = std::to_array<KeyRow>({
    {u"ESCAPE",        Qt::Key_Escape,       false,   9, 0x001},
    {u"1",             Qt::Key_1,            false,  10, 0x002},
    {u"2",             Qt::Key_2,            false,  11, 0x003},
    {u"3",             Qt::Key_3,            false,  12, 0x004},
    {u"4",             Qt::Key_4,            false,  13, 0x005},
    {u"5",             Qt::Key_5,            false,  14, 0x006},
    {u"6",             Qt::Key_6,            false,  15, 0x007},
    {u"7",             Qt::Key_7,            false,  16, 0x008},
    {u"8",             Qt::Key_8,            false,  17, 0x009},
    {u"9",             Qt::Key_9,            false,  18, 0x00A},
    {u"0",             Qt::Key_0,            false,  19, 0x00B},
    {u"-",             Qt::Key_Minus,        false,  20, 0x00C},
    {u"=",             Qt::Key_Equal,        false,  21, 0x00D},
    {u"BACKSPACE",     Qt::Key_Backspace,    false,  22, 0x00E},
    {u"TAB",           Qt::Key_Tab,          false,  23, 0x00F},
    {u"q",             Qt::Key_Q,            false,  24, 0x010},
    {u"w",             Qt::Key_W,            false,  25, 0x011},
    {u"e",             Qt::Key_E,            false,  26, 0x012},
    {u"r",             Qt::Key_R,            false,  27, 0x013},
    {u"t",             Qt::Key_T,            false,  28, 0x014},
    {u"y",             Qt::Key_Y,            false,  29, 0x015},
    {u"u",             Qt::Key_U,            false,  30, 0x016},
    {u"i",             Qt::Key_I,            false,  31, 0x017},
    {u"o",             Qt::Key_O,            false,  32, 0x018},
    {u"p",             Qt::Key_P,            false,  33, 0x019},
    {u"[",             Qt::Key_BracketLeft,  false,  34, 0x01A},
    {u"]",             Qt::Key_BracketRight, false,  35, 0x01B},
    {u"ENTER",         Qt::Key_Return,       false,  36, 0x01C},
    {u"CTRL",          Qt::Key_Control,      false,  37, 0x01D},
    {u"a",             Qt::Key_A,            false,  38, 0x01E},
    {u"s",             Qt::Key_S,            false,  39, 0x01F},
    {u"d",             Qt::Key_D,            false,  40, 0x020},
    {u"f",             Qt::Key_F,            false,  41, 0x021},
    {u"g",             Qt::Key_G,            false,  42, 0x022},
    {u"h",             Qt::Key_H,            false,  43, 0x023},
    {u"j",             Qt::Key_J,            false,  44, 0x024},
    {u"k",             Qt::Key_K,            false,  45, 0x025},
    {u"l",             Qt::Key_L,            false,  46, 0x026},
    {u"SEMICOLON",     Qt::Key_Semicolon,    false,  47, 0x027},
    {u"'",             Qt::Key_Apostrophe,   false,  48, 0x028},
    {u"`",             Qt::Key_QuoteLeft,    false,  49, 0x029},
    {u"SHIFT",         Qt::Key_Shift,        false,  50, 0x02A},
    {u"\\",            Qt::Key_Backslash,    false,  51, 0x02B},
    {u"z",             Qt::Key_Z,            false,  52, 0x02C},
    {u"x",             Qt::Key_X,            false,  53, 0x02D},
    {u"c",             Qt::Key_C,            false,  54, 0x02E},
    {u"v",             Qt::Key_V,            false,  55, 0x02F},
    {u"b",             Qt::Key_B,            false,  56, 0x030},
    {u"n",             Qt::Key_N,            false,  57, 0x031},
    {u"m",             Qt::Key_M,            false,  58, 0x032},
    {u",",             Qt::Key_Comma,        false,  59, 0x033},
    {u".",             Qt::Key_Period,       false,  60, 0x034},
    {u"/",             Qt::Key_Slash,        false,  61, 0x035},
    {u"RSHIFT",        0,                    false,  62, 0x036},
    {u"KP_MULTIPLY",   Qt::Key_Asterisk,     kPad,   63, 0x037},
    {u"ALT",           Qt::Key_Alt,          false,  64, 0x038},
    {u"SPACE",         Qt::Key_Space,        false,  65, 0x039},
    {u"CAPSLOCK",      Qt::Key_CapsLock,     false,  66, 0x03A},
    {u"F1",            Qt::Key_F1,           false,  67, 0x03B},
    {u"F2",            Qt::Key_F2,           false,  68, 0x03C},
    {u"F3",            Qt::Key_F3,           false,  69, 0x03D},
    {u"F4",            Qt::Key_F4,           false,  70, 0x03E},
    {u"F5",            Qt::Key_F5,           false,  71, 0x03F},
    {u"F6",            Qt::Key_F6,           false,  72, 0x040},
    {u"F7",            Qt::Key_F7,           false,  73, 0x041},
    {u"F8",            Qt::Key_F8,           false,  74, 0x042},
    {u"F9",            Qt::Key_F9,           false,  75, 0x043},
    {u"F10",           Qt::Key_F10,          false,  76, 0x044},
    {u"NUMLOCK",       Qt::Key_NumLock,      false,  77, 0x145},
    {u"NUMLOCK",       Qt::Key_NumLock,      kPad,   77, 0x145},
    {u"SCROLLLOCK",    Qt::Key_ScrollLock,   false,  78, 0x046},
    {u"KP_HOME",       Qt::Key_Home,         kPad,   79, 0x047},
    {u"KP_HOME",       Qt::Key_7,            kPad,   79, 0x047},
    {u"KP_UPARROW",    Qt::Key_Up,           kPad,   80, 0x048},
    {u"KP_UPARROW",    Qt::Key_8,            kPad,   80, 0x048},
    {u"KP_PGUP",       Qt::Key_PageUp,       kPad,   81, 0x049},
    {u"KP_PGUP",       Qt::Key_9,            kPad,   81, 0x049},
    {u"KP_MINUS",      Qt::Key_Minus,        kPad,   82, 0x04A},
    {u"KP_LEFTARROW",  Qt::Key_Left,         kPad,   83, 0x04B},
    {u"KP_LEFTARROW",  Qt::Key_4,            kPad,   83, 0x04B},
    {u"KP_5",          Qt::Key_Clear,        kPad,   84, 0x04C},
    {u"KP_5",          Qt::Key_5,            kPad,   84, 0x04C},
    {u"KP_RIGHTARROW", Qt::Key_Right,        kPad,   85, 0x04D},
    {u"KP_RIGHTARROW", Qt::Key_6,            kPad,   85, 0x04D},
    {u"KP_PLUS",       Qt::Key_Plus,         kPad,   86, 0x04E},
    {u"KP_END",        Qt::Key_End,          kPad,   87, 0x04F},
    {u"KP_END",        Qt::Key_1,            kPad,   87, 0x04F},
    {u"KP_DOWNARROW",  Qt::Key_Down,         kPad,   88, 0x050},
    {u"KP_DOWNARROW",  Qt::Key_2,            kPad,   88, 0x050},
    {u"KP_PGDN",       Qt::Key_PageDown,     kPad,   89, 0x051},
    {u"KP_PGDN",       Qt::Key_3,            kPad,   89, 0x051},
    {u"KP_INS",        Qt::Key_Insert,       kPad,   90, 0x052},
    {u"KP_INS",        Qt::Key_0,            kPad,   90, 0x052},
    {u"KP_DEL",        Qt::Key_Delete,       kPad,   91, 0x053},
    {u"KP_DEL",        Qt::Key_Period,       kPad,   91, 0x053},
    {u"KP_DEL",        Qt::Key_Comma,        kPad,   91, 0x053},
    {u"F11",           Qt::Key_F11,          false,  95, 0x057},
    {u"F12",           Qt::Key_F12,          false,  96, 0x058},
    {u"KP_ENTER",      Qt::Key_Enter,        kPad,  104, 0x11C},
    {u"RCTRL",         0,                    false, 105, 0x11D},
    {u"KP_SLASH",      Qt::Key_Slash,        kPad,  106, 0x135},
    {u"RALT",          Qt::Key_AltGr,        false, 108, 0x138},
    {u"HOME",          Qt::Key_Home,         false, 110, 0x147},
    {u"UPARROW",       Qt::Key_Up,           false, 111, 0x148},
    {u"PGUP",          Qt::Key_PageUp,       false, 112, 0x149},
    {u"LEFTARROW",     Qt::Key_Left,         false, 113, 0x14B},
    {u"RIGHTARROW",    Qt::Key_Right,        false, 114, 0x14D},
    {u"END",           Qt::Key_End,          false, 115, 0x14F},
    {u"DOWNARROW",     Qt::Key_Down,         false, 116, 0x150},
    {u"PGDN",          Qt::Key_PageDown,     false, 117, 0x151},
    {u"INS",           Qt::Key_Insert,       false, 118, 0x152},
    {u"DEL",           Qt::Key_Delete,       false, 119, 0x153},
    // Windows sends Pause as a sequence of its own, with no scan code of
    // its key; the Qt key tells it.
    {u"PAUSE",         Qt::Key_Pause,        false, 127, 0},
    {u"LWIN",          Qt::Key_Meta,         false, 133, 0x15B},
    {u"RWIN",          0,                    false, 134, 0x15C},
    {u"APP",           Qt::Key_Menu,         false, 135, 0x15D},
});
// clang-format on

} // namespace

QString pressedKeyName(const KeyPress &press)
{
    // A scan code decides whenever the press has one, so a layout that moves the letters still
    // gives the physical key's name. A code that no row holds falls through to the Qt key pass.
    // Such a code is never 0, so the 0 in PAUSE's Windows column cannot match here.
    if (press.scanCode != 0) {
        for (const KeyRow &row : kKeyRows) {
            // The press's own numbering chooses the column: an XKB code looked up in the Windows
            // column would name another key.
            const quint32 code = press.scanCodes == ScanCodes::Windows ? row.windows : row.xkb;
            if (code == press.scanCode)
                return row.name.toString();
        }
    }
    for (const KeyRow &row : kKeyRows) {
        // Rows with key 0 (RSHIFT, RCTRL, RWIN) never match here, so those keys are named only by
        // their scan code. With Num Lock on, keypad 7 arrives as Key_7 with the keypad flag: the
        // row "7" fails on the flag, and the second KP_HOME row matches.
        if (row.key != 0 && row.key == press.key && row.keypad == press.keypad)
            return row.name.toString();
    }
    // Neither pass matched, so the press has no name.
    return QString();
}

// Only these five buttons have console names; any other button gives an empty name.
QString mouseButtonName(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return QStringLiteral("MOUSE1");
    case Qt::RightButton:
        return QStringLiteral("MOUSE2");
    case Qt::MiddleButton:
        return QStringLiteral("MOUSE3");
    case Qt::BackButton:
        return QStringLiteral("MOUSE4");
    case Qt::ForwardButton:
        return QStringLiteral("MOUSE5");
    default:
        return QString();
    }
}

// Only the sign counts: 120 and 1 both give "MWHEELUP", -120 gives "MWHEELDOWN", and 0 gives an
// empty name.
QString wheelName(int angleDelta)
{
    if (angleDelta > 0)
        return QStringLiteral("MWHEELUP");
    if (angleDelta < 0)
        return QStringLiteral("MWHEELDOWN");
    return QString();
}

} // namespace model
