// The Qt boxes behind the program's dialogs, answered from the keyboard.
#include "platform/qtservices.h"
#include "widgetmain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void choiceKeys_data();
    void choiceKeys();
};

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
    QStringList captions;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        icon = box->icon();
        text = box->text();
        for (const QAbstractButton *button : box->buttons())
            captions.append(button->text());
        QTest::keyClick(box, Qt::Key(key));
    });
    platform::QtDialogs dialogs;
    QCOMPARE(dialogs.askChoice("Проверка клавиши", "<b>А5</b>\rВторая строка", buttons, escape),
        pressed);
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(text, "<b>А5</b>\nВторая строка");
    captions.sort();
    buttons.sort();
    QCOMPARE(captions, buttons);
}

QUORVANE_WIDGET_TEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
