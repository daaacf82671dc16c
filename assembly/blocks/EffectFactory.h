#pragma once

#include "assembly/blocks/IEffectFactory.h"

#include <memory>

namespace Orvenna::Core {
class IAudioSourceFactory;
}

namespace OrvennaCore {

class IAudioReceiverFactory;
class IMeterFactory;
class IScopeManager;

class EffectFactory : public IEffectFactory
{
    Q_OBJECT
public:
    // The receiver factory is not owned.
    EffectFactory(IAudioReceiverFactory *receiverFactory,
                  std::shared_ptr<Orvenna::Core::IAudioSourceFactory> sourceFactory,
                  std::shared_ptr<IMeterFactory> meterFactory, std::shared_ptr<IScopeManager> scopeManager,
                  QObject *parent = nullptr);

    // Null without its collaborators; the counter then stays.
    IEffect *createEffect(IConsoleState *consoleState, QObject *parent) override;

private:
    IAudioReceiverFactory *const m_receiverFactory;
    const std::shared_ptr<Orvenna::Core::IAudioSourceFactory> m_sourceFactory;
    const std::shared_ptr<IMeterFactory> m_meterFactory;
    const std::shared_ptr<IScopeManager> m_scopeManager;
    // Never reset: every effect made by this factory has its own number.
    quint16 m_effectCounter = 0;
};

} // namespace OrvennaCore
