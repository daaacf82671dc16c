/*
 * Keeps an ordered list of macros and reports each structural change to attached views. Insertions
 * pass a check for null, negative or duplicate macro indexes before insertAt changes the list.
 * Removal by position goes through removal by pointer, which then renumbers the rows left. Every
 * change to the list sits between the matching begin and end calls, since views rely on these to
 * keep their own row mapping right.
 */
#include "ui/channels/macros/MacroModel.h"

#include "ui/UiLog.h"
#include "ui/channels/macros/Macro.h"

#include <QDebug>

namespace UserInterface {

MacroModel::MacroModel(QObject *parent) : QAbstractListModel(parent) {}

int MacroModel::rowCount(const QModelIndex &parent) const
{
    // A list has children only under the invalid root index, so a valid parent reports none.
    return parent.isValid() ? 0 : m_macros.size();
}

Macro *MacroModel::itemAt(int index) const
{
    return index >= 0 && index < m_macros.size() ? m_macros.at(index) : nullptr;
}

Macro *MacroModel::itemAtMacroIndex(int macroIndex) const
{
    // The scan reads each macro's current index, so a change made in the core is seen without any
    // lookup table to refresh.
    for (Macro *macro : m_macros) {
        if (macro->macroIndex() == macroIndex)
            return macro;
    }
    return nullptr;
}

bool MacroModel::contains(int macroIndex) const
{
    return itemAtMacroIndex(macroIndex) != nullptr;
}

bool MacroModel::acceptable(const Macro *macro, const char *operation) const
{
    if (!macro) {
        qCWarning(uiLog) << operation << "NULL macro object";
        return false;
    }
    // Negative indexes are refused together with duplicates; -1 is what a macro built over a null
    // core macro reports.
    if (macro->macroIndex() < 0 || contains(macro->macroIndex())) {
        qCWarning(uiLog).noquote() << operation
                                   << QStringLiteral(
                                          "Model already contains a macro with the same macro index: %1")
                                          .arg(macro->macroIndex());
        return false;
    }
    return true;
}

void MacroModel::insertAt(Macro *macro, int index)
{
    // Out-of-range positions are clamped, not refused: with 3 macros, index -1 inserts at row 0
    // and index 9 appends at row 3.
    const int row = qBound(0, index, m_macros.size());
    beginInsertRows(QModelIndex(), row, row);
    m_macros.insert(row, macro);
    endInsertRows();
    emit countChanged();
}

void MacroModel::addMacro(Macro *macro)
{
    if (acceptable(macro, "MacroModel::addMacro"))
        insertAt(macro, m_macros.size());
}

bool MacroModel::insertMacro(Macro *macro, int index)
{
    if (!acceptable(macro, "MacroModel::insertMacro"))
        return false;
    insertAt(macro, index);
    return true;
}

bool MacroModel::insertMacro(const QString &name, int macroIndex, const QUrl &iconUrl, const QColor &color,
                             int index)
{
    // Checked before the macro is built, so a refusal leaves no object behind.
    if (macroIndex < 0 || contains(macroIndex)) {
        qCWarning(uiLog).noquote()
            << "MacroModel::insertMacro"
            << QStringLiteral("Failed to insert macro \"%1\" to the model at index: %2").arg(name).arg(index);
        return false;
    }
    insertAt(new Macro(name, macroIndex, iconUrl, color, this), index);
    return true;
}

bool MacroModel::removeMacro(Macro *macro)
{
    // A null macro and one that is not in this list both end as row -1, and the call returns false
    // without a log entry.
    const int row = macro ? m_macros.indexOf(macro) : -1;
    if (row < 0)
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    m_macros.removeAt(row);
    endRemoveRows();
    emit countChanged();
    // Deletion waits for the event loop, so the pointer stays valid for renumber and for code
    // further up the call stack that still uses it.
    macro->deleteLater();
    renumber();
    return true;
}

bool MacroModel::removeMacroAt(int index)
{
    if (Macro *macro = itemAt(index))
        return removeMacro(macro);
    qCWarning(uiLog).noquote() << "MacroModel::removeMacroAt"
                               << QStringLiteral("Failed to get macro at index: %1").arg(index);
    return false;
}

void MacroModel::renumber()
{
    for (int i = 0; i < m_macros.size(); ++i) {
        m_macros.at(i)->setModelIndex(i);
        // An empty role list tells views that every role of the row may have changed.
        emit dataChanged(index(i), index(i), {});
    }
}

void MacroModel::clear()
{
    // A reset makes views drop all their rows at once, so no per-row removal is announced. Unlike
    // removeMacro, this deletes the macros immediately.
    beginResetModel();
    qDeleteAll(m_macros);
    m_macros.clear();
    emit countChanged();
    endResetModel();
}

// Two moves for macros apart: lo goes just past hi, then the macro that was at hi (now at hi - 1)
// goes to lo, so that every step tells Qt exactly what the list does.
void MacroModel::swapMacros(int firstIndex, int secondIndex)
{
    if (firstIndex == secondIndex) {
        qCDebug(uiLog) << "MacroModel::swapMacros"
                       << "Cant drop to the same object";
        return;
    }
    const int lo = qMin(firstIndex, secondIndex);
    const int hi = qMax(firstIndex, secondIndex);
    if (lo < 0 || hi >= m_macros.size())
        return;

    if (hi - lo < 2) {
        // Qt's destination is the row to insert before, counted in the old order: swapping 1 and 2
        // passes 3, meaning just after row 2. The model indexes are set before the swap, while
        // at(lo) and at(hi) still name the old occupants.
        beginMoveRows(QModelIndex(), lo, lo, QModelIndex(), hi + 1);
        m_macros.at(hi)->setModelIndex(lo);
        m_macros.at(lo)->setModelIndex(hi);
        m_macros.swapItemsAt(lo, hi);
        endMoveRows();
    } else {
        // With [A, B, C, D] and rows 0 and 3, the first move gives [B, C, D, A] and the second [D,
        // B, C, A]. B and C end on their old rows, so only the two swapped macros need new model
        // indexes.
        beginMoveRows(QModelIndex(), lo, lo, QModelIndex(), hi + 1);
        m_macros.at(lo)->setModelIndex(hi);
        m_macros.move(lo, hi);
        endMoveRows();
        beginMoveRows(QModelIndex(), hi - 1, hi - 1, QModelIndex(), lo);
        m_macros.at(hi - 1)->setModelIndex(lo);
        m_macros.move(hi - 1, lo);
        endMoveRows();
    }
    emit dataChanged(index(lo), index(hi), {});
}

QVariant MacroModel::data(const QModelIndex &index, int role) const
{
    const Macro *macro = index.isValid() ? itemAt(index.row()) : nullptr;
    if (!macro)
        return {};
    switch (role) {
    case NameRole:
        return macro->name();
    case MacroIndexRole:
        return macro->macroIndex();
    case IconUrlRole:
        return macro->iconUrl();
    case ColorRole:
        return macro->color();
    default:
        return {};
    }
}

QHash<int, QByteArray> MacroModel::roleNames() const
{
    return {
        {NameRole, "name"},
        {MacroIndexRole, "macroIndex"},
        {IconUrlRole, "iconUrl"},
        {ColorRole, "color"},
    };
}

} // namespace UserInterface
