#pragma once

#include "layout.h"

#include <QFrame>

class QButtonGroup;
class QAbstractButton;

namespace model {
class Purchase;
}

namespace ui {

// One page of the guide: the content panel that scrolls inside a section's
// viewport, built from its section row and the rows of its items. The page
// only reports clicks on its selectors; it keeps no purchase state itself.
class SectionPage : public QFrame
{
    Q_OBJECT

public:
    SectionPage(const SectionRow &section, QWidget *parent);

    // Shows the flashbang quantity group and its selected button as the
    // model has them. Pages without the group ignore it.
    void showQuantityGroup(const model::Purchase &purchase);

signals:
    void optionClicked(const QString &control);
    void checkClicked(const QString &control, bool ticked);

private:
    void addItem(const ItemRow &item, QButtonGroup *radioGroup);
    void selectorClicked(QAbstractButton *button);

    QButtonGroup *m_checks = nullptr;
    QWidget *m_quantityFrame = nullptr;
    QButtonGroup *m_quantityGroup = nullptr;
};

} // namespace ui
