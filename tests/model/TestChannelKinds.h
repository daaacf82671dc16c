/*
 * Provides audio strips and a control group that a test can build from a console state, a number
 * and a few optional blocks. A strip is given a factory for its gang controller, and the factory
 * keeps pointers to what it made, so a test can set lead states and read back touches afterwards.
 * The control group stores its members and counts joins and leaves. Overrides that play no part in
 * this return fixed values or do nothing.
 */
#pragma once

// Small channel kinds built on the channel templates, with a gang controller that
// answers what the test tells it. Shared by the channel tests and the benchmarks.

#include "model/IGangControllerFactory.h"
#include "model/channels/AudioChannel.h"
#include "model/channels/Channel.h"
#include "model/channels/GangableChannel.h"
#include "model/channels/IControlGroupChannel.h"
#include "model/channels/IGangableChannel.h"
#include "model/copy/ChannelCopyProperties.h"

#include <memory>
#include <vector>

namespace TestKinds {

using namespace OrvennaCore;

// Acts as a controller outside a gang: gang() is empty, member() is null, and joining and leaving
// report failure. The lead state is whatever the test stores in lead.
class FakeGangController : public IGangController<IGangableChannel>
{
public:
    int lead = 0;
    std::vector<bool> touches;
    int leaves = 0;

    std::weak_ptr<Gang<IGangableChannel>> gang() const override { return {}; }
    IGangableChannel *member() const override { return nullptr; }
    int leadState() const override { return lead; }
    void setTouched(bool touched) override { touches.push_back(touched); }
    bool joinGang(const std::weak_ptr<Gang<IGangableChannel>> &) override { return false; }
    bool leaveGang() override
    {
        // The attempt is counted even though the call reports that nothing was left.
        ++leaves;
        return false;
    }
};

class FakeGangControllerFactory : public IGangControllerFactory
{
public:
    // These controllers are owned by the caller of the factory, so an entry dangles once that
    // owner is gone. The entry at the same index in members is the channel it was made for.
    std::vector<FakeGangController *> made;
    std::vector<IGangableChannel *> members;

    std::unique_ptr<IGangController<IGangableChannel>>
    createChannelGangController(IGangableChannel *channel) override
    {
        auto controller = std::make_unique<FakeGangController>();
        made.push_back(controller.get());
        members.push_back(channel);
        return controller;
    }

    std::unique_ptr<IGangController<IGraphicEqualiser>>
    createGraphicEqualiserGangController(IGraphicEqualiser *) override
    {
        // No controller is made for equalisers, so the caller receives null.
        return nullptr;
    }
};

class StripFace : public IGangableChannel
{
public:
    using IGangableChannel::IGangableChannel;
};

// The blocks a strip holds; any may stay null.
struct StripBlocks
{
    // Plain pointers that this struct never frees; whoever fills them in keeps the blocks alive.
    IInput *input = nullptr;
    IValvix *valvix = nullptr;
    IOutput *output = nullptr;
    IInsert *preInsert = nullptr;
    IInsert *postInsert = nullptr;
    IEqualiser *equaliser = nullptr;
    IMultiBandDynamics *multiBandDynamics = nullptr;
    IKeyedDynamics *keyedDynamics = nullptr;
    Orvenna::Core::IPanner *panner = nullptr;
    IChannelBusSends *busSends = nullptr;
};

// A gangable audio strip of any channel type.
class TestStrip : public GangableChannel<StripFace>
{
public:
    // m_type and defaultMode are set after the base constructor has finished, and virtual calls
    // made during it do not reach the overrides below. Whatever the base needs at that point has
    // to come in as an argument.
    TestStrip(IConsoleState *state, ChannelType type, ushort number,
              const std::shared_ptr<IGangControllerFactory> &factory, const StripBlocks &blocks = {},
              QObject *parent = nullptr)
        : GangableChannel<StripFace>(state, number, number, nullptr, type == SoloChannelType ? 1 : 3, parent,
                                     blocks.input, blocks.valvix, blocks.output, blocks.preInsert,
                                     blocks.postInsert, blocks.equaliser, blocks.multiBandDynamics,
                                     blocks.keyedDynamics, blocks.panner, blocks.busSends, factory),
          m_type(type)
    {}

    ChannelType channelType() const override { return m_type; }
    ChannelType memberChannelType() const override { return m_type; }
    Orvenna::Core::ChannelCopyProperties copyProperties() const override
    {
        // The answer is the same for every type, so a bus or solo strip also copies as an input
        // channel.
        return Orvenna::Core::ChannelCopyProperties::forInputChannel();
    }
    QString defaultName() const override { return QStringLiteral("Strip %1").arg(channelNumber()); }
    Orvenna::Core::ChannelMode defaultStereoMode() const override { return defaultMode; }

    // Public so that a test can choose the mode defaultStereoMode reports.
    Orvenna::Core::ChannelMode defaultMode = Orvenna::Core::Mono;

private:
    ChannelType m_type;
};

// A control group that only records its members.
class TestGroup : public Channel<IControlGroupChannel>
{
public:
    TestGroup(IConsoleState *state, ushort number, QObject *parent = nullptr)
        : Channel<IControlGroupChannel>(state, 0, number, nullptr, 3, parent)
    {}

    std::vector<Orvenna::Core::IControlGroupMember *> members;
    int adds = 0;
    int removes = 0;

    void addMember(Orvenna::Core::IControlGroupMember *member) override
    {
        ++adds;
        // Duplicates are not filtered: a member added twice is listed twice, and memberCount gives
        // 2.
        members.push_back(member);
    }
    void removeMember(Orvenna::Core::IControlGroupMember *member) override
    {
        ++removes;
        // Drops every entry for this member. An unknown one leaves the list as it is, though
        // removes has already gone up.
        members.erase(std::remove(members.begin(), members.end(), member), members.end());
    }
    void memberDestroyed(Orvenna::Core::IControlGroupMember *member) override
    {
        // Not counted in removes, so a test can tell a member that left from one that was
        // destroyed. The pointer is compared, never dereferenced.
        members.erase(std::remove(members.begin(), members.end(), member), members.end());
    }

    ChannelType channelType() const override { return ControlGroupChannelType; }
    ChannelType memberChannelType() const override { return ControlGroupChannelType; }
    Orvenna::Core::ChannelCopyProperties copyProperties() const override
    {
        return Orvenna::Core::ChannelCopyProperties::forControlGroupChannel(0);
    }
    // Group numbers start at 0 here: number 0 is named "CG 1", whereas strip number 1 is "Strip
    // 1".
    QString defaultName() const override { return QStringLiteral("CG %1").arg(channelNumber() + 1); }
    float defaultFaderGain() const override { return 0.0f; }

    // The rest of the group face does nothing here.
    void addToSpillSelection(Orvenna::Core::IControlGroupMember *) override {}
    void removeFromSpillSelection(Orvenna::Core::IControlGroupMember *) override {}
    void setControlMode(ControlGroupControlMode) override {}
    void moveMember(int, int) override {}
    std::vector<ControlGroupMemberRecord> memberList() const override { return {}; }
    // Saving yields an empty array and loading ignores its input, so members do not survive a
    // round trip.
    QByteArray serializeMembers() const override { return {}; }
    void loadMembers(const QByteArray &) override {}
    void resolveMembers(const Orvenna::Core::IControlGroupChannelMemberResolver *) override {}
    // Reports the change as not applied, in line with controlMode, which keeps returning
    // ControlGroup.
    bool applyControlMode(ControlGroupControlMode) override { return false; }
    ControlGroupControlMode controlMode() const override { return ControlGroup; }
    int memberCount() const override { return int(members.size()); }
    Orvenna::Core::IControlGroupMember *memberAt(int index) const override
    {
        // Both ends are checked: with two members, -1 and 2 give null.
        return index >= 0 && index < int(members.size()) ? members[index] : nullptr;
    }
    std::uint8_t spillIndexAt(int) const override { return NotSpilled; }
};

} // namespace TestKinds
