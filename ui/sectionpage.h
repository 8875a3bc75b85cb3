#pragma once

#include "layout.h"

#include <QFrame>
#include <QHash>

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

    // Shows every selector, the flashbang quantity group and its selected
    // button as the model has them.
    void showSelection(const model::Purchase &purchase);

signals:
    // A selector was clicked; the item is named by its buy name ("ak47",
    // "primammo").
    void optionClicked(const QString &item);
    void checkClicked(const QString &item, bool ticked);
    void flashbangsClicked(int count);

private:
    void addItem(const ItemRow &row, QButtonGroup *radioGroup);
    void selectorClicked(QAbstractButton *button);

    QHash<QAbstractButton *, QString> m_items; // selector -> buy name
    QButtonGroup *m_checks = nullptr;
    QButtonGroup *m_radios = nullptr;
    QWidget *m_quantityFrame = nullptr;
    QButtonGroup *m_quantityGroup = nullptr;
};

} // namespace ui
