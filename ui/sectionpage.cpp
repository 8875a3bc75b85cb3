/*
 * Builds one scrolling page of the guide from layout rows: a banner, a title, an optional
 * ammunition check box, and every item of the section with its picture, name, description and
 * selector. Where the section is theirs, it also builds the armour frame and the flashbang
 * quantity frame. Clicks leave only as signals. Check boxes and radio buttons share
 * selectorClicked, which finds the buy name in m_items, and the quantity buttons emit
 * flashbangsClicked with the count that is their button id. Nothing is written back. The window
 * calls showSelection after each change so that every button matches the model.
 */
#include "sectionpage.h"

#include "builders.h"
#include "model/purchase.h"
#include "pictures.h"
#include "prices.h"
#include "selector.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>

#include <algorithm>

namespace ui {

namespace {

QString descriptionText(QStringView item)
{
    // A missing description resource yields an empty string and so an empty label. Trimming drops
    // the file's final line break before CRLF pairs become single newlines.
    QFile file(QStringLiteral(":/descriptions/%1.txt").arg(item));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Paragraphs are stored one to a line; on screen each line is a paragraph.
    return QString::fromUtf8(file.readAll())
        .trimmed()
        .replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

QFrame *makeFrame(QWidget *parent, QStringView name, Twips box)
{
    auto *frame = new QFrame(parent);
    place(frame, name, box);
    setColours(frame, kPageColour, kPageColour);
    return frame;
}

// Rows give positions on the page, also for the buttons inside a frame.
void placeOnPage(QWidget *page, QWidget *widget, QStringView name, Twips box)
{
    // Layout rows give page coordinates. A widget inside a frame is shifted back by that frame's
    // position: with a frame at (100, 50) and a box at (120, 70), it ends at (20, 20) inside the
    // frame. Only the direct parent's offset is taken off, so the frame must itself sit on the
    // page.
    place(widget, name, box);
    if (widget->parentWidget() != page)
        widget->move(widget->pos() - widget->parentWidget()->pos());
}

} // namespace

SectionPage::SectionPage(const SectionRow &section, QWidget *parent)
    : QFrame(parent)
    , m_checks(new QButtonGroup(this))
{
    // The page spans the panel column and the section's full height; the viewport scrolls it.
    place(this, section.panel, { kPanelLeft, 0, kPanelWidth, section.panelHeight });
    setColours(this, kPageColour, kPageColour);
    // A non-exclusive group lets several check boxes stay ticked; it serves only to collect
    // clicks.
    m_checks->setExclusive(false);
    connect(m_checks, &QButtonGroup::buttonClicked, this, &SectionPage::selectorClicked);

    auto *banner = new QLabel(this);
    place(banner, section.banner, kBannerBox);
    banner->setFrameStyle(QFrame::Box | QFrame::Plain);
    banner->setLineWidth(1);
    banner->setScaledContents(true);
    // Scaled contents stretch the banner picture to fill kBannerBox, whatever its pixel size.
    banner->setPixmap(picture(QStringLiteral(":/pictures/banner.jpg")));
    setColours(banner, opaque(0x000000), kNoColour);

    makeLabel(this,
        { section.title, section.titleText, section.titleBox, kTitleColour, kPageColour,
            kTitleFont });

    // Only a section whose row has an ammunition box gets this check box, and its buy name is the
    // section's ammunition entry.
    if (!section.ammoBox.isEmpty()) {
        auto *ammo = new Selector<QCheckBox>(kAmmoCaption.toString(), this);
        place(ammo, section.ammoBox, kAmmoBox);
        ammo->setToolTip(kAmmoTooltip.toString() + u'\n' + kAmmoTooltipNote.toString());
        setColours(ammo, kAmmoColour, kPageColour);
        m_checks->addButton(ammo);
        m_items.insert(ammo, section.ammunition.toString());
    }

    // Radio buttons form one group per containing frame.
    QWidget *radioParent = this;
    // The armour section's radio buttons sit in their own frame, so they form a group apart from
    // the page.
    if (section.section == kArmorFrame.section)
        radioParent = makeFrame(this, kArmorFrame.name, kArmorFrame.box);
    auto *radioGroup = new QButtonGroup(radioParent);
    m_radios = radioGroup;
    connect(radioGroup, &QButtonGroup::buttonClicked, this, &SectionPage::selectorClicked);

    // Items appear in table order, and only those of this section are added. Each row must name an
    // item that findItem knows, as the result is dereferenced unchecked.
    for (const ItemRow &row : kItemPlaces) {
        if (model::findItem(row.item)->section == section.section)
            addItem(row, radioGroup);
    }

    if (section.section == kQuantityFrame.section) {
        m_quantityFrame = makeFrame(this, kQuantityFrame.name, kQuantityFrame.box);
        m_quantityGroup = new QButtonGroup(m_quantityFrame);
        connect(m_quantityGroup, &QButtonGroup::idClicked, this, &SectionPage::flashbangsClicked);
        for (const QuantityRow &row : kQuantityButtons) {
            auto *button = new Selector<QRadioButton>(row.caption.toString(), m_quantityFrame);
            placeOnPage(this, button, row.name, row.box);
            setColours(button, kQuantityColour, kPageColour);
            // The button id is the flashbang count, so idClicked hands the count straight to the
            // signal.
            m_quantityGroup->addButton(button, row.flashbangs);
        }
    }

    // Focus runs down the page through its selectors.
    QList<QAbstractButton *> selectors = findChildren<QAbstractButton *>();
    // Positions are compared in page coordinates so buttons inside frames sort correctly. The
    // stable sort keeps findChildren's order for buttons on one line, and the tab chain then
    // follows that order.
    std::stable_sort(selectors.begin(), selectors.end(), [this](auto *a, auto *b) {
        return a->mapTo(this, QPoint()).y() < b->mapTo(this, QPoint()).y();
    });
    for (qsizetype i = 1; i < selectors.size(); ++i)
        setTabOrder(selectors[i - 1], selectors[i]);
}

void SectionPage::addItem(const ItemRow &row, QButtonGroup *radioGroup)
{
    const model::Item &item = *model::findItem(row.item);
    auto *picture = new QLabel(this);
    place(picture, row.picture,
        { row.pictureLeft, row.pictureTop, row.pictureWidth * kTwipsPerPixel,
            kPictureHeight * kTwipsPerPixel });
    // The picture file is named by the item id; picture() swaps in the double-size twin on scaled
    // screens.
    picture->setPixmap(ui::picture(QStringLiteral(":/pictures/%1.jpg").arg(item.id)));
    QLabel *name = makeLabel(
        this, { row.nameLabel, item.name, row.nameBox, kNameColour, kPageColour, kNameFont });
    // Where players look for what an item costs and who may buy it.
    for (QLabel *label : { picture, name })
        label->setToolTip(priceTip(item));

    QLabel *description = makeLabel(this,
        { row.description, QStringView(), row.descriptionBox, kDescriptionColour, kNoColour, {} });
    description->setText(descriptionText(item.id));

    QAbstractButton *selector = nullptr;
    if (item.choice == model::Choice::OneOfGroup) {
        // The group lives in the frame that holds its buttons.
        selector = new Selector<QRadioButton>(static_cast<QWidget *>(radioGroup->parent()));
        radioGroup->addButton(selector);
    } else {
        selector = new Selector<QCheckBox>(this);
        m_checks->addButton(selector);
    }
    m_items.insert(selector, item.id.toString());
    placeOnPage(this, selector, row.selector, row.selectorBox);
    setColours(selector, kNameColour, kPageColour);
    // The selector has no caption of its own; assistive tools read the item's name.
    selector->setAccessibleName(item.name.toString());
}

void SectionPage::selectorClicked(QAbstractButton *button)
{
    // Every button in both groups was entered in m_items. The type of the button decides the
    // signal: a check box reports its new state, and a radio button only its item.
    const QString item = m_items.value(button);
    if (qobject_cast<QCheckBox *>(button))
        emit checkClicked(item, button->isChecked());
    else
        emit optionClicked(item);
}

void SectionPage::showSelection(const model::Purchase &purchase)
{
    // A group with nothing picked shows no button selected, which an
    // exclusive group allows only while it is not exclusive.
    m_radios->setExclusive(false);
    // Every selector is set from the model, so buttons whose items are no longer picked are
    // cleared as well.
    for (auto selector = m_items.cbegin(); selector != m_items.cend(); ++selector)
        selector.key()->setChecked(model::isPicked(purchase.selection(), selector.value()));
    m_radios->setExclusive(true);

    if (!m_quantityFrame)
        return;
    m_quantityFrame->setVisible(purchase.isQuantityGroupVisible());
    // When no quantity button has the model's count as its id, the checked button stays as it was.
    if (QAbstractButton *selected = m_quantityGroup->button(purchase.selectedFlashbangs()))
        selected->setChecked(true);
}

} // namespace ui
