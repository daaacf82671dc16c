#pragma once

#include "model/IChannelLoadScope.h"

namespace OrvennaCore {

// The 21 load flags of one stored channel scope record. Setters refuse the kinds a flag does
// not apply to, and every flag of a scope of kind 80.
class ChannelLoadScope : public IChannelLoadScope
{
    Q_OBJECT
public:
    // Kind of a scope for a channel whose type is none of 0 .. 4.
    static constexpr int OtherChannelKind = 80;

    explicit ChannelLoadScope(int kind, QObject *parent = nullptr);

    int kind() const override;

    ORVENNA_CHANNEL_LOAD_SCOPE_FLAGS(ORVENNA_OVERRIDE_LOAD_SCOPE_FLAG)

    void setData(std::weak_ptr<IChannelLoadScopeData> data) override;

private:
    struct Flag;
    static const Flag &flag(int index);

    bool value(int index) const;
    void store(int index, bool load);

    const int m_kind;
    std::weak_ptr<IChannelLoadScopeData> m_data;
};

} // namespace OrvennaCore
