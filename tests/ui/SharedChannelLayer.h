#pragma once

#include "tests/ui/ChannelLayerFixture.h"

#include <gtest/gtest.h>

namespace UiTest {

// One wrapped console for a whole test suite; its tests set what they rely on.
class SharedChannelLayerTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { suiteLayer = new ChannelLayer; }
    static void TearDownTestSuite()
    {
        delete suiteLayer;
        suiteLayer = nullptr;
    }

    static inline ChannelLayer *suiteLayer = nullptr;
    ChannelLayer &layer = *suiteLayer;
};

} // namespace UiTest
