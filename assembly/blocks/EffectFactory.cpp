/*
 * Builds one effect per call, with a stereo source and a stereo receiver that share an address and
 * a name source. The effect number comes from a running counter and also forms the address, so
 * both stay in step. The name source needs the effect, but the effect needs the source and
 * receiver that use the name source; it is therefore created first and given its effect last.
 */
#include "assembly/blocks/EffectFactory.h"

#include "assembly/channels/IAudioReceiverFactory.h"
#include "assembly/channels/IAudioSourceFactory.h"
#include "assembly/console/EffectInternalSocketInfo.h"
#include "assembly/console/InternalSockets.h"

#include "model/CommonHelpers.h"
#include "model/channels/IAudioReceiver.h"
#include "model/effects/Effect.h"
#include "model/meters/IMeterFactory.h"
#include "model/meters/IStereoMeter.h"

namespace OrvennaCore {

EffectFactory::EffectFactory(IAudioReceiverFactory *receiverFactory,
                             std::shared_ptr<Orvenna::Core::IAudioSourceFactory> sourceFactory,
                             std::shared_ptr<IMeterFactory> meterFactory,
                             std::shared_ptr<IScopeManager> scopeManager, QObject *parent)
    : IEffectFactory(parent), m_receiverFactory(receiverFactory), m_sourceFactory(std::move(sourceFactory)),
      m_meterFactory(std::move(meterFactory)), m_scopeManager(std::move(scopeManager))
{}

IEffect *EffectFactory::createEffect(IConsoleState *consoleState, QObject *parent)
{
    if (!m_receiverFactory || !m_sourceFactory || !m_meterFactory)
        return nullptr;
    const quint16 number = m_effectCounter;
    // The first effect has number 0, so its address joins "fx" and "0".
    const QString address = Common::joinPath(QStringLiteral("fx"), QString::number(number));

    const auto meter = m_meterFactory->createStereoMeter(address);
    const auto placeholder = m_meterFactory->nullMeter();
    auto *nameSource = new EffectInternalSocketInfo(m_scopeManager, parent);
    auto source = m_sourceFactory->createStereoSource(address, InternalSockets::EffectKind, nameSource,
                                                      placeholder, placeholder, PerSnapshot);
    // Only the receiver carries real meters, left and right of one stereo meter; if no stereo
    // meter was made, both sides fall back to the null meter.
    IAudioReceiver *receiver = m_receiverFactory->createStereoReceiver(
        address, InternalSockets::EffectKind, nameSource, PerSnapshot, meter ? meter->left() : placeholder,
        meter ? meter->right() : placeholder, parent);

    auto *effect = new Effect(number, std::move(source), receiver, consoleState, parent);
    nameSource->setEffect(effect);
    // Advanced before the signal, so a listener that creates another effect gets the next number.
    ++m_effectCounter;
    emit effectCreated(effect);
    return effect;
}

} // namespace OrvennaCore
