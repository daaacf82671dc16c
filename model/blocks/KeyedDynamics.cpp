/*
 * Drives a dynamics processor, a pair of key filters and a key input as one block that works as
 * compressor, gate or ducker. Setters store values in properties, and observers attached in the
 * constructor pass them on: the enabled state goes to the processor, and the mode picks a
 * processor type and a filter mode from a table. Copying and resetting set the mode before the
 * filters and processor, so that these are written in the state the mode calls for. The processor,
 * filters and key input may each be null.
 */
#include "model/blocks/KeyedDynamics.h"

#include "model/blocks/IControllableDynamicsProcessor.h"
#include "model/blocks/IPassband.h"
#include "model/io/IReceiverSocket.h"
#include "model/property/ValueChangeObservers.h"

#include <array>

namespace OrvennaCore {

namespace {

constexpr Orvenna::Common::ValueChangeOrigin EditOrigin = 0;
constexpr Orvenna::Common::ValueChangeOrigin CopyOrigin = 1;

// What one block mode means to the two parts it controls.
struct ModeSetting
{
    DynamicsProcessorType processorType;
    int filterMode;
};

// Indexed directly by KeyedDynamicsMode, so the rows must keep the enum's order. The gate row, for
// example, pairs GateProcessor with filter mode 6.
constexpr std::array<ModeSetting, 3> modeSettings{{
    {KeyedCompressorProcessor, 7},
    {GateProcessor, 6},
    {DuckerProcessor, 5},
}};

} // namespace

KeyedDynamics::KeyedDynamics(IConsoleState *consoleState, const QString &address, quint16 addressNumber,
                             quint16 channelNumber, ChannelType channelType,
                             IControllableDynamicsProcessor *processor, IPassband *passband,
                             std::shared_ptr<IReceiverSocket> keyInput, QObject *parent)
    : IKeyedDynamics(consoleState, channelType == SoloChannelType ? 1 : 3, parent),
      m_addressNumber(addressNumber), m_channelNumber(channelNumber), m_channelType(channelType),
      m_address(address), m_processor(processor), m_passband(passband), m_keyInput(std::move(keyInput))
{
    using Orvenna::Common::FunctionWrapperObserver;
    using Orvenna::Common::makeMemberObserver;

    // As Qt children, the processor and the filters are deleted along with this block.
    if (m_processor)
        m_processor->setParent(this);
    if (m_passband)
        m_passband->setParent(this);

    enabledProperty.addObserver(makeMemberObserver<bool>(this, &IKeyedDynamics::enabledChanged));
    // Listen is cleared on each reported change, on or off, so it does not carry over from one
    // state to the other.
    enabledProperty.addObserver(new FunctionWrapperObserver<bool>([this](const bool &enabled) {
        if (m_processor) {
            m_processor->setEnabled(enabled);
            m_processor->setListen(false);
        }
    }));
    modeProperty.addObserver(makeMemberObserver<KeyedDynamicsMode>(this, &IKeyedDynamics::modeChanged));
    modeProperty.addObserver(new FunctionWrapperObserver<KeyedDynamicsMode>(
        [this](const KeyedDynamicsMode &mode) { onModeChanged(mode); }));
    sideChainEnabledProperty.addObserver(
        makeMemberObserver<bool>(this, &IKeyedDynamics::sideChainEnabledChanged));

    // Set after the observers are attached, so that onModeChanged brings the processor and the
    // filters to the gate settings from the start.
    modeProperty.set(GateMode, true, EditOrigin);
}

KeyedDynamics::~KeyedDynamics() = default;

QString KeyedDynamics::address() const
{
    return m_address;
}

quint16 KeyedDynamics::addressNumber() const
{
    return m_addressNumber;
}

quint16 KeyedDynamics::channelNumber() const
{
    return m_channelNumber;
}

ChannelType KeyedDynamics::channelType() const
{
    return m_channelType;
}

void KeyedDynamics::setEnabled(bool enabled)
{
    enabledProperty.set(enabled, consoleApplyingInitialDefaults(), EditOrigin);
}

void KeyedDynamics::setMode(int mode)
{
    // The cast does not check the number; onModeChanged tests the range before using it as a table
    // index.
    modeProperty.set(static_cast<KeyedDynamicsMode>(mode), consoleApplyingInitialDefaults(), EditOrigin);
}

void KeyedDynamics::setSideChainEnabled(bool enabled)
{
    sideChainEnabledProperty.set(enabled, false, EditOrigin);
}

IDynamicsProcessor *KeyedDynamics::processor() const
{
    return m_processor;
}

IPassband *KeyedDynamics::passband() const
{
    return m_passband;
}

// Callers get no share in the socket's lifetime and must lock the result, which may be empty.
std::weak_ptr<IReceiverSocket> KeyedDynamics::keyInput() const
{
    return m_keyInput;
}

void KeyedDynamics::copyFrom(const Orvenna::Core::ICopyableKeyedDynamics *other,
                             const Orvenna::Core::CopyFlag &flags)
{
    if (!other || other == static_cast<const Orvenna::Core::ICopyableKeyedDynamics *>(this) || !flags.at(0))
        return;

    enabledProperty.set(other->enabled(), false, CopyOrigin);
    // Must come before the filters and the processor: the mode change selects the filter mode and
    // processor type that the copies below then fill in.
    modeProperty.set(other->mode(), false, CopyOrigin);
    sideChainEnabledProperty.set(other->sideChainEnabled(), false, CopyOrigin);
    if (m_passband) {
        if (const auto *filters = other->copyablePassband())
            m_passband->copyFrom(filters, Orvenna::Core::CopyFlag{true});
    }
    if (m_processor) {
        if (const auto *processor = other->copyableProcessor())
            m_processor->copyFrom(processor);
    }
    if (m_keyInput) {
        if (const auto *keyInput = other->copyableKeyInput())
            m_keyInput->copyFrom(keyInput, Orvenna::Core::CopyFlagGroup2{true, false});
    }
}

bool KeyedDynamics::enabled() const
{
    return enabledProperty.value();
}

KeyedDynamicsMode KeyedDynamics::mode() const
{
    return modeProperty.value();
}

bool KeyedDynamics::sideChainEnabled() const
{
    return sideChainEnabledProperty.value();
}

// A missing filter pair comes out as a null pointer, which copyFrom on the receiving block tests
// for.
const Orvenna::Core::ICopyablePassband *KeyedDynamics::copyablePassband() const
{
    return m_passband;
}

const Orvenna::Core::ICopyableDynamicsProcessor *KeyedDynamics::copyableProcessor() const
{
    return m_processor;
}

const Orvenna::Core::ICopyableReceiverSocket *KeyedDynamics::copyableKeyInput() const
{
    return m_keyInput.get();
}

// The filters are a separate object with a safe state of their own, so the setting has to be
// passed on.
void KeyedDynamics::setSafeEnabled(bool safe)
{
    IKeyedDynamics::setSafeEnabled(safe);
    if (m_passband)
        m_passband->setSafeEnabled(safe);
}

void KeyedDynamics::setDefaults()
{
    IKeyedDynamics::setDefaults();
    enabledProperty.set(false, false, Orvenna::Common::DefaultsOrigin);
    modeProperty.set(GateMode, false, Orvenna::Common::DefaultsOrigin);
    if (m_keyInput)
        m_keyInput->routeTo({});
    sideChainEnabledProperty.set(false, false, Orvenna::Common::DefaultsOrigin);
    // By now the mode is back at gate, so the processor resets as a gate and not as its former
    // type.
    if (m_processor)
        m_processor->resetToTypeDefaults();
    if (m_passband)
        m_passband->setDefaults();
}

void KeyedDynamics::onModeChanged(KeyedDynamicsMode mode)
{
    if (m_processor)
        m_processor->setListen(false);
    // Listen is already off here, even for a mode outside the table; the processor type and filter
    // mode then keep their earlier values.
    if (mode < KeyedCompressorMode || mode > DuckerMode)
        return;
    const ModeSetting &setting = modeSettings[mode];
    if (m_processor)
        m_processor->setProcessorType(setting.processorType);
    if (m_passband)
        m_passband->setFilterMode(setting.filterMode);
}

} // namespace OrvennaCore
