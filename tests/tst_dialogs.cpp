// The program's dialogs, answered from the keyboard: the Qt boxes behind
// the platform's dialogs, the About box and the key prompt.
#include "nextbox.h"
#include "platform/qtservices.h"
#include "ui/aboutbox.h"
#include "ui/keyprompt.h"
#include "widgetmain.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The object names used more than once among a window's own controls,
// actions and groups. Windows of their own (the About box inside the main
// window) have names of their own; menus belong to their window, and names
// Qt gives its inner parts ("qt_…") are Qt's.
QStringList repeatedNames(const QObject *window, QSet<QString> &seen)
{
    QStringList repeated;
    for (const QObject *child : window->children()) {
        const auto *widget = qobject_cast<const QWidget *>(child);
        if (widget && widget->isWindow() && widget->windowType() != Qt::Popup)
            continue;
        const QString name = child->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && !repeated.contains(name)) {
            if (seen.contains(name))
                repeated.append(name);
            seen.insert(name);
        }
        repeated += repeatedNames(child, seen);
    }
    return repeated;
}

QStringList captions(const QList<QAbstractButton *> &buttons)
{
    QStringList result;
    for (const QAbstractButton *button : buttons)
        result.append(button->text());
    result.sort();
    return result;
}

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpWidgets(); }
    void message_data();
    void message();
    void offerAction_data();
    void offerAction();
    void choiceKeys_data();
    void choiceKeys();
    void aboutKeys_data();
    void aboutKeys();
    void aboutLink_data();
    void aboutLink();
    void namesUniqueInEachWindow_data();
    void namesUniqueInEachWindow();
    void savePath_data();
    void savePath();
};

void TestDialogs::message_data()
{
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("boxIcon");

    // The program's texts break lines with a lone CR; markup shows as typed.
    QTest::newRow("error-cr-breaks-line")
        << int(platform::MessageIcon::Critical) << "Ошибка записи\r<b>F5</b> не сохранена"
        << "Ошибка записи\n<b>F5</b> не сохранена" << int(QMessageBox::Critical);
    QTest::newRow("information-crlf-is-one-break")
        << int(platform::MessageIcon::Information) << "Бинд скопирован\r\nв буфер обмена"
        << "Бинд скопирован\nв буфер обмена" << int(QMessageBox::Information);
}

void TestDialogs::message()
{
    QFETCH(int, icon);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(int, boxIcon);

    QString title;
    QString boxText;
    Qt::TextFormat format = Qt::RichText;
    QMessageBox::Icon iconShown = QMessageBox::NoIcon;
    QStringList buttons;
    NextBox<QMessageBox> next([&](QMessageBox *box) {
        title = box->windowTitle();
        boxText = box->text();
        format = box->textFormat();
        iconShown = box->icon();
        buttons = captions(box->buttons());
        QTest::keyClick(box, Qt::Key_Return);
    });
    platform::QtDialogs().showMessage("Создание бинда", text, platform::MessageIcon(icon));
    const QString problem = next.outcome();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    QCOMPARE(title, "Создание бинда");
    QCOMPARE(boxText, shown);
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(int(iconShown), boxIcon);
    QCOMPARE(buttons, QStringList{ "ОК" });
}

// The error box that offers another place to save: «ОК» stays the default
// and answers Escape; only its own button takes the offer.
void TestDialogs::offerAction_data()
{
    QTest::addColumn<QString>("press"); // a key, or the caption of the button clicked
    QTest::addColumn<bool>("taken");

    QTest::newRow("return-is-ok") << "Return" << false;
    QTest::newRow("escape-is-ok") << "Escape" << false;
    QTest::newRow("ok-clicked") << "ОК" << false;
    QTest::newRow("action-clicked") << "Сохранить в другое место…" << true;
}

void TestDialogs::offerAction()
{
    QFETCH(QString, press);
    QFETCH(bool, taken);

    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList shown;
    QString defaultButton;
    NextBox<QMessageBox> next([&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        shown = captions(box->buttons());
        defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        if (press == "Return" || press == "Escape") {
            QTest::keyClick(box, press == "Return" ? Qt::Key_Return : Qt::Key_Escape);
            return;
        }
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == press)
                button->click();
        }
    });
    const bool result =
        platform::QtDialogs().offerAction("Ошибка", "\rНе удалось сохранить файл.\rПричина",
            platform::MessageIcon::Critical, "Сохранить в другое место…");
    const QString problem = next.outcome();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    QCOMPARE(result, taken);
    QCOMPARE(title, "Ошибка");
    QCOMPARE(text, "\nНе удалось сохранить файл.\nПричина");
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(shown, (QStringList{ "ОК", "Сохранить в другое место…" }));
    QCOMPARE(defaultButton, "ОК");
}

void TestDialogs::choiceKeys_data()
{
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<int>("escape");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("pressed");

    const QStringList three = { "Назначить F5", "Оставить как есть", "Отмена" };
    const QStringList taken = { "Выбрать другую", "Всё равно назначить" };
    const QStringList one = { "ОК" };
    QTest::newRow("return-presses-first") << three << 2 << int(Qt::Key_Return) << 0;
    QTest::newRow("escape-presses-last") << three << 2 << int(Qt::Key_Escape) << 2;
    QTest::newRow("taken-return-chooses-other") << taken << 0 << int(Qt::Key_Return) << 0;
    QTest::newRow("taken-escape-chooses-other") << taken << 0 << int(Qt::Key_Escape) << 0;
    QTest::newRow("one-button-escape") << one << 0 << int(Qt::Key_Escape) << 0;
}

void TestDialogs::choiceKeys()
{
    QFETCH(QStringList, buttons);
    QFETCH(int, escape);
    QFETCH(int, key);
    QFETCH(int, pressed);

    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    QStringList shown;
    NextBox<QMessageBox> next([&](QMessageBox *box) {
        icon = box->icon();
        text = box->text();
        shown = captions(box->buttons());
        QTest::keyClick(box, Qt::Key(key));
    });
    const int result = platform::QtDialogs().askChoice(
        "Проверка клавиши", "<b>А5</b>\rВторая строка", buttons, escape);
    const QString problem = next.outcome();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    QCOMPARE(result, pressed);
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(text, "<b>А5</b>\nВторая строка");
    buttons.sort();
    QCOMPARE(shown, buttons);
}

// Escape closes the About box; Return does not press «Ок», which is not the
// default button.
void TestDialogs::aboutKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");

    QTest::newRow("escape-closes") << int(Qt::Key_Escape) << true;
    QTest::newRow("return-does-not-press-ok") << int(Qt::Key_Return) << false;
    QTest::newRow("enter-does-not-press-ok") << int(Qt::Key_Enter) << false;
}

void TestDialogs::aboutKeys()
{
    QFETCH(int, key);
    QFETCH(bool, closes);

    WindowFixture f;
    f.action("ab1")->trigger();
    auto *box = f.window.findChild<QDialog *>("Form2");
    QVERIFY(box);
    QVERIFY(QTest::qWaitForWindowActive(box));
    QCOMPARE(box->focusWidget(), box->findChild<QPushButton *>("Command1"));
    QTest::keyClick(box->focusWidget(), Qt::Key(key));
    if (closes)
        QTRY_VERIFY(f.window.findChildren<QWidget *>("Form2").isEmpty());
    else
        QVERIFY(box->isVisible());
    QVERIFY(f.shell.opened.isEmpty());
}

// The mail link, by mouse or from the keyboard, with and without a mail
// program: the box closes once the mail opens; where none opens, it stays and
// shows the address to copy.
void TestDialogs::aboutLink_data()
{
    QTest::addColumn<int>("key"); // after Tab; none is a click
    QTest::addColumn<bool>("opens");

    for (const bool opens : { true, false }) {
        const char *mail = opens ? "mail-opens" : "no-mail-program";
        QTest::addRow("click-%s", mail) << 0 << opens;
        QTest::addRow("tab-return-%s", mail) << int(Qt::Key_Return) << opens;
        QTest::addRow("tab-space-%s", mail) << int(Qt::Key_Space) << opens;
        QTest::addRow("tab-keypad-enter-%s", mail) << int(Qt::Key_Enter) << opens;
    }
}

void TestDialogs::aboutLink()
{
    QFETCH(int, key);
    QFETCH(bool, opens);

    WindowFixture f;
    f.shell.opens = opens;
    f.action("ab1")->trigger();
    auto *box = f.window.findChild<QDialog *>("Form2");
    QVERIFY(box);
    QVERIFY(QTest::qWaitForWindowActive(box));
    auto *link = box->findChild<QLabel *>("Label3");
    if (key == 0) {
        QTest::mouseClick(link, Qt::LeftButton);
    } else {
        QTest::keyClick(box->focusWidget(), Qt::Key_Tab);
        QCOMPARE(box->focusWidget(), link);
        QTest::keyClick(link, Qt::Key(key));
    }
    QCOMPARE(f.shell.opened, QList<QUrl>{ ui::feedbackUrl() });

    if (opens) {
        QTRY_VERIFY(f.window.findChildren<QWidget *>("Form2").isEmpty());
        return;
    }
    auto *address = box->findChild<QMessageBox *>("addressBox");
    QVERIFY(address);
    QVERIFY(address->isVisible());
    QVERIFY(box->isVisible());
    QCOMPARE(address->windowTitle(), "Отзыв о программе");
    QCOMPARE(address->text(),
        "Не удалось открыть почтовую программу. Напишите нам на этот адрес, его можно выделить и "
        "скопировать:\n\nqv@example.org");
    QCOMPARE(address->textFormat(), Qt::PlainText);
    QCOMPARE(
        address->textInteractionFlags() & Qt::TextSelectableByMouse, Qt::TextSelectableByMouse);
    // Only the About box waits for it; the main window stays usable.
    QCOMPARE(address->windowModality(), Qt::WindowModal);
    QCOMPARE(captions(address->buttons()), QStringList{ "ОК" });

    QTest::keyClick(address, Qt::Key_Return);
    QTRY_VERIFY(!box->findChild<QMessageBox *>("addressBox"));
    QVERIFY(box->isVisible());
}

void TestDialogs::namesUniqueInEachWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("deepName"); // proves the walk reaches the innermost controls

    QTest::newRow("main-window") << "main"
                                 << "Label66";
    QTest::newRow("about-box") << "about"
                               << "Label3";
    QTest::newRow("key-prompt") << "prompt"
                                << "cancelButton";
}

void TestDialogs::namesUniqueInEachWindow()
{
    QFETCH(QString, window);
    QFETCH(QString, deepName);

    WindowFixture f;
    QVERIFY(f.pagesBuilt);
    ui::KeyPromptDialog prompt("Назначение кнопки", "Введите желаемую кнопку.");
    f.action("ab1")->trigger();
    const QObject *walked = &f.window;
    if (window == "about")
        walked = f.window.findChild<QDialog *>("Form2");
    else if (window == "prompt")
        walked = &prompt;
    QVERIFY(walked);

    QSet<QString> seen;
    const QStringList repeated = repeatedNames(walked, seen);
    QVERIFY2(repeated.isEmpty(), qPrintable(repeated.join(", ")));
    QVERIFY2(seen.contains(deepName), qPrintable(QStringList(seen.values()).join(", ")));
}

// The save dialog opens in the folder with the name filled in and speaks
// Russian; it answers with the full path, .txt added to a bare name, or
// nothing on «Отмена».
void TestDialogs::savePath_data()
{
    QTest::addColumn<QString>("typed"); // over the name filled in; empty: kept
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("chosen"); // in the folder; empty: nothing

    QTest::newRow("name-filled-in-saved") << "" << int(Qt::Key_Return) << "Бинд покупки.txt";
    QTest::newRow("bare-name-gets-txt") << "мой бинд" << int(Qt::Key_Return) << "мой бинд.txt";
    QTest::newRow("escape-cancels") << "" << int(Qt::Key_Escape) << "";
}

void TestDialogs::savePath()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, chosen);

    // A desktop's own dialog (Windows has one) cannot be driven from here:
    // Qt's is the one checked, on every platform.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString title;
    QString shownFolder;
    QString name;
    QStringList labels;
    bool saving = false;
    NextBox<QFileDialog> next([&](QFileDialog *dialog) {
        title = dialog->windowTitle();
        shownFolder = dialog->directory().absolutePath();
        saving = dialog->acceptMode() == QFileDialog::AcceptSave;
        for (const auto label : { QFileDialog::LookIn, QFileDialog::FileName, QFileDialog::FileType,
                 QFileDialog::Accept, QFileDialog::Reject })
            labels.append(dialog->labelText(label));
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!field)
            return; // the dialog stays open, and the outcome says so
        name = field->text();
        if (!typed.isEmpty())
            field->setText(typed);
        QTest::keyClick(field, Qt::Key(key));
    });
    const QString result = platform::QtDialogs().askSavePath(
        "Сохранение бинда в txt", folder.path(), "Бинд покупки.txt");
    const QString problem = next.outcome();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    QCOMPARE(title, "Сохранение бинда в txt");
    QCOMPARE(shownFolder, QDir(folder.path()).absolutePath());
    QCOMPARE(name, "Бинд покупки.txt");
    QVERIFY(saving);
    QCOMPARE(labels, (QStringList{ "Папка:", "Имя файла:", "Тип файла:", "Сохранить", "Отмена" }));
    QCOMPARE(result, chosen.isEmpty() ? QString() : QDir(folder.path()).filePath(chosen));
}

QUORVANE_WIDGET_TEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
