/*
 * Declares the maker of effect slots, which is given its two socket factories once and uses them
 * for each slot.
 */
#pragma once

#include "ui/channels/effects/IEffectFactory.h"

#include <QObject>

namespace UserInterface {

class IAudioReceiverFactory;
class IAudioSourceFactory;

class EffectFactory : public QObject, public IEffectFactory
{
    Q_OBJECT

public:
    EffectFactory(IAudioReceiverFactory *receivers, IAudioSourceFactory *sources, QObject *parent = nullptr);

    Effect *create(OrvennaCore::IEffect *effect, QObject *parent) override;

private:
    // Borrowed pointers: both factories must outlive the last create().
    IAudioReceiverFactory *const m_receivers;
    IAudioSourceFactory *const m_sources;
};

} // namespace UserInterface
