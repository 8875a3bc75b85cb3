#include "qtservices.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QUrl>

#include <cerrno>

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

} // namespace

void QtDialogs::showMessage(const QString &title, const QString &text, MessageIcon icon)
{
    QMessageBox box(
        icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::Information, title,
        displayedLines(text), QMessageBox::Ok, m_parent);
    box.setTextFormat(Qt::PlainText);
    // The program speaks Russian whatever the desktop's language.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("ОК"));
    box.exec();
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

QString QtTextFiles::replaceFile(const QString &path, const QByteArray &bytes)
{
    // An atomic replace would go through a file the user has made read-only.
    const QFileInfo existing(path);
    if (existing.isFile() && !(existing.permissions() & QFileDevice::WriteOwner))
        return qt_error_string(EACCES);

    // Unbuffered, so that a full disk fails the write itself: a buffered
    // write fails only in commit(), which then still reports success and
    // leaves an empty file in place of the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return QString();
}

void QtShell::openUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

void endProgram()
{
    QCoreApplication::quit();
}

} // namespace platform
