/*
 * Runs a dynamics block of up to three processors and a band filter whose roles follow one mode.
 * checkModeLimit holds a mode request to the console's limit on multi-band use; a change reaches
 * onModeChanged, which gives each processor its type and the passband its filter mode. Because
 * other settings depend on the mode, copyFrom and setDefaults set it before they touch the filters
 * and processors. A change of the mode or of the enabled flag also switches listening off.
 */
#include "model/blocks/MultiBandDynamics.h"

#include "model/IConsoleLimits.h"
#include "model/IConsoleState.h"
#include "model/blocks/IControllableDynamicsProcessor.h"
#include "model/blocks/IPassband.h"
#include "model/copy/ICopyLimitReporter.h"
#include "model/meters/IMeter.h"
#include "model/property/ValueChangeObservers.h"

namespace OrvennaCore {

namespace {

constexpr Orvenna::Common::ValueChangeOrigin EditOrigin = 0;
constexpr Orvenna::Common::ValueChangeOrigin CopyOrigin = 1;

struct ModeSetting
{
    std::array<DynamicsProcessorType, 3> processorTypes;
    int filterMode;
};

// Indexed by the mode, so the row order must match the enum values. A row gives the types for
// processors 0 to 2 and then the passband's filter mode: the first row turns processors 1 and 2
// off and selects filter mode 3, the second uses all three with filter mode 2.
constexpr std::array<ModeSetting, 3> modeSettings{{
    {{CompressorProcessor, OffProcessor, OffProcessor}, 3},
    {{FirstBandProcessor, SecondBandProcessor, ThirdBandProcessor}, 2},
    {{OffProcessor, OffProcessor, DeEsserProcessor}, 4},
}};

// Pulls a number beyond either end to that end, so -1 gives CompressorMode. setMode casts a plain
// int without a check, so such values can arrive here.
MultiBandDynamicsMode limitedMode(int mode)
{
    return mode < CompressorMode  ? CompressorMode
           : mode > MultiBandMode ? MultiBandMode
                                  : MultiBandDynamicsMode(mode);
}

} // namespace

MultiBandDynamics::MultiBandDynamics(IConsoleState *consoleState, const QString &address,
                                     quint16 addressNumber, quint16 channelNumber, ChannelType channelType,
                                     IControllableDynamicsProcessor *firstProcessor,
                                     IControllableDynamicsProcessor *secondProcessor,
                                     IControllableDynamicsProcessor *thirdProcessor, IPassband *passband,
                                     std::shared_ptr<IMeter> meter, QObject *parent)
    : IMultiBandDynamics(consoleState, channelType == SoloChannelType ? 1 : 3, parent),
      m_addressNumber(addressNumber), m_channelNumber(channelNumber), m_channelType(channelType),
      m_address(address), m_processors{firstProcessor, secondProcessor, thirdProcessor}, m_passband(passband),
      m_meter(std::move(meter)), m_limits(consoleState ? consoleState->consoleLimits() : nullptr)
{
    using Orvenna::Common::FunctionWrapperObserver;
    using Orvenna::Common::makeMemberObserver;

    for (auto *processor : m_processors) {
        // Parenting gives the processor to this block, which deletes it through Qt's object tree.
        // A slot may be null, so the later loops test for it too.
        if (processor)
            processor->setParent(this);
    }
    if (m_passband)
        m_passband->setParent(this);

    enabledProperty.addObserver(makeMemberObserver<bool>(this, &IMultiBandDynamics::enabledChanged));
    enabledProperty.addObserver(new FunctionWrapperObserver<bool>([this](const bool &) { clearListen(); }));
    modeProperty.addObserver(
        makeMemberObserver<MultiBandDynamicsMode>(this, &IMultiBandDynamics::modeChanged));
    modeProperty.addObserver(new FunctionWrapperObserver<MultiBandDynamicsMode>(
        [this](const MultiBandDynamicsMode &mode) { onModeChanged(mode); }));

    // The stored mode starts at 0 here, so force the first announcement.
    modeProperty.set(CompressorMode, true, EditOrigin);
}

MultiBandDynamics::~MultiBandDynamics()
{
    // Sent whatever the mode, so releaseMultiBandDynamics is also called for blocks that hold no
    // claim. The pointer is null if the limits object was destroyed first or there was no console
    // state.
    if (m_limits)
        m_limits->releaseMultiBandDynamics(this);
}

QString MultiBandDynamics::address() const
{
    return m_address;
}

quint16 MultiBandDynamics::addressNumber() const
{
    return m_addressNumber;
}

quint16 MultiBandDynamics::channelNumber() const
{
    return m_channelNumber;
}

ChannelType MultiBandDynamics::channelType() const
{
    return m_channelType;
}

void MultiBandDynamics::setEnabled(bool enabled)
{
    enabledProperty.set(enabled, consoleApplyingInitialDefaults(), EditOrigin);
}

void MultiBandDynamics::setMode(int mode)
{
    modeProperty.set(static_cast<MultiBandDynamicsMode>(mode), consoleApplyingInitialDefaults(), EditOrigin);
}

IDynamicsProcessor *MultiBandDynamics::firstProcessor() const
{
    return m_processors[0];
}

IDynamicsProcessor *MultiBandDynamics::secondProcessor() const
{
    return m_processors[1];
}

IDynamicsProcessor *MultiBandDynamics::thirdProcessor() const
{
    return m_processors[2];
}

IPassband *MultiBandDynamics::passband() const
{
    return m_passband;
}

std::weak_ptr<IMeter> MultiBandDynamics::meter() const
{
    return m_meter;
}

void MultiBandDynamics::copyFrom(const Orvenna::Core::ICopyableMultiBandDynamics *other,
                                 const Orvenna::Core::CopyFlag &flags,
                                 Orvenna::Core::ICopyLimitReporter *reporter)
{
    if (!other || other == static_cast<const Orvenna::Core::ICopyableMultiBandDynamics *>(this) ||
        !flags.at(0))
        return;

    const MultiBandDynamicsMode otherMode = other->mode();
    // The mode goes first, since it can be refused and since it decides which filter set and
    // processor types the values copied below will meet.
    modeProperty.set(otherMode, false, CopyOrigin);
    // A different mode here means the request was refused. For example, a source in MultiBandMode
    // copied onto a block that stays in CompressorMode is reported, if there is a reporter, and
    // the enabled flag, filters and processors keep their values.
    if (mode() != limitedMode(otherMode)) {
        if (reporter)
            reporter->multiBandDynamicsLimitReached();
        return;
    }

    enabledProperty.set(other->enabled(), false, CopyOrigin);
    if (m_passband) {
        if (const auto *filters = other->copyablePassband())
            m_passband->copyFrom(filters, Orvenna::Core::CopyFlag{true});
    }
    for (int index = 0; index < int(m_processors.size()); ++index) {
        const auto *processor = other->copyableProcessor(index);
        if (processor && m_processors[index])
            m_processors[index]->copyFrom(processor);
    }
}

bool MultiBandDynamics::enabled() const
{
    return enabledProperty.value();
}

MultiBandDynamicsMode MultiBandDynamics::mode() const
{
    return modeProperty.value();
}

const Orvenna::Core::ICopyablePassband *MultiBandDynamics::copyablePassband() const
{
    return m_passband;
}

const Orvenna::Core::ICopyableDynamicsProcessor *MultiBandDynamics::copyableProcessor(int index) const
{
    // An index outside 0 to 2 gives null, which copyFrom takes as nothing to copy.
    if (index < 0 || index >= int(m_processors.size()))
        return nullptr;
    return m_processors[index];
}

void MultiBandDynamics::setSafeEnabled(bool safe)
{
    IMultiBandDynamics::setSafeEnabled(safe);
    if (m_passband)
        m_passband->setSafeEnabled(safe);
}

void MultiBandDynamics::setDefaults()
{
    IMultiBandDynamics::setDefaults();
    enabledProperty.set(false, false, Orvenna::Common::DefaultsOrigin);
    // Set before the steps below, so that the passband is on the filter mode of CompressorMode
    // when it announces its defaults and the processors have their types when they reset.
    modeProperty.set(CompressorMode, false, Orvenna::Common::DefaultsOrigin);
    if (m_passband)
        m_passband->setDefaults();
    for (auto *processor : m_processors) {
        if (processor)
            processor->resetToTypeDefaults();
    }
}

// Claims before it releases, so that no other block can take the unit in between.
MultiBandDynamicsMode MultiBandDynamics::checkModeLimit(const MultiBandDynamicsMode &mode)
{
    const MultiBandDynamicsMode requested = limitedMode(mode);
    if (requested == MultiBandMode) {
        if (!m_limits || m_limits->claimMultiBandDynamics(this))
            return MultiBandMode;
        // A refused claim answers with the mode already in force, so the request changes nothing.
        return modeProperty.value();
    }
    // A mode other than MultiBandMode gives the unit back, even if none was held.
    if (m_limits)
        m_limits->releaseMultiBandDynamics(this);
    return requested;
}

void MultiBandDynamics::onModeChanged(MultiBandDynamicsMode mode)
{
    clearListen();
    // Guards the table index below, because an enum value made by a cast can lie outside the rows.
    if (mode < CompressorMode || mode > DeEsserMode)
        return;
    const ModeSetting &setting = modeSettings[mode];
    for (int index = 0; index < int(m_processors.size()); ++index) {
        if (m_processors[index])
            m_processors[index]->setProcessorType(setting.processorTypes[index]);
    }
    if (m_passband)
        m_passband->setFilterMode(setting.filterMode);
}

void MultiBandDynamics::clearListen()
{
    for (auto *processor : m_processors) {
        if (processor)
            processor->setListen(false);
    }
}

} // namespace OrvennaCore
