/*
 * Assembles the wrapper for a core insert from its parts. The return receiver and send source are
 * wrapped first, because Insert takes them in its constructor and holds them in const pointers.
 * The core's change signals are then connected to the wrapper.
 */
#include "ui/channels/blocks/InsertFactory.h"

#include "ui/channels/blocks/Insert.h"
#include "ui/io/sockets/IAudioReceiverFactory.h"
#include "ui/io/sockets/IAudioSourceFactory.h"

#include "model/blocks/IInsert.h"

namespace UserInterface {

InsertFactory::InsertFactory(IAudioReceiverFactory *receivers, IAudioSourceFactory *sources, QObject *parent)
    : QObject(parent), m_receivers(receivers), m_sources(sources)
{}

Insert *InsertFactory::create(OrvennaCore::IInsert *insert, QObject *parent)
{
    // Both sockets get the same parent as the insert wrapper, so they are not its children.
    AudioReceiver *returnReceiver = m_receivers->create(insert->returnReceiver(), parent);
    AudioSource *sendSource = m_sources->create(insert->sendSource(), parent);
    auto *wrapper = new Insert(insert, returnReceiver, sendSource, parent);
    using Core = OrvennaCore::IInsert;
    connect(insert, &Core::enabledChanged, wrapper, &Insert::enabledChanged);
    connect(insert, &Core::sendTrimChanged, wrapper, &Insert::sendTrimChanged);
    connect(insert, &Core::returnTrimChanged, wrapper, &Insert::returnTrimChanged);
    connect(insert, &OrvennaCore::CoreObject::safeEnabledChanged, wrapper, &Insert::safeEnabledChanged);
    return wrapper;
}

} // namespace UserInterface
