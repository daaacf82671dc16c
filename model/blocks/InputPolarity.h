#pragma once

#include <QMetaType>

namespace OrvennaCore {

// Which sides of the input are reversed; 2 and 3 need a stereo channel.
enum InputPolarity : int
{
    PolarityNormal = 0,
    PolarityReversed = 1,
    PolarityLeftReversed = 2,
    PolarityRightReversed = 3,
};

} // namespace OrvennaCore

Q_DECLARE_METATYPE(OrvennaCore::InputPolarity)
