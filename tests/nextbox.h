// Answers the modal boxes a widget test opens, one after the other, from
// inside their own event loops.
//
//     NextBox<QMessageBox> next([&](QMessageBox *box) { ... box->accept(); });
//     next.then<QDialog>([&](QDialog *prompt) { ... });
//     runTheCodeThatOpensThem();
//     QVERIFY2(next.outcome().isEmpty(), qPrintable(next.outcome()));
//
// A check that fails inside an answer must not leave the test waiting for a
// box nobody closes. So answers had best only record what they see and
// press; the test checks afterwards. Whatever goes wrong (a box of another
// kind, a box nobody expected, a box that stays open after its answer) is
// reported by outcome(), and the box is closed so that the test goes on.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

class BoxScript
{
public:
    BoxScript()
    {
        m_timer.setInterval(kLook);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
        m_timer.start();
    }
    BoxScript(const BoxScript &) = delete;
    BoxScript &operator=(const BoxScript &) = delete;

    // Adds the answer to the box after those already scripted.
    template <typename Box> BoxScript &then(std::function<void(Box *)> answer)
    {
        m_steps.append({ Box::staticMetaObject.className(), [answer](QWidget *modal) {
                            Box *box = qobject_cast<Box *>(modal);
                            if (box)
                                answer(box);
                            return box != nullptr;
                        } });
        return *this;
    }

    // Waits until every box scripted has been answered; empty when each
    // opened as its kind and closed on its answer and no other opened,
    // otherwise what went wrong.
    QString outcome()
    {
        if (!QTest::qWaitFor([this] { return m_steps.isEmpty(); }, kPatience))
            m_problems.append(
                QStringLiteral("no %1 opened").arg(QLatin1String(m_steps.first().kind)));
        m_steps.clear();
        return m_problems.join(QStringLiteral("; "));
    }

private:
    static constexpr int kLook = 10; // ms between looks for a new box
    static constexpr int kPatience = 5000; // ms for a box to open or to close

    struct Step
    {
        const char *kind;
        std::function<bool(QWidget *)> answer;
    };

    void look()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (m_answered.contains(modal)) {
            // Answered, and still the one on top.
            m_waited += kLook;
            if (m_waited >= kPatience) {
                m_problems.append(QStringLiteral("a %1 stayed open after its answer")
                                      .arg(QLatin1String(modal->metaObject()->className())));
                close(modal);
            }
            return;
        }
        m_waited = 0;
        m_answered.append(modal);
        if (m_steps.isEmpty()) {
            m_problems.append(QStringLiteral("an unexpected %1 opened")
                                  .arg(QLatin1String(modal->metaObject()->className())));
            close(modal);
            return;
        }
        const Step step = m_steps.takeFirst();
        if (!step.answer(modal)) {
            m_problems.append(QStringLiteral("a %1 opened, not a %2")
                                  .arg(QLatin1String(modal->metaObject()->className()),
                                      QLatin1String(step.kind)));
            close(modal);
        }
    }

    static void close(QWidget *modal)
    {
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    }

    QTimer m_timer;
    QList<Step> m_steps;
    QList<QPointer<QWidget>> m_answered;
    int m_waited = 0;
    QStringList m_problems;
};

// A script that starts with the answer to a box of the kind Box.
template <typename Box> class NextBox : public BoxScript
{
public:
    explicit NextBox(std::function<void(Box *)> answer) { then<Box>(std::move(answer)); }
};
