/*
 * Builds a whole session in one pass. createSession asks the injected factories for the parts,
 * gathers the channels the solo channels must watch, and hands everything to a new Session. A
 * factory that is absent leaves its part null or empty and the rest is still built. The order
 * matters: solo channels need the other channel lists, and the delay effects can be wired to the
 * tap tempo control only once the session exists. The one automixer held here goes to both the
 * input channels and the session.
 */
#include "assembly/session/SessionFactory.h"

#include "assembly/blocks/IEffectListFactory.h"
#include "assembly/blocks/IGraphicEqualiserModelFactory.h"
#include "assembly/blocks/IMatrixInputListFactory.h"
#include "assembly/channels/IBusFactory.h"
#include "assembly/channels/IChannelListFactory.h"
#include "assembly/console/MeterPreferences.h"
#include "assembly/macros/IMacroListFactory.h"
#include "assembly/scopes/IScopeFactory.h"
#include "assembly/session/Session.h"
#include "assembly/snapshots/ISnapshotDataListFactory.h"
#include "assembly/snapshots/ISnapshotFactory.h"

#include "model/blocks/IAutomixer.h"
#include "model/channels/IBusChannel.h"
#include "model/channels/IControlGroupChannel.h"
#include "model/channels/IInputChannel.h"
#include "model/channels/ISoloChannel.h"
#include "model/effects/IDelayFx.h"
#include "model/effects/IEffect.h"
#include "model/effects/ITenTapDelayFx.h"

namespace OrvennaCore {

// Shared pointers are moved into the members; the raw factory pointers are stored as they are,
// without taking ownership.
SessionFactory::SessionFactory(std::shared_ptr<ISnapshotFactory> snapshotFactory,
                               std::shared_ptr<IBusFactory> busFactory,
                               std::shared_ptr<IChannelListFactory> channelListFactory,
                               ISnapshotDataListFactory *snapshotDataListFactory,
                               IGraphicEqualiserModelFactory *graphicEqualiserModelFactory,
                               IEffectListFactory *effectListFactory,
                               IMatrixInputListFactory *matrixInputListFactory,
                               std::shared_ptr<IMacroListFactory> macroListFactory,
                               std::shared_ptr<IScopeFactory> scopeFactory,
                               std::shared_ptr<Orvenna::Core::IAutomixer> automixer, QObject *parent)
    : ISessionFactory(parent), m_snapshotFactory(std::move(snapshotFactory)),
      m_busFactory(std::move(busFactory)), m_channelListFactory(std::move(channelListFactory)),
      m_snapshotDataListFactory(snapshotDataListFactory),
      m_graphicEqualiserModelFactory(graphicEqualiserModelFactory), m_effectListFactory(effectListFactory),
      m_matrixInputListFactory(matrixInputListFactory), m_macroListFactory(std::move(macroListFactory)),
      m_scopeFactory(std::move(scopeFactory)), m_automixer(std::move(automixer))
{}

ISession *SessionFactory::createSession(IConsoleState *consoleState,
                                        std::shared_ptr<Orvenna::Core::ISamplerateSource> &samplerateSource,
                                        QObject *parent)
{
    // Runs before any channel list is requested; createBuses gives nothing back that is used here.
    if (m_busFactory)
        m_busFactory->createBuses(parent);
    ISnapshot *snapshot = m_snapshotFactory ? m_snapshotFactory->createSnapshot(parent) : nullptr;

    // Declared outside the block so that the session can still be built from empty lists when
    // there is no channel list factory.
    BusChannelSet buses;
    ISession::InputChannels inputs;
    ISession::BusChannels matrices;
    ISession::ControlGroupChannels groups;
    ISession::SoloChannels solos;
    if (m_channelListFactory) {
        buses = m_channelListFactory->createBusChannels(consoleState, parent);
        // The input channels receive the same automixer that is passed to the Session below.
        inputs = m_channelListFactory->createInputChannels(consoleState, m_automixer, parent);
        matrices = m_channelListFactory->createMatrixChannels(consoleState, parent);
        groups = m_channelListFactory->createControlGroupChannels(consoleState, parent);

        // What the solo channels watch: inputs, buses, master, matrix channels, control groups.
        std::vector<IChannel *> watched;
        // The extra 1 is the place for the master channel. With 48 inputs, 16 buses, 8 matrices
        // and 8 groups, 81 places are reserved, so the insertions below need no reallocation;
        // without a master one place stays unused.
        watched.reserve(
            size_t(inputs.size() + buses.busChannels.size() + 1 + matrices.size() + groups.size()));
        watched.insert(watched.end(), inputs.begin(), inputs.end());
        watched.insert(watched.end(), buses.busChannels.begin(), buses.busChannels.end());
        // A null master is left out, so it adds no null entry to the watched list.
        if (buses.masterChannel)
            watched.push_back(buses.masterChannel);
        watched.insert(watched.end(), matrices.begin(), matrices.end());
        watched.insert(watched.end(), groups.begin(), groups.end());
        // Must come last among the channels, since it takes the finished list of all the others.
        solos = m_channelListFactory->createSoloChannels(consoleState, watched, parent);
    }

    ISnapshotDataList *snapshotDataList =
        m_snapshotDataListFactory ? m_snapshotDataListFactory->createSnapshotDataList(parent) : nullptr;
    IGraphicEqualiserModel *graphicEqualisers =
        m_graphicEqualiserModelFactory
            ? m_graphicEqualiserModelFactory->createGraphicEqualiserModel(consoleState, parent)
            : nullptr;
    const ISession::Effects effects =
        m_effectListFactory ? m_effectListFactory->createEffects(consoleState, parent) : ISession::Effects();
    const ISession::MatrixInputs matrixInputs =
        m_matrixInputListFactory ? m_matrixInputListFactory->createMatrixInputs(consoleState, parent)
                                 : ISession::MatrixInputs();
    // createMacros takes no parent, unlike the other factory calls here.
    const QList<IMacro *> macros =
        m_macroListFactory ? m_macroListFactory->createMacros() : QList<IMacro *>();
    IGlobalScope *globalScope = m_scopeFactory ? m_scopeFactory->createGlobalScope(parent) : nullptr;
    // Made anew for each session, so two sessions from this factory do not share meter
    // preferences.
    auto meterPreferences = std::make_shared<Orvenna::Core::MeterPreferences>();

    auto *session =
        new Session(consoleState, snapshot, snapshotDataList, inputs, buses.busChannels, solos, matrices,
                    groups, buses.masterChannel, graphicEqualisers, effects, matrixInputs, macros,
                    std::move(meterPreferences), samplerateSource, m_automixer, globalScope, parent);

    // The control comes from the session, while the effects were made before it; hence this second
    // step after construction.
    IGlobalTapTempoControl *tapTempo = session->globalTapTempoControl();
    // Null entries in the effect list are skipped. The two queries are independent, and an effect
    // that returns null for both is left untouched.
    for (IEffect *effect : effects) {
        if (!effect)
            continue;
        if (IDelayFx *delay = effect->delay())
            delay->setGlobalTapTempoControl(tapTempo);
        if (ITenTapDelayFx *tenTap = effect->tenTapDelay())
            tenTap->setGlobalTapTempoControl(tapTempo);
    }

    // Emitted only after the effects are wired, so directly connected slots see the finished
    // session; they run before the caller gets the pointer.
    emit sessionCreated(session);
    return session;
}

} // namespace OrvennaCore
