#include "cardslot/tarnak/TarnakRack.h"

#include "cardslot/tarnak/TarnakGainTable.h"
#include "cardslot/tarnak/TarnakRackMessage.h"

#include <algorithm>
#include <cmath>

namespace Tervane::Wrexa {

namespace {
constexpr size_t LabelLength = 8;
constexpr float GainTolerance = 0.001f;
constexpr uint8_t InputDirection = 1;
constexpr uint8_t OutputDirection = 0;

std::string normalisedLabel(const std::string &text)
{
    std::string label = text.substr(0, LabelLength);
    label.resize(LabelLength, ' ');
    return label;
}

uint8_t switchByte(const std::vector<TarnakRackInput> &inputs, size_t first)
{
    uint8_t value = 0;
    for (size_t i = 0; i < 4 && first + i < inputs.size(); ++i) {
        if (inputs[first + i].phantomPower != 0)
            value |= uint8_t(1 << (2 * i));
        if (inputs[first + i].pad != 0)
            value |= uint8_t(1 << (2 * i + 1));
    }
    return value;
}

// Sets a known value; a later change marks the group for sending.
template <typename T> void store(T &value, uint8_t &known, T newValue, bool changed, bool &groupChanged)
{
    if (known != 0 && changed)
        groupChanged = true;
    known = 1;
    value = newValue;
}
} // namespace

TarnakRack::TarnakRack(const TarnakRackMessage &announcement, size_t inputCount, size_t outputCount)
    : inputs(inputCount), outputs(outputCount)
{
    for (size_t i = 0; i < identity.size(); ++i)
        identity[i] = announcement.byte(4 + i);
    model = announcement.byte(10);
    firmwareMajor = uint8_t(announcement.byte(11) - '0');
    firmwareMinor = uint8_t(announcement.byte(12) - '0');
    port = announcement.byte(13);
    for (size_t i = 0; i < variant.size(); ++i)
        variant[i] = announcement.byte(14 + i);
}

void TarnakRack::setInputGain(uint8_t channel, float gain)
{
    if (channel >= inputs.size())
        return;
    TarnakRackInput &input = inputs[channel];
    store(input.gain, input.gainKnown, gain, std::fabs(gain - input.gain) > GainTolerance,
          changedGroups[channel / InputsPerGroup]);
}

void TarnakRack::setInputPad(uint8_t channel, bool on)
{
    if (channel >= inputs.size())
        return;
    TarnakRackInput &input = inputs[channel];
    const uint8_t value = on ? 1 : 0;
    store(input.pad, input.padKnown, value, value != input.pad, changedGroups[channel / InputsPerGroup]);
}

void TarnakRack::setInputPhantom(uint8_t channel, bool on)
{
    if (channel >= inputs.size())
        return;
    TarnakRackInput &input = inputs[channel];
    const uint8_t value = on ? 1 : 0;
    store(input.phantomPower, input.phantomKnown, value, value != input.phantomPower,
          changedGroups[channel / InputsPerGroup]);
}

void TarnakRack::setChannelLabel(uint8_t channel, uint8_t direction, const std::string &text, int32_t value)
{
    if (TarnakChannelLabels *labels = labelsOf(channel, direction)) {
        labels->firstLabel = normalisedLabel(text);
        labels->firstLabelValue = value;
    }
}

void TarnakRack::setChannelSecondLabel(uint8_t channel, uint8_t direction, const std::string &text,
                                       int32_t value)
{
    if (TarnakChannelLabels *labels = labelsOf(channel, direction)) {
        labels->secondLabel = normalisedLabel(text);
        labels->secondLabelValue = value;
    }
}

TarnakRackType TarnakRack::rackType() const
{
    if (model == 16)
        return TarnakJuveltStageBox;
    return model == 32 ? TarnakYarnicWallLcd : TarnakYarnicWall;
}

bool TarnakRack::groupComplete(size_t group) const
{
    const size_t first = group * InputsPerGroup;
    const size_t last = std::min(first + InputsPerGroup, inputs.size());
    for (size_t i = first; i < last; ++i) {
        const TarnakRackInput &input = inputs[i];
        if (input.gainKnown == 0 || input.padKnown == 0 || input.phantomKnown == 0)
            return false;
    }
    return true;
}

std::vector<uint8_t> TarnakRack::groupPayload(size_t group) const
{
    if (group >= GroupCount || !groupComplete(group))
        return {};
    const size_t first = group * InputsPerGroup;
    auto code = [&](size_t k) {
        return first + k < inputs.size() ? TarnakGainTable::groupCode(inputs[first + k].gain) : uint8_t(0);
    };
    return {uint8_t(group), code(7), code(6), switchByte(inputs, first + 4), code(5),
            code(4),        code(3), code(2), switchByte(inputs, first),     code(1),
            code(0)};
}

void TarnakRack::acknowledge(uint8_t sequence)
{
    for (size_t group = 0; group < GroupCount; ++group) {
        if (pendingSequences[group] == sequence) {
            acknowledgedGroups[group] = true;
            return;
        }
    }
}

bool TarnakRack::allAcknowledged() const
{
    return std::all_of(acknowledgedGroups.begin(), acknowledgedGroups.end(),
                       [](bool acked) { return acked; });
}

std::vector<uint8_t> TarnakRack::labelPayload(uint8_t channel, uint8_t direction) const
{
    const TarnakChannelLabels *labels = labelsOf(channel, direction);
    if (labels == nullptr)
        return {};
    std::vector<uint8_t> payload{direction, channel};
    payload.insert(payload.end(), labels->secondLabel.begin(), labels->secondLabel.end());
    payload.insert(payload.end(), labels->firstLabel.begin(), labels->firstLabel.end());
    payload.push_back(uint8_t(labels->secondLabelValue));
    payload.push_back(uint8_t(labels->firstLabelValue));
    return payload;
}

TarnakChannelLabels *TarnakRack::labelsOf(uint8_t channel, uint8_t direction)
{
    return const_cast<TarnakChannelLabels *>(
        static_cast<const TarnakRack *>(this)->labelsOf(channel, direction));
}

const TarnakChannelLabels *TarnakRack::labelsOf(uint8_t channel, uint8_t direction) const
{
    if (direction == InputDirection && channel < inputs.size())
        return &inputs[channel].labels;
    if (direction == OutputDirection && channel < outputs.size())
        return &outputs[channel].labels;
    return nullptr;
}

} // namespace Tervane::Wrexa
