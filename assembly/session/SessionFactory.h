/*
 * Declares the session factory that holds the part factories and the automixer from construction
 * on and uses them on each createSession call. The part factories cannot be exchanged afterwards,
 * as their pointers are const.
 */
#pragma once

#include "assembly/session/ISessionFactory.h"

namespace Orvenna::Core {
class IAutomixer;
}

namespace OrvennaCore {

// Forward declarations are enough because the members are only pointers; the source file includes
// the full headers.
class IBusFactory;
class IChannelListFactory;
class IEffectListFactory;
class IGraphicEqualiserModelFactory;
class IMacroListFactory;
class IMatrixInputListFactory;
class IScopeFactory;
class ISnapshotDataListFactory;
class ISnapshotFactory;

class SessionFactory : public ISessionFactory
{
    Q_OBJECT
public:
    // Each factory may be null; createSession then leaves out the part it would make.
    SessionFactory(std::shared_ptr<ISnapshotFactory> snapshotFactory, std::shared_ptr<IBusFactory> busFactory,
                   std::shared_ptr<IChannelListFactory> channelListFactory,
                   ISnapshotDataListFactory *snapshotDataListFactory,
                   IGraphicEqualiserModelFactory *graphicEqualiserModelFactory,
                   IEffectListFactory *effectListFactory, IMatrixInputListFactory *matrixInputListFactory,
                   std::shared_ptr<IMacroListFactory> macroListFactory,
                   std::shared_ptr<IScopeFactory> scopeFactory,
                   std::shared_ptr<Orvenna::Core::IAutomixer> automixer, QObject *parent = nullptr);

    // Gives back the new session and also announces it through sessionCreated.
    ISession *createSession(IConsoleState *consoleState,
                            std::shared_ptr<Orvenna::Core::ISamplerateSource> &samplerateSource,
                            QObject *parent) override;

private:
    const std::shared_ptr<ISnapshotFactory> m_snapshotFactory;
    const std::shared_ptr<IBusFactory> m_busFactory;
    const std::shared_ptr<IChannelListFactory> m_channelListFactory;
    // The four raw pointers are not owned and must stay valid for as long as createSession may be
    // called.
    ISnapshotDataListFactory *const m_snapshotDataListFactory;
    IGraphicEqualiserModelFactory *const m_graphicEqualiserModelFactory;
    IEffectListFactory *const m_effectListFactory;
    IMatrixInputListFactory *const m_matrixInputListFactory;
    const std::shared_ptr<IMacroListFactory> m_macroListFactory;
    const std::shared_ptr<IScopeFactory> m_scopeFactory;
    std::shared_ptr<Orvenna::Core::IAutomixer> m_automixer;
};

} // namespace OrvennaCore
