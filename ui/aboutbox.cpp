/*
 * Builds the About dialog: a fixed-size, non-blocking tool window whose labels and button are
 * placed from twip boxes through the shared builders. The address label is a focusable link.
 * Clicking it, or pressing Return or Space on it, asks the shell to open a mail URL. On success
 * the dialog closes; on failure a box with the address ready to copy opens over it. The dialog
 * deletes itself when closed.
 */
#include "aboutbox.h"

#include "builders.h"
#include "platform/services.h"

#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QUrlQuery>
#include <QtEndian>

#include <functional>

namespace ui {

namespace {

// Client area in twips; the dialog is fixed to its pixel size.
constexpr Twips kClient = { 0, 0, 4860, 1920 };
constexpr QRgb kBackground = opaque(0xEFEFEF);

// clang-format off
constexpr LabelRow kTitle =
    {u"Label1", u"-=Quorvane=-", {180, 315, 4560, 390}, opaque(0x000000), kNoColour, {kSansSerif, 8.25, true}};
constexpr LabelRow kCredit =
    {u"Label2", u"Команда Quorvane, 2026, Москва", {1110, 825, 3375, 300}, opaque(0x808080), kNoColour, {}};
// The text stays empty here; the constructor fills it with feedbackAddress().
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
    // A cursor file shares the icon layout, so the ICO reader decodes its picture.
    const QImage image = QImage::fromData(bytes, "ICO");
    // Bytes 10–13 are the hot spot fields of the first directory entry, which starts at byte 6;
    // this guard ensures they exist before they are read.
    if (image.isNull() || bytes.size() < 14)
        return QCursor(Qt::PointingHandCursor);
    const int hotX = qFromLittleEndian<quint16>(bytes.constData() + 10);
    const int hotY = qFromLittleEndian<quint16>(bytes.constData() + 12);
    return QCursor(QPixmap::fromImage(image), hotX, hotY);
}

// The address as a link: a click, or Return or Space once Tab has brought
// the keyboard focus to it, opens it. The focus shows as a dotted frame
// around the address, and only when the keyboard moved it.
class LinkLabel : public QLabel
{
public:
    // Strong focus lets Tab reach the link, which a plain label never takes.
    explicit LinkLabel(QWidget *parent) : QLabel(parent) { setFocusPolicy(Qt::StrongFocus); }
    std::function<void()> clicked;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Only a release inside the label counts, so pressing and dragging off the label cancels
        // the click.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            activate();
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // Holding the key down opens the mail only once. The key is consumed either way and
            // never reaches the dialog.
            if (!event->isAutoRepeat())
                activate();
            return;
        default:
            QLabel::keyPressEvent(event);
        }
    }

    void paintEvent(QPaintEvent *event) override
    {
        QLabel::paintEvent(event);
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Both flags are required, so a mouse click that focuses the link draws no frame.
        if (!(focus.state & QStyle::State_HasFocus)
            || !(focus.state & QStyle::State_KeyboardFocusChange))
            return;
        const QRect text =
            style()->itemTextRect(fontMetrics(), contentsRect(), alignment(), true, this->text());
        // The frame hugs the text, widened by one pixel on each side and clipped to the label.
        focus.rect = text.adjusted(-1, 0, 1, 0) & rect();
        focus.backgroundColor = palette().color(backgroundRole());
        QPainter painter(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }

private:
    void activate()
    {
        // Without a handler set, activation does nothing.
        if (clicked)
            clicked();
    }
};

} // namespace

QString feedbackAddress()
{
    return QStringLiteral("qv@example.org");
}

// QUrlQuery percent-encodes the Cyrillic subject when the URL is built.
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
    : QDialog(owner,
        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_shell(shell)
{
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("О программе"));
    // The owner is dereferenced here and must not be null; the picture below reuses this icon at
    // 48×48.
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
    // Captures this safely because the label is a child and is destroyed with the dialog.
    address->clicked = [this] { openFeedbackMail(); };

    auto *ok = new QPushButton(QStringLiteral("Ок"), this);
    place(ok, u"Command1", kOkBox);
    // With neither flag set, Return does not press OK implicitly.
    ok->setAutoDefault(false);
    ok->setDefault(false);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    // The button has the focus first, as the only control had before the
    // link took the keyboard; Tab moves it to the link and back.
    ok->setFocus();

    // Centred on the primary screen's free area; without a screen the window system places it.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void AboutBox::openFeedbackMail()
{
    // The shell reports whether a mail program took the URL; only then does the dialog go away.
    if (m_shell.openUrl(feedbackUrl()))
        close();
    else
        showAddressToCopy();
}

void AboutBox::showAddressToCopy()
{
    auto *box = new QMessageBox(QMessageBox::Information, QStringLiteral("Отзыв о программе"),
        QStringLiteral("Не удалось открыть почтовую программу. Напишите нам на этот адрес, "
                       "его можно выделить и скопировать:\n\n%1")
            .arg(feedbackAddress()),
        QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("addressBox"));
    // It frees itself once dismissed, leaving the About box to go on.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->button(QMessageBox::Ok)->setText(QStringLiteral("ОК"));
    // Modal to the About box only: the main window stays usable.
    box->open();
}

} // namespace ui
