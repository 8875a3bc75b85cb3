#include "aboutbox.h"

#include "builders.h"
#include "platform/services.h"

#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QUrlQuery>
#include <QtEndian>

#include <functional>

namespace ui {

namespace {

constexpr Twips kClient = { 0, 0, 4860, 1920 };
constexpr QRgb kBackground = opaque(0xEFEFEF);

// clang-format off
constexpr LabelRow kTitle =
    {u"Label1", u"-=Quorvane=-", {180, 315, 4560, 390}, opaque(0x000000), kNoColour, {kSansSerif, 8.25, true}};
constexpr LabelRow kCredit =
    {u"Label2", u"Команда Quorvane, 2026, Москва", {1110, 825, 3375, 300}, opaque(0x808080), kNoColour, {}};
constexpr LabelRow kAddress =
    {u"Label3", u"", {1845, 1230, 1320, 210}, opaque(0x0000FF), kNoColour, {kSansSerif, 8.25, false, true}};
// clang-format on
constexpr Twips kPictureBox = { 120, 945, 840, 840 };
constexpr Twips kOkBox = { 3930, 1455, 720, 300 };

// The link's pointer: a monochrome cursor picture whose hot spot the file
// itself records.
QCursor linkCursor()
{
    QFile file(QStringLiteral(":/cursor/link.cur"));
    if (!file.open(QIODevice::ReadOnly))
        return QCursor(Qt::PointingHandCursor);
    const QByteArray bytes = file.readAll();
    const QImage image = QImage::fromData(bytes, "ICO");
    if (image.isNull() || bytes.size() < 14)
        return QCursor(Qt::PointingHandCursor);
    const int hotX = qFromLittleEndian<quint16>(bytes.constData() + 10);
    const int hotY = qFromLittleEndian<quint16>(bytes.constData() + 12);
    return QCursor(QPixmap::fromImage(image), hotX, hotY);
}

class LinkLabel : public QLabel
{
public:
    using QLabel::QLabel;
    std::function<void()> clicked;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())
            && clicked)
            clicked();
    }
};

} // namespace

QString feedbackAddress()
{
    return QStringLiteral("qv@example.org");
}

QUrl feedbackUrl()
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(feedbackAddress());
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("Subject"), QStringLiteral("Отзыв о программе Quorvane"));
    url.setQuery(query);
    return url;
}

AboutBox::AboutBox(platform::Shell &shell, QWidget *owner)
    : QWidget(owner,
        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_shell(shell)
{
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("О программе"));
    setWindowIcon(owner->windowIcon());
    setFixedSize(toPixels(kClient).size());
    setColours(this, opaque(0x000000), kBackground);

    makeLabel(this, kTitle);
    makeLabel(this, kCredit);

    auto *picture = new QLabel(this);
    place(picture, u"Picture1", kPictureBox);
    picture->setPixmap(windowIcon().pixmap(48, 48));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *address = new LinkLabel(this);
    place(address, kAddress.name, kAddress.box);
    address->setTextFormat(Qt::PlainText);
    address->setText(feedbackAddress());
    address->setFont(makeFont(kAddress.font));
    setColours(address, kAddress.textColour, kAddress.background);
    address->setCursor(linkCursor());
    address->clicked = [this] { openFeedbackMail(); };

    auto *ok = new QPushButton(QStringLiteral("Ок"), this);
    place(ok, u"Command1", kOkBox);
    ok->setAutoDefault(false);
    ok->setDefault(false);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void AboutBox::openFeedbackMail()
{
    m_shell.openUrl(feedbackUrl());
    close();
}

} // namespace ui
