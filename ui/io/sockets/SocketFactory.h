/*
 * Declares the factory and its two wrapper caches, one for senders and one for receivers. Both use
 * the same pair of templates: one finds a usable entry, the other adds an entry and arranges its
 * removal.
 */
#pragma once

#include "ui/io/sockets/ISocketFactory.h"

#include <QObject>
#include <QPointer>

#include <map>

namespace UserInterface {

class IMeterFactory;
class ISocketStore;

class SocketFactory : public QObject, public ISocketFactory
{
    Q_OBJECT

public:
    SocketFactory(IMeterFactory *meters, ISocketStore *store, QObject *parent = nullptr);

    // Returns null when the core socket has already gone, so callers must check. The parent is
    // used only if a new wrapper is made.
    SenderSocket *createSenderSocket(std::weak_ptr<OrvennaCore::ISenderSocket> socket,
                                     QObject *parent) override;
    ReceiverSocket *createReceiverSocket(std::weak_ptr<OrvennaCore::IReceiverSocket> socket,
                                         QObject *parent) override;
    ReceiverSocket *emptyReceiverSocket(QObject *parent) override;

private:
    // An entry serves only the core object it was made for: a new socket at a freed address
    // gets a wrapper of its own.
    template <typename Core, typename Wrapper> struct Entry
    {
        // Weak, so that the cache does not prolong the life of a core socket.
        std::weak_ptr<Core> core;
        // Not owned; the handler on its destroyed signal removes the entry before the pointer can
        // be handed out again.
        Wrapper *wrapper;
    };
    template <typename Core, typename Wrapper>
    static Wrapper *cached(const std::map<const void *, Entry<Core, Wrapper>> &map,
                           const std::shared_ptr<Core> &core);
    template <typename Core, typename Wrapper>
    void remember(std::map<const void *, Entry<Core, Wrapper>> &map, const std::shared_ptr<Core> &core,
                  Wrapper *wrapper);

    // Meter factory and store are used without a null check and are not owned, so both must
    // outlive the calls made here.
    IMeterFactory *const m_meters;
    ISocketStore *const m_store;
    std::map<const void *, Entry<OrvennaCore::ISenderSocket, SenderSocket>> m_senders;
    std::map<const void *, Entry<OrvennaCore::IReceiverSocket, ReceiverSocket>> m_receivers;
    QPointer<ReceiverSocket> m_emptyReceiver;
};

} // namespace UserInterface
