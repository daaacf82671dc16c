/*
 * Maps between shown and source rows and hides disabled sockets. With sources 0, 1, 2 and 1
 * disabled, source row 2 is shown as 1 and source row 1 gives -1.
 */
#include "ui/io/sockets/SocketModelBase.h"

#include "ui/io/sockets/SocketListSource.h"

namespace Orvenna::UI {

UserInterface::AbstractSocket *SocketModelBase::itemAt(int row) const
{
    // A row out of range yields an invalid index, which stays invalid through the mapping and ends
    // as null.
    const QModelIndex source = mapToSource(index(row, 0));
    return m_source && source.isValid() ? m_source->socketAt(source.row()) : nullptr;
}

int SocketModelBase::shownRow(int sourceRow) const
{
    if (!m_source || sourceRow < 0)
        return -1;
    const QModelIndex shown = mapFromSource(m_source->index(sourceRow, 0));
    return shown.isValid() ? shown.row() : -1;
}

bool SocketModelBase::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    return m_source && m_source->enabledAt(sourceRow);
}

} // namespace Orvenna::UI
