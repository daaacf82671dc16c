#pragma once

// A channel wrapper with the copy and load operations the copy monitor calls, as the channel
// wrapper's own are specified: mask the source's record by the scope, then the core copy with the
// monitor's limit reporter.

#include "channels/Channel.h"
#include "channels/ChannelCopyMonitor.h"
#include "channels/ChannelCopyScopeModel.h"
#include "channels/Preset.h"

#include "model/IChannel.h"

namespace UiTest {

class CopyingChannel : public UserInterface::Channel
{
    Q_OBJECT
public:
    explicit CopyingChannel(OrvennaCore::IChannel *core) : UserInterface::Channel(core, {}) {}

    Q_INVOKABLE void copy(UserInterface::Channel *from, Orvenna::UI::ChannelCopyScopeModel *scope,
                          Orvenna::UI::ChannelCopyMonitor *reporter)
    {
        ++calls;
        if (from && scope)
            copyFrom(from->coreChannel(), scope, reporter);
    }

    Q_INVOKABLE void load(Orvenna::UI::Preset *preset, Orvenna::UI::ChannelCopyScopeModel *scope,
                          Orvenna::UI::ChannelCopyMonitor *reporter)
    {
        ++calls;
        if (!preset || !scope)
            return;
        if (const auto source = preset->createSerializer())
            copyFrom(source.get(), scope, reporter);
    }

    int calls = 0;

private:
    void copyFrom(const Orvenna::Core::ICopyableChannel *source, Orvenna::UI::ChannelCopyScopeModel *scope,
                  Orvenna::UI::ChannelCopyMonitor *reporter)
    {
        coreChannel()->copyFrom(source, scope->maskCopyProperties(source->copyProperties()),
                                reporter ? reporter->copyLimitReporter() : nullptr);
    }
};

} // namespace UiTest
