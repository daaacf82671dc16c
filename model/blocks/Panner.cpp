/*
 * Keeps the pan values of one channel and lets them be copied selectively or reset. The values
 * live in properties of the base class, while the identity fields are set once and only reported.
 * copyFrom reads its source through ICopyablePanner, so the source need not be a Panner.
 */
#include "model/blocks/Panner.h"

#include "model/ModelTypes.h"

namespace Orvenna::Core {

namespace {

constexpr Common::ValueChangeOrigin CopyOrigin = 1;

// Takes the channel type as an argument instead of reading the member, because the base class is
// constructed before m_channelType.
int dataScopeFor(int channelType)
{
    return channelType == OrvennaCore::SoloChannelType ? OrvennaCore::SessionOnly : OrvennaCore::PerSnapshot;
}

} // namespace

Panner::Panner(OrvennaCore::IConsoleState *consoleState, quint16 parentId, quint16 addressNumber,
               quint16 channelNumber, int channelType, int panType, QObject *parent)
    : IPanner(consoleState, dataScopeFor(channelType), parent), m_parentId(parentId),
      m_addressNumber(addressNumber), m_channelNumber(channelNumber), m_channelType(channelType),
      m_panType(panType)
{}

quint16 Panner::parentId() const
{
    return m_parentId;
}

quint16 Panner::addressNumber() const
{
    return m_addressNumber;
}

quint16 Panner::channelNumber() const
{
    return m_channelNumber;
}

int Panner::channelType() const
{
    return m_channelType;
}

int Panner::panType() const
{
    return m_panType;
}

void Panner::copyFrom(const ICopyablePanner *other, const CopyFlagGroup2 &flags)
{
    if (!other || other == static_cast<const ICopyablePanner *>(this) || !flags.any())
        return;
    if (flags.at(PannerBalanceFlag))
        balanceProperty.set(other->balance(), false, CopyOrigin);
    // One flag covers both values, so the blend and the send gain are copied together; with this
    // flag alone the balance stays as it was.
    if (flags.at(PannerLcrFlag)) {
        lcrBlendProperty.set(other->lcrBlend(), false, CopyOrigin);
        lrmSendGainProperty.set(other->lrmSendGain(), false, CopyOrigin);
    }
}

float Panner::balance() const
{
    return balanceProperty.value();
}

float Panner::lcrBlend() const
{
    return lcrBlendProperty.value();
}

float Panner::lrmSendGain() const
{
    return lrmSendGainProperty.value();
}

void Panner::setDefaults()
{
    CoreObject::setDefaults();
    balanceProperty.set(0.0f, false, Common::DefaultsOrigin);
    lcrBlendProperty.set(0.0f, false, Common::DefaultsOrigin);
    // Resets to the minimum of its range, unlike the other two values, which go to 0.
    lrmSendGainProperty.set(Limits::Pan::LrmSendGain::minimum, false, Common::DefaultsOrigin);
}

} // namespace Orvenna::Core
