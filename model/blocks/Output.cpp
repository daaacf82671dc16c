/*
 * Holds a channel's output trim and output position, and passes the stereo mode on to the audio
 * source it owns. Solo channels differ from the others: their values have session scope and their
 * trim has its own lower bound. clampTrim and checkOutputPosition define the permitted values,
 * which depend on the channel type fixed at construction.
 */
#include "model/blocks/Output.h"

#include "model/channels/IAudioSource.h"

namespace OrvennaCore {

namespace {

constexpr Orvenna::Common::ValueChangeOrigin EditOrigin = 0;

} // namespace

Output::Output(IConsoleState *consoleState, const QString &address, quint16 addressNumber,
               quint16 channelNumber, ChannelType channelType,
               std::unique_ptr<Orvenna::Core::IAudioSource> audioSource, std::shared_ptr<IStereoMeter> meter,
               QObject *parent)
    : IOutput(consoleState, channelType == SoloChannelType ? SessionOnly : PerSnapshot, parent),
      m_address(address), m_addressNumber(addressNumber), m_channelNumber(channelNumber),
      m_channelType(channelType), m_audioSource(std::move(audioSource)), m_meter(std::move(meter)),
      m_trimLowerBound(channelType == SoloChannelType ? Orvenna::Core::Limits::Output::Trim::soloLowest
                                                      : Orvenna::Core::Limits::Output::Trim::lowest)
{}

// Defined here because destroying the unique_ptr needs the full IAudioSource type.
Output::~Output() = default;

QString Output::address() const
{
    return m_address;
}

quint16 Output::addressNumber() const
{
    return m_addressNumber;
}

quint16 Output::channelNumber() const
{
    return m_channelNumber;
}

ChannelType Output::channelType() const
{
    return m_channelType;
}

void Output::setStereoMode(Orvenna::Core::ChannelMode mode)
{
    if (m_audioSource)
        m_audioSource->setStereoMode(mode);
}

float Output::trim() const
{
    return trimProperty.value();
}

void Output::setTrim(float trim)
{
    // Forced while initial defaults are applied, so that the value is announced even if it equals
    // the stored one.
    trimProperty.set(trim, consoleApplyingInitialDefaults(), EditOrigin);
}

Orvenna::Core::IAudioSource *Output::audioSource() const
{
    return m_audioSource.get();
}

std::shared_ptr<IStereoMeter> Output::meter() const
{
    return m_meter;
}

float Output::clampTrim(float trim) const
{
    // Upper bound first, so a NaN ends at the lower bound.
    const float upper = trim > Orvenna::Core::Limits::Output::Trim::maximum
                            ? Orvenna::Core::Limits::Output::Trim::maximum
                            : trim;
    return upper > m_trimLowerBound ? upper : m_trimLowerBound;
}

ChannelBusSendPosition Output::checkOutputPosition(ChannelBusSendPosition position) const
{
    // Only input channels may leave PostFade. For them a value below PostFade becomes PostFade and
    // one above PreMute becomes PreMute; for another channel type even PreMute yields PostFade.
    if (m_channelType != InputChannelType || position < PostFade)
        return PostFade;
    return position > PreMute ? PreMute : position;
}

void Output::setDefaults()
{
    CoreObject::setDefaults();
    trimProperty.set(0.0f, false, Orvenna::Common::DefaultsOrigin);
    // PostFade is the one position that checkOutputPosition accepts for every channel type.
    outputPositionProperty.set(PostFade, false, Orvenna::Common::DefaultsOrigin);
}

} // namespace OrvennaCore
