/*
 * Declares the plain two-socket source, which is also the base for sources with a centre. Its
 * wrappers are fixed at construction.
 */
#pragma once

#include <QObject>

namespace Orvenna::Core {
class IAudioSource;
}

namespace UserInterface {

class SenderSocket;

// The sending end of a block: its sender sockets.
class AudioSource : public QObject
{
    Q_OBJECT
    Q_PROPERTY(UserInterface::SenderSocket *leftSocket READ leftSocket CONSTANT)
    Q_PROPERTY(UserInterface::SenderSocket *rightSocket READ rightSocket CONSTANT)

public:
    AudioSource(Orvenna::Core::IAudioSource *source, SenderSocket *left, SenderSocket *right,
                QObject *parent);

    SenderSocket *leftSocket() const { return m_left; }
    SenderSocket *rightSocket() const { return m_right; }

    // Overrides add to this list, so left and right keep positions 0 and 1.
    virtual QList<SenderSocket *> sockets() const;

private:
    Orvenna::Core::IAudioSource *const m_source;
    // Null when the factory had no core source to wrap, so callers must check before use.
    SenderSocket *const m_left;
    SenderSocket *const m_right;
};

} // namespace UserInterface
