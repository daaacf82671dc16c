/*
 * Declares the channel wrapper for a control group, with its members and spill selection offered
 * to QML as two models. The invokable methods send requests to the core, and the private slots
 * take the core's answers and bring the models up to date. Both models exist for the whole life of
 * the group and only their rows change, which is why their properties are constant.
 */
#pragma once

#include "ui/channels/channels/Channel.h"

#include <QVariantList>

#include <memory>

namespace OrvennaCore {
class IControlGroupChannel;
// The slots take this enum by value, which a forward declaration allows only with a fixed
// underlying type. It must match the type in the core's definition.
enum ChannelType : int;
enum ControlGroupControlMode : int;
} // namespace OrvennaCore

namespace Orvenna::Core {
class IControlGroupMember;
}

namespace UserInterface {

class ChannelModel;
class IUiChannelResolver;

// The enum holder of the control mode ("ControlGroupMode" in QML).
class ControlGroupControlMode
{
    Q_GADGET
public:
    enum ControlMode
    {
        // The numbers have to equal those of the core's enum, because the mode is cast between the
        // two in both directions.
        ControlGroup = 0,
        MuteGroup = 1,
    };
    Q_ENUM(ControlMode)
};

// A control group with its members and its spill selection, as the core reports them.
class ControlGroupChannel : public Channel
{
    Q_OBJECT
    Q_PROPERTY(UserInterface::ChannelModel *channelModel READ channelModel CONSTANT)
    Q_PROPERTY(int channelCount READ channelCount NOTIFY channelCountChanged)
    Q_PROPERTY(UserInterface::ControlGroupControlMode::ControlMode controlMode READ controlMode WRITE
                   setControlMode NOTIFY controlModeChanged)
    Q_PROPERTY(UserInterface::ChannelModel *spillSelection READ spillSelection CONSTANT)
    Q_PROPERTY(bool cgPartialMuteEnabled READ cgPartialMuteEnabled NOTIFY cgPartialMuteEnabledChanged)

public:
    ControlGroupChannel(OrvennaCore::IControlGroupChannel *coreChannel,
                        std::shared_ptr<IUiChannelResolver> resolver, const ChannelBlocks &blocks,
                        QObject *parent = nullptr);

    ChannelModel *channelModel() const { return m_channelModel; }
    // Taken from the length of the member model, which also drives the change signal.
    int channelCount() const;
    ControlGroupControlMode::ControlMode controlMode() const;
    void setControlMode(ControlGroupControlMode::ControlMode mode);
    ChannelModel *spillSelection() const { return m_spillSelection; }
    // Worked out anew on each call by going through the members; nothing is cached.
    bool cgPartialMuteEnabled() const;

    // Returns before the model has to show the change, so callers should wait for the model and
    // not read it straight away.
    Q_INVOKABLE void addChannel(UserInterface::Channel *channel);
    Q_INVOKABLE void addChannels(const QVariantList &channels);
    Q_INVOKABLE void removeChannel(UserInterface::Channel *channel);
    Q_INVOKABLE void removeChannels(const QVariantList &channels);
    Q_INVOKABLE void moveChannel(int fromIndex, int toIndex);
    // Answers from the local model, so it shows the state the core last reported.
    Q_INVOKABLE bool isSpillMember(UserInterface::Channel *channel) const;
    Q_INVOKABLE void addSpillSelection(UserInterface::Channel *channel);
    Q_INVOKABLE void removeSpillSelection(UserInterface::Channel *channel);

signals:
    void channelCountChanged();
    void controlModeChanged();
    void cgPartialMuteEnabledChanged();

private slots:
    // Members arrive as type and number, not as pointers, and each slot asks the resolver for the
    // wrapper.
    void coreControlGroupMemberAdded(OrvennaCore::ChannelType type, ushort channel_number);
    void coreControlGroupMemberRemoved(OrvennaCore::ChannelType type, ushort channel_number);
    void coreControlGroupMembersChanged();
    void coreMemberMoved(int fromIndex, int toIndex);
    void coreSpillSelectionAdded(Orvenna::Core::IControlGroupMember *member);
    void coreSpillSelectionRemoved(OrvennaCore::ChannelType type, ushort channel_number);
    void coreSpillMemberMoved(int fromIndex, int toIndex);
    // A named slot, so that it can be connected uniquely and disconnected again for each member.
    void memberChannelMuteEnabledChanged();
    void muteChanged();

private:
    static Channel *channelOf(const QVariant &element);
    Channel *resolve(const Orvenna::Core::IControlGroupMember *member) const;
    void watchMember(Channel *member);

    // The same object as the base class's core channel, kept under its own type to reach the group
    // calls without a cast.
    OrvennaCore::IControlGroupChannel *const m_coreGroup;
    const std::shared_ptr<IUiChannelResolver> m_resolver;
    // Both models are children of this object, so Qt deletes them with it.
    ChannelModel *const m_channelModel;
    ChannelModel *const m_spillSelection;
};

} // namespace UserInterface
