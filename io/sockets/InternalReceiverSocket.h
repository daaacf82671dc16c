/*
 * Declares a receiver that looks up its numbers, name and recall answer on demand, using the kind
 * as the selector, while routing and metering stay with the base class.
 */
#pragma once

#include "io/sockets/AbstractReceiverSocket.h"

namespace OrvennaCore {

class IInternalSocketInfo;

// An internal destination (a channel input, an insert return, a key input).
class InternalReceiverSocket : public AbstractReceiverSocket
{
    Q_OBJECT
public:
    InternalReceiverSocket(IConsoleState *consoleState,
                           std::shared_ptr<Orvenna::IAudioSocketController> controller,
                           std::shared_ptr<Orvenna::Core::ISocketRouteController> routeController,
                           int internalKind, QString address, IInternalSocketInfo *info,
                           std::shared_ptr<IMeter> meter, int mode, int dataScope);

    int hardwareNumber() const override;
    int socketType() const override;
    QString name() const override;
    quint16 socketNumber() const override;
    int messageKind() const override;
    uchar messageSubIndex() const override;
    quint16 messageIndex() const override;
    int messageType() const override;
    bool decideInScope(const std::function<bool()> &check) const override;

private:
    const int m_internalKind;
    // May be null, and nothing here deletes it. The overrides read it on each call, so it must
    // stay valid for as long as they can be called.
    IInternalSocketInfo *const m_info;
};

} // namespace OrvennaCore
