/*
 * Describes which properties a channel copy carries, as fixed-size rows of flags plus single
 * switches. The enums name the positions in the rows, so a flag is read as at(InputDelayFlag).
 * Everything starts false, and the static functions fill a record for one kind of channel.
 * Reordering an enum changes the meaning of the positional lists that fill the rows.
 */
#pragma once

#include <array>
#include <initializer_list>

namespace Orvenna::Core {

// A fixed row of copy flags, read by position.
template <int N> class CopyFlagGroup
{
public:
    constexpr CopyFlagGroup() = default;
    // Takes the flags in order. A list shorter than N leaves the rest false, and surplus entries
    // are ignored: three flags given to a row of two keep the first two.
    constexpr CopyFlagGroup(std::initializer_list<bool> flags)
    {
        int index = 0;
        for (bool flag : flags) {
            if (index < N)
                m_flags[index++] = flag;
        }
    }

    // An index outside 0 .. N - 1 answers false, so the array is not read out of bounds.
    constexpr bool at(int index) const { return index >= 0 && index < N && m_flags[index]; }

    constexpr bool any() const
    {
        for (bool flag : m_flags) {
            if (flag)
                return true;
        }
        return false;
    }

    static constexpr int size() { return N; }

private:
    // The braces zero the array, which makes a default-built row all false.
    std::array<bool, N> m_flags{};
};

using CopyFlagGroup7 = CopyFlagGroup<7>;
using CopyFlagGroup5 = CopyFlagGroup<5>;
using CopyFlagGroup3 = CopyFlagGroup<3>;
using CopyFlagGroup2 = CopyFlagGroup<2>;
using CopyFlag = CopyFlagGroup<1>;

// Positions within the groups.
enum InputCopyFlag
{
    InputTrimFlag = 0,
    InputPolarityFlag,
    InputDelayFlag,
    InputDelayEnabledFlag,
    InputGainTrackingFlag,
    InputWidthFlag,
    InputBalanceFlag,
};

enum ValvixCopyFlag
{
    ValvixEnabledFlag = 0,
    ValvixBiasFlag,
    ValvixDriveFlag,
};

enum PannerCopyFlag
{
    PannerBalanceFlag = 0,
    PannerLcrFlag,
};

// For example, {false, true, true, false, false} carries the group assigns and the send switch,
// but no aux sends, gain or position.
enum BusSendCopyFlag
{
    AuxSendsFlag = 0,
    GroupAssignsFlag,
    SendEnabledFlag,
    SendGainFlag,
    SendPositionFlag,
};

enum InputReceiverCopyFlag
{
    InputRouteFlag = 0,
    InputSocketPropertiesFlag,
};

// Which property groups a channel copy or a preset carries.
struct ChannelCopyProperties
{
    CopyFlagGroup7 inputFlags;
    CopyFlagGroup3 valvixFlags;
    CopyFlag firstInsert;
    CopyFlag secondInsert;
    CopyFlag thirdInsert;
    CopyFlag equaliser;
    CopyFlag filters;
    CopyFlag multibandDynamics;
    CopyFlag keyedDynamics;
    CopyFlagGroup2 pannerFlags;
    CopyFlagGroup5 busSendFlags;
    CopyFlag controlGroupMembers;
    CopyFlagGroup2 inputReceiverFlags;
    bool name = false;
    bool stereoMode = false;
    bool faderGain = false;
    bool mute = false;
    bool eqDynamicsOrder = false;
    bool busMode = false;
    bool automixer = false;

    static ChannelCopyProperties forInputChannel();
    static ChannelCopyProperties forBusChannel(int busMode);
    static ChannelCopyProperties forControlGroupChannel(int controlMode);
    static ChannelCopyProperties forSoloChannel();
};

} // namespace Orvenna::Core
