/*
 * Declares the factory that wraps core sends for QML, using a pan factory for those that have a
 * panner.
 */
#pragma once

#include "ui/channels/sends/IChannelBusSendFactory.h"

#include <QObject>

namespace UserInterface {

class IPanFactory;

class ChannelBusSendFactory : public QObject, public IChannelBusSendFactory
{
    Q_OBJECT

public:
    explicit ChannelBusSendFactory(IPanFactory *pans, QObject *parent = nullptr);

    ChannelBusSend *create(OrvennaCore::IChannelBusSend *send, QObject *parent) override;

private:
    // Held, not owned: it must outlive this factory's create() calls.
    IPanFactory *const m_pans;
};

} // namespace UserInterface
