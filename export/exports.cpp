/*
 * Carries out the export commands on the window's purchase. Every export first passes
 * readyToExport, which refuses an empty list of commands before it asks for a missing key, so the
 * player is never prompted for a key with nothing to buy. copyBind then puts the composed line on
 * the clipboard. saveFile wraps the line in the Windows-1251 instruction file and writes it
 * through TextFiles. writeToGame hands the key and the commands to a GameExport built afresh from
 * the services. All contact with the desktop goes through the services given to the constructor.
 */
#include "exports.h"

#include "model/purchase.h"
#include "platform/services.h"
#include "windows1251.h"

#include <QDir>
#include <QFileInfo>

namespace exporting {

namespace {

// With nothing picked the line would bind the key to an empty list of
// commands. Says so when that is the case.
bool refuseEmptyBind(const model::PurchaseSelection &selection, platform::Dialogs &dialogs)
{
    // The command list decides, not the composed line: a line with a key still binds nothing when
    // the list is empty.
    if (!model::purchaseCommands(selection).isEmpty())
        return false;
    dialogs.showMessage(QStringLiteral("Нечего покупать"),
        QStringLiteral("Отметьте хотя бы один предмет, и бинд купит его."),
        platform::MessageIcon::Information);
    return true;
}

} // namespace

bool Exports::assignKey(model::Purchase &purchase)
{
    return promptBuyKey(purchase, m_services.dialogs, m_services.keyPrompt);
}

bool Exports::readyToExport(model::Purchase &purchase)
{
    // The && stops at a refused empty bind, so its box shows and no key prompt follows. When the
    // key is missing, ensureBuyKey asks for it and stores it in the purchase.
    return !refuseEmptyBind(purchase.selection(), m_services.dialogs)
        && ensureBuyKey(purchase, m_services.dialogs, m_services.keyPrompt);
}

void Exports::copyBind(model::Purchase &purchase)
{
    if (!readyToExport(purchase))
        return;
    m_services.clipboard.clear();
    m_services.clipboard.setText(model::composeBindLine(purchase.selection()));
    m_services.dialogs.showMessage(QStringLiteral("Создание бинда"),
        QStringLiteral("\rГотовый бинд покупки скопирован в буфер обмена."
                       "\rВставьте в игре код в консоль и нажмите Enter!"
                       "\rДля более подробного описания действий"
                       "\rсохраните бинд в файл txt.\r\r"),
        platform::MessageIcon::Information);
}

QString bindFileName()
{
    return QStringLiteral("Бинд покупки выбранного оружия.txt");
}

QByteArray bindFileBytes(const QString &bindLine)
{
    const QString lines[] = {
        QStringLiteral("Полученный код вставьте в игре в консоль и нажмите Enter. Консоль "
                       "вызывается клавишей ё~"),
        // «Доплнительно» is the file's own wording, kept letter for letter.
        QStringLiteral("Если консоль не открывается, то зайти в "
                       "Настройки->Клавиатура->Доплнительно->Включить консоль разработки (~)"),
        QStringLiteral("Во-время игры нажмите в начале раунда назначенную на этот список покупок "
                       "кнопку."),
        QString(),
        QStringLiteral("Код:"),
        QString(),
        bindLine,
        QString(),
        QStringLiteral("Кавычки не удалять!"),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QStringLiteral("Файл создан программой Quorvane: справочник по снаряжению и генератор "
                       "биндов покупки."),
        QStringLiteral("Отзывы и пожелания по Jabber (XMPP): quorvane@example.org"),
    };
    // Keeps the array at the 19 lines the header promises.
    static_assert(std::size(lines) == 19);

    QByteArray bytes;
    for (const QString &line : lines) {
        // A single line the code page cannot hold empties the whole result. A success is never
        // empty, because each of the 19 lines adds at least CR LF, so saveFile can take an empty
        // array as the failure.
        const auto encoded = toWindows1251(line);
        if (!encoded)
            return QByteArray();
        bytes += *encoded + "\r\n";
    }
    return bytes;
}

void Exports::saveFile(model::Purchase &purchase)
{
    if (!readyToExport(purchase))
        return;
    platform::Dialogs &dialogs = m_services.dialogs;
    platform::TextFiles &files = m_services.files;
    // Beside the program in a folder of the player's own; installed into the
    // system, whose folders are no place for the player's files, in the
    // player's documents.
    const bool besideProgram = files.installation() == platform::Installation::Portable;
    // A portable installation puts the file in the program's directory; any other installation
    // puts it in the documents directory.
    const QString path = QDir(besideProgram ? files.programDirectory() : files.documentsDirectory())
                             .filePath(bindFileName());
    const QString nativePath = QDir::toNativeSeparators(path);
    const QString error = errorTitle();

    const QByteArray bytes = bindFileBytes(model::composeBindLine(purchase.selection()));
    if (bytes.isEmpty()) {
        // Writing a substitute character would silently change the bind.
        dialogs.showMessage(error,
            QStringLiteral("\rФайл «%1» не сохранен: назначенная клавиша содержит "
                           "символы, которые нельзя записать в файл txt. "
                           "Назначьте другую клавишу или скопируйте бинд "
                           "в буфер обмена.")
                .arg(nativePath),
            platform::MessageIcon::Critical);
        return;
    }
    const QString title = QStringLiteral("Сохранение бинда в txt");
    // An empty reason means the file was written.
    QString reason = files.replaceFile(path, bytes);
    // A file written beside the program ends here. A file written to the documents skips the loop
    // below and gets the closing message that names its folder.
    if (reason.isEmpty() && besideProgram) {
        dialogs.showMessage(title,
            QStringLiteral("\rФайл txt с биндом сохранен рядом с программой."),
            platform::MessageIcon::Information);
        return;
    }

    // Where the folder takes no file (Program Files, a read-only share, a
    // full disk), the player may put it somewhere else, as often as a place
    // fails.
    QString tried = path;
    while (!reason.isEmpty()) {
        const bool elsewhere = dialogs.offerAction(error,
            QStringLiteral("\rНе удалось сохранить файл «%1».\r%2")
                .arg(QDir::toNativeSeparators(tried), reason),
            platform::MessageIcon::Critical, QStringLiteral("Сохранить в другое место…"));
        // Declining the offer, or cancelling the save dialog below, stops with nothing written and
        // no further box.
        if (!elsewhere)
            return;
        // The save dialog opens in the documents directory with the usual file name already filled
        // in.
        const QString chosen =
            dialogs.askSavePath(title, files.documentsDirectory(), bindFileName());
        if (chosen.isEmpty())
            return;
        // Kept so that the next failure names the place just tried, and the closing message names
        // its folder.
        tried = chosen;
        reason = files.replaceFile(chosen, bytes);
    }
    dialogs.showMessage(title,
        QStringLiteral("\rФайл txt с биндом сохранен в папке «%1».")
            .arg(QDir::toNativeSeparators(QFileInfo(tried).absolutePath())),
        platform::MessageIcon::Information);
}

// Built on every call from the services, so no GameExport outlives the command that made it.
GameExport Exports::game() const
{
    return GameExport({ m_services.dialogs, m_services.gameLocator, m_services.gameFiles,
        m_services.settings, m_services.gamePrompts });
}

void Exports::writeToGame(model::Purchase &purchase)
{
    if (!readyToExport(purchase))
        return;
    const model::PurchaseSelection &selection = purchase.selection();
    // The game export gets the key and the command list separately rather than the composed line.
    game().writeBind(selection.key, model::purchaseCommands(selection));
}

void Exports::manageGameBinds()
{
    // Needs no purchase and no key check.
    game().manageBinds();
}

} // namespace exporting
