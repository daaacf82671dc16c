#pragma once

// Copies checked on the strip settings a test can see at once: name, fader and mute.

#include "ui/channels/channels/Channel.h"
#include "ui/channels/scopes/ChannelCopyScope.h"
#include "ui/channels/scopes/ChannelCopyScopeModel.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace UiTest {

struct StripSettings
{
    QString name;
    float faderGain;
    bool muted;
};

// What a copy with only `scope` selected leaves on the target.
struct ScopedCopyCase
{
    Orvenna::UI::ChannelCopyScope::Scope scope;
    StripSettings expected;
};

// Each case on a target first set to `start`, with a fresh scope model selecting only the case's scope.
inline void runScopedCopies(UserInterface::Channel *target, const StripSettings &start,
                            const std::vector<ScopedCopyCase> &cases,
                            const std::function<void(Orvenna::UI::ChannelCopyScopeModel *)> &copy)
{
    for (const ScopedCopyCase &entry : cases) {
        SCOPED_TRACE(entry.scope);
        target->setName(start.name);
        target->setFaderGain(start.faderGain);
        target->setMuteEnabled(start.muted);
        Orvenna::UI::ChannelCopyScopeModel scopes;
        scopes.scope(entry.scope)->setSelected(true);
        copy(&scopes);
        EXPECT_EQ(target->name(), entry.expected.name);
        EXPECT_FLOAT_EQ(target->faderGain(), entry.expected.faderGain);
        EXPECT_EQ(target->muteEnabled(), entry.expected.muted);
    }
}

} // namespace UiTest
