/*
 * Runs the two game-file flows, writing one buy bind into the game's autoexec.cfg and listing or
 * removing the binds already there, and holds every text the player sees along the way. writeBind
 * and manageBinds both start with openConfig, which settles the game folder through findGame and
 * reads the file through readConfig. The byte-level edits come from the model functions, and each
 * failure goes through refuse, which tells the player the file was left unchanged. A folder that
 * works is stored under gameFolderSetting(), so later calls skip the search. manageBinds keeps its
 * own copy of the bind list, and the list dialog's remove callback updates it through removeBind.
 */
#include "gameexport.h"

#include "model/autoexec.h"
#include "platform/game.h"
#include "platform/services.h"
#include "platform/settings.h"

#include <QDir>
#include <QFileInfo>

namespace exporting {

namespace {

const QString kErrorTitle = QStringLiteral("Ошибка");

// Paths shown to the player use the platform's separators, so on Windows they appear with
// backslashes.
QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Turns a folder verdict into the reason shown to the player. Game is not a refusal and gives
// empty text, and so does the trailing return for any value the switch does not list.
QString folderRefusal(const platform::GameFolder &folder)
{
    const QString path = shown(folder.path);
    switch (folder.verdict) {
    case platform::GameFolderVerdict::Game:
        break;
    case platform::GameFolderVerdict::Missing:
        return QStringLiteral("Папки «%1» нет.").arg(path);
    case platform::GameFolderVerdict::NoCstrike:
        return QStringLiteral("В папке «%1» нет папки cstrike: это не папка "
                              "Counter-Strike: Source.\rУкажите папку, в которой лежат папка "
                              "cstrike и файл запуска игры, обычно это …\\steamapps\\common\\"
                              "Counter-Strike Source.")
            .arg(path);
    case platform::GameFolderVerdict::OlderGame:
        return QStringLiteral("В папке «%1», похоже, другая игра серии, Counter-Strike 1.6: "
                              "в её папке cstrike нет ни папки cfg, ни файла gameinfo.txt.\r"
                              "Укажите папку Counter-Strike: Source.")
            .arg(path);
    case platform::GameFolderVerdict::NoLauncher:
        return QStringLiteral("В папке «%1» есть папка cstrike, но нет файла запуска игры "
                              "(cstrike.exe, cstrike_win64.exe, hl2.exe, cstrike.sh или "
                              "hl2.sh).\rУкажите папку, в которой игра установлена.")
            .arg(path);
    }
    return QString();
}

// Turns a model problem into the explanation that refuse places after the "not changed" line. The
// five mark problems share one text, with the particular fault put in for %1. None gives empty
// text.
QString blockRefusal(model::BlockProblem problem)
{
    const QString marks = QStringLiteral(
        "Строки-метки, между которыми Quorvane держит свои бинды, испорчены: %1. Чтобы не "
        "задеть ваши строки, программа не меняет этот файл. Поправьте метки или удалите их "
        "вместе со строками между ними, и программа начнёт блок заново.");
    switch (problem) {
    case model::BlockProblem::None:
        break;
    case model::BlockProblem::OpeningMissing:
        return marks.arg(QStringLiteral("нет строки начала"));
    case model::BlockProblem::ClosingMissing:
        return marks.arg(QStringLiteral("нет строки конца"));
    case model::BlockProblem::OpeningDoubled:
        return marks.arg(QStringLiteral("строка начала встречается дважды"));
    case model::BlockProblem::ClosingDoubled:
        return marks.arg(QStringLiteral("строка конца встречается дважды"));
    case model::BlockProblem::Misordered:
        return marks.arg(QStringLiteral("строка конца стоит выше строки начала"));
    case model::BlockProblem::TooLarge:
        return QStringLiteral("Файл больше 1 МБ: игра не выполняет такие файлы.");
    case model::BlockProblem::UnsafeKey:
        return QStringLiteral("В названии клавиши есть знаки, которые нельзя записать в файл "
                              "игры: в нём могут быть только латинские буквы, цифры и знаки "
                              "без кавычек. Назначьте клавишу заново.");
    case model::BlockProblem::UnsafeCommands:
        return QStringLiteral("В командах бинда есть знаки, которые нельзя записать в файл "
                              "игры.");
    case model::BlockProblem::LineTooLong:
        // The model refuses a line whose length reaches kCommandLengthLimit, so the longest line
        // it accepts is one shorter. With the limit at 511, the text says 510.
        return QStringLiteral("Строка бинда длиннее %1 знаков: игра такую строку не выполнит.")
            .arg(model::kCommandLengthLimit - 1);
    }
    return QString();
}

// "F8 — CV-47, Kevlar Vest and Helmet"
QStringList bindListLines(const QList<model::GameBind> &binds)
{
    QStringList lines;
    for (const model::GameBind &bind : binds) {
        const QString words = model::describePurchase(bind.commands);
        lines.append(bind.key + QStringLiteral(" — ")
            + (words.isEmpty() ? QStringLiteral("ничего не покупает") : words));
    }
    return lines;
}

} // namespace

// The one place the key is spelled, so findGame reads and writes the same setting.
QString gameFolderSetting()
{
    return QStringLiteral("game/folder");
}

// Loops until the player either picks a folder that checkFolder accepts or cancels. Each refused
// pick is explained and then becomes the dialog's start folder on the next round, so the player
// does not have to navigate back. The path returned is the one checkFolder reports, which need not
// be the text as it was picked.
QString GameExport::askForFolder(const QString &start)
{
    QString from = start;
    for (;;) {
        const QString picked = m_services.prompts.askGameFolder(from);
        if (picked.isEmpty())
            return QString();
        const platform::GameFolder folder = m_services.locator.checkFolder(picked);
        if (folder.verdict == platform::GameFolderVerdict::Game)
            return folder.path;
        m_services.dialogs.showMessage(
            QStringLiteral("Папка игры"), folderRefusal(folder), platform::MessageIcon::Critical);
        from = picked;
    }
}

// Tries in order: the remembered folder if it still passes the check, then the locator's search.
// One result is used directly. Several results are offered for a choice. None leads to a question,
// then a folder prompt. Cancelling at any step returns empty text.
QString GameExport::findGame()
{
    const QString remembered = m_services.settings.value(gameFolderSetting()).toString();
    if (!remembered.isEmpty()) {
        const platform::GameFolder folder = m_services.locator.checkFolder(remembered);
        if (folder.verdict == platform::GameFolderVerdict::Game)
            return folder.path;
    }

    QString game;
    const QStringList found = m_services.locator.findGames();
    if (found.size() == 1) {
        game = found.constFirst();
    } else if (found.size() > 1) {
        const std::optional<int> chosen = m_services.prompts.chooseGame(found);
        if (!chosen)
            return QString();
        game = found.at(*chosen);
    } else {
        const int pressed = m_services.dialogs.askChoice(QStringLiteral("Игра не найдена"),
            QStringLiteral("Quorvane не нашёл Counter-Strike: Source в папках Steam на этом "
                           "компьютере.\rЕсли игра установлена, укажите её папку: ту, в "
                           "которой лежат папка cstrike и файл запуска игры."),
            { QStringLiteral("Указать папку игры…"), QStringLiteral("Отмена") }, 1);
        // Any answer other than the first button, index 0, counts as giving up.
        if (pressed != 0)
            return QString();
        // A remembered folder that failed the check still serves as the dialog's starting place;
        // without one the home folder does.
        game = askForFolder(remembered.isEmpty() ? QDir::homePath() : remembered);
        if (game.isEmpty())
            return QString();
    }
    // Stored only after a folder has been settled. A remembered folder that still passes returns
    // early above and is not written again.
    m_services.settings.setValue(gameFolderSetting(), game);
    return game;
}

// Every refusal opens with the path in native form and the statement that the file was left as it
// was, then gives the reason.
void GameExport::refuse(const QString &path, const QString &reason)
{
    m_services.dialogs.showMessage(kErrorTitle,
        QStringLiteral("\rФайл «%1» не изменён.\r%2").arg(shown(path), reason),
        platform::MessageIcon::Critical);
}

// exists is set before the switch, so it is false only for Missing. A missing file is not an
// error: its bytes are returned like a read file's, and writeBind then adds the block to them. The
// size limit is passed to the read so that an oversized file comes back as TooLarge and gets the
// model's own message.
std::optional<QByteArray> GameExport::readConfig(const QString &path, bool &exists)
{
    const platform::FileRead read = m_services.files.read(path, model::kConfigSizeLimit);
    exists = read.status != platform::FileRead::Missing;
    switch (read.status) {
    case platform::FileRead::Read:
    case platform::FileRead::Missing:
        return read.bytes;
    case platform::FileRead::TooLarge:
        refuse(path, blockRefusal(model::BlockProblem::TooLarge));
        return std::nullopt;
    case platform::FileRead::Failed:
        refuse(path, QStringLiteral("Не удалось прочитать его: %1").arg(read.reason));
        return std::nullopt;
    }
    return std::nullopt;
}

// Stops at the first step that fails. Either the player cancelled or has already been told why, so
// callers simply return on nothing.
std::optional<GameExport::Config> GameExport::openConfig()
{
    Config config;
    config.game = findGame();
    if (config.game.isEmpty())
        return std::nullopt;
    config.path = m_services.locator.autoexecPath(config.game);
    const std::optional<QByteArray> bytes = readConfig(config.path, config.exists);
    if (!bytes)
        return std::nullopt;
    config.bytes = *bytes;
    return config;
}

void GameExport::writeBind(const QString &key, const QString &commands)
{
    const std::optional<Config> config = openConfig();
    if (!config)
        return;
    const QString &path = config->path;
    const QByteArray &bytes = config->bytes;
    // The platform decides the line end only for a file that has no line break yet; otherwise the
    // model follows the file's own.
    const model::BlockEdit edit = model::writeBind(bytes, { key, commands },
        m_services.files.crLfLineEnds() ? model::LineEnd::CrLf : model::LineEnd::Lf);
    // The model's verdict is checked before anything touches the disk, so a refused bind writes
    // nothing and makes no copy.
    if (edit.problem != model::BlockProblem::None) {
        refuse(path, blockRefusal(edit.problem));
        return;
    }

    // The player's own file, changed for the first time: a copy first.
    QString copy;
    // A copy is kept only when the file exists and has no block yet. Once the block is present,
    // later writes skip the copy, and a missing file has nothing to copy. If keeping the copy
    // fails, the write is abandoned.
    if (config->exists && !model::readBindBlock(bytes).present) {
        QString reason;
        copy = m_services.files.keepCopy(path, bytes, reason);
        if (copy.isEmpty()) {
            refuse(path,
                QStringLiteral("Не удалось сохранить копию файла перед изменением: %1")
                    .arg(reason));
            return;
        }
    }
    // write returns empty text on success, otherwise the reason it failed.
    if (const QString reason = m_services.files.write(path, edit.bytes); !reason.isEmpty()) {
        refuse(path, QStringLiteral("Не удалось записать его: %1").arg(reason));
        return;
    }

    QString text =
        QStringLiteral("\rБинд клавиши %1 записан в файл\r«%2».\r").arg(key, shown(path));
    if (edit.replaced)
        text += QStringLiteral("Он заменил прежний бинд этой клавиши от Quorvane.\r");
    text += QStringLiteral("Бинд заработает при следующем запуске игры, а в запущенной игре — "
                           "сразу после команды exec autoexec в консоли.");
    if (!copy.isEmpty()) {
        text += QStringLiteral("\r\rПрежний файл сохранён рядом, как «%1».")
                    .arg(QFileInfo(copy).fileName());
    }
    // The check runs on the bytes just written, so the warning describes the file as it now
    // stands, marks included.
    if (model::bindsKeyOutsideBlock(edit.bytes, key)) {
        text += QStringLiteral("\r\rВнимание: клавишу %1 в этом файле назначает и другая "
                               "строка, не из блока Quorvane. Она может перебить бинд "
                               "покупки: уберите её или назначьте другую клавишу.")
                    .arg(key);
    }
    // Other autoexec files the locator reports in the game folder; only their native paths are
    // listed in the warning.
    const QStringList others = m_services.locator.customAutoexecs(config->game);
    if (!others.isEmpty()) {
        QStringList names;
        for (const QString &other : others)
            names.append(QStringLiteral("«%1»").arg(shown(other)));
        text += QStringLiteral("\r\rВнимание: в папке игры есть и %1. Игра может выполнять "
                               "такой файл вместо этого, и тогда бинд не сработает. Если так "
                               "и выйдет, перенесите строку бинда туда.")
                    .arg(names.join(QStringLiteral(", ")));
    }
    m_services.dialogs.showMessage(
        QStringLiteral("Бинд записан в игру"), text, platform::MessageIcon::Information);
}

std::optional<QList<model::GameBind>> GameExport::removeBind(
    const QString &path, const QString &key)
{
    // The file as it is now: the game or the player may have changed it
    // since the list was read.
    bool exists = false;
    // exists is not used here. The bytes passed on are whatever readConfig returns for the file as
    // it stands now.
    const std::optional<QByteArray> bytes = readConfig(path, exists);
    if (!bytes)
        return std::nullopt;
    const model::BlockEdit edit = model::removeBind(*bytes, key);
    if (edit.problem != model::BlockProblem::None) {
        refuse(path, blockRefusal(edit.problem));
        return std::nullopt;
    }
    // When the key has no line any more, nothing is written and no message appears. The fresh list
    // is still returned, so the dialog catches up with the file.
    if (edit.changed) {
        if (const QString reason = m_services.files.write(path, edit.bytes); !reason.isEmpty()) {
            refuse(path, QStringLiteral("Не удалось записать его: %1").arg(reason));
            return std::nullopt;
        }
        m_services.dialogs.showMessage(QStringLiteral("Бинд удалён"),
            QStringLiteral("\rБинд клавиши %1 удалён из файла «%2».\rЕсли игра уже "
                           "запускалась с ним, она помнит его и в своём config.cfg: "
                           "клавиша %1 будет покупать то же самое, пока вы не назначите "
                           "на неё что-то другое или не введёте в консоли игры "
                           "unbind %1.")
                .arg(key, shown(path)),
            platform::MessageIcon::Information);
    }
    // Read from the edited bytes, which equal the file when nothing changed. Any block problem was
    // already refused above.
    return model::readBindBlock(edit.bytes).binds;
}

// Refuses a damaged block before showing anything. An empty block, or no block at all, gets an
// informational message instead of the list dialog.
void GameExport::manageBinds()
{
    const std::optional<Config> config = openConfig();
    if (!config)
        return;
    const QString &path = config->path;
    const model::BlockContents contents = model::readBindBlock(config->bytes);
    if (contents.problem != model::BlockProblem::None) {
        refuse(path, blockRefusal(contents.problem));
        return;
    }
    if (contents.binds.isEmpty()) {
        m_services.dialogs.showMessage(QStringLiteral("Бинды в игре"),
            QStringLiteral("\rВ файле «%1» нет биндов, записанных Quorvane.\rЗаписать бинд "
                           "в игру можно командой «Файл» → «Записать в игру».")
                .arg(shown(path)),
            platform::MessageIcon::Information);
        return;
    }

    // A mutable copy, captured by reference. This holds because showBinds is modal and calls the
    // callback only before it returns.
    QList<model::GameBind> binds = contents.binds;
    m_services.prompts.showBinds(path, bindListLines(binds), [&](int row) {
        // A row out of range leaves the list as it is. When removeBind gives nothing, the old list
        // also stays, and the dialog keeps its lines after the refusal message. Example: with
        // binds F8 and F9, removing row 0 asks to remove F8, gets back F9 alone, and returns one
        // line for F9.
        if (row >= 0 && row < binds.size()) {
            if (const auto now = removeBind(path, binds.at(row).key))
                binds = *now;
        }
        return bindListLines(binds);
    });
}

} // namespace exporting
