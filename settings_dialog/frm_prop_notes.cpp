// The notes page: the constellation list by category and the notes of the
// chosen constellation.
#include "settings_dialog/categories.h"
#include "settings_dialog/constellation_notes.h"
#include "settings_dialog/frm_prop.h"

#include <QComboBox>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>

namespace settings_dialog {
namespace {

// Empties a notes list and brings its view back to the first row and the
// left edge. The list lays its rows out only later, so without this the rows
// that follow would keep the place the reader had scrolled the old ones to.
void clearNotes(QListWidget* list)
{
    list->clear();
    list->verticalScrollBar()->setValue(0);
    list->horizontalScrollBar()->setValue(0);
}

} // namespace

void frmProp::Combo3_Click()
{
    // 1. Empty the constellation box (this is no selection of its own).
    {
        const QSignalBlocker blocker(Combo1);
        Combo1->clear();
    }
    // 2. and 3. The category text decides the list; any other text leaves
    // the box empty.
    const std::optional<std::vector<int>> members = categoryMembers(Combo3->currentText(), HeroFixed);
    if (!members || members->empty())
        return;
    // 4. Append the display strings in list order.
    QStringList items;
    for (int number : *members)
        items << ListItem(number);
    fillCombo(Combo1, items);
    // 5. Select the first one, which shows its notes.
    setComboText(Combo1, items.first());
}

void frmProp::Combo1_Click()
{
    clearNotes(List1);
    clearNotes(List2);
    const QString key = Combo1->currentText();
    const ConstellationNote* note = findNote(key);
    if (!note)
        return;
    QStringList myth;
    for (const char* row : note->MythLines)
        myth << QString::fromUtf8(row);
    List1->addItems(myth);
    QStringList astronomy;
    for (const char* row : note->AstronomyLines)
        astronomy << QString::fromUtf8(row);
    List2->addItems(astronomy);
}

} // namespace settings_dialog
