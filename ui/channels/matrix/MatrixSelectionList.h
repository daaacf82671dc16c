#pragma once

#include <QList>
#include <QObject>

namespace UserInterface {

class IMatrixBusSend;

// The selected matrix sends in selection order; the selection model keeps it.
class MatrixSelectionList : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE bool contains(UserInterface::IMatrixBusSend *send) const;
    Q_INVOKABLE int count() const { return m_sends.size(); }
    Q_INVOKABLE UserInterface::IMatrixBusSend *sendAt(int index) const;

    const QList<IMatrixBusSend *> &sends() const { return m_sends; }
    void append(IMatrixBusSend *send) { m_sends.append(send); }
    void remove(IMatrixBusSend *send) { m_sends.removeAll(send); }
    // By address, for a send that is being destroyed.
    void removeObject(const QObject *send);
    void clear() { m_sends.clear(); }

private:
    QList<IMatrixBusSend *> m_sends;
};

} // namespace UserInterface
