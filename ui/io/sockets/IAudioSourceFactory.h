#pragma once

class QObject;

namespace Orvenna::Core {
class IAudioSource;
}

namespace UserInterface {

class AudioSource;

class IAudioSourceFactory
{
public:
    virtual ~IAudioSourceFactory() = default;

    // An LcrSource for a core left/centre/right source.
    virtual AudioSource *create(Orvenna::Core::IAudioSource *source, QObject *parent) = 0;
};

} // namespace UserInterface
