#include "qtservices.h"

#include "files.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

namespace platform {

namespace {

// The program's texts break lines with a lone carriage return; Qt's boxes
// break them with a line feed and would draw the carriage return as a glyph.
QString displayedLines(const QString &text)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(u'\r', u'\n');
    return lines;
}

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    return icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::Information;
}

} // namespace

void QtDialogs::showMessage(const QString &title, const QString &text, MessageIcon icon)
{
    QMessageBox box(boxIcon(icon), title, displayedLines(text), QMessageBox::Ok, m_parent);
    box.setTextFormat(Qt::PlainText);
    // The program speaks Russian whatever the desktop's language.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("ОК"));
    box.exec();
}

bool QtDialogs::offerAction(
    const QString &title, const QString &text, MessageIcon icon, const QString &action)
{
    QMessageBox box(boxIcon(icon), title, displayedLines(text), QMessageBox::Ok, m_parent);
    box.setTextFormat(Qt::PlainText);
    QAbstractButton *ok = box.button(QMessageBox::Ok);
    ok->setText(QStringLiteral("ОК"));
    QPushButton *other = box.addButton(action, QMessageBox::ActionRole);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(ok);
    box.exec();
    return box.clickedButton() == other;
}

QString QtDialogs::askSavePath(const QString &title, const QString &folder, const QString &fileName)
{
    QFileDialog dialog(m_parent, title, QDir(folder).filePath(fileName),
        QStringLiteral("Текстовые файлы (*.txt)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    // The desktop's own dialog speaks the desktop's language; Qt's, where
    // there is no other, speaks the program's.
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Папка:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Имя файла:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Тип файла:"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Сохранить"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Отмена"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

int QtDialogs::askChoice(
    const QString &title, const QString &text, const QStringList &buttons, int escapeButton)
{
    Q_ASSERT(escapeButton >= 0 && escapeButton < buttons.size());
    QMessageBox box(
        QMessageBox::Warning, title, displayedLines(text), QMessageBox::NoButton, m_parent);
    box.setTextFormat(Qt::PlainText);
    // The roles only let the desktop order the row its own way; which button
    // is which comes from the caller's order.
    QList<QAbstractButton *> added;
    for (const QString &caption : buttons) {
        const bool escape = added.size() == escapeButton;
        QPushButton *button =
            box.addButton(caption, escape ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
        if (added.isEmpty())
            box.setDefaultButton(button);
        added.append(button);
    }
    box.setEscapeButton(added.at(escapeButton));
    box.exec();
    const qsizetype pressed = added.indexOf(box.clickedButton());
    return int(pressed >= 0 ? pressed : escapeButton);
}

void QtClipboard::clear()
{
    QGuiApplication::clipboard()->clear();
}

void QtClipboard::setText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString QtTextFiles::programDirectory() const
{
    return QCoreApplication::applicationDirPath();
}

QString QtTextFiles::documentsDirectory() const
{
    // A new account may not have the folder yet; if it cannot be made, the
    // save into it says why.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty())
        QDir().mkpath(documents);
    return documents;
}

QString QtTextFiles::replaceFile(const QString &path, const QByteArray &bytes)
{
    return replaceFileAtomically(path, bytes);
}

bool QtShell::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

void QtShell::quit()
{
    QCoreApplication::quit();
}

} // namespace platform
