/*
 * Declares the sender version of the filtered socket model; the base does the filtering and this
 * class supplies the typed source list.
 */
#pragma once

#include "ui/io/sockets/SocketModelBase.h"

namespace UserInterface {

class SenderSocket;
class SenderSocketModelSource;

class SenderSocketModel : public Orvenna::UI::SocketModelBase
{
    Q_OBJECT

public:
    SenderSocketModel(const QList<SenderSocket *> &sockets, QObject *parent);

    int indexOf(AbstractSocket *socket) const override;

private:
    SenderSocketModelSource *const m_list;
};

} // namespace UserInterface
