/*
 * Names the session's two sample rates and lets QVariant carry them.
 */
#pragma once

#include <QMetaType>

namespace Orvenna::Core {

// Hertz.
enum SampleRate : int
{
    SampleRate48kHz = 48000,
    SampleRate96kHz = 96000,
};

} // namespace Orvenna::Core

Q_DECLARE_METATYPE(Orvenna::Core::SampleRate)
