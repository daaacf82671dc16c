#include "ChannelAssembly.h"

#include <gmock/gmock.h>

TEST(ChannelFactoryTest, Placeholder) {}
