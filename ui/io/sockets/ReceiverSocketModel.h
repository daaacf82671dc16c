/*
 * Declares the model over receiver sockets, which translates a socket to its shown row.
 */
#pragma once

#include "ui/io/sockets/SocketModelBase.h"

namespace UserInterface {

class ReceiverSocket;
class ReceiverSocketModelSource;

class ReceiverSocketModel : public Orvenna::UI::SocketModelBase
{
    Q_OBJECT

public:
    ReceiverSocketModel(const QList<ReceiverSocket *> &sockets, QObject *parent);

    int indexOf(AbstractSocket *socket) const override;

private:
    // Kept by its concrete type because indexOf() needs its receiver lookup.
    ReceiverSocketModelSource *const m_list;
};

} // namespace UserInterface
