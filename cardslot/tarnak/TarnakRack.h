#pragma once

#include "cardslot/tarnak/TarnakRackType.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace Tervane::Wrexa {

class TarnakRackMessage;

struct TarnakChannelLabels
{
    std::string firstLabel = std::string(8, ' ');
    std::string secondLabel = std::string(8, ' ');
    int32_t firstLabelValue = 0;
    int32_t secondLabelValue = 0;
};

struct TarnakRackInput
{
    uint8_t phantomPower = 0;
    uint8_t phantomKnown = 0;
    uint8_t pad = 0;
    uint8_t padKnown = 0;
    float gain = 0.0f;
    float lastSentGain = -1.0f;
    uint8_t gainKnown = 0;
    TarnakChannelLabels labels;
};

struct TarnakRackOutput
{
    TarnakChannelLabels labels;
};

// One admitted Tarnak stage rack: what it announced, the id and socket ranges the host gave it and
// the settings the host wants on its inputs.
class TarnakRack
{
public:
    static constexpr size_t GroupCount = 2;
    static constexpr size_t InputsPerGroup = 8;

    virtual ~TarnakRack() = default;

    void setInputGain(uint8_t channel, float gain);
    void setInputPad(uint8_t channel, bool on);
    void setInputPhantom(uint8_t channel, bool on);
    // Direction 1 is an input, 0 an output.
    void setChannelLabel(uint8_t channel, uint8_t direction, const std::string &text, int32_t value);
    void setChannelSecondLabel(uint8_t channel, uint8_t direction, const std::string &text, int32_t value);
    void setOptionA(uint8_t value) { optionA = value; }
    void setOptionB(uint8_t value) { optionB = value; }
    uint16_t firmwareVersion() const { return uint16_t(firmwareMajor * 256 + firmwareMinor); }
    TarnakRackType rackType() const;
    bool variantIsOne() const { return variant[0] == 13 || variant[0] == 17; }

    bool groupComplete(size_t group) const;
    // The input group settings, empty until the group is complete.
    std::vector<uint8_t> groupPayload(size_t group) const;
    void recordGroupSequence(size_t group, uint8_t sequence) { pendingSequences[group] = sequence; }
    void acknowledge(uint8_t sequence);
    bool allAcknowledged() const;
    // The command 27 payload of one channel.
    std::vector<uint8_t> labelPayload(uint8_t channel, uint8_t direction) const;

    std::array<uint8_t, 6> identity{};
    int32_t model = 0;
    uint8_t firmwareMajor = 0;
    uint8_t firmwareMinor = 0;
    uint8_t port = 0;
    std::array<uint8_t, 4> variant{};
    uint8_t id = 255;
    uint8_t firstInputSocket = 0;
    uint8_t firstOutputSocket = 0;
    std::vector<TarnakRackInput> inputs;
    std::vector<TarnakRackOutput> outputs;
    std::array<bool, GroupCount> changedGroups{true, true};
    uint8_t presenceConfirmed = 0;
    std::array<bool, GroupCount> acknowledgedGroups{};
    std::array<uint8_t, GroupCount> pendingSequences{};
    uint8_t ready = 0;
    uint8_t optionA = 255;
    uint8_t optionB = 64;
    std::atomic<uint8_t> updating{0};
    std::atomic<uint8_t> updateGrace{0};
    int32_t missedSweeps = 0;

protected:
    TarnakRack(const TarnakRackMessage &announcement, size_t inputCount, size_t outputCount);

private:
    TarnakChannelLabels *labelsOf(uint8_t channel, uint8_t direction);
    const TarnakChannelLabels *labelsOf(uint8_t channel, uint8_t direction) const;
};

// 16 inputs, 8 outputs.
class JuveltStageBox : public TarnakRack
{
public:
    explicit JuveltStageBox(const TarnakRackMessage &announcement) : TarnakRack(announcement, 16, 8) {}
};

// 16 inputs, 4 outputs, with display.
class YarnicWallLCD : public TarnakRack
{
public:
    explicit YarnicWallLCD(const TarnakRackMessage &announcement) : TarnakRack(announcement, 16, 4) {}
};

} // namespace Tervane::Wrexa
