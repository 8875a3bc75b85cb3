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
    {u"F",     12},
    {u"MOUSE", 5},
    {u"JOY",   32},
});

// What players write in front of a family's number: "Ф5" with the Russian
// layout on, "Mouse Button 4", "кнопка мыши 5".
struct NumberPrefix
{
    QStringView typed;
    QStringView prefix;
};

constexpr auto kNumberPrefixes = std::to_array<NumberPrefix>({
    {u"F",            u"F"},
    {u"Ф",            u"F"},
    {u"Mouse",        u"MOUSE"},
    {u"Mouse Button", u"MOUSE"},
    {u"Button",       u"MOUSE"},
    {u"MB",           u"MOUSE"},
    {u"Мышь",         u"MOUSE"},
    {u"Мышка",        u"MOUSE"},
    {u"Кнопка мыши",  u"MOUSE"},
    {u"Кнопка мышки", u"MOUSE"},
    {u"Joy",          u"JOY"},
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
    {u"ё",            u"`"},
    {u"йцукенгшщзхъ", u"qwertyuiop[]"},
    {u"фывапролджэ",  u"asdfghjkl;'"},
    {u"ячсмитьбю",    u"zxcvbnm,."},
});
// clang-format on
static_assert(std::all_of(kLayoutRows.begin(), kLayoutRows.end(),
    [](const LayoutRow &row) { return row.russian.size() == row.latin.size(); }));

// What players write for a key, in English and in Russian. Case, spaces,
// underscores and a hyphen between two letters or digits do not count, nor ё
// against е: "Page Up" also stands for "pageup", "PAGE_UP" and "Page-Up",
// "Колёсико" for "колесико". The game's own names already match that way
// ("Mouse 4", "Caps Lock", "kp-end"). ESCAPE and ` have theirs too, so that
// the prompt can say why the game keeps them.
struct KeyAlias
{
    QStringView typed;
    QStringView key;
};

// clang-format off
constexpr auto kKeyAliases = std::to_array<KeyAlias>({
    {u"Return",              u"ENTER"},
    {u"Spacebar",            u"SPACE"},
    {u"Insert",              u"INS"},
    {u"Delete",              u"DEL"},
    {u"Page Up",             u"PGUP"},
    {u"Page Down",           u"PGDN"},
    {u"PgDown",              u"PGDN"},
    {u"Up",                  u"UPARROW"},
    {u"Down",                u"DOWNARROW"},
    {u"Left",                u"LEFTARROW"},
    {u"Right",               u"RIGHTARROW"},
    {u"Control",             u"CTRL"},
    {u"AltGr",               u"RALT"},
    {u"Win",                 u"LWIN"},
    {u"Windows",             u"LWIN"},
    {u"Menu",                u"APP"},
    {u"Caps",                u"CAPSLOCK"},
    {u"NumLk",               u"NUMLOCK"},
    {u"ScrLk",               u"SCROLLLOCK"},
    {u"Break",               u"PAUSE"},
    {u"Pause Break",         u"PAUSE"},
    {u"Pause/Break",         u"PAUSE"},
    {u"Esc",                 u"ESCAPE"},
    {u"~",                   u"`"},
    {u"Tilde",               u"`"},
    {u"Backquote",           u"`"},
    {u"Grave",               u"`"},
    {u";",                   u"SEMICOLON"},
    // "Column" for "colon" is a common slip of Russian players.
    {u"Semicolumn",          u"SEMICOLON"},
    {u"Comma",               u","},
    {u"Period",              u"."},
    {u"Apostrophe",          u"'"},
    {u"Quote",               u"'"},
    {u"Slash",               u"/"},
    {u"Backslash",           u"\\"},
    {u"Minus",               u"-"},
    {u"Equals",              u"="},
    {u"LMB",                 u"MOUSE1"},
    {u"RMB",                 u"MOUSE2"},
    {u"MMB",                 u"MOUSE3"},
    {u"XButton1",            u"MOUSE4"},
    {u"XButton2",            u"MOUSE5"},
    {u"Wheel Up",            u"MWHEELUP"},
    {u"Wheel Down",          u"MWHEELDOWN"},
    {u"Mouse Wheel Up",      u"MWHEELUP"},
    {u"Mouse Wheel Down",    u"MWHEELDOWN"},
    {u"Scroll Up",           u"MWHEELUP"},
    {u"Scroll Down",         u"MWHEELDOWN"},
    {u"Пробел",              u"SPACE"},
    {u"Ввод",                u"ENTER"},
    {u"Энтер",               u"ENTER"},
    {u"Ентер",               u"ENTER"},
    {u"Таб",                 u"TAB"},
    {u"Шифт",                u"SHIFT"},
    {u"Ктрл",                u"CTRL"},
    {u"Контрол",             u"CTRL"},
    {u"Альт",                u"ALT"},
    {u"Вин",                 u"LWIN"},
    {u"Капс",                u"CAPSLOCK"},
    {u"Капслок",             u"CAPSLOCK"},
    {u"Нумлок",              u"NUMLOCK"},
    {u"Бэкспейс",            u"BACKSPACE"},
    {u"Бекспейс",            u"BACKSPACE"},
    {u"Инсерт",              u"INS"},
    {u"Делит",               u"DEL"},
    {u"Хоум",                u"HOME"},
    {u"Энд",                 u"END"},
    {u"Вверх",               u"UPARROW"},
    {u"Вниз",                u"DOWNARROW"},
    {u"Влево",               u"LEFTARROW"},
    {u"Вправо",              u"RIGHTARROW"},
    {u"Стрелка вверх",       u"UPARROW"},
    {u"Стрелка вниз",        u"DOWNARROW"},
    {u"Стрелка влево",       u"LEFTARROW"},
    {u"Стрелка вправо",      u"RIGHTARROW"},
    {u"Пауза",               u"PAUSE"},
    {u"Эск",                 u"ESCAPE"},
    {u"Эскейп",              u"ESCAPE"},
    {u"Ескейп",              u"ESCAPE"},
    {u"Тильда",              u"`"},
    {u"Запятая",             u","},
    {u"Точка",               u"."},
    {u"Точка с запятой",     u"SEMICOLON"},
    {u"Апостроф",            u"'"},
    {u"Вставка",             u"INS"},
    {u"Удаление",            u"DEL"},
    {u"ЛКМ",                 u"MOUSE1"},
    {u"ПКМ",                 u"MOUSE2"},
    {u"СКМ",                 u"MOUSE3"},
    {u"Левая кнопка мыши",   u"MOUSE1"},
    {u"Правая кнопка мыши",  u"MOUSE2"},
    {u"Средняя кнопка мыши", u"MOUSE3"},
    {u"Боковая кнопка мыши", u"MOUSE4"},
    {u"Колесо вверх",        u"MWHEELUP"},
    {u"Колесо вниз",         u"MWHEELDOWN"},
    {u"Колесо мыши вверх",   u"MWHEELUP"},
    {u"Колесо мыши вниз",    u"MWHEELDOWN"},
    {u"Колёсико вверх",      u"MWHEELUP"},
    {u"Колёсико вниз",       u"MWHEELDOWN"},
    {u"Прокрутка вверх",     u"MWHEELUP"},
    {u"Прокрутка вниз",      u"MWHEELDOWN"},
});

// Left and right before a modifier ("Left Ctrl", "правый шифт", "RAlt").
constexpr auto kLeftWords = std::to_array<QStringView>({
    u"Left", u"L", u"Лев", u"Левый", u"Левая", u"Л",
});
constexpr auto kRightWords = std::to_array<QStringView>({
    u"Right", u"R", u"Прав", u"Правый", u"Правая", u"П",
});
constexpr auto kSidedKeys = std::to_array<KeyAlias>({
    {u"SHIFT", u"RSHIFT"},
    {u"CTRL",  u"RCTRL"},
    {u"ALT",   u"RALT"},
    {u"LWIN",  u"RWIN"},
});

// The numeric pad: any of these words before a key ("Num 1", "Numpad /",
// "Нум Энтер", "Num Home"), or a phrase after it ("Enter на цифровой
// клавиатуре").
constexpr auto kPadPrefixes = std::to_array<QStringView>({
    u"Num", u"Numpad", u"Keypad", u"KP", u"Нум", u"Нампад", u"Нумпад",
});
constexpr auto kPadSuffixes = std::to_array<QStringView>({
    u"на цифровой клавиатуре", u"на цифровом блоке", u"на нампаде", u"на нумпаде",
    u"on numpad", u"on keypad", u"(numpad)",
});

// The keys of the pad by what is printed on them or what they are called;
// with Num Lock on, Russian Windows types a comma on the pad's Del key.
constexpr auto kPadKeys = std::to_array<KeyAlias>({
    {u"0",         u"KP_INS"},
    {u"1",         u"KP_END"},
    {u"2",         u"KP_DOWNARROW"},
    {u"3",         u"KP_PGDN"},
    {u"4",         u"KP_LEFTARROW"},
    {u"5",         u"KP_5"},
    {u"6",         u"KP_RIGHTARROW"},
    {u"7",         u"KP_HOME"},
    {u"8",         u"KP_UPARROW"},
    {u"9",         u"KP_PGUP"},
    {u"/",         u"KP_SLASH"},
    {u"Slash",     u"KP_SLASH"},
    {u"Divide",    u"KP_SLASH"},
    {u"Слеш",      u"KP_SLASH"},
    {u"Слэш",      u"KP_SLASH"},
    {u"*",         u"KP_MULTIPLY"},
    {u"Multiply",  u"KP_MULTIPLY"},
    {u"Star",      u"KP_MULTIPLY"},
    {u"Asterisk",  u"KP_MULTIPLY"},
    {u"Умножить",  u"KP_MULTIPLY"},
    {u"Звёздочка", u"KP_MULTIPLY"},
    {u"-",         u"KP_MINUS"},
    {u"Minus",     u"KP_MINUS"},
    {u"Subtract",  u"KP_MINUS"},
    {u"Минус",     u"KP_MINUS"},
    {u"+",         u"KP_PLUS"},
    {u"Plus",      u"KP_PLUS"},
    {u"Add",       u"KP_PLUS"},
    {u"Плюс",      u"KP_PLUS"},
    {u".",         u"KP_DEL"},
    {u",",         u"KP_DEL"},
    {u"Dot",       u"KP_DEL"},
    {u"Period",    u"KP_DEL"},
    {u"Decimal",   u"KP_DEL"},
    {u"Точка",     u"KP_DEL"},
    {u"Запятая",   u"KP_DEL"},
});

// A key of the pad by the name of the key it doubles, so that any name of
// that key follows a pad word ("Num Ins", "Num Вниз").
constexpr auto kPadCounterparts = std::to_array<KeyAlias>({
    {u"INS",        u"KP_INS"},
    {u"END",        u"KP_END"},
    {u"DOWNARROW",  u"KP_DOWNARROW"},
    {u"PGDN",       u"KP_PGDN"},
    {u"LEFTARROW",  u"KP_LEFTARROW"},
    {u"RIGHTARROW", u"KP_RIGHTARROW"},
    {u"HOME",       u"KP_HOME"},
    {u"UPARROW",    u"KP_UPARROW"},
    {u"PGUP",       u"KP_PGUP"},
    {u"DEL",        u"KP_DEL"},
    {u"ENTER",      u"KP_ENTER"},
});
// clang-format on

// Case as the console folds it: ASCII letters only.
QString asciiLower(QStringView text)
{
    QString result = text.toString();
    for (QChar &c : result) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() - u'A' + u'a');
    }
    return result;
}

// The form in which what players write is compared.
QString loose(QStringView text)
{
    const auto joins = [&](qsizetype at) {
        return at > 0 && at + 1 < text.size() && text[at - 1].isLetterOrNumber()
            && text[at + 1].isLetterOrNumber();
    };
    QString result;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c.isSpace() || c == u'_' || (c == u'-' && joins(at)))
            continue;
        const QChar lower = c.toLower();
        result += lower == u'ё' ? u'е' : lower;
    }
    return result;
}

// Whether one letter missing, doubled, swapped with its neighbour or
// changed makes one text of the other.
bool oneSlipApart(QStringView a, QStringView b)
{
    if (a.size() > b.size())
        std::swap(a, b);
    if (b.size() - a.size() > 1)
        return false;
    qsizetype at = 0;
    while (at < a.size() && a[at] == b[at])
        ++at;
    if (a.size() < b.size())
        return a.mid(at) == b.mid(at + 1);
    if (at == a.size())
        return false; // the same text
    if (a.mid(at + 1) == b.mid(at + 1))
        return true;
    return at + 1 < a.size() && a[at] == b[at + 1] && a[at + 1] == b[at]
        && a.mid(at + 2) == b.mid(at + 2);
}

struct KeyNames
{
    QHash<QString, QString> byName; // ASCII lower case → the game's spelling
    QHash<QString, QString> byAlias; // loose form → the game's spelling
    QHash<QString, QString> padKeys; // loose form → a key of the pad
};

const KeyNames &keyNames()
{
    static const KeyNames names = [] {
        KeyNames built;
        const auto addName = [&](const QString &name) {
            built.byName.insert(asciiLower(name), name);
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
        const auto gameName = [&](QStringView key) {
            const QString name = built.byName.value(asciiLower(key));
            Q_ASSERT_X(!name.isEmpty(), "keyNames", "an alias stands for a key the game lacks");
            return name;
        };
        for (const KeyAlias &alias : kKeyAliases) {
            const QString form = loose(alias.typed);
            if (!built.byAlias.contains(form))
                built.byAlias.insert(form, gameName(alias.key));
        }
        for (const KeyAlias &pad : kPadKeys)
            built.padKeys.insert(loose(pad.typed), gameName(pad.key));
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

// The key named by a name of the game's or an alias, in the loose form.
QString nameOrAlias(const QString &form)
{
    return keyNames().byAlias.value(form);
}

// "F5" from "ф5", "MOUSE4" from "кнопкамыши4".
QString numberedKey(const QString &form)
{
    for (const NumberPrefix &typed : kNumberPrefixes) {
        const QString prefix = loose(typed.typed);
        if (!form.startsWith(prefix))
            continue;
        const QStringView digits = QStringView(form).mid(prefix.size());
        bool isNumber = false;
        const int number = digits.toInt(&isNumber);
        const auto family = std::find_if(kNumberedKeys.begin(), kNumberedKeys.end(),
            [&](const NumberedKeys &keys) { return keys.prefix == typed.prefix; });
        if (isNumber && digits.front().isDigit() && number >= 1 && number <= family->last)
            return family->prefix.toString() + QString::number(number);
    }
    return QString();
}

// "RCTRL" from "правыйctrl".
QString sidedKey(const QString &form)
{
    for (const bool right : { false, true }) {
        for (const QStringView word : right ? kRightWords : kLeftWords) {
            const QString side = loose(word);
            if (!form.startsWith(side))
                continue;
            const QString key = nameOrAlias(form.mid(side.size()));
            for (const KeyAlias &sided : kSidedKeys) {
                if (key == sided.typed)
                    return (right ? sided.key : sided.typed).toString();
            }
        }
    }
    return QString();
}

QString padKey(const QString &rest)
{
    const KeyNames &names = keyNames();
    if (const auto pad = names.padKeys.constFind(rest); pad != names.padKeys.cend())
        return *pad;
    const QString key = nameOrAlias(rest);
    for (const KeyAlias &counterpart : kPadCounterparts) {
        if (key == counterpart.typed)
            return counterpart.key.toString();
    }
    return QString();
}

// "KP_ENTER" from "нумэнтер" or "enterнацифровойклавиатуре".
QString keyOfThePad(const QString &form)
{
    for (const QStringView prefix : kPadPrefixes) {
        const QString word = loose(prefix);
        if (form.startsWith(word)) {
            if (const QString key = padKey(form.mid(word.size())); !key.isEmpty())
                return key;
        }
    }
    for (const QStringView suffix : kPadSuffixes) {
        const QString phrase = loose(suffix);
        if (form.endsWith(phrase)) {
            if (const QString key = padKey(form.chopped(phrase.size())); !key.isEmpty())
                return key;
        }
    }
    return QString();
}

// What was typed less the slips around a name: spaces, one ";" after it
// (";" alone is a name of its own), the console's word "bind" before it and
// the "KEY_" that the game's code puts before its names ("KEY_F5").
QString withoutSlips(const QString &typed)
{
    QString name = typed.trimmed();
    if (name.size() > 1 && name.endsWith(u';'))
        name = name.chopped(1).trimmed();
    static const QLatin1StringView kBind("bind");
    if (name.size() > kBind.size() && name.startsWith(kBind, Qt::CaseInsensitive)
        && name.at(kBind.size()).isSpace())
        name = name.mid(kBind.size()).trimmed();
    static const QLatin1StringView kPrefix("KEY_");
    if (name.size() > kPrefix.size() && name.startsWith(kPrefix, Qt::CaseInsensitive))
        name = name.mid(kPrefix.size());
    return name;
}

// The one key whose name or alias is a slip away from a loose form of four
// characters or more ("mwhelldown", "moues4"); empty when none is, or when
// two keys are.
QString slippedKey(const QString &form)
{
    if (form.size() < 4)
        return QString();
    QString found;
    const QHash<QString, QString> &aliases = keyNames().byAlias;
    for (auto alias = aliases.cbegin(); alias != aliases.cend(); ++alias) {
        if (!oneSlipApart(form, alias.key()) || found == alias.value())
            continue;
        if (!found.isEmpty())
            return QString();
        found = alias.value();
    }
    return found;
}

} // namespace

QString gameKeySpelling(const QString &name)
{
    return keyNames().byName.value(asciiLower(name));
}

bool isGameKeyName(const QString &name)
{
    return !gameKeySpelling(name).isEmpty();
}

QString typedKeyName(const QString &typed)
{
    return gameKeySpelling(withoutSlips(typed));
}

QString likelyKeyName(const QString &typed)
{
    const QString trimmed = withoutSlips(typed);
    const QString texts[] = { trimmed, layoutReading(trimmed) };

    for (const QString &text : texts) {
        if (const QString name = gameKeySpelling(text); !name.isEmpty())
            return name;
    }
    for (const auto &guess : { nameOrAlias, numberedKey, sidedKey, keyOfThePad, slippedKey }) {
        for (const QString &text : texts) {
            if (const QString name = guess(loose(text)); !name.isEmpty())
                return name;
        }
    }
    return QString();
}

} // namespace model
