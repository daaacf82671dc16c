/*
 * Assembles the QML session from a core session. It first has the sub-factories build the child
 * models, then makes the preference and automixer wrappers, and puts them together in a Session.
 * Last, it connects core change signals to the signals of the session, preferences and meter
 * preferences, so that QML bindings read again after a change in the core. The objects share the
 * parent given to create(), which makes them siblings and not children of the session.
 */
#include "ui/channels/session/SessionFactory.h"

#include "ui/channels/console/IChannelListFactory.h"
#include "ui/channels/effects/IEffectModelFactory.h"
#include "ui/channels/equalisers/IGraphicEqModelFactory.h"
#include "ui/channels/macros/IMacroModelFactory.h"
#include "ui/channels/matrix/MatrixInputModel.h"
#include "ui/channels/scopes/IGlobalScopeFactory.h"
#include "ui/channels/session/Session.h"
#include "ui/channels/snapshots/ISnapshotFactory.h"
#include "ui/channels/snapshots/ISnapshotModelFactory.h"
#include "ui/channels/snapshots/Snapshot.h"

#include "ui/io/automixer/AutomixerModel.h"
#include "ui/io/settings/MeterPreferences.h"
#include "ui/io/settings/Preferences.h"

#include "assembly/console/IMeterPreferences.h"
#include "assembly/session/ISession.h"
#include "model/io/ISamplerateSource.h"

namespace UserInterface {

// The plain factory pointers are just stored and must stay valid while create() is in use. The two
// shared pointers are moved in and keep their objects alive.
SessionFactory::SessionFactory(IChannelListFactory *channelListFactory,
                               ISnapshotModelFactory *snapshotModelFactory, ISnapshotFactory *snapshotFactory,
                               IGraphicEqModelFactory *graphicEqModelFactory,
                               IEffectModelFactory *effectModelFactory,
                               IMatrixInputModelFactory *matrixInputModelFactory,
                               IMacroModelFactory *macroModelFactory,
                               std::shared_ptr<IGlobalScopeFactory> globalScopeFactory,
                               std::shared_ptr<IUiChannelResolver> channelResolver, QObject *parent)
    : QObject(parent), m_channelListFactory(channelListFactory), m_snapshotModelFactory(snapshotModelFactory),
      m_snapshotFactory(snapshotFactory), m_graphicEqModelFactory(graphicEqModelFactory),
      m_effectModelFactory(effectModelFactory), m_matrixInputModelFactory(matrixInputModelFactory),
      m_macroModelFactory(macroModelFactory), m_globalScopeFactory(std::move(globalScopeFactory)),
      m_channelResolver(std::move(channelResolver))
{}

namespace {

// Connects signal to signal, with no slot between: the core announces a change, the wrapper
// repeats it, and QML reads the property again. A new preference needs its line here, or its
// bindings will not follow changes made in the core.
void connectPreferences(OrvennaCore::ISession *session, Preferences *preferences)
{
    using Core = OrvennaCore::ISession;
    QObject::connect(session, &Core::gpiSnapshotTriggerChanged, preferences,
                     &Preferences::gpiSnapshotTriggerChanged);
    QObject::connect(session, &Core::syncSourceChanged, preferences, &Preferences::syncSourceChanged);
    QObject::connect(session, &Core::surfaceBrightnessChanged, preferences,
                     &Preferences::surfaceBrightnessChanged);
    QObject::connect(session, &Core::overBridgeBrightnessChanged, preferences,
                     &Preferences::overBridgeBrightnessChanged);
    QObject::connect(session, &Core::screenBrightnessChanged, preferences,
                     &Preferences::screenBrightnessChanged);
    QObject::connect(session, &Core::auxesToFadersEnabledChanged, preferences,
                     &Preferences::auxesToFadersEnabledChanged);
    QObject::connect(session, &Core::automixerWeightsOnFadersChanged, preferences,
                     &Preferences::automixerWeightsOnFadersChanged);
    QObject::connect(session, &Core::soloSelectsChannelChanged, preferences,
                     &Preferences::soloSelectsChannelChanged);
    QObject::connect(session, &Core::disableSnapshotButtonsChanged, preferences,
                     &Preferences::disableSnapshotButtonsChanged);
    QObject::connect(session, &Core::disableMasterMuteButtonChanged, preferences,
                     &Preferences::disableMasterMuteButtonChanged);
    QObject::connect(session, &Core::disableMasterFaderChanged, preferences,
                     &Preferences::disableMasterFaderChanged);
    QObject::connect(session, &Core::soloAssignsAuxesToFadersChanged, preferences,
                     &Preferences::soloAssignsAuxesToFadersChanged);
    QObject::connect(session, &Core::soloOnChannelBusSetupSelectChanged, preferences,
                     &Preferences::soloOnChannelBusSetupSelectChanged);
    // From here some names differ between the two sides: the core spells out ControlGroup where
    // the wrapper has Cg, so pair them with care.
    QObject::connect(session, &Core::soloOpensControlGroupSpillChanged, preferences,
                     &Preferences::soloOpensCgSpillChanged);
    QObject::connect(session, &Core::soloSoloesControlGroupMembersChanged, preferences,
                     &Preferences::soloSoloesCgMembersChanged);
    QObject::connect(session, &Core::controlGroupSpillPositionChanged, preferences,
                     &Preferences::cgSpillPositionChanged);
    QObject::connect(session, &Core::animateLayerChangeChanged, preferences,
                     &Preferences::animateLayerChangeChanged);
    QObject::connect(session, &Core::doubleTapFlattensEqBandChanged, preferences,
                     &Preferences::doubleTapFlattensEqBandChanged);
    // The sample rate is announced by its own source object, not by the session. The connection
    // uses a raw pointer and does not keep that source alive.
    QObject::connect(session->samplerateSource().get(), &Orvenna::Core::ISamplerateSource::sampleRateChanged,
                     preferences, &Preferences::sampleRateChanged);
}

// Does the same for the metering values, which have their own core object and wrapper.
void connectMeterPreferences(Orvenna::Core::IMeterPreferences *core, Orvenna::UI::MeterPreferences *meter)
{
    using Core = Orvenna::Core::IMeterPreferences;
    using Wrapper = Orvenna::UI::MeterPreferences;
    QObject::connect(core, &Core::updateIntervalChanged, meter, &Wrapper::updateIntervalChanged);
    QObject::connect(core, &Core::attackChanged, meter, &Wrapper::attackChanged);
    QObject::connect(core, &Core::releaseChanged, meter, &Wrapper::releaseChanged);
    QObject::connect(core, &Core::peakHoldChanged, meter, &Wrapper::peakHoldChanged);
    QObject::connect(core, &Core::oversTimeoutChanged, meter, &Wrapper::oversTimeoutChanged);
}

} // namespace

// The core session is used from the first step and must not be null. The parts have to be complete
// before the Session is made, because it copies them and searches the channel list in its
// constructor.
Session *SessionFactory::create(OrvennaCore::ISession *session, QObject *parent)
{
    Session::Parts parts;
    parts.channels = m_channelListFactory->create(session, parent);
    parts.snapshots = m_snapshotModelFactory->create(session, parent);
    // This wraps the session's own snapshot, separate from the snapshot list above. The
    // static_cast is unchecked, so the snapshot factory has to return a Snapshot.
    parts.currentSnapshot =
        static_cast<Snapshot *>(m_snapshotFactory->create(session->sessionSnapshot(), parent));
    parts.graphicEqModel = m_graphicEqModelFactory->create(session->graphicEqualiserModel(), parent);
    parts.effectModel = m_effectModelFactory->create(session->effects(), parent);
    parts.matrixInputs = m_matrixInputModelFactory->create(session->matrixInputs(), parent);
    parts.macros = m_macroModelFactory->create(session->macros(), parent);
    parts.globalScope = m_globalScopeFactory->createGlobalScope(session->globalScope(), parent);
    // Kept as a raw pointer because it is needed twice: to build the wrapper here and to connect
    // its signals at the end.
    Orvenna::Core::IMeterPreferences *coreMeter = session->meterPreferences().get();
    auto *meter = new Orvenna::UI::MeterPreferences(coreMeter, parent);
    // Takes the meter wrapper as an argument, so that one must be made first. The channel resolver
    // is shared with this factory.
    parts.preferences = new Preferences(session, meter, m_channelResolver, parent);
    parts.automixer = new Orvenna::UI::AutomixerModel(session->automixer(), parent);

    // Choosing the first solo channel happens inside this constructor, so the connections below do
    // not see that change.
    auto *wrapper = new Session(session, parts, parent);
    using Core = OrvennaCore::ISession;
    // Setters on the wrapper write to the core and emit nothing, so these connections are what
    // tells QML about its own edits as well as about changes from elsewhere.
    connect(session, &Core::nameChanged, wrapper, &Session::nameChanged);
    connect(session, &Core::fileUrlChanged, wrapper, &Session::fileUrlChanged);
    connect(session, &Core::autoSaveOnChanged, wrapper, &Session::autoSaveOnChanged);
    // The two signal names differ slightly; the wrapper's one notifies autosaveTempDisabled.
    connect(session, &Core::autosaveTemporaryDisableChanged, wrapper, &Session::autosaveTempDisabledChanged);
    connect(session, &Core::sessionLoadingStateChanged, wrapper, &Session::sessionLoadingStateChanged);
    // Uses the preferences object stored in the parts, the same one that the session exposes to
    // QML.
    connectPreferences(session, parts.preferences);
    connectMeterPreferences(coreMeter, meter);
    return wrapper;
}

} // namespace UserInterface
