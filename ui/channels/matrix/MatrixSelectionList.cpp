/*
 * Null-tolerant and range-checked lookups in the selection list, plus removal of a send that is
 * already being destroyed.
 */
#include "ui/channels/matrix/MatrixSelectionList.h"

#include "ui/channels/matrix/IMatrixBusSend.h"

#include <algorithm>

namespace UserInterface {

bool MatrixSelectionList::contains(IMatrixBusSend *send) const
{
    return send && m_sends.contains(send);
}

IMatrixBusSend *MatrixSelectionList::sendAt(int index) const
{
    return index >= 0 && index < m_sends.size() ? m_sends.at(index) : nullptr;
}

// Compares addresses as QObject pointers, since by the time destroyed() is emitted the
// IMatrixBusSend part has gone and must not be called.
void MatrixSelectionList::removeObject(const QObject *send)
{
    m_sends.erase(std::remove_if(m_sends.begin(), m_sends.end(),
                                 [send](const IMatrixBusSend *entry) {
                                     return static_cast<const QObject *>(entry) == send;
                                 }),
                  m_sends.end());
}

} // namespace UserInterface
