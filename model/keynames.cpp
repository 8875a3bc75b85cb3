#include "keynames.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <array>

namespace model {

namespace {

// The console's own names, spelt as it spells them.
constexpr QStringView kCharacterKeys = u"0123456789abcdefghijklmnopqrstuvwxyz[]'`,./\\-=";
static_assert(kCharacterKeys.size() == 10 + 26 + 10);

// clang-format off
constexpr auto kWordKeys = std::to_array<QStringView>({
    u"KP_INS", u"KP_END", u"KP_DOWNARROW", u"KP_PGDN", u"KP_LEFTARROW", u"KP_5", u"KP_RIGHTARROW",
    u"KP_HOME", u"KP_UPARROW", u"KP_PGUP", u"KP_SLASH", u"KP_MULTIPLY", u"KP_MINUS", u"KP_PLUS",
    u"KP_ENTER", u"KP_DEL",
    u"SEMICOLON",
    u"ENTER", u"SPACE", u"BACKSPACE", u"TAB", u"CAPSLOCK", u"NUMLOCK", u"ESCAPE", u"SCROLLLOCK",
    u"INS", u"DEL", u"HOME", u"END", u"PGUP", u"PGDN", u"PAUSE",
    u"SHIFT", u"RSHIFT", u"ALT", u"RALT", u"CTRL", u"RCTRL", u"LWIN", u"RWIN", u"APP",
    u"UPARROW", u"LEFTARROW", u"DOWNARROW", u"RIGHTARROW",
    u"CAPSLOCKTOGGLE", u"NUMLOCKTOGGLE", u"SCROLLLOCKTOGGLE",
    u"MWHEELUP", u"MWHEELDOWN",
    u"POV_UP", u"POV_RIGHT", u"POV_DOWN", u"POV_LEFT",
});
// clang-format on
static_assert(kWordKeys.size() == 54);

// Families numbered from one: F1 to F12 and so on.
struct NumberedKeys
{
    QStringView prefix;
    int last;
};

// clang-format off
constexpr auto kNumberedKeys = std::to_array<NumberedKeys>({
    {.prefix = u"F",     .last = 12},
    {.prefix = u"MOUSE", .last = 5},
    {.prefix = u"JOY",   .last = 32},
});
// clang-format on

// The Russian letters over the keys they share with QWERTY, row by row: what
// comes out when a player types a key's name with the Russian layout on.
struct LayoutRow
{
    QStringView russian;
    QStringView latin;
};

// clang-format off
constexpr auto kLayoutRows = std::to_array<LayoutRow>({
    {.russian = u"ё",            .latin = u"`"},
    {.russian = u"йцукенгшщзхъ", .latin = u"qwertyuiop[]"},
    {.russian = u"фывапролджэ",  .latin = u"asdfghjkl;'"},
    {.russian = u"ячсмитьбю",    .latin = u"zxcvbnm,."},
});
// clang-format on
static_assert(std::all_of(kLayoutRows.begin(), kLayoutRows.end(),
    [](const LayoutRow &row) { return row.russian.size() == row.latin.size(); }));

// What players write for a key, in English and in Russian. Case, spaces and
// underscores do not count: "Page Up" also stands for "pageup" and "PAGE_UP".
// The game's own names already match that way ("Mouse 4", "Caps Lock").
struct KeyAlias
{
    QStringView typed;
    QStringView key;
};

// clang-format off
constexpr auto kKeyAliases = std::to_array<KeyAlias>({
    {.typed = u"Esc",              .key = u"ESCAPE"},
    {.typed = u"Return",           .key = u"ENTER"},
    {.typed = u"Spacebar",         .key = u"SPACE"},
    {.typed = u"Insert",           .key = u"INS"},
    {.typed = u"Delete",           .key = u"DEL"},
    {.typed = u"Page Up",          .key = u"PGUP"},
    {.typed = u"Page Down",        .key = u"PGDN"},
    {.typed = u"PgDown",           .key = u"PGDN"},
    {.typed = u"Up",               .key = u"UPARROW"},
    {.typed = u"Down",             .key = u"DOWNARROW"},
    {.typed = u"Left",             .key = u"LEFTARROW"},
    {.typed = u"Right",            .key = u"RIGHTARROW"},
    {.typed = u"Control",          .key = u"CTRL"},
    {.typed = u"Left Ctrl",        .key = u"CTRL"},
    {.typed = u"LCtrl",            .key = u"CTRL"},
    {.typed = u"Right Ctrl",       .key = u"RCTRL"},
    {.typed = u"Left Shift",       .key = u"SHIFT"},
    {.typed = u"LShift",           .key = u"SHIFT"},
    {.typed = u"Right Shift",      .key = u"RSHIFT"},
    {.typed = u"Left Alt",         .key = u"ALT"},
    {.typed = u"LAlt",             .key = u"ALT"},
    {.typed = u"Right Alt",        .key = u"RALT"},
    {.typed = u"AltGr",            .key = u"RALT"},
    {.typed = u"Win",              .key = u"LWIN"},
    {.typed = u"Windows",          .key = u"LWIN"},
    {.typed = u"Menu",             .key = u"APP"},
    {.typed = u"Caps",             .key = u"CAPSLOCK"},
    {.typed = u"ScrLk",            .key = u"SCROLLLOCK"},
    {.typed = u"Break",            .key = u"PAUSE"},
    {.typed = u"Pause Break",      .key = u"PAUSE"},
    {.typed = u"Tilde",            .key = u"`"},
    {.typed = u"~",                .key = u"`"},
    {.typed = u";",                .key = u"SEMICOLON"},
    {.typed = u"LMB",              .key = u"MOUSE1"},
    {.typed = u"RMB",              .key = u"MOUSE2"},
    {.typed = u"MMB",              .key = u"MOUSE3"},
    {.typed = u"MB3",              .key = u"MOUSE3"},
    {.typed = u"MB4",              .key = u"MOUSE4"},
    {.typed = u"MB5",              .key = u"MOUSE5"},
    {.typed = u"Wheel Up",         .key = u"MWHEELUP"},
    {.typed = u"Wheel Down",       .key = u"MWHEELDOWN"},
    {.typed = u"Mouse Wheel Up",   .key = u"MWHEELUP"},
    {.typed = u"Mouse Wheel Down", .key = u"MWHEELDOWN"},
    {.typed = u"Scroll Up",        .key = u"MWHEELUP"},
    {.typed = u"Scroll Down",      .key = u"MWHEELDOWN"},
    {.typed = u"Пробел",           .key = u"SPACE"},
    {.typed = u"Ввод",             .key = u"ENTER"},
    {.typed = u"Энтер",            .key = u"ENTER"},
    {.typed = u"Таб",              .key = u"TAB"},
    {.typed = u"Шифт",             .key = u"SHIFT"},
    {.typed = u"Ктрл",             .key = u"CTRL"},
    {.typed = u"Контрол",          .key = u"CTRL"},
    {.typed = u"Альт",             .key = u"ALT"},
    {.typed = u"Капс",             .key = u"CAPSLOCK"},
    {.typed = u"Капслок",          .key = u"CAPSLOCK"},
    {.typed = u"Эск",              .key = u"ESCAPE"},
    {.typed = u"Эскейп",           .key = u"ESCAPE"},
    {.typed = u"Бэкспейс",         .key = u"BACKSPACE"},
    {.typed = u"Вверх",            .key = u"UPARROW"},
    {.typed = u"Вниз",             .key = u"DOWNARROW"},
    {.typed = u"Влево",            .key = u"LEFTARROW"},
    {.typed = u"Вправо",           .key = u"RIGHTARROW"},
    {.typed = u"Стрелка вверх",    .key = u"UPARROW"},
    {.typed = u"Стрелка вниз",     .key = u"DOWNARROW"},
    {.typed = u"Стрелка влево",    .key = u"LEFTARROW"},
    {.typed = u"Стрелка вправо",   .key = u"RIGHTARROW"},
    {.typed = u"Пауза",            .key = u"PAUSE"},
    {.typed = u"Тильда",           .key = u"`"},
    {.typed = u"ЛКМ",              .key = u"MOUSE1"},
    {.typed = u"ПКМ",              .key = u"MOUSE2"},
    {.typed = u"СКМ",              .key = u"MOUSE3"},
    {.typed = u"Мышь 4",           .key = u"MOUSE4"},
    {.typed = u"Мышь 5",           .key = u"MOUSE5"},
    {.typed = u"Колесо вверх",     .key = u"MWHEELUP"},
    {.typed = u"Колесо вниз",      .key = u"MWHEELDOWN"},
    {.typed = u"Колёсико вверх",   .key = u"MWHEELUP"},
    {.typed = u"Колёсико вниз",    .key = u"MWHEELDOWN"},
});

// The numeric pad: any of these words before a key of the pad ("Num 1",
// "Numpad /", "KP_1"). With Num Lock on, Russian Windows types a comma on the
// pad's Del key.
constexpr auto kPadPrefixes = std::to_array<QStringView>({
    u"Num", u"Numpad", u"Keypad", u"KP", u"Нум", u"Нампад",
});

constexpr auto kPadKeys = std::to_array<KeyAlias>({
    {.typed = u"0",     .key = u"KP_INS"},
    {.typed = u"1",     .key = u"KP_END"},
    {.typed = u"2",     .key = u"KP_DOWNARROW"},
    {.typed = u"3",     .key = u"KP_PGDN"},
    {.typed = u"4",     .key = u"KP_LEFTARROW"},
    {.typed = u"5",     .key = u"KP_5"},
    {.typed = u"6",     .key = u"KP_RIGHTARROW"},
    {.typed = u"7",     .key = u"KP_HOME"},
    {.typed = u"8",     .key = u"KP_UPARROW"},
    {.typed = u"9",     .key = u"KP_PGUP"},
    {.typed = u"/",     .key = u"KP_SLASH"},
    {.typed = u"*",     .key = u"KP_MULTIPLY"},
    {.typed = u"-",     .key = u"KP_MINUS"},
    {.typed = u"+",     .key = u"KP_PLUS"},
    {.typed = u"Enter", .key = u"KP_ENTER"},
    {.typed = u"Ввод",  .key = u"KP_ENTER"},
    {.typed = u".",     .key = u"KP_DEL"},
    {.typed = u",",     .key = u"KP_DEL"},
    {.typed = u"Del",   .key = u"KP_DEL"},
});
// clang-format on

// The form in which aliases are compared.
QString loose(QStringView text)
{
    QString result;
    for (const QChar c : text) {
        if (!c.isSpace() && c != u'_')
            result += c.toLower();
    }
    return result;
}

struct KeyNames
{
    QHash<QString, QString> byName; // lower case → the game's spelling
    QHash<QString, QString> byAlias; // loose form → the game's spelling
};

const KeyNames &keyNames()
{
    static const KeyNames names = [] {
        KeyNames built;
        const auto addName = [&](const QString &name) {
            built.byName.insert(name.toLower(), name);
        };
        for (const QChar c : kCharacterKeys)
            addName(QString(c));
        for (const QStringView name : kWordKeys)
            addName(name.toString());
        for (const NumberedKeys &family : kNumberedKeys) {
            for (int i = 1; i <= family.last; ++i)
                addName(family.prefix.toString() + QString::number(i));
        }

        // The game's own names win over any alias that looks the same.
        for (const QString &name : std::as_const(built.byName))
            built.byAlias.insert(loose(name), name);
        const auto addAlias = [&](const QString &typed, QStringView key) {
            const QString name = built.byName.value(key.toString().toLower());
            Q_ASSERT_X(!name.isEmpty(), "keyNames", "an alias stands for a key the game lacks");
            const QString form = loose(typed);
            if (!form.isEmpty() && !built.byAlias.contains(form))
                built.byAlias.insert(form, name);
        };
        for (const KeyAlias &alias : kKeyAliases)
            addAlias(alias.typed.toString(), alias.key);
        for (const QStringView prefix : kPadPrefixes) {
            for (const KeyAlias &pad : kPadKeys)
                addAlias(prefix.toString() + pad.typed.toString(), pad.key);
        }
        return built;
    }();
    return names;
}

QString layoutReading(const QString &text)
{
    QString reading = text;
    for (QChar &c : reading) {
        for (const LayoutRow &row : kLayoutRows) {
            if (const qsizetype at = row.russian.indexOf(c.toLower()); at >= 0) {
                c = row.latin[at];
                break;
            }
        }
    }
    return reading;
}

} // namespace

bool isGameKeyName(const QString &name)
{
    return keyNames().byName.contains(name.toLower());
}

QString likelyKeyName(const QString &typed)
{
    const KeyNames &names = keyNames();
    const QString trimmed = typed.trimmed();
    const QString reading = layoutReading(trimmed);
    for (const QString &text : { trimmed, reading }) {
        if (const auto name = names.byName.constFind(text.toLower()); name != names.byName.cend())
            return *name;
    }
    for (const QString &text : { trimmed, reading }) {
        if (const auto name = names.byAlias.constFind(loose(text)); name != names.byAlias.cend())
            return *name;
    }
    return QString();
}

} // namespace model
