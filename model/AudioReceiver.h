/*
 * Shares ownership of its receiver sockets, so they live at least as long as the input does. Left,
 * right and centre are handed out as weak references, which a caller must lock before use. A
 * derived class can add a centre socket through the protected constructor.
 */
#pragma once

#include "IAudioReceiver.h"

#include <atomic>

namespace OrvennaCore {

// A channel's, block's or effect's audio input over two receiver sockets, either may be absent.
class AudioReceiver : public IAudioReceiver
{
    Q_OBJECT
public:
    AudioReceiver(std::shared_ptr<IReceiverSocket> left, std::shared_ptr<IReceiverSocket> right,
                  QObject *parent = nullptr);

    std::weak_ptr<IReceiverSocket> leftSocket() const override;
    std::weak_ptr<IReceiverSocket> rightSocket() const override;
    std::weak_ptr<IReceiverSocket> centreSocket() const override;
    // Unlike the three getters above, this gives the caller shared ownership; null when there is
    // no left socket.
    std::shared_ptr<IReceiverSocket> firstSocket() const override;

    void setStereoMode(Orvenna::Core::ChannelMode mode) override;
    void setEnabled(bool enabled) override;
    void copyFrom(const Orvenna::Core::ICopyableAudioReceiver *other,
                  const Orvenna::Core::CopyFlagGroup2 &inputSocketFlags) override;

    // Plain pointers into the sockets held here: null when absent, and not to be kept beyond the
    // receiver's life.
    const Orvenna::Core::ICopyableReceiverSocket *copyableFirstSocket() const override;
    const Orvenna::Core::ICopyableReceiverSocket *copyableSecondSocket() const override;

    Orvenna::Core::ChannelMode stereoMode() const;

protected:
    AudioReceiver(std::shared_ptr<IReceiverSocket> left, std::shared_ptr<IReceiverSocket> right,
                  std::shared_ptr<IReceiverSocket> centre, QObject *parent);

private:
    const std::shared_ptr<IReceiverSocket> m_left;
    const std::shared_ptr<IReceiverSocket> m_right;
    const std::shared_ptr<IReceiverSocket> m_centre;
    // Starts as Mono without telling the sockets, which first hear of a mode through
    // setStereoMode.
    std::atomic<int> m_stereoMode{Orvenna::Core::Mono};
};

} // namespace OrvennaCore
