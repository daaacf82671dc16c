#pragma once

#include "model/IGlobalScope.h"

#include <array>

namespace OrvennaCore {

// The five channel-kind scopes of the session and its seven switches. A switch reads true while its
// record is not recall-safe (scopeEnabled false), and true without a record.
class GlobalScope : public IGlobalScope
{
    Q_OBJECT
public:
    // The channel-kind scopes of kinds 0, 5, 6, 4 and 2; not owned.
    GlobalScope(IChannelLoadScope *inputChannelScope, IChannelLoadScope *channelKind5Scope,
                IChannelLoadScope *channelKind6Scope, IChannelLoadScope *matrixChannelScope,
                IChannelLoadScope *controlGroupChannelScope, QObject *parent = nullptr);

    IChannelLoadScope *inputChannelScope() const override;
    IChannelLoadScope *channelKind5Scope() const override;
    IChannelLoadScope *channelKind6Scope() const override;
    IChannelLoadScope *matrixChannelScope() const override;
    IChannelLoadScope *controlGroupChannelScope() const override;

    bool loadGraphicEqualiserData() const override;
    void setLoadGraphicEqualiserData(bool load) override;
    bool loadEffectData() const override;
    void setLoadEffectData(bool load) override;
    bool loadMatrixData() const override;
    void setLoadMatrixData(bool load) override;
    bool loadSocketPropertyData() const override;
    void setLoadSocketPropertyData(bool load) override;
    bool crossfadeEnabledData() const override;
    void setCrossfadeEnabledData(bool enabled) override;
    bool automixerEnabledData() const override;
    void setAutomixerEnabledData(bool enabled) override;
    bool controlGroupNameEnabledData() const override;
    void setControlGroupNameEnabledData(bool enabled) override;

    void setData(std::weak_ptr<ILoadScope> graphicEqualiser, std::weak_ptr<ILoadScope> effect,
                 std::weak_ptr<ILoadScope> matrix, std::weak_ptr<ILoadScope> socketProperty,
                 std::weak_ptr<ILoadScope> crossfade, std::weak_ptr<ILoadScope> automixer,
                 std::weak_ptr<ILoadScope> controlGroupName) override;

private:
    enum Switch
    {
        GraphicEqualiser,
        Effect,
        Matrix,
        SocketProperty,
        Crossfade,
        Automixer,
        ControlGroupName
    };

    bool value(Switch which) const;
    void store(Switch which, bool load);
    void announce(Switch which);

    IChannelLoadScope *const m_inputChannelScope;
    IChannelLoadScope *const m_channelKind5Scope;
    IChannelLoadScope *const m_channelKind6Scope;
    IChannelLoadScope *const m_matrixChannelScope;
    IChannelLoadScope *const m_controlGroupChannelScope;
    std::array<std::weak_ptr<ILoadScope>, 7> m_records;
};

} // namespace OrvennaCore
